// The language launcher: the language choice, the five start screens and the start of the
// course program of the chosen language.
#include "support.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace frame;
using testing::processesOf;
using testing::Run;
using testing::staysRunning;
using testing::stopProcess;
using testing::waitForNewProcess;

namespace {

struct Language {
    const char* label;
    const char* screen;
    const char* caption;
    const char* back;
    const char* start;
    const char* fileName;
    bool startHasFocus;
};

const Language languages[] = {
    {"Label1", "Form2", "Kelvora", "&Orqaga", "&Boshlash", "Kelvora_uzb.exe", true},
    {"Label2", "Form3", "Kelvora", "&Keyinge", "&Baslaw", "Kelvora_qq.exe", false},
    {"Label3", "Form4", "Келвора", "&Кейiнге", "&Бастау", "Kelvora_qaz.exe", true},
    {"Label4", "Form5", "Келвора", "&Назад", "&Начать", "Kelvora_rus.exe", false},
    {"Label5", "Form6", "Kelvora", "&Yza", "&Baslamak", "Kelvora_turkm.exe", false},
};

void addLanguageRows()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < 5; ++i)
        QTest::newRow(languages[i].screen) << i;
}

int visibleWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->isVisible() ? 1 : 0;
    return n;
}

// Clicks the window of a screen at a point, so that whatever lies on top there takes it.
void clickAt(Screen& s, QPoint point)
{
    QTest::mouseClick(s.window()->windowHandle(), Qt::LeftButton, {}, point);
}

// A program of one edition on the test doubles, but starting other programs for real.
struct RealStartRun {
    explicit RealStartRun(const char* edition)
    {
        Platform platform = fakes.platform();
        platform.starter = real.platform().starter;
        program = std::make_unique<Program>(*findEdition(QString::fromLatin1(edition)), platform);
        program->onEnd = [this] { ++ends; };
    }
    ~RealStartRun()
    {
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    RealPlatform real;
    FakePlatform fakes;
    std::unique_ptr<Program> program;
    int ends = 0;
};

} // namespace

class LauncherTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { loadBundledFonts(); }

    void opensOnLanguageChoice()
    {
        Run run("Vuzir");
        run.program->start();
        QCOMPARE(run.loadedNames(), QStringList{"Form1"});
        Screen& s = run.screen("Form1");
        QCOMPARE(s.window()->windowTitle(), QString("Kelvora"));
        const QStringList words = {"O'zbekcha", "Qaraqalpaqsha", "Казакша", "Русский", "Turkmanca"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(testing::text(s, languages[i].label), words[i]);
        QCOMPARE(s.controls().size(), 15);
    }

    void labelOpensStartScreenAndBackReturns_data() { addLanguageRows(); }
    void labelOpensStartScreenAndBackReturns()
    {
        QFETCH(int, index);
        const Language& l = languages[index];
        Run run("Vuzir");
        run.program->start();
        QPointer<QWidget> choice = run.screen("Form1").window();
        run.click("Form1", l.label);
        run.settle();
        QCOMPARE(run.loadedNames(), QStringList{l.screen});
        QVERIFY(choice.isNull());
        Screen& s = run.screen(l.screen);
        QCOMPARE(s.window()->windowTitle(), QString::fromUtf8(l.caption));
        QCOMPARE(testing::text(s, "Command1"), QString::fromUtf8(l.back));
        QCOMPARE(testing::text(s, "Command2"), QString::fromUtf8(l.start));

        run.click(l.screen, "Command1");
        run.settle();
        QCOMPARE(run.loadedNames(), QStringList{"Form1"});
        QVERIFY(run.screen("Form1").window() != choice.data());
        QCOMPARE(visibleWindows(), 1);
        QVERIFY(run.fakes.starter.started.isEmpty());
        QCOMPARE(run.ends, 0);
    }

    void roundTripsLeaveOneWindow()
    {
        Run run("Vuzir");
        run.program->start();
        for (int trip = 0; trip < 3; ++trip)
            for (const Language& l : languages) {
                run.click("Form1", l.label);
                run.click(l.screen, "Command1");
                run.settle();
                QCOMPARE(run.loadedNames(), QStringList{"Form1"});
                QCOMPARE(visibleWindows(), 1);
            }
        QVERIFY(run.fakes.starter.started.isEmpty());
    }

    // Enter right after a start screen opens presses the button that holds the focus.
    void enterPressesFocusedButton_data() { addLanguageRows(); }
    void enterPressesFocusedButton()
    {
        QFETCH(int, index);
        const Language& l = languages[index];
        Run run("Vuzir");
        run.program->start();
        run.click("Form1", l.label);
        Screen& s = run.screen(l.screen);
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        QCOMPARE(QApplication::focusWidget(), s.control(l.startHasFocus ? "Command2" : "Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (l.startHasFocus) {
            QCOMPARE(run.fakes.starter.started, QStringList{l.fileName});
            QCOMPARE(run.ends, 1);
        } else {
            QCOMPARE(run.loadedNames(), QStringList{"Form1"});
            QVERIFY(run.fakes.starter.started.isEmpty());
        }
    }

    void accessKeysPressButtons()
    {
        Run run("Vuzir");
        run.program->start();
        run.click("Form1", "Label5");
        QVERIFY(QTest::qWaitForWindowActive(run.screen("Form6").window()));
        QTest::keyClick(run.screen("Form6").window(), Qt::Key_Y, Qt::AltModifier);
        QTRY_COMPARE(run.loadedNames(), QStringList{"Form1"});

        run.click("Form1", "Label5");
        QVERIFY(QTest::qWaitForWindowActive(run.screen("Form6").window()));
        QTest::keyClick(run.screen("Form6").window(), Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(run.fakes.starter.started, QStringList{"Kelvora_turkm.exe"});
        QCOMPARE(run.ends, 1);
    }

    // Nothing but the five words reacts to a click; where another control lies on the
    // Turkmen word, the one on top takes the click.
    void onlyTheWordsReact()
    {
        Run run("Vuzir");
        run.program->start();
        Screen& s = run.screen("Form1");
        QVERIFY(QTest::qWaitForWindowExposed(s.window()));
        for (const char* c :
             {"Label7", "Label6", "Image3", "Shape2", "Image4", "Image13", "Image11", "Image1", "Shape4", "Image2"})
            run.click("Form1", c);
        const QList<QPoint> inert = {
            {200, 250}, // the chalkboard between the Karakalpak and Kazakh words
            {300, 381}, // the apostrophe over the end of "Turkmanca"
            {180, 385}, // the school supplies over the foot of "Turkmanca"
            {600, 520}, // the author line
        };
        for (QPoint p : inert)
            clickAt(s, p);
        QCOMPARE(run.loadedNames(), QStringList{"Form1"});
        QVERIFY(run.fakes.starter.started.isEmpty());

        clickAt(s, {200, 365}); // the Turkmen word itself
        QCOMPARE(run.loadedNames(), QStringList{"Form6"});
    }

    // Every letter of the five words shows whole, the tails of q, p and у included: each label
    // drawn alone leaves its last pixel row free of the words' yellow, so nothing is cut off.
    void wordsShowWhole()
    {
        Run run("Vuzir");
        run.program->start();
        Screen& s = run.screen("Form1");
        for (const Language& l : languages) {
            const QImage shot = s.control(l.label)->grab().toImage();
            auto yellowIn = [&](int y) {
                for (int x = 0; x < shot.width(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    if (c.alpha() > 0 && c.red() > 160 && c.green() > 160 && c.blue() < 100)
                        return true;
                }
                return false;
            };
            int lowest = -1;
            for (int y = 0; y < shot.height(); ++y)
                if (yellowIn(y))
                    lowest = y;
            QVERIFY2(lowest > shot.height() / 2, l.label);
            QVERIFY2(lowest < shot.height() - 1, qPrintable(QString("%1 is cut at its bottom edge").arg(l.label)));
        }
    }

    // The launcher's windows have a sizable frame: grown or maximised, they keep their
    // controls in place.
    void windowsCanGrow_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("language choice") << "Form1";
        QTest::newRow("Russian start") << "Form5";
    }
    void windowsCanGrow()
    {
        QFETCH(QString, screen);
        Run run("Vuzir");
        Screen& s = run.screen(screen);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(s.window()));
        testing::checkSizableWindow(s);
    }

    void startButtonStartsItsCourseEdition_data() { addLanguageRows(); }
    void startButtonStartsItsCourseEdition()
    {
        QFETCH(int, index);
        const Language& l = languages[index];
        Run run("Vuzir");
        run.program->start();
        run.click("Form1", l.label);
        run.click(l.screen, "Command2");
        QCOMPARE(run.fakes.starter.started, QStringList{l.fileName});
        QVERIFY(run.loadedNames().isEmpty());
        QCOMPARE(run.ends, 1);
        QVERIFY(run.fakes.messages.texts.isEmpty());
    }

    // A course program that cannot be started leaves the start screen open and names the file.
    void failedStartKeepsScreen()
    {
        Run run("Vuzir");
        run.fakes.starter.succeed = false;
        run.program->start();
        run.click("Form1", "Label2");
        run.click("Form3", "Command2");
        QCOMPARE(run.fakes.starter.started, QStringList{"Kelvora_qq.exe"});
        QCOMPARE(run.fakes.messages.texts, QStringList{"Kelvora_qq.exe"});
        QCOMPARE(run.fakes.messages.titles, QStringList{"Vuzir"});
        QCOMPARE(run.loadedNames(), QStringList{"Form3"});
        QCOMPARE(run.ends, 0);
        run.click("Form3", "Command1"); // and it stays usable
        QCOMPARE(run.loadedNames(), QStringList{"Form1"});
    }

    // With the real program starter the Karakalpak entry, whose course edition is not built,
    // meets the same case.
    void missingProgramIsReported()
    {
        RealStartRun run("Vuzir");
        run.program->start();
        run.program->screen("Form3").show();
        run.program->screen("Form1").close();
        testing::clickControl(run.program->screen("Form3").control("Command2"));
        QCOMPARE(run.fakes.messages.texts, QStringList{"Kelvora_qq.exe"});
        QVERIFY(run.program->screen("Form3").isLoaded());
        QCOMPARE(run.ends, 0);
    }

    void closingByFrameEndsLauncher_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("Form1") << "Form1";
        for (const Language& l : languages)
            QTest::newRow(l.screen) << l.screen;
    }
    void closingByFrameEndsLauncher()
    {
        QFETCH(QString, screen);
        Run run("Vuzir");
        run.program->start();
        for (const Language& l : languages)
            if (screen == l.screen)
                run.click("Form1", l.label);
        run.screen(screen).window()->close();
        run.settle();
        QVERIFY(run.loadedNames().isEmpty());
        QCOMPARE(run.ends, 1);
        QVERIFY(run.fakes.starter.started.isEmpty());
        QVERIFY(run.fakes.messages.texts.isEmpty());
    }

    // The real programs of the build folder: the Turkmen start button starts the course
    // program, whose start screen's back button starts the launcher again.
    void realProgramsStartEachOther()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QDir folder(QCoreApplication::applicationDirPath());
        const QString course = folder.filePath("Kelvora_turkm"), launcher = folder.filePath("Vuzir");
        QVERIFY2(QFileInfo(course).isExecutable(), qPrintable(course));
        QVERIFY2(QFileInfo(launcher).isExecutable(), qPrintable(launcher));

        {
            RealStartRun run("Vuzir");
            run.program->start();
            const QSet<qint64> before = processesOf(course);
            testing::clickControl(run.program->screen("Form1").control("Label5"));
            testing::clickControl(run.program->screen("Form6").control("Command2"));
            QCOMPARE(run.ends, 1);
            QVERIFY(run.fakes.messages.texts.isEmpty());
            const qint64 pid = waitForNewProcess(course, before);
            QVERIFY2(pid != 0, "the course program did not start");
            const bool stayed = staysRunning(pid); // it shows its start screen and waits
            stopProcess(pid);
            QVERIFY2(stayed, "the course program ended at once");
        }
        {
            RealStartRun run("Kelvora_turkm");
            run.program->start();
            const QSet<qint64> before = processesOf(launcher);
            testing::clickControl(run.program->screen("Form38").control("Command1"));
            QCOMPARE(run.ends, 1);
            QVERIFY(run.fakes.messages.texts.isEmpty());
            const qint64 pid = waitForNewProcess(launcher, before);
            QVERIFY2(pid != 0, "the launcher did not start");
            const bool stayed = staysRunning(pid);
            stopProcess(pid);
            QVERIFY2(stayed, "the launcher ended at once");
        }
    }
};

QTEST_MAIN(LauncherTest)
#include "tst_launcher.moc"
