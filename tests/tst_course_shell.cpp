// The course program's start screen, chapter menu, author screen and topic menus.
#include "support.h"

#include <QApplication>
#include <QSignalSpy>

using namespace frame;
using testing::addEditionRows;
using testing::courseEditions;
using testing::Run;

// Two things are told apart throughout: loadedNames() lists the screens that exist, hidden ones
// too, while visible() gives the one in front. A topic menu opens on top of the chapter menu,
// which stays loaded behind it.
class CourseShellTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnStartScreenWithFocusOnStart_data() { addEditionRows(courseEditions); }
    void opensOnStartScreenWithFocusOnStart()
    {
        QFETCH(QString, edition);
        Run run(edition);
        run.program->start();
        QCOMPARE(run.loadedNames(), QStringList{"Form38"});
        Screen& s = run.screen("Form38");
        // The focus can be asked for only once the window is active; before that focusWidget()
        // gives null.
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        QCOMPARE(QApplication::focusWidget(), s.control("Command2"));
        // The rus and qaz editions show the caption in Cyrillic letters, the other two in Latin
        // ones.
        const QString caption = edition.endsWith("rus") || edition.endsWith("qaz") ? "Келвора" : "Kelvora";
        QCOMPARE(s.window()->windowTitle(), caption);
    }

    // The course windows keep the fixed size of their design.
    void windowsKeepTheirSize()
    {
        Run run("Kelvora_uzb");
        for (const char* name : {"Form38", "Form36", "Form29"}) {
            run.screen(name).show();
            const QWidget* w = run.screen(name).window();
            // Equal minimum and maximum sizes are what keep the user from resizing a window, so
            // both are checked.
            QCOMPARE(w->minimumSize(), QSize(959, 539));
            QCOMPARE(w->maximumSize(), QSize(959, 539));
        }
    }

    void navigation_data() { addEditionRows(courseEditions); }
    // Walks from the start screen to the author and back, then through the chapter menu into each
    // topic menu and back. After each step the loaded screens are compared, so one left open by
    // mistake shows at once.
    void navigation()
    {
        QFETCH(QString, edition);
        Run run(edition);
        run.program->start();

        run.click("Form38", "Command3"); // author
        // The author screen and the chapter menu replace the start screen, so just one name is
        // loaded; the topic menus below add a second.
        QCOMPARE(run.loadedNames(), QStringList{"Form44"});
        run.click("Form44", "Command1");
        QCOMPARE(run.loadedNames(), QStringList{"Form38"});

        run.click("Form38", "Command2"); // chapter menu
        QCOMPARE(run.loadedNames(), QStringList{"Form36"});

        const QList<QPair<QString, QString>> bars = {{"Image1", "Form35"},
                                                     {"Image2", "Form37"},
                                                     {"Image3", "Form34"},
                                                     {"Image4", "Form29"},
                                                     {"Image5", "Form33"}};
        for (const auto& [bar, menu] : bars) {
            run.click("Form36", bar);
            QStringList both = {"Form36", menu};
            // The names are compared in sorted order. Form35 comes before Form36 but Form37 after
            // it, so the pair cannot be written in one fixed order.
            both.sort();
            QCOMPARE(run.loadedNames(), both);
            QCOMPARE(run.visible()->name(), menu);
            Screen* firstVisit = &run.screen(menu);
            // A QPointer turns null by itself when its widget is destroyed, which lets the test
            // see below that back destroyed the window and did not just hide it.
            QPointer<QWidget> firstWindow = firstVisit->window();
            run.click(menu, "Command1"); // back closes the menu
            // The window may go only after back's click has been handled, so pending work is
            // finished before the pointer is looked at.
            run.settle();
            QCOMPARE(run.loadedNames(), QStringList{"Form36"});
            QVERIFY(firstWindow.isNull());
            QCOMPARE(run.visible()->name(), QString("Form36"));
        }

        run.click("Form36", "Command1");
        QCOMPARE(run.loadedNames(), QStringList{"Form38"});
        // Leaving the chapter menu leads back to the start screen and does not end the program.
        QCOMPARE(run.ends, 0);
    }

    // Decorations, headers and headings do nothing.
    void inertControls()
    {
        Run run("Kelvora_turkm");
        run.program->start();
        run.click("Form38", "Command2");
        const QMap<QString, QStringList> inert = {
            {"Form36", {"Image11", "Image13", "Image12", "Image7"}},
            {"Form29", {"Image11", "Image13", "Image12", "Image25", "Image14", "Image19"}},
            {"Form34", {"Image11", "Image9", "Image7", "Label1"}},
            {"Form35", {"Image12", "Image3"}},
            {"Form37", {"Image10", "Image24", "Image4"}},
        };
        const QMap<QString, QString> bar = {
            {"Form29", "Image4"}, {"Form34", "Image3"}, {"Form35", "Image1"}, {"Form37", "Image2"}};
        for (auto it = inert.begin(); it != inert.end(); ++it) {
            // The chapter menu is already open and has no bar leading to it, so it is left out
            // here and when closing below.
            if (it.key() != "Form36")
                run.click("Form36", bar[it.key()]);
            // Taken after the menu has opened, so that only the clicks on the inert controls can
            // make a difference.
            const QStringList before = run.loadedNames();
            for (const QString& c : it.value())
                run.click(it.key(), c);
            QCOMPARE(run.loadedNames(), before);
            QVERIFY(run.fakes.media.commands.isEmpty());
            // Closes the topic menu so that the next round can click a bar on Form36 again.
            if (it.key() != "Form36")
                run.click(it.key(), "Command1");
        }
    }

    // The subtraction menu's heading belongs to the digit 5's array only where the edition
    // makes it so; elsewhere it is a picture of its own.
    void subtractionHeading_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("heading");
        QTest::newRow("turkm") << "Kelvora_turkm"
                               << "Image5(1)";
        QTest::newRow("uzb") << "Kelvora_uzb"
                             << "Image23";
        QTest::newRow("rus") << "Kelvora_rus"
                             << "Image23";
        QTest::newRow("qaz") << "Kelvora_qaz"
                             << "Image5(1)";
    }
    void subtractionHeading()
    {
        QFETCH(QString, edition);
        QFETCH(QString, heading);
        Run run(edition);
        run.screen("Form33").show();
        QVERIFY(run.screen("Form33").find(heading));
        // The digit's own picture is element 0 in every edition; only the heading changes between
        // being element 1 and having a name of its own.
        QVERIFY(run.screen("Form33").find("Image5(0)"));
    }

    void topicMenuIsKeptWhileHidden()
    {
        Run run("Kelvora_turkm");
        run.screen("Form36").show();
        run.click("Form36", "Image4");
        Screen& menu = run.screen("Form29");
        QWidget* window = menu.window();
        // Hiding must keep the window, unlike back, which destroys it. A window built anew would
        // lose the state the menu had.
        menu.hide(); // as when it opens an exercise
        menu.show();
        QCOMPARE(menu.window(), window);
    }

    // Back's access key on a topic menu, and at once a click on an exercise: back's click comes a
    // tenth of a second later, when the exercise has hidden the menu, and does nothing.
    void lateClickOnHiddenMenu()
    {
        Run run("Kelvora_turkm");
        run.screen("Form36").show();
        run.click("Form36", "Image4");
        Screen& menu = run.screen("Form29");
        // The access key is handled through the active window, so without this wait the key press
        // could go nowhere.
        QVERIFY(QTest::qWaitForWindowActive(menu.window()));
        // The spy records the moment back's click really arrives, apart from the key press that
        // caused it.
        QSignalSpy backClicked(menu.cmd("Command1"), &QAbstractButton::clicked);
        QTest::keyClick(menu.window(), Qt::Key_Y, Qt::AltModifier); // "&Yza"
        run.click("Form29", "Image1");                              // a + b = ?
        // Still nothing here, which proves that the exercise opened before back's click. Without
        // this check the test could pass without meeting the case it is about.
        QCOMPARE(backClicked.size(), 0);
        // QTRY_COMPARE keeps the event loop running until the delayed click comes, or fails after
        // its time limit.
        QTRY_COMPARE(backClicked.size(), 1);
        QStringList shown;
        for (Screen* s : run.program->loadedScreens())
            if (s->isVisible())
                shown << s->name();
        QCOMPARE(shown, QStringList{"Form18"});
        // Had the late click been obeyed, Form29 would have been closed and be missing here.
        QCOMPARE(run.loadedNames(), QStringList({"Form18", "Form29", "Form36"}));
    }

    void startingOtherPrograms_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("puzzle");
        QTest::newRow("turkm") << "Kelvora_turkm"
                               << "zumbakor_turkm.exe";
        QTest::newRow("uzb") << "Kelvora_uzb"
                             << "zumbakor_uzb.exe";
        QTest::newRow("rus") << "Kelvora_rus"
                             << "zumbakor_rus.exe";
        QTest::newRow("qaz") << "Kelvora_qaz"
                             << "zumbakor_qaz.exe";
    }
    void startingOtherPrograms()
    {
        QFETCH(QString, edition);
        QFETCH(QString, puzzle);
        {
            // Each block has a Run of its own that is gone at the closing brace, so started files
            // and the count of ends begin at nothing in the next.
            Run run(edition);
            run.program->start();
            run.click("Form38", "Command1");
            QCOMPARE(run.fakes.starter.started, QStringList{"vuzir.exe"});
            // Starting the other program also ends this one, exactly once.
            QCOMPARE(run.ends, 1);
        }
        {
            Run run(edition);
            run.screen("Form36").show();
            run.click("Form36", "Image8"); // music on: the start ends the program all the same
            run.click("Form36", "Image10");
            QCOMPARE(run.fakes.starter.started, QStringList{puzzle});
            QCOMPARE(run.ends, 1);
        }
        {
            // A start that fails keeps the screen open and names the file.
            Run run(edition);
            // Must be set before the click, since the click is what tries the start.
            run.fakes.starter.succeed = false;
            run.screen("Form36").show();
            run.click("Form36", "Image10");
            QCOMPARE(run.loadedNames(), QStringList{"Form36"});
            QCOMPARE(run.fakes.messages.texts, QStringList{puzzle});
            // The message box carries the edition's name as its title and the file's name as its
            // text.
            QCOMPARE(run.fakes.messages.titles, QStringList{edition});
            QCOMPARE(run.ends, 0);
            run.click("Form36", "Command1"); // and stays usable
            QCOMPARE(run.loadedNames(), QStringList{"Form38"});
        }
    }

    void backgroundMusic()
    {
        Run run("Kelvora_rus");
        run.screen("Form36").show();
        run.click("Form36", "Image9"); // off before any music: sent all the same
        run.click("Form36", "Image8");
        // A second click on play sends the command again; the screen does not remember that music
        // is already on.
        run.click("Form36", "Image8");
        run.click("Form36", "Image4"); // leaving the menu does not touch the music
        run.click("Form29", "Command1");
        run.click("Form36", "Image9");
        // Four clicks on the music pictures, four commands in the same order. Opening and closing
        // Form29 in between adds none, so the music plays on across the menus.
        QCOMPARE(run.fakes.media.commands, QStringList({"close 1.mp3", "play 1.mp3", "play 1.mp3", "close 1.mp3"}));
    }

    void editionTexts()
    {
        Run run("Kelvora_qaz");
        run.program->start();
        // The ampersand is part of the expected text, so the access key is checked together with
        // the wording.
        QCOMPARE(testing::text(run.screen("Form38"), "Command2"), QString("&Бастау"));
        QCOMPARE(testing::text(run.screen("Form38"), "Command1"), QString("&Кейiнге"));
        run.click("Form38", "Command2");
        run.click("Form36", "Image5");
        QCOMPARE(run.screen("Form33").window()->windowTitle(), QString("Азайту"));
        QCOMPARE(testing::text(run.screen("Form33"), "Command1"), QString("&Кейiнге"));
    }
};

// Makes this a test program of its own, apart from the counting tests, with its own application
// object.
QTEST_MAIN(CourseShellTest)
#include "tst_course_shell.moc"
