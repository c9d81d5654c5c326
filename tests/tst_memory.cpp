// The memory training screens, the magic squares and largest and smallest: their judgement
// rules on their own, then visits as a pupil makes them, with the window timers stepped by
// hand and the draws scripted.
#include "support.h"

#include "controls.h"
#include "memory_rules.h"
#include "menu.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

using namespace frame;
using namespace puzzle;
using testing::enabled;
using testing::fractionForZeroToNine;
using testing::numbered;
using testing::put;
using testing::puzzleEditions;
using testing::Run;
using testing::script;
using testing::shown;
using testing::text;

namespace {

const QStringList numberScreens = {"Form28", "Form13", "Form14", "Form15"};

// The menu that opens a screen.
QString menuOf(const QString& screen)
{
    return screen == "Form11" ? "Form12" : screen == "Form9" || screen == "Form10" ? "Form26" : "Form16";
}

// Opens a screen as a pupil does: its menu, then the menu's entry for it.
Screen& open(Run& run, const QString& screen)
{
    const QString menu = menuOf(screen);
    Screen& m = run.screen(menu);
    m.show();
    for (const MenuScreen::Entry& e : static_cast<MenuScreen&>(m).entries())
        if (screen == QLatin1String(e.target)) {
            run.click(menu, QString::fromLatin1(e.control));
            run.settle();
            return run.screen(screen);
        }
    qFatal("no entry for %s", qPrintable(screen));
}

// One tick of a window timer, now.
void tick(Screen& s, const char* timer)
{
    static_cast<FakeTimers::FakeTimer*>(s.timer(timer))->fire();
}

// The controls of each cell of the number memory screens.
struct Cell {
    QString number, echo, box, smile, sad;
};
const Cell cells[5] = {
    {"Label1", "Label4", "Combo1", "Image1", "Image2"},    {"Label2", "Label5", "Combo2", "Image3", "Image4"},
    {"Label3", "Label6", "Combo3", "Image5", "Image6"},    {"Label7", "Label8", "Combo4", "Image9", "Image8"},
    {"Label9", "Label10", "Combo5", "Image10", "Image11"},
};
int cellsOf(const QString& screen)
{
    return 2 + int(numberScreens.indexOf(screen));
}

// Nothing of an exercise on the cells: no face, no echo.
void verifyNoVerdict(Screen& s, int count)
{
    for (int i = 0; i < count; ++i) {
        QVERIFY(!shown(s, cells[i].smile) && !shown(s, cells[i].sad));
        QVERIFY(!shown(s, cells[i].echo));
    }
}

// The squares' boxes, Combo1 to Combo8, and the faces of their sides.
const char* const sideSmiles[4] = {"Image1", "Image3", "Image5", "Image7"};
const char* const sideSads[4] = {"Image2", "Image4", "Image6", "Image8"};
void fillSquare(Screen& s, const QStringList& texts)
{
    testing::fill(s, testing::names("Combo", 1, 8), texts);
}
// Each side's face as shown: 'S' smiling, 'D' sad, '-' none.
QString sideFaces(Screen& s)
{
    QString f;
    for (int side = 0; side < 4; ++side) {
        const bool smile = shown(s, sideSmiles[side]), sad = shown(s, sideSads[side]);
        f += smile && sad ? QChar('2') : smile ? QChar('S') : sad ? QChar('D') : QChar('-');
    }
    return f;
}

} // namespace

class MemoryTest : public QObject {
    Q_OBJECT
private slots:
    void figures()
    {
        const Figure expected[10] = {Figure::Circle,   Figure::Circle,  Figure::Circle, Figure::Circle,
                                     Figure::Square,   Figure::Square,  Figure::Square, Figure::Triangle,
                                     Figure::Triangle, Figure::Triangle};
        for (int v = 0; v <= 9; ++v)
            QCOMPARE(figureOf(v), expected[v]);
    }

    void gridAnswer_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("isRight");
        // the digit 5 stood in cell 6 (index 5)
        const auto only = [](int index, const QString& text) {
            QStringList b(9);
            b[index] = text;
            return b;
        };
        QTest::newRow("none filled") << QStringList(9) << false;
        QTest::newRow("target, exact") << only(5, "5") << true;
        QTest::newRow("target, leading zero") << only(5, "05") << true;
        QTest::newRow("target, leading blank") << only(5, " 5") << true;
        QTest::newRow("target, another number") << only(5, "4") << false;
        QTest::newRow("target, letters") << only(5, "abc") << false;
        QTest::newRow("target, blank only") << only(5, " ") << false;
        QTest::newRow("another box, the digit") << only(4, "5") << false;
        QStringList two = only(5, "5");
        two[0] = "1";
        QTest::newRow("two boxes") << two << false;
        QStringList blankToo = only(5, "5");
        blankToo[8] = " ";
        QTest::newRow("target and a blank elsewhere") << blankToo << false;
    }
    void gridAnswer()
    {
        QFETCH(QStringList, boxes);
        QFETCH(bool, isRight);
        QCOMPARE(gridAnswerIsRight(boxes, 5, 5), isRight);
    }

    void answerValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value"); // NaN: no number
        const double none = std::nan("");
        QTest::newRow("3") << "3" << 3.0;
        QTest::newRow("03") << "03" << 3.0;
        QTest::newRow(" 3") << " 3" << 3.0;
        QTest::newRow("3abc") << "3abc" << 3.0;
        QTest::newRow("0") << "0" << 0.0;
        QTest::newRow("3.0") << "3.0" << 3.0;
        QTest::newRow("abc5 reads 0") << "abc5" << 0.0;
        QTest::newRow("letters") << "abc" << none;
        QTest::newRow("blank") << " " << none;
        QTest::newRow("sign alone") << "-" << none;
        QTest::newRow("1e999") << "1e999" << none;
    }
    void answerValues()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const double v = answerValue(text);
        if (std::isnan(value))
            QVERIFY2(std::isnan(v), qPrintable(QString::number(v)));
        else
            QCOMPARE(v, value);
    }

    void squareSidesAndRepeats()
    {
        // the two fillings that add up all round, and one whose bottom and right sides do not
        const SquareValues nine{0, 4, 5, 7, 3, 2, 6, 1}, ten{0, 3, 7, 6, 2, 4, 5, 1}, sixteen{0, 4, 5, 7, 3, 2, 6, 8};
        for (int side = 0; side < 4; ++side) {
            QVERIFY(sideAddsUp(nine, side, 9));
            QVERIFY(sideAddsUp(ten, side, 10));
            QCOMPARE(sideAddsUp(sixteen, side, 9), side < 2);
        }
        QVERIFY(!repeatsNumber(nine));
        SquareValues again = nine;
        again[7] = again[0];
        QVERIFY(repeatsNumber(again));
        // boxes without a number are no number, so they repeat nothing and add up to nothing
        const double none = std::nan("");
        const SquareValues empty{none, 4, 5, none, 3, 2, 6, 1};
        QVERIFY(!repeatsNumber(empty));
        QVERIFY(!sideAddsUp(empty, 0, 9));
        QVERIFY(sideAddsUp(empty, 2, 9));
        const SquareValues huge{1e308, 1e308, -1e308, 7, 3, 2, 6, 1};
        QVERIFY(!sideAddsUp(huge, 0, 1e308));
    }

    void extremes_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<bool>("largest");
        QTest::addColumn<bool>("isRight");
        const QList<double> drawn{3, 7, 1, 10, 5, 8};
        QTest::newRow("10 is largest") << drawn << 3 << true << true;
        QTest::newRow("1 is smallest") << drawn << 2 << false << true;
        QTest::newRow("7 is not largest") << drawn << 1 << true << false;
        QTest::newRow("10 is not smallest") << drawn << 3 << false << false;
        const QList<double> blank(6, 0.0);
        QTest::newRow("blanks: none largest") << blank << 0 << true << false;
        QTest::newRow("blanks: none smallest") << blank << 5 << false << false;
        QTest::newRow("a tie is not largest") << QList<double>{9, 9, 1, 2, 3, 4} << 0 << true << false;
    }
    void extremes()
    {
        QFETCH(QList<double>, values);
        QFETCH(int, clicked);
        QFETCH(bool, largest);
        QFETCH(bool, isRight);
        QCOMPARE(isStrictExtreme(std::vector<double>(values.begin(), values.end()), size_t(clicked), largest), isRight);
    }

    // ---------------------------------------------------------------- texts and entries

    // Every memory screen opens from its entry on the memory menu, with the edition's texts,
    // the focus on anew and check not yet available; back returns to the menu.
    void memoryScreensAndTexts_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("texts"); // caption, anew, check, back
        const QString tk = "Gormek yadnin saklamak turgenlesiky", qq = "Korip este saqlaw shinigiwi",
                      kz = "Корип есте сактау шыныгуы", ru = "Тренирока зрительной памяти";
        for (const QString& f : numberScreens) {
            const bool two = f == "Form28";
            QTest::newRow(qPrintable("turkm " + f))
                << "Zumbakor_turkm" << f << QStringList{f == "Form15" ? qq : tk, "&Tazeden", "&Barlamak", "&Yza"};
            QTest::newRow(qPrintable("qq " + f))
                << "Zumbakor_qq" << f << QStringList{qq, "&Baslaw", "&Tekseriw", "&Keyinge"};
            QTest::newRow(qPrintable("qaz " + f))
                << "Zumbakor_qaz" << f
                << QStringList{two ? qq : kz, "&Бастау", "&Тексеру", two ? "&Keйiнге" : "&Кейiнге"};
            QTest::newRow(qPrintable("rus " + f))
                << "Zumbakor_rus" << f << QStringList{ru, two ? "Н&ачать" : "&Начать", "&Проверить", "&Назад"};
        }
        for (const QString f : {"Form18", "Form17"}) {
            QTest::newRow(qPrintable("turkm " + f))
                << "Zumbakor_turkm" << f << QStringList{tk, "&Tazeden", "&Barlamak", "&Yza"};
            QTest::newRow(qPrintable("qq " + f))
                << "Zumbakor_qq" << f << QStringList{qq, "&Baslaw", "&Tekseriw", "&Keyinge"};
            QTest::newRow(qPrintable("qaz " + f))
                << "Zumbakor_qaz" << f << QStringList{kz, "&Бастау", "&Тексеру", "&Keйiнге"};
            QTest::newRow(qPrintable("rus " + f))
                << "Zumbakor_rus" << f << QStringList{ru, "Н&ачать", "&Проверить", "&Назад"};
        }
    }
    void memoryScreensAndTexts()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        QFETCH(QStringList, texts);
        Run run(edition);
        Screen& s = open(run, screen);
        QCOMPARE(run.loadedNames(), QStringList{screen});
        QCOMPARE(s.window()->windowTitle(), texts[0]);
        QCOMPARE(text(s, "Command1"), texts[1]);
        QCOMPARE(text(s, "Command2"), texts[2]);
        QCOMPARE(text(s, "Command3"), texts[3]);
        QCOMPARE(s.window()->focusWidget(), s.control("Command1"));
        QVERIFY(enabled(s, "Command1"));
        QVERIFY(!enabled(s, "Command2"));
        run.click(screen, "Command3");
        run.settle();
        QCOMPARE(run.loadedNames(), QStringList{"Form16"});
    }

    // The window timers of each memory screen, as the edition sets them.
    void timerIntervals_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("Form28") << "Zumbakor_turkm"
                                << "Form28" << 5000 << 5000;
        QTest::newRow("Form13") << "Zumbakor_rus"
                                << "Form13" << 10000 << 10000;
        QTest::newRow("Form14") << "Zumbakor_turkm"
                                << "Form14" << 10000 << 10000;
        QTest::newRow("Form14 Karakalpak") << "Zumbakor_qq"
                                           << "Form14" << 11000 << 11000;
        QTest::newRow("Form14 Kazakh") << "Zumbakor_qaz"
                                       << "Form14" << 10000 << 10000;
        QTest::newRow("Form15") << "Zumbakor_qaz"
                                << "Form15" << 10000 << 10000;
        QTest::newRow("Form18") << "Zumbakor_qq"
                                << "Form18" << 3000 << 3000;
        QTest::newRow("Form17") << "Zumbakor_turkm"
                                << "Form17" << 8000 << 8500;
    }
    void timerIntervals()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        QFETCH(int, first);
        QFETCH(int, second);
        Run run(edition);
        Screen& s = open(run, screen);
        QCOMPARE(s.timers().size(), size_t(2));
        QCOMPARE(s.timer("Timer1")->interval(), first);
        QCOMPARE(s.timer("Timer2")->interval(), second);
        QVERIFY(s.timer("Timer1")->isRunning() && s.timer("Timer2")->isRunning()); // from the load on
    }

    // ---------------------------------------------------------------- number memory

    // One exercise on every number screen of every edition, anew pressed late in a timer
    // period: the numbers stay in view for one whole interval from the press, then the empty
    // boxes take their place; check puts a face under each box and the numbers above again.
    void numberMemoryExercise_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        for (const QString& e : puzzleEditions)
            for (const QString& f : numberScreens)
                QTest::newRow(qPrintable(e + " " + f)) << e << f;
    }
    void numberMemoryExercise()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        Run run(edition);
        Screen& s = open(run, screen);
        const int count = cellsOf(screen);
        const int interval = s.timer("Timer1")->interval();
        const QList<int> numbers = {3, 10, 3, 1, 7}; // equal numbers may stand in several cells
        script(run, numbers.mid(0, count));
        run.fakes.timers.advance(interval - 200);
        const int reseeds = run.fakes.random.reseeds;
        run.click(screen, "Command1");
        QCOMPARE(run.fakes.random.reseeds, reseeds + 1);
        for (int i = 0; i < count; ++i) {
            QVERIFY(shown(s, cells[i].number));
            QCOMPARE(text(s, cells[i].number), QString::number(numbers[i]));
            QVERIFY(!shown(s, cells[i].box));
        }
        verifyNoVerdict(s, count);
        QVERIFY(!enabled(s, "Command1"));
        QVERIFY(enabled(s, "Command2"));

        run.fakes.timers.advance(interval - 1); // the tick that was due 200 ms after the press did not come
        for (int i = 0; i < count; ++i)
            QVERIFY(shown(s, cells[i].number) && !shown(s, cells[i].box));
        run.fakes.timers.advance(1);
        for (int i = 0; i < count; ++i) {
            QVERIFY(!shown(s, cells[i].number));
            QVERIFY(shown(s, cells[i].box));
            QCOMPARE(text(s, cells[i].box), QString());
        }

        // every cell right but the last, which holds 0
        for (int i = 0; i < count; ++i)
            put(s, cells[i].box, i + 1 < count ? QString::number(numbers[i]) : "0");
        run.click(screen, "Command2");
        QVERIFY(run.fakes.messages.texts.isEmpty());
        for (int i = 0; i < count; ++i) {
            const bool right = i + 1 < count;
            QCOMPARE(shown(s, cells[i].smile), right);
            QCOMPARE(shown(s, cells[i].sad), !right);
            QVERIFY(shown(s, cells[i].echo));
            QCOMPARE(text(s, cells[i].echo), QString::number(numbers[i]));
        }
        QVERIFY(enabled(s, "Command1") && enabled(s, "Command2"));

        // later ticks change only what ticks change
        run.fakes.timers.advance(3 * interval);
        for (int i = 0; i < count; ++i)
            QVERIFY(shown(s, cells[i].echo) && shown(s, cells[i].box) && !shown(s, cells[i].number));
        QVERIFY(run.fakes.media.commands.isEmpty());
    }

    // The two ticks and the buttons in other orders.
    void numberMemoryOrders()
    {
        Run run("Zumbakor_turkm");
        Screen& s = open(run, "Form13");
        // before any anew the ticks hide the empty numbers and show the empty boxes, and
        // nothing can be judged: check stays unavailable
        tick(s, "Timer2");
        tick(s, "Timer1");
        for (int i = 0; i < 3; ++i) {
            QVERIFY(shown(s, cells[i].box) && !shown(s, cells[i].number));
            put(s, cells[i].box, "0");
        }
        run.click("Form13", "Command2");
        verifyNoVerdict(s, 3);
        QVERIFY(run.fakes.messages.texts.isEmpty());

        // anew: the boxes go and are emptied; check before a tick finds them empty
        script(run, {4, 4, 9});
        run.click("Form13", "Command1");
        for (int i = 0; i < 3; ++i)
            QVERIFY(!shown(s, cells[i].box) && text(s, cells[i].box).isEmpty() && shown(s, cells[i].number));
        run.click("Form13", "Command2");
        QCOMPARE(run.fakes.messages.texts, QStringList{"Ketekshege san kiritin"});
        verifyNoVerdict(s, 3);
        QVERIFY(!enabled(s, "Command1"));

        // the boxes may come before the numbers go: the pupil may answer with them in view
        tick(s, "Timer2");
        for (int i = 0; i < 3; ++i)
            QVERIFY(shown(s, cells[i].box) && shown(s, cells[i].number));
        put(s, "Combo1", "4");
        put(s, "Combo2", "4");
        put(s, "Combo3", "8");
        run.click("Form13", "Command2");
        QVERIFY(shown(s, "Image1") && shown(s, "Image3") && shown(s, "Image6"));
        tick(s, "Timer1");
        QVERIFY(!shown(s, "Label1") && shown(s, "Label4")); // the echo stays
        QCOMPARE(text(s, "Label6"), QString("9"));

        // a second check after a correction shows only the latest face of each cell
        put(s, "Combo3", "9");
        run.click("Form13", "Command2");
        QVERIFY(shown(s, "Image5") && !shown(s, "Image6"));

        // anew after a check: faces and echoes go, new numbers, boxes hidden and empty
        script(run, {1, 2, 3});
        run.click("Form13", "Command1");
        verifyNoVerdict(s, 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(text(s, cells[i].number), QString::number(i + 1));
            QVERIFY(shown(s, cells[i].number) && !shown(s, cells[i].box) && text(s, cells[i].box).isEmpty());
        }
    }

    // A box is read as the number it begins with; a box with no digit, a blank or a number
    // beyond double range is wrong.
    void numberReadings_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("isRight");
        QTest::newRow("7") << "7" << true;
        QTest::newRow("07") << "07" << true;
        QTest::newRow("blank 7") << " 7" << true;
        QTest::newRow("7abc") << "7abc" << true;
        QTest::newRow("7.0") << "7.0" << true;
        QTest::newRow("8") << "8" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("a blank") << " " << false;
        QTest::newRow("1e999") << "1e999" << false;
    }
    void numberReadings()
    {
        QFETCH(QString, answer);
        QFETCH(bool, isRight);
        Run run("Zumbakor_turkm");
        Screen& s = open(run, "Form28");
        script(run, {7, 7});
        run.click("Form28", "Command1");
        tick(s, "Timer1");
        tick(s, "Timer2");
        put(s, "Combo1", answer);
        put(s, "Combo2", "7");
        run.click("Form28", "Command2");
        QCOMPARE(shown(s, "Image1"), isRight);
        QCOMPARE(shown(s, "Image2"), !isRight);
        QVERIFY(shown(s, "Image3"));
    }

    // One empty box, whichever it is: the screen's message of the edition, and nothing else.
    void numberEmptyBox_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("message");
        for (const QString& e : puzzleEditions)
            for (const QString& f : numberScreens)
                QTest::newRow(qPrintable(e + " " + f))
                    << e << f << (e == "Zumbakor_rus" && f != "Form28" ? "Заполните ячейки" : "Ketekshege san kiritin");
    }
    void numberEmptyBox()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        QFETCH(QString, message);
        Run run(edition);
        Screen& s = open(run, screen);
        const int count = cellsOf(screen);
        run.click(screen, "Command1");
        tick(s, "Timer1");
        tick(s, "Timer2");
        for (int empty = 0; empty < count; ++empty) {
            for (int i = 0; i < count; ++i)
                put(s, cells[i].box, i == empty ? QString() : " "); // a blank is not empty
            run.click(screen, "Command2");
            QCOMPARE(run.fakes.messages.texts.size(), empty + 1);
            QCOMPARE(run.fakes.messages.texts.last(), message);
            QCOMPARE(run.fakes.messages.titles.last(), edition);
            verifyNoVerdict(s, count);
            QVERIFY(!enabled(s, "Command1"));
        }
    }

    // The numbers of the last anew are the screen's own and outlive a visit, but a new visit
    // judges nothing until its own anew: its cells are blank.
    void numbersAcrossVisits()
    {
        Run run("Zumbakor_qaz");
        Screen& s = open(run, "Form28");
        script(run, {3, 7});
        run.click("Form28", "Command1");
        run.click("Form28", "Command3");
        run.settle();
        QCOMPARE(run.loadedNames(), QStringList{"Form16"});

        open(run, "Form28");
        QVERIFY(text(s, "Label1").isEmpty() && text(s, "Label2").isEmpty());
        QVERIFY(!enabled(s, "Command2"));
        run.fakes.timers.advance(5000);
        QVERIFY(shown(s, "Combo1") && text(s, "Combo1").isEmpty());
        put(s, "Combo1", "3");
        put(s, "Combo2", "7");
        run.click("Form28", "Command2");
        verifyNoVerdict(s, 2);

        script(run, {5, 7});
        run.click("Form28", "Command1");
        run.fakes.timers.advance(5000);
        put(s, "Combo1", "3");
        put(s, "Combo2", "7");
        run.click("Form28", "Command2");
        QVERIFY(shown(s, "Image2") && shown(s, "Image3")); // judged against 5 and 7
    }

    // Ticks that come while the empty-box message waits for OK change only what a tick
    // changes.
    void tickDuringMessage()
    {
        Run run("Zumbakor_rus");
        Screen& s = open(run, "Form14");
        run.click("Form14", "Command1");
        run.fakes.messages.onShow = [&run](const QString&) { run.fakes.timers.advance(10000); };
        run.click("Form14", "Command2"); // the boxes are still empty
        QCOMPARE(run.fakes.messages.texts, QStringList{"Заполните ячейки"});
        for (int i = 0; i < 4; ++i)
            QVERIFY(!shown(s, cells[i].number) && shown(s, cells[i].box));
        verifyNoVerdict(s, 4);
        QVERIFY(!enabled(s, "Command1") && enabled(s, "Command2"));
    }

    // Where a number and its echo both show, the Part's one lies on top: the number label on
    // Form28 and Form14, the echo on Form13 and Form15.
    void numberOrEchoOnTop()
    {
        for (const QString& f : numberScreens) {
            Run run("Zumbakor_turkm");
            Screen& s = open(run, f);
            run.click(f, "Command1");
            tick(s, "Timer2");
            for (int i = 0; i < cellsOf(f); ++i)
                put(s, cells[i].box, "1");
            run.click(f, "Command2");
            const QWidget* label = s.control("Label1");
            const QWidget* top = s.window()->childAt(label->geometry().center());
            const bool numberOnTop = f == "Form28" || f == "Form14";
            QCOMPARE(top->objectName(), numberOnTop ? QString("Label1") : QString("Label4"));
        }
    }

    // ---------------------------------------------------------------- grid memory

    // Anew draws the cell and the digit, each 0 to 9 drawn again while 0: the digit stands in
    // its cell, whose label alone is enabled; three seconds after the press the grid goes and
    // the answer grid comes.
    void gridAnew()
    {
        Run run("Zumbakor_turkm");
        Screen& s = open(run, "Form18");
        run.fakes.timers.advance(2900);
        script(run, {0, 6, 0, 0, 6}, fractionForZeroToNine);
        run.click("Form18", "Command1");
        QCOMPARE(run.fakes.random.draws, 5);
        for (int k = 1; k <= 9; ++k) {
            QVERIFY(shown(s, numbered("Label", k)));
            QCOMPARE(enabled(s, numbered("Label", k)), k == 6);
            QCOMPARE(text(s, numbered("Label", k)),
                     k == 6 ? QString("6") : QString()); // the digit may be its cell's number
            QVERIFY(!shown(s, numbered("Label", 9 + k)) && !shown(s, numbered("Combo", k)));
        }
        QVERIFY(!shown(s, "Image1") && !shown(s, "Image2"));
        QVERIFY(enabled(s, "Command1") && enabled(s, "Command2"));
        run.fakes.timers.advance(2999);
        QVERIFY(shown(s, "Label6") && !shown(s, "Combo6"));
        run.fakes.timers.advance(1);
        for (int k = 1; k <= 9; ++k)
            QVERIFY(!shown(s, numbered("Label", k)) && shown(s, numbered("Combo", k)));
    }

    // Every cell and every digit from 1 to 9 comes up, and never 0.
    void gridDraws()
    {
        Run run("Zumbakor_turkm");
        Screen& s = open(run, "Form18");
        QSet<int> cellsSeen, digits;
        for (int i = 0; i < 400; ++i) {
            run.click("Form18", "Command1");
            for (int k = 1; k <= 9; ++k)
                if (enabled(s, numbered("Label", k))) {
                    cellsSeen << k;
                    digits << text(s, numbered("Label", k)).toInt();
                }
        }
        QCOMPARE(cellsSeen.size(), 9);
        QCOMPARE(digits.size(), 9);
        QVERIFY(!digits.contains(0) && !digits.contains(10));
    }

    // The sun for the digit in its own box and nothing else filled; the cloud otherwise.
    void gridJudgement_data()
    {
        QTest::addColumn<QStringList>("boxes"); // "cell=text"
        QTest::addColumn<bool>("sun");
        QTest::newRow("none filled") << QStringList{} << false;
        QTest::newRow("the digit in its box") << QStringList{"5=4"} << true;
        QTest::newRow("picked from the list") << QStringList{"5=@4"} << true;
        QTest::newRow("a leading zero") << QStringList{"5=04"} << true;
        QTest::newRow("a leading blank") << QStringList{"5= 4"} << true;
        QTest::newRow("another number") << QStringList{"5=3"} << false;
        QTest::newRow("letters") << QStringList{"5=abc"} << false;
        QTest::newRow("another box") << QStringList{"4=4"} << false;
        QTest::newRow("two boxes") << QStringList{"5=4", "1=4"} << false;
        QTest::newRow("a blank in a second box") << QStringList{"5=4", "9= "} << false;
    }
    void gridJudgement()
    {
        QFETCH(QStringList, boxes);
        QFETCH(bool, sun);
        for (const QString& e : puzzleEditions) {
            Run run(e);
            Screen& s = open(run, "Form18");
            script(run, {5, 4}, fractionForZeroToNine);
            run.click("Form18", "Command1");
            run.fakes.timers.advance(3000);
            for (const QString& b : boxes) {
                const QString box = "Combo" + b.section('=', 0, 0), t = b.section('=', 1);
                if (t.startsWith('@'))
                    s.box(box)->setCurrentIndex(s.box(box)->findText(t.mid(1)));
                else
                    put(s, box, t);
            }
            run.click("Form18", "Command2");
            QCOMPARE(shown(s, "Image1"), sun);
            QCOMPARE(shown(s, "Image2"), !sun);
            for (int k = 1; k <= 9; ++k) {
                QVERIFY(shown(s, numbered("Label", 9 + k)));
                QCOMPARE(text(s, numbered("Label", 9 + k)), k == 5 ? QString("4") : QString());
            }
            QVERIFY(run.fakes.messages.texts.isEmpty());
        }
    }

    // Check waits for the first anew of a visit (an empty grid would earn the sun); the
    // Karakalpak edition then judges each exercise once, the others again and again, each
    // check showing only its own verdict.
    void gridChecks()
    {
        for (const QString& e : puzzleEditions) {
            const bool once = e == "Zumbakor_qq";
            Run run(e);
            Screen& s = open(run, "Form18");
            QVERIFY(!enabled(s, "Command2"));
            run.fakes.timers.advance(3000);
            run.click("Form18", "Command2");
            QVERIFY(!shown(s, "Image1") && !shown(s, "Image2"));

            script(run, {1, 9}, fractionForZeroToNine);
            run.click("Form18", "Command1");
            QVERIFY(enabled(s, "Command2"));
            run.fakes.timers.advance(3000);
            put(s, "Combo1", "8");
            run.click("Form18", "Command2");
            QVERIFY(shown(s, "Image2") && !shown(s, "Image1"));
            QCOMPARE(enabled(s, "Command2"), !once);
            put(s, "Combo1", "9");
            run.click("Form18", "Command2");
            QCOMPARE(shown(s, "Image1"), !once);
            QCOMPARE(shown(s, "Image2"), once);
            run.click("Form18", "Command1");
            QVERIFY(enabled(s, "Command2"));
            QVERIFY(!shown(s, "Image1") && !shown(s, "Image2"));
        }
    }

    // ---------------------------------------------------------------- figure memory

    // Anew shows each row's figure (values 0 to 3 a circle, 4 to 6 a square, 7 to 9 a
    // triangle) for eight seconds from the press, also at the first anew of a visit; the
    // choices come half a second after the figures go.
    void figureAnew()
    {
        Run run("Zumbakor_qq");
        Screen& s = open(run, "Form17");
        run.fakes.timers.advance(7900);
        script(run, {3, 4, 7}, fractionForZeroToNine);
        run.click("Form17", "Command1");
        // row 1 circle, row 2 square, row 3 triangle
        const QStringList shownNow{"Image8", "Image18", "Image28"};
        for (int k = 8; k <= 34; ++k)
            QCOMPARE(shown(s, numbered("Image", k)), shownNow.contains(numbered("Image", k)));
        for (int k = 1; k <= 6; ++k)
            QVERIFY(!shown(s, numbered("Image", k)));
        QVERIFY(!enabled(s, "Command1") && !enabled(s, "Command2"));
        run.fakes.timers.advance(7999);
        QVERIFY(shown(s, "Image8"));
        run.fakes.timers.advance(1);
        QVERIFY(!shown(s, "Image8") && !shown(s, "Image18") && !shown(s, "Image28"));
        QVERIFY(!shown(s, "Image11"));
        run.fakes.timers.advance(500);
        for (int k : {11, 12, 13, 23, 24, 25, 32, 33, 34})
            QVERIFY(shown(s, numbered("Image", k)));
    }

    // A choice shows its figure in the row's slot, replacing an earlier one, and makes check
    // available; check judges each row (a row without a choice is wrong), shows the figures
    // again, stops the timers and makes anew available.
    void figureChoicesAndCheck()
    {
        Run run("Zumbakor_turkm");
        Screen& s = open(run, "Form17");
        script(run, {0, 9, 5}, fractionForZeroToNine);
        run.click("Form17", "Command1");
        run.fakes.timers.advance(8500);
        run.click("Form17", "Image12"); // row 1: square
        QVERIFY(shown(s, "Image15") && !shown(s, "Image14") && !shown(s, "Image16"));
        QVERIFY(enabled(s, "Command2"));
        run.click("Form17", "Image11"); // row 1: circle instead
        QVERIFY(shown(s, "Image14") && !shown(s, "Image15"));
        run.click("Form17", "Image25"); // row 2: triangle; row 3 left without a choice
        run.click("Form17", "Command2");
        QVERIFY(shown(s, "Image1") && !shown(s, "Image2"));
        QVERIFY(shown(s, "Image3") && !shown(s, "Image4"));
        QVERIFY(!shown(s, "Image5") && shown(s, "Image6"));
        QVERIFY(shown(s, "Image8") && shown(s, "Image19") && shown(s, "Image27"));
        QVERIFY(enabled(s, "Command1") && enabled(s, "Command2"));
        for (Timer* t : s.timers())
            QVERIFY(!t->isRunning());
        run.fakes.timers.advance(60000);
        QVERIFY(shown(s, "Image8") && shown(s, "Image11"));

        // a row judged right, then wrong after another choice, shows only the sad face
        run.click("Form17", "Image13");
        run.click("Form17", "Command2");
        QVERIFY(!shown(s, "Image1") && shown(s, "Image2"));

        // the next anew starts the stopped timers afresh
        run.click("Form17", "Command1");
        QVERIFY(s.timer("Timer1")->isRunning() && s.timer("Timer2")->isRunning());
        run.fakes.timers.advance(7999);
        QVERIFY(!shown(s, "Image11"));
        run.fakes.timers.advance(501);
        QVERIFY(shown(s, "Image11"));
    }

    // Before the first anew of a visit the choices come with the ticks, but a choice does not
    // make check available: there is nothing to judge.
    void figureBeforeAnew()
    {
        Run run("Zumbakor_rus");
        Screen& s = open(run, "Form17");
        run.fakes.timers.advance(8500);
        QVERIFY(shown(s, "Image11"));
        run.click("Form17", "Image11");
        QVERIFY(shown(s, "Image14"));
        QVERIFY(!enabled(s, "Command2"));
        run.click("Form17", "Command2");
        QVERIFY(!shown(s, "Image1") && !shown(s, "Image2"));
    }

    // The Turkmen window opens where the windowing system puts it; the others are centred.
    void figureWindowPlace()
    {
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        for (const QString& e : puzzleEditions) {
            Run run(e);
            Screen& s = open(run, "Form17");
            const QRect frame = s.window()->frameGeometry(); // centred by its frame, title bar included
            const bool centred = frame.topLeft() + QPoint(frame.width() / 2, frame.height() / 2) == centre;
            QCOMPARE(centred, e != "Zumbakor_turkm");
        }
    }

    // ---------------------------------------------------------------- magic squares

    // Both squares open from the magic-square menu with the edition's texts; Form9 with the
    // focus in the first box, Form10 on back.
    void squareTexts_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QStringList>("texts"); // caption, check, again, back
        QTest::newRow("turkm") << "Zumbakor_turkm" << QStringList{"Jadyly kwadrat", "&Barlamak", "&Tazeden", "&Yza"};
        QTest::newRow("qq") << "Zumbakor_qq"
                            << QStringList{"Zumbakor kvadrat", "&Tekseriw", "&Qayta islew", "&Keyinge"};
        QTest::newRow("qaz") << "Zumbakor_qaz"
                             << QStringList{"Зумбакор квадрат", "&Тексеру", "Кайта &iстеу", "&Кейiнге"};
        QTest::newRow("rus") << "Zumbakor_rus" << QStringList{"Магический квадрат", "&Проверить", "&Заново", "&Назад"};
    }
    void squareTexts()
    {
        QFETCH(QString, edition);
        QFETCH(QStringList, texts);
        for (const QString f : {"Form9", "Form10"}) {
            Run run(edition);
            Screen& s = open(run, f);
            QCOMPARE(run.loadedNames(), QStringList{f});
            QCOMPARE(s.window()->windowTitle(), texts[0]);
            QCOMPARE(text(s, "Command1"), texts[1]);
            QCOMPARE(text(s, "Command2"), texts[2]);
            QCOMPARE(text(s, "Command3"), texts[3]);
            QCOMPARE(text(s, "Label1"), f == QLatin1String("Form9") ? QString("9") : QString("10"));
            QCOMPARE(s.window()->focusWidget(), s.control(f == QLatin1String("Form9") ? "Combo1" : "Command3"));
            QCOMPARE(sideFaces(s), QString("----"));
            run.click(f, "Command3");
            run.settle();
            QCOMPARE(run.loadedNames(), QStringList{"Form26"});
        }
    }

    // Form10's tab order runs from back over the buttons, then from the last box to the first.
    void squareTabOrder()
    {
        Run run("Zumbakor_turkm");
        Screen& s = open(run, "Form10");
        QStringList order;
        QWidget* w = s.control("Command3");
        for (int i = 0; i < 11; ++i) {
            order << w->objectName();
            do
                w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty() || w->parentWidget() != s.window());
        }
        QCOMPARE(order, (QStringList{"Command3", "Command2", "Command1", "Combo8", "Combo7", "Combo6", "Combo5",
                                     "Combo4", "Combo3", "Combo2", "Combo1"}));
    }

    // Each side is judged by the sum of its three numbers against the centre.
    void squareSides_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("faces"); // top, left, bottom, right
        QTest::newRow("9 all round") << "Form9" << QStringList{"0", "4", "5", "7", "3", "2", "6", "1"} << "SSSS";
        QTest::newRow("10 all round") << "Form10" << QStringList{"0", "3", "7", "6", "2", "4", "5", "1"} << "SSSS";
        QTest::newRow("16 at the bottom and right")
            << "Form9" << QStringList{"0", "4", "5", "7", "3", "2", "6", "8"} << "SSDD";
        QTest::newRow("typed readings") << "Form9" << QStringList{" 0", "04", "5abc", "7", "3.0", "2", "6", "1"}
                                        << "SSSS";
        // a box without a digit is no number, even where 0 would make the side add up
        QTest::newRow("letters for 0") << "Form9" << QStringList{"x", "4", "5", "7", "3", "2", "6", "1"} << "DDSS";
        QTest::newRow("letters twice") << "Form10" << QStringList{"x", "3", "7", "6", "2", "y", "5", "1"} << "DDDS";
        QTest::newRow("beyond double range")
            << "Form9" << QStringList{"1e308", "9e307", "-1e308", "7", "3", "2", "6", "1"} << "DDSD";
    }
    void squareSides()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, boxes);
        QFETCH(QString, faces);
        Run run("Zumbakor_qaz");
        Screen& s = open(run, screen);
        fillSquare(s, boxes);
        run.click(screen, "Command1");
        QVERIFY(run.fakes.messages.texts.isEmpty());
        QCOMPARE(sideFaces(s), faces);
        QVERIFY(enabled(s, "Command1"));
        QVERIFY(run.fakes.media.commands.isEmpty());
    }

    // An empty box stops the check first, then one number in two boxes, compared as the
    // numbers judged; each with the screen's message of the edition, and no face changes.
    void squareGuards_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("message");
        const QStringList emptyOne{"0", "4", "5", "7", "", "2", "6", "1"};
        const QStringList emptyAndTwice{"3", "4", "5", "7", "", "2", "6", "3"};
        const QStringList twice{"3", "4", "5", "7", "0", "2", "6", "3"};
        const QStringList leadingZero{"3", "4", "5", "7", "0", "2", "6", "03"};
        const QStringList leadingBlank{" 3", "4", "5", "7", "0", "2", "6", "3"};
        QTest::newRow("empty, turkm") << "Zumbakor_turkm"
                                      << "Form9" << emptyOne << "Yaceykalar doldurarsynyz";
        QTest::newRow("empty and twice, qq") << "Zumbakor_qq"
                                             << "Form10" << emptyAndTwice << "Ketekshelerdi toliq toltirin";
        QTest::newRow("empty, qaz Form9") << "Zumbakor_qaz"
                                          << "Form9" << emptyOne << "Кетекшени толтырын";
        QTest::newRow("empty, qaz Form10") << "Zumbakor_qaz"
                                           << "Form10" << emptyOne << "Кетекшеге сан киритин";
        QTest::newRow("empty, rus") << "Zumbakor_rus"
                                    << "Form10" << emptyOne << "Заполните ячейки";
        QTest::newRow("twice, turkm") << "Zumbakor_turkm"
                                      << "Form10" << twice << "Birmenzes sanlarnin, tazeden guymak";
        QTest::newRow("03, qq") << "Zumbakor_qq"
                                << "Form9" << leadingZero << "Sanlar birdey, qayta kiritin'";
        QTest::newRow("blank 3, qaz Form9") << "Zumbakor_qaz"
                                            << "Form9" << leadingBlank << "Санлар бирдей кайта киритин";
        QTest::newRow("twice, qaz Form10") << "Zumbakor_qaz"
                                           << "Form10" << twice << "Сандар бирдей, кайта киритин";
        QTest::newRow("twice, rus") << "Zumbakor_rus"
                                    << "Form9" << twice << "Одинаковые цифры, вставте заново";
    }
    void squareGuards()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        QFETCH(QStringList, boxes);
        QFETCH(QString, message);
        Run run(edition);
        Screen& s = open(run, screen);
        fillSquare(s, {"0", "4", "5", "7", "3", "2", "6", "8"});
        run.click(screen, "Command1");
        const QString before = sideFaces(s);
        fillSquare(s, boxes);
        run.click(screen, "Command1");
        QCOMPARE(run.fakes.messages.texts, QStringList{message});
        QCOMPARE(run.fakes.messages.titles, QStringList{edition});
        QCOMPARE(sideFaces(s), before);
    }

    // Two boxes repeat a number when their texts read as one number or are one text, letters
    // and blanks included; texts without a number that differ in a letter, its case or a
    // blank are two answers. Alike in every edition, on both squares.
    void squareRepeats_data()
    {
        QTest::addColumn<QString>("first"); // Combo1
        QTest::addColumn<QString>("last");  // Combo8
        QTest::addColumn<bool>("repeated");
        QTest::newRow("3 twice") << "3"
                                 << "3" << true;
        QTest::newRow("3 and 03") << "3"
                                  << "03" << true;
        QTest::newRow("blank 3 and 3") << " 3"
                                       << "3" << true;
        QTest::newRow("3 and 3abc") << "3"
                                    << "3abc" << true;
        QTest::newRow("letters twice") << "abc"
                                       << "abc" << true;
        QTest::newRow("a blank twice") << " "
                                       << " " << true;
        QTest::newRow("1e999 twice") << "1e999"
                                     << "1e999" << true;
        QTest::newRow("different letters") << "abc"
                                           << "abd" << false;
        QTest::newRow("letters in another case") << "abc"
                                                 << "ABC" << false;
        QTest::newRow("letters and a blank") << "abc"
                                             << "abc " << false;
        QTest::newRow("3 and 8") << "3"
                                 << "8" << false;
    }
    void squareRepeats()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(bool, repeated);
        for (int e = 0; e < puzzleEditions.size(); ++e)
            for (const QString screen : {"Form9", "Form10"}) {
                // the message of one number in two boxes, in the edition's words for the square
                const QStringList messages{"Birmenzes sanlarnin, tazeden guymak", "Sanlar birdey, qayta kiritin'",
                                           screen == QLatin1String("Form9") ? "Санлар бирдей кайта киритин"
                                                                            : "Сандар бирдей, кайта киритин",
                                           "Одинаковые цифры, вставте заново"};
                const QString where = puzzleEditions[e] + " " + screen;
                Run run(puzzleEditions[e]);
                Screen& s = open(run, screen);
                fillSquare(s, {first, "4", "5", "7", "0", "2", "6", last});
                run.click(screen, "Command1");
                if (repeated) {
                    QVERIFY2(run.fakes.messages.texts == QStringList{messages[e]}, qPrintable(where));
                    QVERIFY2(sideFaces(s) == "----", qPrintable(where));
                } else {
                    QVERIFY2(run.fakes.messages.texts.isEmpty(), qPrintable(where));
                    QVERIFY2(!sideFaces(s).contains('-'), qPrintable(where));
                }
            }
    }

    // A check may be repeated without again; each shows only its own verdict of each side.
    // Again empties the boxes and hides the faces.
    void squareRecheckAndAgain()
    {
        for (const QString f : {"Form9", "Form10"}) {
            Run run("Zumbakor_turkm");
            Screen& s = open(run, f);
            run.click(f, "Command2"); // on a fresh square: nothing changes
            QCOMPARE(sideFaces(s), QString("----"));
            const bool nine = f == QLatin1String("Form9");
            fillSquare(s, nine ? QStringList{"0", "4", "5", "7", "3", "2", "6", "8"}
                               : QStringList{"0", "3", "8", "6", "2", "4", "5", "1"});
            run.click(f, "Command1");
            QCOMPARE(sideFaces(s), nine ? QString("SSDD") : QString("DSSD"));
            fillSquare(s, nine ? QStringList{"0", "4", "5", "7", "3", "2", "6", "1"}
                               : QStringList{"0", "3", "7", "6", "2", "4", "5", "1"});
            run.click(f, "Command1");
            QCOMPARE(sideFaces(s), QString("SSSS"));
            run.click(f, "Command2");
            QCOMPARE(sideFaces(s), QString("----"));
            for (int k = 1; k <= 8; ++k)
                QVERIFY(text(s, numbered("Combo", k)).isEmpty());
        }
    }

    // ---------------------------------------------------------------- largest and smallest

    // Bar 1 of the main menu opens the screen with the edition's texts and the focus on the
    // largest question; the headings are pictures in the Turkmen edition and labels in the
    // others.
    void extremesTexts_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QStringList>("texts"); // caption, Command1 to Command5, headings
        QTest::newRow("turkm") << "Zumbakor_turkm"
                               << QStringList{"Hut uly we hut kici", "Uly", "Kici", "&Tazeden", "&Yza", "&Arassalamak"};
        QTest::newRow("qq") << "Zumbakor_qq" << QStringList{"En ulken, en kishi",
                                                            "Ulkeni",
                                                            "Kishisi",
                                                            "&Qayta islew",
                                                            "&Keyinge",
                                                            "&Tazalaw",
                                                            "Duris juwaplar sani",
                                                            "Naduris juwaplar sani"};
        QTest::newRow("qaz") << "Zumbakor_qaz" << QStringList{"Ен улкен, ен кишиси",
                                                              "Улкени",
                                                              "Кишиси",
                                                              "Кайта &iстеу",
                                                              "&Кейiнге",
                                                              "&Тазалау",
                                                              "Дурыс жауаптар саны",
                                                              "Кате жауаптар саны"};
        QTest::newRow("rus") << "Zumbakor_rus"
                             << QStringList{"Самое большое и самое маленькое",
                                            "Большое",
                                            "Маленькое",
                                            "&Заново",
                                            "&Назад",
                                            "&Очистить",
                                            "Правильные ответы",
                                            "Неправильные ответы"};
    }
    void extremesTexts()
    {
        QFETCH(QString, edition);
        QFETCH(QStringList, texts);
        Run run(edition);
        Screen& s = open(run, "Form11");
        QCOMPARE(run.loadedNames(), QStringList{"Form11"});
        QCOMPARE(s.window()->windowTitle(), texts[0]);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(text(s, numbered("Command", k)), texts[k]);
        if (edition == "Zumbakor_turkm") {
            for (const char* heading : {"Image6", "Image7", "Image8", "Image9"})
                QVERIFY(shown(s, heading));
            QVERIFY(!s.find("Label7"));
        } else {
            QCOMPARE(text(s, "Label7"), texts[6]);
            QCOMPARE(text(s, "Label11"), texts[6]);
            QCOMPARE(text(s, "Label8"), texts[7]);
            QCOMPARE(text(s, "Label12"), texts[7]);
        }
        QCOMPARE(s.window()->focusWidget(), s.control("Command1"));
        run.click("Form11", "Command4");
        run.settle();
        QCOMPARE(run.loadedNames(), QStringList{"Form12"});
    }

    // One press draws from one seed: a pass with two equal numbers is followed by fresh
    // numbers from the same generator, until all six differ.
    void extremesDraw()
    {
        Run run("Zumbakor_turkm");
        Screen& s = open(run, "Form11");
        script(run, {3, 3, 1, 2, 4, 5, 9, 8, 7, 6, 5, 9, 3, 7, 1, 10, 5, 8});
        const int reseeds = run.fakes.random.reseeds;
        run.click("Form11", "Command3");
        QCOMPARE(run.fakes.random.reseeds, reseeds + 1);
        QCOMPARE(run.fakes.random.draws, 18);
        const QStringList drawn{"3", "7", "1", "10", "5", "8"};
        for (int k = 1; k <= 6; ++k) {
            QCOMPARE(text(s, numbered("Label", k)), drawn[k - 1]);
            QVERIFY(!enabled(s, numbered("Label", k)));
        }
        // over many draws: six different numbers, every number in every place
        QSet<QString> seen;
        for (int i = 0; i < 500; ++i) {
            run.click("Form11", "Command3");
            QSet<QString> six;
            for (int k = 1; k <= 6; ++k) {
                six << text(s, numbered("Label", k));
                seen << QString::number(k) + ":" + text(s, numbered("Label", k));
            }
            QCOMPARE(six.size(), 6);
        }
        QCOMPARE(seen.size(), 60);
    }

    // The Part's course of answers on 3 7 1 10 5 8: faces, counts and which question is judged.
    void extremesAnswers()
    {
        Run run("Zumbakor_turkm");
        Screen& s = open(run, "Form11");
        script(run, {3, 7, 1, 10, 5, 8});
        run.click("Form11", "Command3");
        run.click("Form11", "Label4"); // no question chosen: the numbers do not respond
        QVERIFY(!shown(s, "Image1") && !shown(s, "Image2") && text(s, "Label9").isEmpty());

        run.click("Form11", "Command1");
        QVERIFY(enabled(s, "Label1"));
        run.click("Form11", "Label4");
        QVERIFY(shown(s, "Image1") && !shown(s, "Image2"));
        QCOMPARE(text(s, "Label9"), QString("1"));
        QCOMPARE(text(s, "Label10"), QString()); // no wrong answer yet in this run
        QVERIFY(!enabled(s, "Label1"));

        run.click("Form11", "Command2");
        run.click("Form11", "Label3");
        QVERIFY(shown(s, "Image3"));
        QCOMPARE(text(s, "Label13"), QString("1"));
        QCOMPARE(text(s, "Label14"), QString("0"));

        run.click("Form11", "Command1");
        run.click("Form11", "Label2");
        QVERIFY(!shown(s, "Image1") && shown(s, "Image2")); // only the latest face
        QCOMPARE(text(s, "Label9"), QString("1"));
        QCOMPARE(text(s, "Label10"), QString("1"));

        // both questions chosen: the largest is judged, and afterwards neither is chosen
        run.click("Form11", "Command2");
        run.click("Form11", "Command1");
        run.click("Form11", "Label3");
        QVERIFY(shown(s, "Image2") && text(s, "Label10") == "2" && text(s, "Label14") == "0");
        run.click("Form11", "Label4");
        QCOMPARE(text(s, "Label9"), QString("1"));

        // a draw leaves the chosen question standing: largest, draw, smallest judges the largest
        run.click("Form11", "Command1");
        run.click("Form11", "Command3");
        QVERIFY(!shown(s, "Image2") && !shown(s, "Image3"));
        run.click("Form11", "Command2");
        QVERIFY(enabled(s, "Label1"));
        int largest = 1;
        for (int k = 2; k <= 6; ++k)
            if (text(s, numbered("Label", k)).toInt() > text(s, numbered("Label", largest)).toInt())
                largest = k;
        run.click("Form11", numbered("Label", largest));
        QVERIFY(shown(s, "Image1") && !shown(s, "Image3") && !shown(s, "Image4"));
        QCOMPARE(text(s, "Label9"), QString("2"));
    }

    // Nothing is judged before the first draw of a visit: the blank numbers do not respond,
    // and a question button does not wake them.
    void extremesBeforeDraw()
    {
        Run run("Zumbakor_rus");
        Screen& s = open(run, "Form11");
        run.click("Form11", "Label1");
        run.click("Form11", "Command1");
        QVERIFY(!enabled(s, "Label1"));
        run.click("Form11", "Label1");
        for (int k = 1; k <= 4; ++k)
            QVERIFY(!shown(s, numbered("Image", k)));
        for (const char* l : {"Label9", "Label10", "Label13", "Label14"})
            QVERIFY(text(s, l).isEmpty());
    }

    // The counts belong to the run: a new visit shows blank scores until a question is
    // judged, then the run's counts; clear sets them to 0 and keeps the numbers.
    void extremesScoresAcrossVisits()
    {
        Run run("Zumbakor_qq");
        Screen& s = open(run, "Form11");
        script(run, {3, 7, 1, 10, 5, 8});
        run.click("Form11", "Command3");
        run.click("Form11", "Command1");
        run.click("Form11", "Label4");
        run.click("Form11", "Command2"); // chosen and left unanswered
        run.click("Form11", "Command4");
        run.settle();

        open(run, "Form11");
        for (const char* l : {"Label9", "Label10", "Label13", "Label14"})
            QVERIFY(text(s, l).isEmpty());
        script(run, {3, 7, 1, 10, 5, 8});
        run.click("Form11", "Command3");
        run.click("Form11", "Command1");
        run.click("Form11", "Label4");
        QCOMPARE(text(s, "Label9"), QString("2"));
        QVERIFY(text(s, "Label13").isEmpty()); // the other question's scores are not touched

        run.click("Form11", "Command5");
        for (const char* l : {"Label9", "Label10", "Label13", "Label14"})
            QVERIFY(text(s, l).isEmpty());
        QVERIFY(!shown(s, "Image1"));
        QCOMPARE(text(s, "Label4"), QString("10")); // the numbers stay
        run.click("Form11", "Command1");
        run.click("Form11", "Label4");
        QCOMPARE(text(s, "Label9"), QString("1"));
        QCOMPARE(text(s, "Label10"), QString("0")); // set to 0 by clear
    }

    // The wrong count of the smallest question stops at 255, and the program goes on.
    void extremesCountStops()
    {
        Run run("Zumbakor_turkm");
        Screen& s = open(run, "Form11");
        run.click("Form11", "Command3");
        int largest = 1;
        for (int k = 2; k <= 6; ++k)
            if (text(s, numbered("Label", k)).toInt() > text(s, numbered("Label", largest)).toInt())
                largest = k;
        for (int i = 1; i <= 257; ++i) {
            run.click("Form11", "Command2");
            run.click("Form11", numbered("Label", largest));
            QCOMPARE(text(s, "Label14"), QString::number(std::min(i, 255)));
        }
        QVERIFY(shown(s, "Image4"));
    }
};

QTEST_MAIN(MemoryTest)
#include "tst_memory.moc"
