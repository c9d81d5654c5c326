// The puzzle program's main menu and section menus, and the hand-over between the course
// and puzzle programs.
#include "menu.h"
#include "support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QPointer>
#include <QSet>

using namespace frame;
using testing::addEditionRows;
using testing::puzzleEditions;
using testing::Run;

namespace {
// The four menus that the bars of the main menu Form12 open. Form12 is not in the list, so a test
// that covers all the menus puts it in front.
const QStringList sectionMenus = {"Form4", "Form16", "Form26", "Form27"};

// Every menu in sectionMenus has a back button, but not under one name. Form4 and Form16 call it
// Command3, and any other name falls through to Command1, so a new section menu needs a look here
// first.
QString backButtonOf(const QString& menu)
{
    return menu == "Form4" || menu == "Form16" ? "Command3" : "Command1";
}

// Looks the control up in the menu's own entry table without clicking it. The cast is unchecked,
// so the screen must be a MenuScreen. A control with no entry gives an empty string.
QString targetOf(Screen& menu, const QString& control)
{
    for (const MenuScreen::Entry& e : static_cast<MenuScreen&>(menu).entries())
        if (control == QLatin1String(e.control))
            return QString::fromLatin1(e.target);
    return {};
}

// Clicks an entry: its screen opens and the menu closes, or, where the program does not have
// that screen yet, nothing happens.
void checkEntry(Run& run, const QString& menu, const QString& control, const QString& target)
{
    run.click(menu, control);
    run.settle();
    // Both outcomes are exact lists. An opened screen must be the only one loaded, which also
    // proves that the menu closed, and an inert entry must leave the menu alone. Callers therefore
    // need the menu to be the only loaded screen beforehand. A failed QCOMPARE returns from this
    // helper only, so the calling test runs on.
    if (hasScreen("puzzle", target)) {
        QCOMPARE(run.loadedNames(), QStringList{target});
        QCOMPARE(run.visible()->name(), target);
    } else {
        QCOMPARE(run.loadedNames(), QStringList{menu});
    }
}

} // namespace

// A slot whose name ends in _data fills the table for the slot it is named after, which then runs
// once per row. The tests work on a Run, whose fakes record started programs, messages and media
// commands; handOverForReal alone starts real programs.
class PuzzleShellTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnMainMenu_data() { addEditionRows(puzzleEditions); }
    void opensOnMainMenu()
    {
        QFETCH(QString, edition);
        Run run(edition);
        run.program->start();
        QCOMPARE(run.loadedNames(), QStringList{"Form12"});
        Screen& s = run.screen("Form12");
        // Qt reports no focus widget until one of the program's windows is active, so the focus
        // check below has to wait for this.
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        QCOMPARE(QApplication::focusWidget(), s.control("Command1"));
        QCOMPARE(s.window()->windowTitle(), run.program->edition().text("Form12", "").value());
        // The program's title is the edition name itself, while the window caption above comes
        // from the edition's texts. Message boxes carry this title, as backButtonStartsCourse
        // checks.
        QCOMPARE(run.program->title(), edition);
    }

    // The puzzle windows have the platform's sizable frame: grown or maximised, they keep
    // their controls in place.
    void windowsCanGrow_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        // One main menu and one section menu, taken from different editions, stand for the rest.
        QTest::newRow("Zumbakor_turkm main menu") << "Zumbakor_turkm"
                                                  << "Form12";
        QTest::newRow("Zumbakor_rus memory menu") << "Zumbakor_rus"
                                                  << "Form16";
    }
    void windowsCanGrow()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        Run run(edition);
        Screen& s = run.screen(screen);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(s.window()));
        testing::checkSizableWindow(s);
    }

    // Each bar opens its section menu and closes the main menu; each section menu's back
    // button brings a freshly loaded main menu.
    void barsAndBackButtons_data() { addEditionRows(puzzleEditions); }
    void barsAndBackButtons()
    {
        QFETCH(QString, edition);
        Run run(edition);
        run.program->start();
        // Bar numbers and form numbers do not run in step: Image2 opens Form16 and Image3 opens
        // Form4.
        const QList<QPair<QString, QString>> bars = {
            {"Image2", "Form16"}, {"Image3", "Form4"}, {"Image4", "Form27"}, {"Image5", "Form26"}};
        for (const auto& [bar, menu] : bars) {
            // A QPointer turns null when its widget is deleted, so the check after settling proves
            // that the window was destroyed and not just hidden. It is taken anew in each round
            // because every return to the main menu makes a new window.
            QPointer<QWidget> mainWindow = run.screen("Form12").window();
            run.click("Form12", bar);
            run.settle();
            QCOMPARE(run.loadedNames(), QStringList{menu});
            QCOMPARE(run.visible()->name(), menu);
            QVERIFY(mainWindow.isNull());
            QPointer<QWidget> menuWindow = run.screen(menu).window();
            run.click(menu, backButtonOf(menu));
            run.settle();
            QCOMPARE(run.loadedNames(), QStringList{"Form12"});
            QVERIFY(menuWindow.isNull());
        }
        // Image1 comes after the loop because its entry may replace the main menu with Form11, and
        // each round of the loop has to begin on Form12.
        checkEntry(run, "Form12", "Image1", "Form11");
        // Each switch closes a screen, yet none of them may count as the end of the program.
        QCOMPARE(run.ends, 0);
        QVERIFY(run.fakes.starter.started.isEmpty());
    }

    // Every entry of every section menu opens its puzzle, or stays inert while the program
    // has no such screen.
    void sectionEntries_data() { addEditionRows(puzzleEditions); }
    void sectionEntries()
    {
        QFETCH(QString, edition);
        Run run(edition);
        for (const QString& menu : sectionMenus) {
            // The menu is shown directly, without starting the program, so that no main menu is
            // loaded beside it and checkEntry finds it alone.
            run.screen(menu).show();
            for (const MenuScreen::Entry& e : static_cast<MenuScreen&>(run.screen(menu)).entries()) {
                // The back button leads to the main menu, not to a puzzle, and barsAndBackButtons
                // covers it.
                if (e.control == backButtonOf(menu))
                    continue;
                checkEntry(run, menu, e.control, e.target);
                // Clears whatever the entry left, the opened puzzle or the untouched menu, so that
                // the next entry again starts from this menu alone.
                run.program->closeAll();
                run.settle();
                run.screen(menu).show();
            }
            // The inner loop ends by showing the menu once more, so it has to go before the next
            // menu is opened.
            run.program->closeAll();
            run.settle();
        }
    }

    // Where two bars overlap, the higher-numbered one lies on top and takes the click.
    void overlappingBars_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QPoint>("twips");
        QTest::addColumn<QString>("target");
        // Points are in twips, 15 to a pixel, so this one is pixel (200, 196).
        QTest::newRow("turkm 2 over 1") << "Zumbakor_turkm" << QPoint(3000, 2940) << "Form16";
        QTest::newRow("turkm 3 over 2") << "Zumbakor_turkm" << QPoint(3000, 3870) << "Form4";
        QTest::newRow("turkm 4 over 3") << "Zumbakor_turkm" << QPoint(3000, 4805) << "Form27";
        QTest::newRow("turkm 5 over 4") << "Zumbakor_turkm" << QPoint(3000, 5765) << "Form26";
        // A point on bar 2 away from the overlaps, to compare with the rows above and below it.
        QTest::newRow("turkm 2 alone") << "Zumbakor_turkm" << QPoint(3000, 3300) << "Form16";
        QTest::newRow("rus 3 over 2") << "Zumbakor_rus" << QPoint(3000, 4215) << "Form4";
    }
    void overlappingBars()
    {
        QFETCH(QString, edition);
        QFETCH(QPoint, twips);
        QFETCH(QString, target);
        Run run(edition);
        run.program->start();
        QWidget* window = run.screen("Form12").window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The click goes to the native window, so Qt itself picks the topmost control at that
        // point. A click sent to a bar directly would pass whatever the stacking order. Dividing a
        // QPoint rounds to whole pixels: 4805 / 15 = 320.33 becomes 320.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, twips / 15);
        run.settle();
        QCOMPARE(run.loadedNames(), QStringList{target});
    }

    // Decorations, titles, the header, the place pictures and the author line do nothing.
    void decorationsDoNothing_data() { addEditionRows(puzzleEditions); }
    void decorationsDoNothing()
    {
        QFETCH(QString, edition);
        Run run(edition);
        for (const QString& menu : QStringList{"Form12"} + sectionMenus) {
            Screen& s = run.screen(menu);
            s.show();
            // Both button names are kept out for every menu, whether or not its entry table lists
            // them: Command1 on the main menu starts the course program, and the section menus go
            // back by one or the other.
            QStringList active{"Command1", "Command3"};
            for (const MenuScreen::Entry& e : static_cast<MenuScreen&>(s).entries())
                active << e.control;
            int clicked = 0;
            for (QWidget* w : s.controls())
                if (!active.contains(w->objectName())) {
                    testing::clickControl(w);
                    ++clicked;
                }
            // Guards against an empty pass: if the names stopped matching and hardly anything was
            // clicked, the checks below would hold for no reason.
            QVERIFY(clicked >= 10);
            run.settle();
            // All the clicks on this menu are judged together. A screen that opened or closed
            // after any of them would change this list.
            QCOMPARE(run.loadedNames(), QStringList{menu});
            s.close();
            run.settle();
        }
        // The fakes collect over the whole run, so one look at the end covers all five menus.
        QVERIFY(run.fakes.starter.started.isEmpty());
        QVERIFY(run.fakes.messages.texts.isEmpty());
        QVERIFY(run.fakes.media.commands.isEmpty());
    }

    // The memory menu's entries are named differently in each edition; by place they open the
    // same puzzles.
    void memoryMenuByPlace_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QPoint>("digit1");
        QTest::addColumn<QPoint>("digit2");
        QTest::addColumn<QPoint>("figures");
        // The columns hold the top left corners of the entries in twips, all multiples of 15:
        // (3360, 3240) is pixel (224, 216).
        QTest::newRow("turkm") << "Zumbakor_turkm" << QPoint(3360, 3240) << QPoint(5040, 3240) << QPoint(5280, 4800);
        QTest::newRow("qq") << "Zumbakor_qq" << QPoint(3120, 3120) << QPoint(4800, 3120) << QPoint(5520, 4680);
        QTest::newRow("qaz") << "Zumbakor_qaz" << QPoint(3360, 3360) << QPoint(5040, 3360) << QPoint(5280, 5160);
        QTest::newRow("rus") << "Zumbakor_rus" << QPoint(3240, 3360) << QPoint(4920, 3360) << QPoint(5400, 5040);
    }
    void memoryMenuByPlace()
    {
        QFETCH(QString, edition);
        QFETCH(QPoint, digit1);
        QFETCH(QPoint, digit2);
        QFETCH(QPoint, figures);
        Run run(edition);
        Screen& menu = run.screen("Form16");
        menu.show();
        const QList<QPair<QPoint, QString>> places = {{digit1, "Form18"}, {digit2, "Form28"}, {figures, "Form17"}};
        for (const auto& [place, target] : places) {
            QString name;
            // The position must match exactly, so moving an entry by one pixel fails the test. If
            // two controls shared a corner, the later one in the list would be taken.
            for (QWidget* w : menu.controls())
                if (w->pos() == place / 15)
                    name = w->objectName();
            QVERIFY2(!name.isEmpty(), qPrintable(QString("nothing at %1, %2").arg(place.x()).arg(place.y())));
            // Checks the table before the click, so a wrong target is caught even where the
            // program lacks that screen and the click would do nothing.
            QCOMPARE(targetOf(menu, name), target);
            checkEntry(run, "Form16", name, target);
            // The menu comes back before the opened puzzle closes, so the program is never left
            // without a loaded screen in between. After an inert entry the menu is still loaded
            // and there is no puzzle to close, so both steps fall away.
            if (!menu.isLoaded())
                menu.show();
            if (Screen* opened = run.program->existing(target))
                opened->close(); // back to the menu alone
        }
    }

    // The access key of each section menu's back button leads back to the main menu.
    void backAccessKeys_data() { addEditionRows(puzzleEditions); }
    void backAccessKeys()
    {
        QFETCH(QString, edition);
        Run run(edition);
        for (const QString& menu : sectionMenus) {
            Screen& s = run.screen(menu);
            s.show();
            // Access keys work only in the active window.
            QVERIFY(QTest::qWaitForWindowActive(s.window()));
            const QString text = testing::text(s, backButtonOf(menu));
            // The ampersand must stand first, which makes the first letter of the caption the
            // access key.
            QVERIFY2(text.startsWith('&'), qPrintable(text));
            // The mnemonic is Alt with the letter after the ampersand. For a letter the key code
            // equals its capital's character code, Cyrillic included, so it converts straight to
            // the text of the key event: "&B" gives key B and text "b".
            const QKeyCombination key = QKeySequence::mnemonic(text)[0];
            const QString letter = QString(QChar(char16_t(key.key()))).toLower();
            QTest::sendKeyEvent(QTest::Press, s.window(), key.key(), letter, Qt::AltModifier);
            QTest::sendKeyEvent(QTest::Release, s.window(), key.key(), letter, Qt::AltModifier);
            // Polls instead of comparing once, so the button may take a few turns of the event
            // loop to answer its key.
            QTRY_COMPARE(run.loadedNames(), QStringList{"Form12"});
            run.program->closeAll();
            run.settle();
        }
    }

    // The course names are compared letter for letter as they reach the starter: qaz has a capital
    // K, the other three a small one. The real starter ignores case and the .exe ending, which is
    // how such a name finds the file Kelvora_turkm.
    void backButtonStartsCourse_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("course");
        QTest::addColumn<QString>("caption");
        QTest::newRow("turkm") << "Zumbakor_turkm"
                               << "kelvora_turkm.exe"
                               << "Yza";
        QTest::newRow("qq") << "Zumbakor_qq"
                            << "kelvora_qq.exe"
                            << "Keyinge";
        QTest::newRow("qaz") << "Zumbakor_qaz"
                             << "Kelvora_qaz.exe"
                             << "Кейiнге";
        QTest::newRow("rus") << "Zumbakor_rus"
                             << "kelvora_rus.exe"
                             << "Назад";
    }
    void backButtonStartsCourse()
    {
        QFETCH(QString, edition);
        QFETCH(QString, course);
        QFETCH(QString, caption);
        {
            Run run(edition);
            run.program->start();
            QCOMPARE(testing::text(run.screen("Form12"), "Command1"), caption);
            run.click("Form12", "Command1");
            // A successful start ends this program exactly once and leaves no screen loaded, so
            // the two programs do not stay open side by side.
            QCOMPARE(run.fakes.starter.started, QStringList{course});
            QCOMPARE(run.ends, 1);
            QVERIFY(run.loadedNames().isEmpty());
        }
        {
            // A start that fails keeps the menu open and usable, and names the file.
            Run run(edition);
            run.fakes.starter.succeed = false;
            run.program->start();
            run.click("Form12", "Command1");
            QCOMPARE(run.loadedNames(), QStringList{"Form12"});
            // The message is the bare file name, under the edition's title.
            QCOMPARE(run.fakes.messages.texts, QStringList{course});
            QCOMPARE(run.fakes.messages.titles, QStringList{edition});
            QCOMPARE(run.ends, 0);
            // A bar still opens its menu, which shows that the failed start left the main menu
            // working and not merely visible.
            run.click("Form12", "Image3");
            QCOMPARE(run.loadedNames(), QStringList{"Form4"});
        }
    }

    // Closing any menu by its frame ends the program.
    void closingByFrameEnds_data() { addEditionRows(puzzleEditions); }
    void closingByFrameEnds()
    {
        QFETCH(QString, edition);
        for (const QString& menu : QStringList{"Form12"} + sectionMenus) {
            // Each menu gets a new run, because closing it ends the program and the count of ends
            // must start at zero.
            Run run(edition);
            run.program->start();
            // Switching with Close unloads the main menu. Left loaded, it would keep the program
            // going after the section menu's window closed.
            if (menu != "Form12")
                run.screen("Form12").switchTo(menu, SwitchMode::Close);
            // Closes the window itself, as its frame does, not the screen through its own close().
            run.screen(menu).window()->close();
            run.settle();
            QVERIFY(run.loadedNames().isEmpty());
            QCOMPARE(run.ends, 1);
            // Leaving the main menu by its frame must not start the course program, as its back
            // button does.
            QVERIFY(run.fakes.starter.started.isEmpty());
        }
    }

    // The course chapter menu's puzzle picture starts the real puzzle program from the program
    // folder, and the puzzle main menu's back button starts the real course program; names
    // that are not delivered fail with a message and leave the screen open.
    void handOverForReal()
    {
        const QString folder = QCoreApplication::applicationDirPath();
        const QString puzzlePath = QDir(folder).filePath("Zumbakor_turkm");
        const QString coursePath = QDir(folder).filePath("Kelvora_turkm");
        // Both programs must lie beside the test program, under these exact names. If either is
        // absent the test fails; it does not skip.
        QVERIFY2(QFile::exists(puzzlePath) && QFile::exists(coursePath), "the programs are not built");

        RealPlatform real;
        FakeMessageBox messages;
        Platform platform = real.platform();
        // Everything else stays real, but a real message box would wait for someone to press OK.
        // The fake keeps the texts instead.
        platform.messages = &messages;

        auto settle = [] {
            // Outside a running event loop processEvents leaves objects marked with deleteLater
            // alone, so their deletion has to be sent explicitly.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        };

        // course chapter menu -> puzzle program
        const QSet<qint64> puzzlesBefore = testing::processesOf(puzzlePath);
        {
            Program course(*findEdition("Kelvora_turkm"), platform);
            int ends = 0;
            course.onEnd = [&] { ++ends; };
            course.screen("Form36").show();
            testing::clickControl(course.screen("Form36").control("Image10"));
            // A failed start would have left the file name here, and the failure output prints it.
            QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join(", ")));
            QCOMPARE(ends, 1);
            QVERIFY(course.loadedScreens().empty());
        }
        settle();
        // The processes counted before the click are set aside, so a copy of the puzzle program
        // that was already running is not taken for the new one.
        const qint64 puzzlePid = testing::waitForNewProcess(puzzlePath, puzzlesBefore);
        const bool puzzleStayed = testing::staysRunning(puzzlePid, 700);
        // Stopped before the result is checked: a failing QVERIFY returns at once and would leave
        // the started program running.
        testing::stopProcess(puzzlePid);
        QVERIFY2(puzzleStayed, "the puzzle program did not start or did not keep running");

        // puzzle main menu -> back -> course program
        const QSet<qint64> coursesBefore = testing::processesOf(coursePath);
        {
            // The same hand-over in the other direction, with the same order of stopping first and
            // checking after.
            Program puzzle(*findEdition("Zumbakor_turkm"), platform);
            int ends = 0;
            puzzle.onEnd = [&] { ++ends; };
            puzzle.start();
            testing::clickControl(puzzle.screen("Form12").control("Command1"));
            QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join(", ")));
            QCOMPARE(ends, 1);
        }
        settle();
        const qint64 coursePid = testing::waitForNewProcess(coursePath, coursesBefore);
        const bool courseStayed = testing::staysRunning(coursePid, 700);
        testing::stopProcess(coursePid);
        QVERIFY2(courseStayed, "the course program did not start or did not keep running");

        // the names that are not delivered
        const QList<QPair<QString, QString>> missing = {{"Kelvora_uzb", "Form36"}, {"Zumbakor_qq", "Form12"}};
        // One case for each direction: a course edition whose puzzle program is absent, and a
        // puzzle edition whose course program is absent.
        for (const auto& [edition, screen] : missing) {
            // Both cases share the one fake message box, so the first case's text must not carry
            // over.
            messages.texts.clear();
            Program program(*findEdition(edition), platform);
            program.screen(screen).show();
            testing::clickControl(program.screen(screen).control(screen == "Form36" ? "Image10" : "Command1"));
            QCOMPARE(messages.texts, QStringList{screen == "Form36" ? "zumbakor_uzb.exe" : "kelvora_qq.exe"});
            // The screen must survive the failed start, whereas a successful one unloads it.
            QCOMPARE(program.screen(screen).isVisible(), true);
            program.closeAll();
        }
        settle();
    }
};

// Makes the application object and runs the slots in the order they are declared. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PuzzleShellTest)
#include "tst_puzzle_shell.moc"
