// The graded test and the printed worksheets.
#include "support.h"

#include "counts.h"
#include "grade.h"

#include <QApplication>
#include <QPalette>

using namespace frame;
using testing::addEditionRows;
using testing::backOf;
using testing::courseEditions;
using testing::number;
using testing::numbered;
using testing::openCourseScreen;
using testing::Run;
using testing::script;
using testing::shown;
using testing::text;
using testing::texts;

namespace {

QString sp(int n)
{
    return QString(n, u' ');
}

// Types into an answer box as a pupil does, replacing what it held.
void type(Screen& s, const QString& box, const QString& t)
{
    AnswerBox* b = s.box(box);
    b->lineEdit()->clear();
    QTest::keyClicks(b->lineEdit(), t);
}

// ---------------------------------------------------------------- the test

// A drawn test whose every question has a known answer: 5 objects; 3 + 4; 2 + x = 6;
// x + 3 = 8; 6 - 6; 9 - x = 4; x - 2 = 5; 3 < 7; 2 + 3 = 5; 9 > 2 + 3; 8 - 3 < 6;
// 4 < 9 - 2; 1 + 2 = 8 - 5; then the given cells of rows 14 and 15.
const QList<int> knownTest = {5, 3, 4, 2, 6, 3, 8, 6, 6, 9, 4, 2, 5, 3, 7, 2,
                              3, 5, 9, 2, 3, 8, 3, 6, 4, 9, 2, 1, 2, 8, 5};

// Start with the known numbers and the given cells of each row drawn as listed.
Screen& startKnownTest(Run& run, const QList<int>& row14 = {1, 1, 1, 1}, const QList<int>& row15 = {10, 10, 10, 10})
{
    Screen& s = openCourseScreen(run, "Form31");
    script(run, knownTest + row14 + row15);
    run.click("Form31", "Command4");
    return s;
}

// The right answer of each box, worked out from what the screen shows.
QString rightAnswer(Screen& s, int box)
{
    const auto n = [&](const char* label) { return number(s, label); };
    const auto sign = [](int l, int r) { return QString(l > r ? ">" : l < r ? "<" : "="); };
    switch (box) {
    case 1: return text(s, "Label68");
    case 2: return QString::number(n("Label2") + n("Label4"));
    case 3: return QString::number(n("Label10") - n("Label7"));
    case 4: return QString::number(n("Label15") - n("Label13"));
    case 5: return QString::number(n("Label17") - n("Label19"));
    case 6: return QString::number(n("Label23") - n("Label26"));
    case 7: return QString::number(n("Label31") + n("Label29"));
    case 8: return sign(n("Label33"), n("Label34"));
    case 9: return sign(n("Label36") + n("Label38"), n("Label39"));
    case 10: return sign(n("Label41"), n("Label42") + n("Label44"));
    case 11: return sign(n("Label46") - n("Label48"), n("Label49"));
    case 12: return sign(n("Label51"), n("Label52") - n("Label54"));
    case 13: return sign(n("Label56") + n("Label58"), n("Label59") - n("Label61"));
    default: return QString::number(box <= 23 ? box - 13 : 34 - box);
    }
}

// Fills every open box with its right answer.
void answerAll(Screen& s)
{
    for (int b = 1; b <= 33; ++b)
        if (s.control(numbered("Combo", b))->isEnabled())
            type(s, numbered("Combo", b), rightAnswer(s, b));
}

// The tick and question mark of each box.
std::pair<QString, QString> marksOf(int box)
{
    static const int ticks[] = {7, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 41};
    if (box <= 13)
        return {numbered("Image", ticks[box - 1]), numbered("Image", box == 13  ? 42
                                                                     : box == 1 ? 8
                                                                                : ticks[box - 1] - 1)};
    const int k = box <= 23 ? box - 13 : box - 23, first = box <= 23 ? 41 : 61;
    return {numbered("Image", first + 2 * k), numbered("Image", first + 2 * k + 1)};
}

// "right", "wrong" or "none", from the marks shown beside a box.
QString verdictOf(Screen& s, int box)
{
    const auto [tick, question] = marksOf(box);
    if (shown(s, tick) && shown(s, question))
        return "both";
    return shown(s, tick) ? "right" : shown(s, question) ? "wrong" : "none";
}

int visibleMarks(Screen& s)
{
    int n = 0;
    for (int b = 1; b <= 33; ++b)
        n += verdictOf(s, b) != "none";
    return n;
}

// The grade digit shown, or 0.
int gradeShown(Screen& s)
{
    int grade = 0;
    for (int g = 5; g >= 2; --g)
        if (shown(s, numbered("Image", 8 - g)))
            grade = grade ? -1 : g;
    return grade;
}

bool feedbackHidden(Screen& s)
{
    return visibleMarks(s) == 0 && gradeShown(s) == 0 && !shown(s, "Image83") && text(s, "Label65").isEmpty() &&
           text(s, "Label67").isEmpty();
}

struct TestTexts {
    QString caption, start, again, check, back, emptyMessage, rightHeading, wrongHeading;
};
TestTexts testTexts(const QString& edition)
{
    if (edition == "Kelvora_uzb")
        return {"Nazorat ishi",
                "&Boslash",
                "&Qayta ishlash",
                "&Tekshirish",
                "&Orqaga",
                "Katakchalarni to'liq to'ltiring",
                "TO'G'RI JAVOBLAR SONI",
                "NATO'G'RI JAVOBLAR SONI"};
    if (edition == "Kelvora_rus")
        return {"Контрольные работа",
                "Н&ачать",
                "&Заново",
                "&Проверить",
                "&Назад",
                "Заполните ячейки полностью",
                "ПРАВИЛЬНЫЕ ОТВЕТЫ",
                "НЕПРАВИЛЬНЫЕ ОТВЕТЫ"};
    if (edition == "Kelvora_qaz")
        return {
            "Бакылау жумысы",      "&Бастау",           "&Кайта iстеу", "&Тексеру", "&Кейiнге", "Esaplardi toliq islen",
            "ДУРЫС ЖАУАБТАР САНЫ", "КАТЕ ЖАУАБТАР САНЫ"};
    return {"Barlag isi", "B&aslamak", "&Tazeden", "&Barlamak", "&Yza", "Katakchalarni to'liq to'ltiring", {}, {}};
}

// ---------------------------------------------------------------- the worksheets

struct SheetCase {
    QString screen;
    QList<QList<int>> columns; // one passing set per example, each column top to bottom
    QStringList printRows;     // the five example rows these numbers print as

    QList<int> numbers() const { return columns[0] + columns[1] + columns[2]; }
};

// A sheet of known numbers, "10" among them, for each worksheet.
SheetCase sheetCase(const QString& screen)
{
    if (screen == "Form41")
        return {"Form41",
                {{1, 9, 5, 5, 2, 3, 4, 4, 7, 1}, {4, 4, 3, 10, 1, 2, 6, 9, 2, 8}, {3, 7, 10, 10, 1, 1, 2, 9, 5, 6}},
                {sp(15) + "1 + 9 =  __" + sp(15) + "4 + __ = 4" + sp(15) + "__ + 3 = 7",
                 sp(15) + "5 + 5 =  __" + sp(15) + "3 + __ = 10" + sp(15) + "__ + 10 = 10",
                 sp(15) + "2 + 3 =  __" + sp(15) + "1 + __ = 2" + sp(15) + "__ + 1 = 1",
                 sp(15) + "4 + 4 =  __" + sp(15) + "6 + __ = 9" + sp(15) + "__ + 2 = 9",
                 sp(15) + "7 + 1 =  __" + sp(15) + "2 + __ = 8" + sp(15) + "__ + 5 = 6"}};
    if (screen == "Form42")
        return {"Form42",
                {{7, 7, 10, 1, 5, 2, 9, 3, 6, 4}, {8, 3, 10, 10, 4, 1, 9, 5, 2, 2}, {4, 6, 1, 9, 5, 5, 3, 2, 2, 1}},
                {sp(15) + "7 - 7 =  __" + sp(15) + "8 - __ = 3" + sp(15) + "__ - 4 = 6",
                 sp(15) + "10 - 1 =  __" + sp(15) + "10 - __ = 10" + sp(15) + "__ - 1 = 9",
                 sp(15) + "5 - 2 =  __" + sp(15) + "4 - __ = 1" + sp(15) + "__ - 5 = 5",
                 sp(15) + "9 - 3 =  __" + sp(15) + "9 - __ = 5" + sp(15) + "__ - 3 = 2",
                 sp(15) + "6 - 4 =  __" + sp(15) + "2 - __ = 2" + sp(15) + "__ - 2 = 1"}};
    return {"Form43",
            {{3, 3, 10, 1, 2, 9, 5, 6, 8, 4},
             {5, 5, 10, 1, 2, 3, 4, 3, 9, 2, 6, 8, 9, 1, 1},
             {3, 3, 7, 10, 2, 5, 9, 9, 1, 6, 1, 10, 7, 4, 3}},
            {sp(15) + "3 __ 3" + sp(15) + "5 + 5 __ 10" + sp(17) + "3 - 3 __ 7",
             sp(15) + "10 __ 1" + sp(15) + "1 + 2 __ 3" + sp(17) + "10 - 2 __ 5",
             sp(15) + "2 __ 9" + sp(15) + "4 + 3 __ 9" + sp(17) + "9 - 9 __ 1",
             sp(15) + "5 __ 6" + sp(15) + "2 + 6 __ 8" + sp(17) + "6 - 1 __ 10",
             sp(15) + "8 __ 4" + sp(15) + "9 + 1 __ 1" + sp(17) + "7 - 4 __ 3"}};
}

struct SheetTexts {
    QString caption, print, refresh, back, classLine, heading, footer, failure;
};
// The edition's texts of a worksheet; heading with the spaces before it.
SheetTexts sheetTexts(const QString& edition, const QString& screen)
{
    const int s = screen == "Form41" ? 0 : screen == "Form42" ? 1 : 2;
    if (edition == "Kelvora_uzb")
        return {QStringList{"Yig'indi", "Ayirish", "Taqqoslash"}[s],
                "&Bosmaga chiqarish",
                "&Yangilash",
                "&Orqaga",
                "1 - sinf",
                QStringList{sp(46) + "Q o' sh i sh", sp(45) + "A y i r i sh",
                            sp(41) + "T a q q o s l a sh    ( < , > , = )"}[s],
                "F.I. ____________________________  Bahosi <___>",
                "Ish varag'ini chop etib bo'lmadi"};
    if (edition == "Kelvora_rus")
        return {QStringList{"Сложение", "Вычитание", "Сравнение"}[s],
                "&Печать",
                "&Обновить",
                "&Назад",
                s == 2 ? "1 - klass" : "1 - класс",
                QStringList{sp(44) + "С Л О Ж Е Н И Е", sp(43) + "В Ы Ч И Т А Н И Е",
                            sp(41) + "С Р А В Н Е Н И Е    ( < , > , = )"}[s],
                s == 2 ? "F.A. ____________________________  Bahasi <___>"
                       : "Ф.И. ____________________________  Оценка <___>",
                "Не удалось напечатать лист с примерами"};
    if (edition == "Kelvora_qaz")
        return {
            QStringList{"Косу", "Азайту", "Салыстыру"}[s], "Бас&пага шыгару", "&Жаналау", "&Кейiнге", "1 - класс",
            // the first letter of the subtraction heading is the Latin A
            QStringList{sp(46) + "К о с у", sp(45) + "A з а й т у", sp(41) + "С А Л Ы С Т Ы Р У    ( < , > , = )"}[s],
            // "Ф" Cyrillic and "A" Latin; the comparison footer begins in Latin letters
            s == 2 ? "F.A. ____________________________  Багасы <___>"
                   : "Ф.A. ____________________________  Багасы <___>",
            "Жұмыс парағын басып шығару мүмкін болмады"};
    return {QStringList{"Gosmak", "Ayyirmak", "Denesdirmek"}[s],
            "&Cap etmak",
            "&Tazelemak",
            "&Yza",
            "1 - synp",
            QStringList{sp(46) + "G o s m a k", sp(44) + "A y y i r m a k",
                        sp(39) + "D e n e s d i r m e k    ( < , > , = )"}[s],
            "F.A. ____________________________  Bahosi <___>",
            "Iş kagyzyny çap edip bolmady"};
}

// The number labels of a sheet, column by column, each example left to right.
QStringList numberLabels(const QString& screen)
{
    QStringList labels;
    if (screen == "Form43")
        for (int r = 0; r < 5; ++r)
            labels << numbered("Label", 1 + 3 * r) << numbered("Label", 3 + 3 * r);
    for (int c = screen == "Form43" ? 1 : 0; c < 3; ++c)
        for (int r = 0; r < 5; ++r) {
            const int first = (screen == "Form43" ? 16 + 25 * (c - 1) : 1 + 25 * c) + 5 * r;
            // the pieces that hold numbers: a + b = gap, a + gap = c, gap + b = c; a + b gap c
            const QList<int> at = screen == "Form43" ? QList<int>{0, 2, 4}
                                  : c == 0           ? QList<int>{0, 2}
                                  : c == 1           ? QList<int>{0, 4}
                                                     : QList<int>{2, 4};
            for (int k : at)
                labels << numbered("Label", first + k);
        }
    return labels;
}

} // namespace

class AssessmentTest : public QObject {
    Q_OBJECT
private slots:
    // ------------------------------------------------------------ grade and reading rules

    // The smallest right count that reaches each grade, for every number of judged answers a
    // test can have.
    void gradeBoundaries_data()
    {
        QTest::addColumn<int>("judged");
        QTest::addColumn<int>("five");
        QTest::addColumn<int>("four");
        QTest::addColumn<int>("three");
        QTest::newRow("25") << 25 << 22 << 18 << 14;
        QTest::newRow("26") << 26 << 23 << 19 << 15;
        QTest::newRow("27") << 27 << 23 << 19 << 15;
        QTest::newRow("28") << 28 << 24 << 20 << 16;
        QTest::newRow("29") << 29 << 25 << 21 << 16;
        QTest::newRow("30") << 30 << 26 << 22 << 17;
        QTest::newRow("31") << 31 << 27 << 22 << 18;
    }
    void gradeBoundaries()
    {
        QFETCH(int, judged);
        QFETCH(int, five);
        QFETCH(int, four);
        QFETCH(int, three);
        for (int right = 0; right <= judged; ++right) {
            const int expected = right >= five ? 5 : right >= four ? 4 : right >= three ? 3 : 2;
            QCOMPARE(assessment::grade(right, judged), expected);
        }
    }

    // ------------------------------------------------------------ the test: load, start, draw

    void testOpensUndrawn_data() { addEditionRows(courseEditions); }
    void testOpensUndrawn()
    {
        QFETCH(QString, edition);
        const TestTexts t = testTexts(edition);
        Run run(edition);
        exercise::answerCounts(*run.program).add(true);
        Screen& s = openCourseScreen(run, "Form31");
        QVERIFY(run.visible() == &s);
        QCOMPARE(s.window()->windowTitle(), t.caption);
        QCOMPARE(text(s, "Command4"), t.start);
        QCOMPARE(text(s, "Command2"), t.again);
        QCOMPARE(text(s, "Command1"), t.check);
        QCOMPARE(text(s, "Command3"), t.back);
        if (edition != "Kelvora_turkm") {
            QCOMPARE(text(s, "Label64"), t.rightHeading);
            QCOMPARE(text(s, "Label66"), t.wrongHeading);
        } else {
            QVERIFY(shown(s, "Image84") && shown(s, "Image85"));
        }
        QCOMPARE(exercise::answerCounts(*run.program).right, qint16(0));
        QVERIFY(!s.cmd("Command1")->isEnabled());
        QVERIFY(feedbackHidden(s));
        for (int n = 31; n <= 40; ++n)
            QVERIFY(!shown(s, numbered("Image", n)));
        QCOMPARE(text(s, "Label68"), QString("Label68"));
        QCOMPARE(s.lbl("Label68")->palette().color(QPalette::WindowText), QColor(Qt::white));
        for (const char* l : {"Label2", "Label33", "Label61"})
            QVERIFY(text(s, l).isEmpty());
        for (int b = 1; b <= 33; ++b)
            QVERIFY(text(s, numbered("Combo", b)).isEmpty() && s.control(numbered("Combo", b))->isEnabled());
        for (const char* always : {"Image1", "Image2", "Shape1"})
            QVERIFY(shown(s, always));

        // start lies on again: a click at their place presses start, which then leaves again
        QWidget* again = s.control("Command2");
        const QPoint at = again->mapTo(s.window(), again->rect().center());
        QTest::mouseClick(s.window()->windowHandle(), Qt::LeftButton, {}, at);
        QVERIFY(s.cmd("Command4")->isHidden());
        QVERIFY(s.cmd("Command1")->isEnabled());
        QCOMPARE(run.fakes.random.reseeds, 1);
        QTest::mouseClick(s.window()->windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(run.fakes.random.reseeds, 2);
    }

    // Each question's numbers are drawn again, all of them, while its condition fails;
    // question 13 keeps a and b once they pass and draws c and d again alone.
    void testDrawRules()
    {
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, "Form31");
        script(run, {
                        7,                    // 1: seven objects
                        6,  5, 5,  5,         // 2: 6 + 5 > 10, then 5 + 5
                        4,  3, 3,  3,         // 3: c < a, then 3 and 3
                        9,  8, 8,  8,         // 4: b > c, then 8 and 8
                        2,  3, 10, 1,         // 5: a < b, then 10 and 1
                        1,  2, 1,  1,         // 6: a < c, then 1 and 1
                        5,  6, 4,  6,         // 7: b + c > 10, then 4 and 6
                        4,  4,                // 8: any pair, equal numbers too
                        9,  2, 1,  1,  9, 1,  // 9: a + b > 10, then 1 + 9 and 1
                        1,  9, 9,  10, 5, 5,  // 10: b + c > 10, then 10, 5, 5
                        1,  2, 3,  2,  2, 10, // 11: a < b, then 2, 2 and 10
                        5,  1, 2,  7,  7, 7,  // 12: b < c, then 7, 7, 7
                        6,  6, 1,  1,         // 13: a + b > 10: all four again
                        5,  5, 2,  9,         //     d > c: c and d again
                        3,  4, 4,  4,         //     d > c once more, then 4 and 4; a and b stay 5 and 5
                        3,  3, 7,  1,         // row 14: cells 3 (twice), 7 and 1
                        10, 2, 5,  6,         // row 15: cells 10, 2, 5 and 6
                    });
        const long long before = run.fakes.random.draws;
        run.click("Form31", "Command4");
        QCOMPARE(run.fakes.random.draws - before, 71);
        QVERIFY(run.fakes.random.script.empty());
        QCOMPARE(run.fakes.random.reseeds, 1);

        const QStringList labels = {"Label2",  "Label4",  "Label7",  "Label10", "Label13", "Label15",
                                    "Label17", "Label19", "Label23", "Label26", "Label29", "Label31",
                                    "Label33", "Label34", "Label36", "Label38", "Label39", "Label41",
                                    "Label42", "Label44", "Label46", "Label48", "Label49", "Label51",
                                    "Label52", "Label54", "Label56", "Label58", "Label59", "Label61"};
        const QStringList expected = {"5", "5", "3",  "3", "8", "8", "10", "1",  "1", "1", "4", "6", "4", "4", "1",
                                      "9", "1", "10", "5", "5", "2", "2",  "10", "7", "7", "7", "5", "5", "4", "4"};
        QCOMPARE(texts(s, labels), expected);
        QCOMPARE(text(s, "Label68"), QString("7"));
        for (int n = 31; n <= 40; ++n)
            QCOMPARE(shown(s, numbered("Image", n)), n == 37);
        QCOMPARE(s.img("Image37")->pictureName(), QString("course/count_7"));

        // given cells: disabled, light orange, holding their own number; the others open
        const QList<int> given = {14 + 2, 14 + 6, 14 + 0, 24 + 9, 24 + 1, 24 + 4, 24 + 5};
        for (int b = 14; b <= 33; ++b) {
            const bool isGiven = given.contains(b);
            QCOMPARE(s.control(numbered("Combo", b))->isEnabled(), !isGiven);
            QCOMPARE(backOf(s, numbered("Combo", b)), isGiven ? QColor(0xFF, 0xE0, 0xC0) : QColor(0xFF, 0xFF, 0xC0));
            QCOMPARE(text(s, numbered("Combo", b)), isGiven ? rightAnswer(s, b) : QString());
        }
        QCOMPARE(text(s, "Combo16"), QString("3"));
        QCOMPARE(text(s, "Combo33"), QString("1"));
        // what the pupil types next goes into the first box
        QWidget* focus = s.window()->focusWidget();
        QVERIFY(focus == s.control("Combo1") || s.control("Combo1")->isAncestorOf(focus));
    }

    // Real draws: every condition holds, one count picture matches the hidden count, each row
    // has one to four given cells and every other cell is open, also one given the time before.
    void testDrawsKeepTheirRules()
    {
        Run run("Kelvora_rus");
        Screen& s = openCourseScreen(run, "Form31");
        run.click("Form31", "Command4");
        for (int i = 0; i < 300; ++i) {
            const auto n = [&](const char* l) { return number(s, l); };
            QVERIFY(n("Label2") + n("Label4") <= 10);
            QVERIFY(n("Label10") >= n("Label7"));
            QVERIFY(n("Label13") <= n("Label15"));
            QVERIFY(n("Label17") >= n("Label19"));
            QVERIFY(n("Label23") >= n("Label26"));
            QVERIFY(n("Label29") + n("Label31") <= 10);
            QVERIFY(n("Label36") + n("Label38") <= 10);
            QVERIFY(n("Label42") + n("Label44") <= 10);
            QVERIFY(n("Label46") >= n("Label48"));
            QVERIFY(n("Label52") >= n("Label54"));
            QVERIFY(n("Label56") + n("Label58") <= 10 && n("Label59") >= n("Label61"));
            for (const char* l : {"Label33", "Label34", "Label39", "Label41", "Label49", "Label51", "Label68"})
                QVERIFY(n(l) >= 1 && n(l) <= 10 && text(s, l) == QString::number(n(l)));
            int pictures = 0;
            for (int k = 1; k <= 10; ++k)
                if (shown(s, numbered("Image", 30 + k))) {
                    ++pictures;
                    QCOMPARE(k, n("Label68"));
                }
            QCOMPARE(pictures, 1);
            for (int first : {14, 24}) {
                int given = 0;
                for (int b = first; b < first + 10; ++b) {
                    const bool open = s.control(numbered("Combo", b))->isEnabled();
                    given += !open;
                    QCOMPARE(text(s, numbered("Combo", b)), open ? QString() : rightAnswer(s, b));
                }
                QVERIFY(given >= 1 && given <= 4);
            }
            run.click("Form31", "Command2");
        }
    }

    // ------------------------------------------------------------ the test: the check

    // Every answer right with four given cells in each row: 25 right, none wrong, "5".
    void testAllRight()
    {
        Run run("Kelvora_uzb");
        Screen& s = startKnownTest(run, {1, 2, 3, 4}, {7, 8, 9, 10});
        answerAll(s);
        run.click("Form31", "Command1");
        QCOMPARE(text(s, "Label65"), QString("25"));
        QCOMPARE(text(s, "Label67"), QString("0"));
        QCOMPARE(gradeShown(s), 5);
        QVERIFY(shown(s, "Image83"));
        QCOMPARE(s.img("Image83")->pictureName(), QString("course/signature_wide"));
        QCOMPARE(visibleMarks(s), 25);
        for (int b = 14; b <= 33; ++b)
            QCOMPARE(verdictOf(s, b), QString(s.control(numbered("Combo", b))->isEnabled() ? "right" : "none"));
        QVERIFY(!s.cmd("Command1")->isEnabled());
        QCOMPARE(exercise::answerCounts(*run.program).right, qint16(25));
        QVERIFY(run.fakes.messages.texts.isEmpty());
    }

    // One answer changed on a test otherwise answered right: its mark, and the counts.
    void testJudgement_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        // question 1 compares the numeral itself: five objects
        QTest::newRow("1: 5") << 1 << "5" << true;
        QTest::newRow("1: 05") << 1 << "05" << false;
        QTest::newRow("1: blank 5") << 1 << " 5" << false;
        QTest::newRow("1: 6") << 1 << "6" << false;
        // questions 2 to 7 read the number the text begins with: 3 + 4 = x
        QTest::newRow("2: 7") << 2 << "7" << true;
        QTest::newRow("2: 7x") << 2 << "7x" << true;
        QTest::newRow("2: 07") << 2 << "07" << true;
        QTest::newRow("2: 7.0") << 2 << "7.0" << true;
        QTest::newRow("2: blank 7") << 2 << " 7" << true;
        QTest::newRow("2: 8") << 2 << "8" << false;
        QTest::newRow("2: 1e999") << 2 << "1e999" << false;
        QTest::newRow("2: letters") << 2 << "abc" << false;
        QTest::newRow("3: 2 + x = 6") << 3 << "4" << true;
        QTest::newRow("4: x + 3 = 8") << 4 << "5" << true;
        QTest::newRow("6: 9 - x = 4") << 6 << "5" << true;
        QTest::newRow("7: x - 2 = 5") << 7 << "7" << true;
        QTest::newRow("7: 3") << 7 << "3" << false;
        // 6 - 6: letters, a lone blank or a sign alone are no zero
        QTest::newRow("5: 0") << 5 << "0" << true;
        QTest::newRow("5: letters") << 5 << "abc" << false;
        QTest::newRow("5: lone blank") << 5 << " " << false;
        QTest::newRow("5: sign alone") << 5 << "-" << false;
        // the signs, exactly: 3 < 7
        QTest::newRow("8: <") << 8 << "<" << true;
        QTest::newRow("8: < blank") << 8 << "< " << false;
        QTest::newRow("8: =") << 8 << "=" << false;
        QTest::newRow("8: >") << 8 << ">" << false;
        QTest::newRow("9: 2 + 3 = 5") << 9 << "=" << true;
        QTest::newRow("10: 9 > 2 + 3") << 10 << ">" << true;
        QTest::newRow("10: 9 < 2 + 3") << 10 << "<" << false;
        QTest::newRow("11: 8 - 3 < 6") << 11 << "<" << true;
        QTest::newRow("12: 4 < 9 - 2") << 12 << "<" << true;
        QTest::newRow("12: 4 > 9 - 2") << 12 << ">" << false;
        QTest::newRow("13: 1 + 2 = 8 - 5") << 13 << "=" << true;
        QTest::newRow("13: <") << 13 << "<" << false;
        // an open cell of the rows reads its whole text: row 14 cell 3, row 15 cell 4
        QTest::newRow("row 14: 3") << 16 << "3" << true;
        QTest::newRow("row 14: blanks around") << 16 << " 3 " << true;
        QTest::newRow("row 14: 3x") << 16 << "3x" << false;
        QTest::newRow("row 14: 4") << 16 << "4" << false;
        QTest::newRow("row 14: letters") << 16 << "abc" << false;
        QTest::newRow("row 15: 7") << 27 << "7" << true;
        QTest::newRow("row 15: 1e999") << 27 << "1e999" << false;
    }
    void testJudgement()
    {
        QFETCH(int, box);
        QFETCH(QString, answer);
        QFETCH(bool, right);
        Run run("Kelvora_turkm");
        Screen& s = startKnownTest(run);
        answerAll(s);
        type(s, numbered("Combo", box), answer);
        run.click("Form31", "Command1");
        QVERIFY(run.fakes.messages.texts.isEmpty());
        QCOMPARE(verdictOf(s, box), QString(right ? "right" : "wrong"));
        // cells 1 of row 14 and 10 of row 15 are given: 31 answers judged
        QCOMPARE(text(s, "Label65"), QString::number(right ? 31 : 30));
        QCOMPARE(text(s, "Label67"), QString(right ? "0" : "1"));
        QCOMPARE(visibleMarks(s), 31);
        QCOMPARE(verdictOf(s, 14), QString("none"));
        QCOMPARE(verdictOf(s, 33), QString("none"));
        const exercise::AnswerCounts& counts = exercise::answerCounts(*run.program);
        QCOMPARE(counts.right + counts.wrong, 31);
    }

    // Wrong answers on a known test with 25, 30 or 31 judged answers: the grade digit, the
    // counts and the signature.
    void testGrades_data()
    {
        QTest::addColumn<QList<int>>("row14");
        QTest::addColumn<QList<int>>("row15");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("grade");
        const QList<int> four14 = {1, 2, 3, 4}, four15 = {7, 8, 9, 10}, one14 = {1, 1, 1, 1}, two15 = {10, 9, 10, 9};
        const QList<int> one15 = {10, 10, 10, 10};
        QTest::newRow("25 judged, 22 right") << four14 << four15 << 3 << 5;
        QTest::newRow("25 judged, 21 right") << four14 << four15 << 4 << 4;
        QTest::newRow("25 judged, 14 right") << four14 << four15 << 11 << 3;
        QTest::newRow("25 judged, 13 right") << four14 << four15 << 12 << 2;
        QTest::newRow("30 judged, 22 right") << one14 << two15 << 8 << 4;
        QTest::newRow("30 judged, 21 right") << one14 << two15 << 9 << 3;
        QTest::newRow("31 judged, 27 right") << one14 << one15 << 4 << 5;
        QTest::newRow("31 judged, 26 right") << one14 << one15 << 5 << 4;
        QTest::newRow("31 judged, 22 right") << one14 << one15 << 9 << 4;
        QTest::newRow("31 judged, 21 right") << one14 << one15 << 10 << 3;
        QTest::newRow("31 judged, 17 right") << one14 << one15 << 14 << 2;
        QTest::newRow("31 judged, none right") << one14 << one15 << 31 << 2;
    }
    void testGrades()
    {
        QFETCH(QList<int>, row14);
        QFETCH(QList<int>, row15);
        QFETCH(int, wrong);
        QFETCH(int, grade);
        Run run("Kelvora_qaz");
        Screen& s = startKnownTest(run, row14, row15);
        answerAll(s);
        int made = 0;
        for (int b = 1; b <= 33 && made < wrong; ++b)
            if (s.control(numbered("Combo", b))->isEnabled()) {
                type(s, numbered("Combo", b), "x");
                ++made;
            }
        run.click("Form31", "Command1");
        const int judged = visibleMarks(s);
        QCOMPARE(text(s, "Label65"), QString::number(judged - wrong));
        QCOMPARE(text(s, "Label67"), QString::number(wrong));
        QCOMPARE(gradeShown(s), grade);
        QVERIFY(shown(s, "Image83"));
        QVERIFY(!s.cmd("Command1")->isEnabled());
    }

    // One empty box, an open cell of row 15 among them: the message only, with both counters
    // at 0; a text of blanks is not empty. A later press with every box filled grades the test.
    void testEmptyBox_data() { addEditionRows(courseEditions); }
    void testEmptyBox()
    {
        QFETCH(QString, edition);
        Run run(edition);
        Screen& s = startKnownTest(run);
        answerAll(s);
        run.click("Form31", "Command1"); // a first test, graded
        script(run, knownTest + QList<int>{1, 1, 1, 1, 10, 10, 10, 10});
        run.click("Form31", "Command2");
        answerAll(s);
        type(s, "Combo2", " ");
        type(s, "Combo30", "");
        run.click("Form31", "Command1");
        QCOMPARE(run.fakes.messages.texts, QStringList{testTexts(edition).emptyMessage});
        QCOMPARE(run.fakes.messages.titles, QStringList{edition});
        QVERIFY(feedbackHidden(s));
        QVERIFY(s.cmd("Command1")->isEnabled());
        QCOMPARE(exercise::answerCounts(*run.program).right, qint16(0));
        QCOMPARE(exercise::answerCounts(*run.program).wrong, qint16(0));

        type(s, "Combo30", rightAnswer(s, 30));
        run.click("Form31", "Command1");
        QCOMPARE(run.fakes.messages.texts.size(), 1);
        QCOMPARE(verdictOf(s, 2), QString("wrong"));
        QCOMPARE(text(s, "Label65"), QString("30"));
        QCOMPARE(gradeShown(s), 5);
    }

    // Again after a check: marks, grade, signature and counts go, the counters keep the test's
    // values, check is open again and a cell given before opens unless given again.
    void testAgainAfterCheck()
    {
        Run run("Kelvora_turkm");
        Screen& s = startKnownTest(run);
        answerAll(s);
        type(s, "Combo3", "9");
        run.click("Form31", "Command1");
        script(run, knownTest + QList<int>{2, 2, 2, 2, 9, 9, 9, 9});
        run.click("Form31", "Command2");
        QVERIFY(feedbackHidden(s));
        QVERIFY(s.cmd("Command1")->isEnabled());
        QCOMPARE(exercise::answerCounts(*run.program).right, qint16(30));
        QCOMPARE(exercise::answerCounts(*run.program).wrong, qint16(1));
        QVERIFY(s.control("Combo14")->isEnabled());
        QCOMPARE(backOf(s, "Combo14"), QColor(0xFF, 0xFF, 0xC0));
        QVERIFY(!s.control("Combo15")->isEnabled());
        for (int b = 1; b <= 13; ++b)
            QVERIFY(text(s, numbered("Combo", b)).isEmpty());
    }

    // Back closes the test from any state; the next visit starts afresh.
    void testBack()
    {
        Run run("Kelvora_rus");
        Screen& s = startKnownTest(run);
        answerAll(s);
        run.click("Form31", "Command1");
        run.click("Form31", "Command3");
        QVERIFY(run.visible() == &run.screen("Form36"));
        QVERIFY(!s.isLoaded());
        run.click("Form36", "Image6");
        QVERIFY(shown(s, "Command4"));
        QVERIFY(feedbackHidden(s));
        QVERIFY(!s.cmd("Command1")->isEnabled());
        QCOMPARE(exercise::answerCounts(*run.program).right, qint16(0));
    }

    // ------------------------------------------------------------ the worksheets

    void sheetOpens_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        for (const QString& e : courseEditions)
            for (const char* s : {"Form41", "Form42", "Form43"})
                QTest::newRow(qPrintable(e + "/" + s)) << e << QString(s);
    }
    void sheetOpens()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        const SheetTexts t = sheetTexts(edition, screen);
        Run run(edition);
        Screen& s = openCourseScreen(run, screen);
        QVERIFY(run.visible() == &s);
        QCOMPARE(s.window()->windowTitle(), t.caption);
        QCOMPARE(text(s, "Command1"), t.print);
        QCOMPARE(text(s, "Command2"), t.refresh);
        QCOMPARE(text(s, "Command13"), t.back);
        QVERIFY(!s.cmd("Command1")->isEnabled());
        QCOMPARE(s.window()->focusWidget(), s.control(screen == "Form42" ? "Command2" : "Command13"));
        for (const QString& l : numberLabels(screen))
            QVERIFY(text(s, l).isEmpty());
        // a number or a gap takes no click
        testing::clickControl(s.control("Label1"));
        testing::clickControl(s.control(screen == "Form43" ? "Label2" : "Label5"));
        QVERIFY(run.visible() == &s);
        QVERIFY(run.fakes.printer.documents.empty() && run.fakes.random.draws == 0);

        run.click(screen, "Command13");
        QVERIFY(run.visible() == &run.screen(testing::courseRoad(screen).menu));
        QVERIFY(!s.isLoaded());
    }

    // A refresh draws the examples column by column; an example's numbers are all drawn again
    // while its condition holds.
    void sheetRedraws_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QList<QList<int>>>("rejected"); // a failing set before each column's first example
        QTest::newRow("Form41") << "Form41" << QList<QList<int>>{{6, 5}, {4, 3}, {5, 4}};
        QTest::newRow("Form42") << "Form42" << QList<QList<int>>{{3, 4}, {2, 3}, {6, 5}};
        QTest::newRow("Form43") << "Form43" << QList<QList<int>>{{}, {6, 5, 1}, {3, 4, 9}};
    }
    void sheetRedraws()
    {
        QFETCH(QString, screen);
        QFETCH(QList<QList<int>>, rejected);
        const SheetCase c = sheetCase(screen);
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, screen);
        for (int col = 0; col < 3; ++col)
            script(run, rejected[col] + c.columns[col]);
        run.click(screen, "Command2");
        QVERIFY(run.fakes.random.script.empty());
        QCOMPARE(run.fakes.random.reseeds, 1);
        QStringList expected;
        for (int n : c.numbers())
            expected << QString::number(n);
        QCOMPARE(texts(s, numberLabels(screen)), expected);
        QVERIFY(s.cmd("Command1")->isEnabled());
    }

    // Many real refreshes: every example keeps its rule, numbers are "1" to "10" as plain text,
    // and each press draws a new sheet.
    void sheetDrawsKeepTheirRules()
    {
        for (const char* screen : {"Form41", "Form42", "Form43"}) {
            Run run("Kelvora_uzb");
            Screen& s = openCourseScreen(run, screen);
            const QStringList labels = numberLabels(screen);
            QStringList previous;
            int same = 0;
            for (int i = 0; i < 200; ++i) {
                run.click(screen, "Command2");
                const QStringList shown = texts(s, labels);
                same += shown == previous;
                previous = shown;
                QList<int> n;
                for (const QString& t : shown) {
                    QVERIFY2(t == QString::number(t.toInt()) && t.toInt() >= 1 && t.toInt() <= 10, qPrintable(t));
                    n << t.toInt();
                }
                if (QString(screen) == "Form43") {
                    for (int e = 0; e < 5; ++e) {
                        QVERIFY(n[10 + 3 * e] + n[11 + 3 * e] <= 10);
                        QVERIFY(n[26 + 3 * e] <= n[25 + 3 * e]);
                    }
                    continue;
                }
                const bool add = QString(screen) == "Form41";
                for (int e = 0; e < 5; ++e) {
                    const int a1 = n[2 * e], b1 = n[2 * e + 1], a2 = n[10 + 2 * e], c2 = n[11 + 2 * e],
                              b3 = n[20 + 2 * e], c3 = n[21 + 2 * e];
                    QVERIFY(add ? a1 + b1 <= 10 : a1 >= b1);
                    QVERIFY(add ? c2 >= a2 : c2 <= a2);
                    QVERIFY(add ? b3 <= c3 : b3 + c3 <= 10);
                }
            }
            QVERIFY(same < 3);
        }
    }

    // The printed page, line by line, per screen and edition: one document in "Arial" 18 of
    // 17 lines; two presses give two identical pages, a refresh between them a new one.
    void sheetPrints_data() { sheetOpens_data(); }
    void sheetPrints()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        const SheetCase c = sheetCase(screen);
        const SheetTexts t = sheetTexts(edition, screen);
        Run run(edition);
        Screen& s = openCourseScreen(run, screen);
        script(run, c.numbers());
        run.click(screen, "Command2");
        const QStringList shownBefore = texts(s, numberLabels(screen));
        run.click(screen, "Command1");
        run.click(screen, "Command1");

        const QString blank = sp(13);
        const QStringList page = {blank,
                                  sp(47) + t.classLine,
                                  blank,
                                  t.heading,
                                  blank,
                                  c.printRows[0],
                                  blank,
                                  c.printRows[1],
                                  blank,
                                  c.printRows[2],
                                  blank,
                                  c.printRows[3],
                                  blank,
                                  c.printRows[4],
                                  blank,
                                  blank,
                                  sp(16) + t.footer};
        const auto& docs = run.fakes.printer.documents;
        QCOMPARE(int(docs.size()), 2);
        QCOMPARE(docs[0].fontName, QString("Arial"));
        QCOMPARE(docs[0].points, 18.0);
        QCOMPARE(docs[0].lines.size(), 17);
        for (int i = 0; i < 17; ++i)
            QCOMPARE(docs[0].lines[i], page[i]);
        QCOMPARE(docs[1].lines, docs[0].lines);
        // printing changes nothing on the screen
        QCOMPARE(texts(s, numberLabels(screen)), shownBefore);
        QVERIFY(s.cmd("Command1")->isEnabled());
        QVERIFY(run.fakes.messages.texts.isEmpty());

        run.click(screen, "Command2");
        run.click(screen, "Command1");
        QCOMPARE(int(docs.size()), 3);
        QVERIFY(docs[2].lines != docs[0].lines);
    }

    // No default printer or a failed job: the edition's message under the program's title,
    // nothing printed, and the screen stays as it was.
    void sheetPrintFails_data() { sheetOpens_data(); }
    void sheetPrintFails()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        Run run(edition);
        Screen& s = openCourseScreen(run, screen);
        run.click(screen, "Command2");
        const QStringList drawn = texts(s, numberLabels(screen));
        run.fakes.printer.succeed = false;
        run.click(screen, "Command1");
        QCOMPARE(run.fakes.messages.texts, QStringList{sheetTexts(edition, screen).failure});
        QCOMPARE(run.fakes.messages.titles, QStringList{edition});
        QVERIFY(run.fakes.printer.documents.empty());
        QCOMPARE(texts(s, numberLabels(screen)), drawn);
        QVERIFY(s.cmd("Command1")->isEnabled());
        QVERIFY(run.visible() == &s);
    }
};

QTEST_MAIN(AssessmentTest)
#include "tst_assessment.moc"
