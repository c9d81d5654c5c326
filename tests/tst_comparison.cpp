// The comparison screens: two numbers with sign keys, apples against pears, three small
// expressions with a sign box, and the board of nine pairs.
#include "support.h"

#include "counts.h"

#include <QApplication>
#include <QWindow>

using namespace frame;
using testing::addEditionRows;
using testing::byEdition;
using testing::courseEditions;
using testing::number;
using testing::numbered;
using testing::Run;
using testing::script;
using testing::shown;
using testing::text;
using testing::texts;

namespace {

// The screens that judge one sign, by their controls.
struct SignScreen {
    // Control names, not captions. The four command names go to run.click and s.cmd, while answer
    // names either a text box (Text1) or a combo box (Combo1), and the function answer() chooses
    // the accessor by that name.
    QString name, start, again, check, back, answer;
    // The order matters, because visit() and draws() compare these labels one by one with the
    // drawn values.
    QStringList numbers;              // the labels of the drawn numbers, in the order of the draw
    QString smile, sad, right, wrong; // the faces and the verdict pictures
    // Two or three names. The tests cut their expected list of three to this length, so right,
    // wrong and total must stay in this order.
    QStringList counters;             // right, wrong and, where the screen has one, total
    // One value for each label in numbers. If it broke the screen's condition, the screen would
    // draw again, and visit()'s check that the draws equal the example's size would fail.
    QList<int> example;               // a draw that meets the screen's condition
};

// Control numbers do not carry over between screens, so each row has to be read on its own. Form16
// shows Image4 for right and Image3 for wrong, for example, while Form24 has these two the other
// way round.
const SignScreen signScreens[] = {
    {"Form1",
     "Command6",
     "Command5",
     "Command4",
     "Command8",
     "Text1",
     {"Label2", "Label3"},
     "Image22",
     "Image21",
     "Image23",
     "Image24",
     {"Label4", "Label7", "Label9"},
     {7, 3}},
    {"Form15",
     "Command6",
     "Command5",
     "Command4",
     "Command13",
     "Text1",
     {"Label2", "Label3"},
     "Image23",
     "Image22",
     "Image24",
     "Image25",
     {"Label5", "Label7", "Label9"},
     {7, 3}},
    {"Form16",
     "Command3",
     "Command2",
     "Command1",
     "Command13",
     "Combo1",
     {"Label1", "Label3", "Label4"},
     "Image2",
     "Image1",
     "Image4",
     "Image3",
     {"Label6", "Label8"},
     {3, 4, 5}},
    {"Form24",
     "Command3",
     "Command2",
     "Command1",
     "Command13",
     "Combo1",
     {"Label1", "Label3", "Label4"},
     "Image2",
     "Image1",
     "Image3",
     "Image4",
     {"Label6", "Label8"},
     {6, 2, 3}},
    {"Form39",
     "Command4",
     "Command2",
     "Command1",
     "Command13",
     "Combo1",
     {"Label1", "Label3", "Label4", "Label16"},
     "Image2",
     "Image1",
     "Image4",
     "Image3",
     {"Label6", "Label8"},
     {2, 3, 9, 4}},
};

// Gives a reference into the static table, so callers may keep it for the whole test. A name
// outside the table ends the program through qFatal, which does not return.
const SignScreen& signScreen(const QString& name)
{
    for (const SignScreen& s : signScreens)
        if (s.name == name)
            return s;
    qFatal("no sign screen %s", qPrintable(name));
}

// The texts of a screen in an edition.
struct Texts {
    // The two sounds are bare file names. The tests put "play " in front of them to form the
    // expected media command.
    QString caption, start, again, check, back, message, rightSound, wrongSound;
};

// These strings are compared exactly, with ampersands, apostrophes and spelling, so near
// duplicates must not be merged. The start text, for instance, has "&Boshlash" on Form1 and Form15
// but "&Boslash" on the others.
Texts textsOf(const QString& edition, const QString& screen)
{
    // Binds the edition once. Every list below must keep its alternatives in the same edition
    // order, since byEdition gets nothing else to choose by.
    const auto pick = [&edition](const QStringList& texts) { return byEdition(edition, texts); };
    Texts t;
    t.caption = screen == "Form39" ? pick({"Denesdirmek", "Sonlarni taqqoslash", "Сравнение", "Сандарды салыстыру"})
                                   : pick({"Denesdirmek", "Taqqoslash", "Сравнение", "Салыстыру"});
    t.start = screen == "Form1" || screen == "Form15" ? pick({"B&aslamak", "&Boshlash", "Н&ачать", "&Бастау"})
                                                      : pick({"B&aslamak", "&Boslash", "Н&ачать", "&Бастау"});
    t.again = pick({"&Tazeden", "&Qayta ishlash", "&Заново", "&Кайта iстеу"});
    t.check = pick({"&Barlamak", "&Tekshirish", "&Проверить", "&Тексеру"});
    t.back = pick({"&Yza", "&Orqaga", "&Назад", "&Кейiнге"});
    if (screen == "Form1")
        t.message = pick({"Katakchaga quyidagi belgining birin qo'ying", "Katakchaga quyidagi belgining birin qo'ying",
                          "Вставте в ячейку символа в ниже", "Ketekshege tomedegi belginin birewin qoyin"});
    else if (screen == "Form15")
        t.message = pick({"Katakchaga quyidagi belgining birin qo'ying", "Katakchaga quyidagi belgining birin qo'ying",
                          "Ketekshege tomedegi belginin birewin qoyin", "Ketekshege tomedegi belginin birewin qoyin"});
    else if (screen == "Form9")
        t.message = pick({"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring",
                          "Ketekshelerdi toliq toltirin", "Ketekshelerdi toliq toltirin"});
    else
        t.message = pick(
            {"Katakchaga belgi qo'ying", "Katakchaga belgi qo'ying", "Заполните ячейку", "Ketekshege belgi qoyin"});
    // Form15 differs from the other screens in the first edition's two sounds and in the last
    // one's wrong sound. The remaining names are the same in both branches.
    if (screen == "Form15") {
        t.rightSound = pick({"to'g'ri.wav", "to'g'ri.wav", "правилно.wav", "duris.wav"});
        t.wrongSound = pick({"noto'g'ri.wav", "noto'g'ri.wav", "неправилно.wav", "naduris.wav"});
    } else {
        t.rightSound = pick({"dogri.wav", "to'g'ri.wav", "правилно.wav", "duris.wav"});
        t.wrongSound = pick({"yalnis.wav", "noto'g'ri.wav", "неправилно.wav", "qate.wav"});
    }
    return t;
}

Screen& open(Run& run, const SignScreen& d)
{
    return testing::openCourseScreen(run, d.name);
}

// The two sides of the example on the screen, worked out from its labels.
std::pair<int, int> sides(Screen& s)
{
    // Reading the labels instead of the script lets the tests judge draws they did not choose,
    // such as the one after again. On Form15 this works too, as its hidden labels still hold the
    // numbers.
    const QString n = s.name();
    if (n == "Form1" || n == "Form15")
        return {number(s, "Label2"), number(s, "Label3")};
    // Form24 is the one screen that subtracts on the left: its example 6, 2, 3 gives 4 against 3.
    // Form16's example 3, 4, 5 gives 7 against 5.
    const int ab =
        n == "Form24" ? number(s, "Label1") - number(s, "Label3") : number(s, "Label1") + number(s, "Label3");
    // Form39 has a second expression on the right, so its example 2, 3, 9, 4 gives 5 against 5.
    // Form16 and Form24 have a single number there.
    const int cd = n == "Form39" ? number(s, "Label4") - number(s, "Label16") : number(s, "Label4");
    return {ab, cd};
}
QString signFor(int left, int right)
{
    return left > right ? ">" : left < right ? "<" : "=";
}
QString rightSign(Screen& s)
{
    const auto [l, r] = sides(s);
    return signFor(l, r);
}
QString wrongSign(Screen& s)
{
    // Gives a proper sign that is wrong for certain: "<" when the sides are equal, "=" when they
    // differ. It can therefore test a wrong answer without depending on how other text is treated.
    return rightSign(s) == "=" ? "<" : "=";
}

void answer(Screen& s, const SignScreen& d, const QString& text)
{
    // Sets the text directly and clicks nothing, so it works at any stage of a visit, even before
    // start.
    if (d.answer == "Text1")
        s.txt("Text1")->setText(text);
    else
        s.box(d.answer)->setText(text);
}

// The board: the left and right number labels of column c (0 to 8), numbered from the apex.
QString boardLeft(int c)
{
    // Column 4 is the apex with Label1. Columns 3 down to 0 take 3, 5, 7, 9 and columns 5 to 8
    // take 11 to 17, so label order is not column order.
    static const int labels[] = {9, 7, 5, 3, 1, 11, 13, 15, 17};
    return numbered("Label", labels[c]);
}
QString boardRight(int c)
{
    // Each right label is the left one of the same column plus one: column 0 pairs Label9 with
    // Label10, column 8 pairs Label17 with Label18.
    static const int labels[] = {10, 8, 6, 4, 2, 12, 14, 16, 18};
    return numbered("Label", labels[c]);
}
QString boardBox(int c)
{
    // Unlike the labels, the boxes follow the columns directly: column 0 is Combo1 and the apex,
    // column 4, is Combo5.
    return numbered("Combo", c + 1);
}
QString boardSad(int c)
{
    // The sad faces take the odd numbers 1 to 17 and the smiles the even numbers 2 to 18, so
    // column 4 has Image9 and Image10.
    return numbered("Image", 2 * c + 1);
}
QString boardSmile(int c)
{
    return numbered("Image", 2 * c + 2);
}
QString boardCup(int c)
{
    // The cups follow the eighteen faces as Image19 to Image27. This is why the board tests run
    // over 27 pictures when they expect a bare board.
    return numbered("Image", 19 + c);
}
QString boardSign(Screen& s, int c)
{
    return signFor(number(s, boardLeft(c)), number(s, boardRight(c)));
}

} // namespace

// Qt Test runs each slot once, or once for each row of the slot of the same name ending in _data.
// Every test builds its own Run, so counts, messages, sounds and draws recorded by the fakes start
// new and no test depends on another. The usual path is to open a screen, script the draw, click
// start, put in an answer, click check, and then read the screen and the fakes.
class ComparisonTest : public QObject {
    Q_OBJECT
private slots:
    // A whole visit of each sign screen in each edition, from its menu picture and back.
    void visit_data()
    {
        // The column names must match the QFETCH names in visit(). Each row is named after its
        // edition and screen, so a failure tells which pair broke.
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        for (const QString& e : courseEditions)
            for (const SignScreen& d : signScreens)
                QTest::newRow(qPrintable(e + "/" + d.name)) << e << d.name;
    }
    // The steps build on one another: recorded sounds, reseeds and counts are running totals over
    // the visit, so a step added or moved changes the numbers expected after it.
    void visit()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        const SignScreen& d = signScreen(screen);
        const Texts t = textsOf(edition, screen);
        // Before the first check the counters are empty text, not "0", and they must be so again
        // after leaving and returning.
        const QStringList blank(d.counters.size(), QString());
        Run run(edition);
        Screen& s = open(run, d);
        QCOMPARE(run.visible(), &s);

        // loaded: the edition's texts, check disabled, nothing drawn, no feedback
        QCOMPARE(s.window()->windowTitle(), t.caption);
        QCOMPARE(QStringList(
                     {s.cmd(d.start)->text(), s.cmd(d.again)->text(), s.cmd(d.check)->text(), s.cmd(d.back)->text()}),
                 QStringList({t.start, t.again, t.check, t.back}));
        // Both buttons occupy the same place, and start hides itself when used so that again can
        // be reached. The stacking test relies on this.
        QCOMPARE(s.cmd(d.start)->geometry(), s.cmd(d.again)->geometry());
        QVERIFY(!s.cmd(d.check)->isEnabled());
        QCOMPARE(texts(s, d.counters), blank);
        QCOMPARE(texts(s, d.numbers), QStringList(d.numbers.size(), QString()));
        for (const QString& pic : {d.smile, d.sad, d.right, d.wrong})
            QVERIFY(!shown(s, pic));

        // a sign put in before start cannot be judged, and start empties the box
        answer(s, d, "<");
        // Check is still disabled here. A judgement would have played a sound, so the empty
        // command list shows that the click did nothing.
        run.click(screen, d.check);
        QVERIFY(run.fakes.media.commands.isEmpty());
        script(run, d.example);
        run.click(screen, d.start);
        QCOMPARE(run.fakes.random.reseeds, 1);
        // As many draws as the example has numbers means that it was accepted at once, with
        // nothing drawn again.
        QCOMPARE(run.fakes.random.draws, d.example.size());
        QStringList drawn;
        for (int n : d.example)
            drawn << QString::number(n);
        QCOMPARE(texts(s, d.numbers), drawn);
        QVERIFY(s.cmd(d.start)->isHidden());
        QVERIFY(!s.cmd(d.again)->isHidden());
        // The "<" put in before start must be gone, or the next check would judge it instead of
        // reporting an empty box.
        QCOMPARE(text(s, d.answer), QString());
        QVERIFY(s.cmd(d.check)->isEnabled());

        // an empty box: the edition's message under the program's title, nothing else
        run.click(screen, d.check);
        // Comparing the whole list also proves that this is the first message of the run, so the
        // early click on check raised none.
        QCOMPARE(run.fakes.messages.texts, QStringList{t.message});
        QCOMPARE(run.fakes.messages.titles, QStringList{edition});
        // An empty box does not use up the example: check stays enabled, and the same draw is
        // judged in the next step.
        QVERIFY(s.cmd(d.check)->isEnabled());
        QVERIFY(run.fakes.media.commands.isEmpty());
        for (const QString& pic : {d.smile, d.sad, d.right, d.wrong})
            QVERIFY(!shown(s, pic));

        // a right sign: smile, right picture, sound, counts, and one check per example
        answer(s, d, rightSign(s));
        run.click(screen, d.check);
        QVERIFY(shown(s, d.smile) && !shown(s, d.sad));
        QVERIFY(shown(s, d.right) && !shown(s, d.wrong));
        QCOMPARE(run.fakes.media.commands, QStringList{"play " + t.rightSound});
        // The list is cut to the screen's counters: Form1 compares 1, 0, 1 and Form16, which has
        // no total, compares 1, 0.
        QCOMPARE(texts(s, d.counters), QStringList({"1", "0", "1"}).mid(0, d.counters.size()));
        QVERIFY(!s.cmd(d.check)->isEnabled());
        // The second click must not count or play again. One command in total shows that the first
        // check closed the example.
        run.click(screen, d.check);
        QCOMPARE(run.fakes.media.commands.size(), 1);

        // again: a new example, the box emptied, the feedback hidden, the counts kept
        run.click(screen, d.again);
        // Each new example reseeds once, so start and again together give two.
        QCOMPARE(run.fakes.random.reseeds, 2);
        QCOMPARE(text(s, d.answer), QString());
        for (const QString& pic : {d.smile, d.sad, d.right, d.wrong})
            QVERIFY(!shown(s, pic));
        QCOMPARE(texts(s, d.counters), QStringList({"1", "0", "1"}).mid(0, d.counters.size()));
        QVERIFY(s.cmd(d.check)->isEnabled());

        // a wrong sign
        answer(s, d, wrongSign(s));
        run.click(screen, d.check);
        QVERIFY(shown(s, d.sad) && !shown(s, d.smile));
        QVERIFY(shown(s, d.wrong) && !shown(s, d.right));
        QCOMPARE(run.fakes.media.commands, QStringList({"play " + t.rightSound, "play " + t.wrongSound}));
        // The counts carry on across examples: one right and one wrong, and a total of 2 where the
        // screen shows it.
        QCOMPARE(texts(s, d.counters), QStringList({"1", "1", "2"}).mid(0, d.counters.size()));

        // back, and the next visit starts afresh from 0
        run.click(screen, d.back);
        run.settle();
        QCOMPARE(run.visible()->name(), QString("Form34"));
        // Leaving unloads the screen but the object lives on, so s stays usable and is the same
        // screen when the menu picture opens it again.
        QVERIFY(!s.isLoaded());
        run.click("Form34", testing::courseRoad(screen).picture);
        QCOMPARE(run.visible(), &s);
        QCOMPARE(texts(s, d.counters), blank);
        QCOMPARE(texts(s, d.numbers), QStringList(d.numbers.size(), QString()));
        QVERIFY(!s.cmd(d.start)->isHidden());
        QVERIFY(!s.cmd(d.check)->isEnabled());
        // The program's own counts are checked apart from the labels, because blank labels alone
        // would not prove that the numbers behind them went back to 0.
        QCOMPARE(exercise::answerCounts(*run.program).right, qint16(0));
        QCOMPARE(exercise::answerCounts(*run.program).wrong, qint16(0));
    }

    // The sign is compared as exact text against the two sides read back from the labels.
    void signJudgement_data()
    {
        // The numbers are the raw draw in label order, and right says whether the sign should be
        // accepted.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<bool>("right");
        using L = QList<int>;
        QTest::newRow("equal: =") << "Form1" << L{5, 5} << "=" << true;
        QTest::newRow("equal: >") << "Form1" << L{5, 5} << ">" << false;
        QTest::newRow("equal: <") << "Form1" << L{5, 5} << "<" << false;
        QTest::newRow("10 and 1: >") << "Form1" << L{10, 1} << ">" << true;
        QTest::newRow("10 and 1: <") << "Form1" << L{10, 1} << "<" << false;
        QTest::newRow("1 and 10: <") << "Form1" << L{1, 10} << "<" << true;
        QTest::newRow("1 and 10: =") << "Form1" << L{1, 10} << "=" << false;
        // Blanks are not trimmed: " >" and "> " are wrong for 10 and 1, although ">" is right.
        QTest::newRow("blank before") << "Form1" << L{10, 1} << " >" << false;
        QTest::newRow("blank after") << "Form1" << L{10, 1} << "> " << false;
        // A single blank is not an empty box. It is judged and counted as wrong, with no message.
        QTest::newRow("a blank alone") << "Form1" << L{5, 5} << " " << false;
        QTest::newRow("letters") << "Form1" << L{5, 5} << "abc" << false;
        QTest::newRow("two signs") << "Form1" << L{5, 5} << "<=" << false;
        QTest::newRow("apples equal") << "Form15" << L{4, 4} << "=" << true;
        QTest::newRow("apples more") << "Form15" << L{9, 2} << ">" << true;
        // These three rows hold the left side at 7 and move the right one to 7, 8 and 6, so each
        // sign is the right one once.
        QTest::newRow("3 + 4 and 7") << "Form16" << L{3, 4, 7} << "=" << true;
        QTest::newRow("3 + 4 and 8") << "Form16" << L{3, 4, 8} << "<" << true;
        QTest::newRow("3 + 4 and 6") << "Form16" << L{3, 4, 6} << ">" << true;
        QTest::newRow("3 + 4 and 7, blank") << "Form16" << L{3, 4, 7} << "= " << false;
        // 5 - 5 gives 0, the lowest left side that Form24 allows, and 0 against 1 needs "<".
        QTest::newRow("5 - 5 and 1") << "Form24" << L{5, 5, 1} << "<" << true;
        QTest::newRow("9 - 2 and 7") << "Form24" << L{9, 2, 7} << "=" << true;
        QTest::newRow("9 - 2 and 7, <") << "Form24" << L{9, 2, 7} << "<" << false;
        QTest::newRow("2 + 3 and 9 - 4") << "Form39" << L{2, 3, 9, 4} << "=" << true;
        // The widest gaps on Form39: here 10 against 0, and in the next row 2 against 9.
        QTest::newRow("6 + 4 and 7 - 7") << "Form39" << L{6, 4, 7, 7} << ">" << true;
        QTest::newRow("1 + 1 and 10 - 1") << "Form39" << L{1, 1, 10, 1} << "<" << true;
    }
    void signJudgement()
    {
        QFETCH(QString, screen);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, sign);
        QFETCH(bool, right);
        const SignScreen& d = signScreen(screen);
        Run run("Kelvora_turkm");
        Screen& s = open(run, d);
        script(run, numbers);
        run.click(screen, d.start);
        answer(s, d, sign);
        run.click(screen, d.check);
        // No message means that the text was really judged. Without this a row expecting false
        // could be mistaken for a refused empty box.
        QVERIFY(run.fakes.messages.texts.isEmpty());
        QCOMPARE(shown(s, d.smile), right);
        QCOMPARE(shown(s, d.right), right);
        QCOMPARE(shown(s, d.wrong), !right);
        // The first counter is the count of right answers, so a wrong sign must leave "0" there
        // and no longer a blank.
        QCOMPARE(s.lbl(d.counters[0])->text(), right ? QString("1") : QString("0"));
        // Right or wrong, one check plays exactly one sound.
        QCOMPARE(run.fakes.media.commands.size(), 1);
    }

    // Each screen's draw: the numbers in order, drawn again as its condition says, one reseed.
    void draws_data()
    {
        // Here numbers holds all values drawn, including those thrown away, and labels only the
        // ones left on the screen.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QStringList>("labels");
        using L = QList<int>;
        QTest::newRow("Form1 no condition") << "Form1" << L{3, 9} << QStringList{"3", "9"};
        QTest::newRow("Form1 equal") << "Form1" << L{6, 6} << QStringList{"6", "6"};
        // 8 + 5 is 13, so the whole first set 8, 5, 3 is dropped, its third number included, and
        // 2, 3, 7 stays.
        QTest::newRow("Form16 sum above 10") << "Form16" << L{8, 5, 3, 2, 3, 7} << QStringList{"2", "3", "7"};
        // A sum of exactly 10 is still allowed, so three draws are enough.
        QTest::newRow("Form16 sum 10 kept") << "Form16" << L{9, 1, 10} << QStringList{"9", "1", "10"};
        // 2 is below 5, so 2, 5, 4 is dropped. The second set also shows that equal numbers are
        // kept, with a difference of 0.
        QTest::newRow("Form24 a below b") << "Form24" << L{2, 5, 4, 5, 5, 1} << QStringList{"5", "5", "1"};
        QTest::newRow("Form39 sum above 10")
            << "Form39" << L{9, 4, 1, 1, 2, 3, 4, 4} << QStringList{"2", "3", "4", "4"};
        // 4 - 9 would be negative, so only the last number is drawn again: 7 is still too large,
        // and 4 is kept since 4 - 4 is 0.
        QTest::newRow("Form39 d alone again") << "Form39" << L{2, 3, 4, 9, 7, 4} << QStringList{"2", "3", "4", "4"};
        // Both rules in turn: 6 + 6 drops the first four numbers, then 5, 5, 3, 8 passes on the
        // sum but 8 is above 3, and 1 replaces it.
        QTest::newRow("Form39 both") << "Form39" << L{6, 6, 1, 1, 5, 5, 3, 8, 1} << QStringList{"5", "5", "3", "1"};
    }
    void draws()
    {
        QFETCH(QString, screen);
        QFETCH(QList<int>, numbers);
        QFETCH(QStringList, labels);
        const SignScreen& d = signScreen(screen);
        Run run("Kelvora_uzb");
        Screen& s = open(run, d);
        script(run, numbers);
        run.click(screen, d.start);
        QCOMPARE(run.fakes.random.reseeds, 1);
        // Every scripted value was drawn and none beyond them, so a needless or a skipped redraw
        // fails here even if the labels look right.
        QCOMPARE(run.fakes.random.draws, numbers.size());
        QCOMPARE(texts(s, d.numbers), labels);
    }

    // Many real draws keep each screen's condition and reach every value the condition allows.
    void drawsKeepTheirConditions()
    {
        // Form1 and Form15 are left out because they put no condition on their two numbers.
        for (const char* screen : {"Form16", "Form24", "Form39"}) {
            const SignScreen& d = signScreen(screen);
            Run run("Kelvora_rus");
            Screen& s = open(run, d);
            run.click(screen, d.start);
            QSet<int> lefts, rights;
            // With even draws the rarest end is 10 - 1 on the right of Form39, at about 1 in 100,
            // so 3000 rounds practically cannot miss it.
            for (int i = 0; i < 3000; ++i) {
                run.click(screen, d.again);
                for (const QString& l : d.numbers)
                    QVERIFY(number(s, l) >= 1 && number(s, l) <= 10);
                const auto [left, right] = sides(s);
                lefts.insert(left);
                rights.insert(right);
            }
            // A QString is needed for the comparisons below, since == between a char pointer and a
            // literal would compare addresses.
            const QString n = screen;
            // The lowest left side is 0 for Form24, from equal numbers, and 2 for the sums, from 1
            // + 1. A negative difference would lower this minimum and fail.
            QCOMPARE(*std::min_element(lefts.begin(), lefts.end()), n == "Form24" ? 0 : 2);
            // The highest left side is 9 for Form24, from 10 - 1. For the sums it is the limit of
            // 10, so a sum of 11 let through would show here.
            QCOMPARE(*std::max_element(lefts.begin(), lefts.end()), n == "Form24" ? 9 : 10);
            // Only Form39 has a difference on the right, running from 0 to 9. The other two show a
            // plain number from 1 to 10.
            QCOMPARE(*std::min_element(rights.begin(), rights.end()), n == "Form39" ? 0 : 1);
            QCOMPARE(*std::max_element(rights.begin(), rights.end()), n == "Form39" ? 9 : 10);
        }
    }

    // Balloons and apples and pears: exactly the pictures of the drawn numbers show, each with
    // that many things; Form15 never shows a numeral.
    void groupPictures_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("leftStem");
        QTest::addColumn<QString>("rightStem");
        QTest::newRow("Form1") << "Form1"
                               << "course/balloons_"
                               << "course/balloons_";
        QTest::newRow("Form15") << "Form15"
                                << "course/apples_"
                                << "course/pears_";
    }
    void groupPictures()
    {
        QFETCH(QString, screen);
        QFETCH(QString, leftStem);
        QFETCH(QString, rightStem);
        const SignScreen& d = signScreen(screen);
        Run run("Kelvora_qaz");
        Screen& s = open(run, d);
        // Image1 to Image10 are the left group and Image11 to Image20 the right one. All are
        // hidden until the first draw.
        for (int k = 1; k <= 20; ++k)
            QVERIFY(!shown(s, numbered("Image", k)));
        // This first draw is neither scripted nor checked. It only gets the screen past start, so
        // that each round can use again.
        run.click(screen, d.start);
        for (int a = 1; a <= 10; ++a) {
            // As a goes up b goes down, from 1 and 10 to 10 and 1, so all twenty pictures appear
            // once. The two are never equal, which exposes swapped sides.
            const int b = 11 - a;
            script(run, {a, b});
            run.click(screen, d.again);
            for (int k = 1; k <= 10; ++k) {
                QCOMPARE(shown(s, numbered("Image", k)), k == a);
                QCOMPARE(shown(s, numbered("Image", 10 + k)), k == b);
            }
            // Matching the end of the name keeps 1 and 10 apart: a name ending in "balloons_10"
            // does not end in "balloons_1".
            QVERIFY(s.img(numbered("Image", a))->pictureName().endsWith(leftStem + QString::number(a)));
            QVERIFY(s.img(numbered("Image", 10 + b))->pictureName().endsWith(rightStem + QString::number(b)));
            QCOMPARE(texts(s, {"Label2", "Label3"}), QStringList({QString::number(a), QString::number(b)}));
            if (screen == "Form15")
                QVERIFY(s.lbl("Label2")->isHidden() && s.lbl("Label3")->isHidden());
        }
    }

    // The sign keys replace the box's text, at any time, and never judge.
    void signKeys_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("keys"); // "<", "=", ">"
        // The keys are listed by the sign they write, not by number, and the order differs: "<" is
        // Command2 on Form1 but Command1 on Form15.
        QTest::newRow("Form1") << "Form1" << QStringList{"Command2", "Command3", "Command1"};
        QTest::newRow("Form15") << "Form15" << QStringList{"Command1", "Command2", "Command3"};
    }
    void signKeys()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, keys);
        const SignScreen& d = signScreen(screen);
        Run run("Kelvora_turkm");
        Screen& s = open(run, d);
        // Start has not been clicked yet, so this shows that the keys do not wait for an example.
        run.click(screen, keys[0]);
        QCOMPARE(s.txt("Text1")->text(), QString("<"));
        run.click(screen, keys[1]);
        QCOMPARE(s.txt("Text1")->text(), QString("="));
        script(run, {8, 2});
        run.click(screen, d.start);
        QCOMPARE(s.txt("Text1")->text(), QString());
        // Old text in the box shows that a key replaces and does not append: the result must be
        // ">" alone, not "1 <>".
        s.txt("Text1")->setText("1 <");
        run.click(screen, keys[2]);
        QCOMPARE(s.txt("Text1")->text(), QString(">"));
        QVERIFY(run.fakes.media.commands.isEmpty());
        // 8 against 2 needs ">", so the text written by the key is accepted exactly as a typed
        // sign would be.
        run.click(screen, d.check);
        QVERIFY(shown(s, d.smile));
        run.click(screen, keys[0]); // after the check too
        QCOMPARE(s.txt("Text1")->text(), QString("<"));
        // Still the one sound of the check, so the key pressed afterwards changed the text without
        // judging it.
        QCOMPARE(run.fakes.media.commands.size(), 1);
    }

    // Form1's clear blanks the counts and sets them to 0, and touches nothing else.
    void clearCounts()
    {
        const SignScreen& d = signScreen("Form1");
        Run run("Kelvora_uzb");
        Screen& s = open(run, d);
        run.click("Form1", "Command7"); // before start: harmless
        run.click("Form1", d.start);
        // Each round begins with again, so the example drawn by start is never judged. Three true
        // and two false values give the counts 3, 2 and 5.
        for (bool right : {true, false, true, false, true}) {
            run.click("Form1", d.again);
            answer(s, d, right ? rightSign(s) : wrongSign(s));
            run.click("Form1", d.check);
        }
        QCOMPARE(texts(s, d.counters), QStringList({"3", "2", "5"}));
        run.click("Form1", "Command7");
        QCOMPARE(texts(s, d.counters), QStringList({"", "", ""}));
        // The last round was right, and its smile and picture must outlast the clearing, as must
        // the closed check and the drawn numbers.
        QVERIFY(shown(s, d.smile) && shown(s, d.right));
        QVERIFY(!s.cmd(d.check)->isEnabled());
        QVERIFY(!s.lbl("Label2")->text().isEmpty());
        run.click("Form1", d.again);
        answer(s, d, wrongSign(s));
        run.click("Form1", d.check);
        // Counting goes on from 0. Had only the labels been blanked, this wrong answer would show
        // 3, 3 and 6.
        QCOMPARE(texts(s, d.counters), QStringList({"0", "1", "1"}));
    }

    // Where controls share a spot, a click on the window reaches the one in front: start over
    // again, and the sign keys over the dog that reaches across them.
    void stacking()
    {
        const SignScreen& d = signScreen("Form1");
        Run run("Kelvora_turkm");
        Screen& s = open(run, d);
        // The clicks below go to the native window, so it has to be on show before they are sent.
        QVERIFY(QTest::qWaitForWindowExposed(s.window()));
        const auto clickAt = [&](const QString& control) {
            // The click is aimed at a point of the window, not at a control, so Qt itself finds
            // the widget in front there. run.click names its control and could not show which one
            // is on top.
            QTest::mouseClick(s.window()->windowHandle(), Qt::LeftButton, {}, s.control(control)->geometry().center());
        };
        script(run, {4, 4});
        clickAt(d.start);
        QVERIFY(s.cmd(d.start)->isHidden());
        QCOMPARE(run.fakes.random.reseeds, 1);
        // 4 against 4 makes "=" right, which brings up the right picture that the next click has
        // to get past.
        answer(s, d, "=");
        run.click("Form1", d.check);
        QVERIFY(shown(s, d.right));
        // Makes sure that the picture really covers the middle of the key. Without the overlap the
        // click below would prove nothing about the stacking.
        QVERIFY(s.img(d.right)->geometry().contains(s.control("Command2")->geometry().center()));
        clickAt("Command2");
        QCOMPARE(s.txt("Text1")->text(), QString("<"));
        // The same spot as the first click, but start is hidden now, so again receives it and
        // reseeds a second time.
        clickAt(d.again);
        QCOMPARE(run.fakes.random.reseeds, 2);
    }

    // ---------------------------------------------------------------- the comparison board

    // A visit of the board in each edition: nothing to judge before the first board (R5),
    // a fresh board from start, counts of one board at a time.
    void board_data() { addEditionRows(courseEditions); }
    // Like visit(), one long visit whose steps depend on each other: the eight boxes filled for
    // the message are kept and completed for the first judgement.
    void board()
    {
        QFETCH(QString, edition);
        const Texts t = textsOf(edition, "Form9");
        Run run(edition);
        Screen& s = testing::openCourseScreen(run, "Form9");
        QCOMPARE(s.window()->windowTitle(), t.caption);
        QCOMPARE(QStringList({s.cmd("Command1")->text(), s.cmd("Command5")->text(), s.cmd("Command4")->text(),
                              s.cmd("Command13")->text()}),
                 QStringList({t.start, t.again, t.check, t.back}));
        for (int k = 1; k <= 27; ++k)
            QVERIFY(!shown(s, numbered("Image", k)));

        // R5: a full board of blank numbers cannot be checked before the first start
        for (int c = 0; c < 9; ++c)
            s.box(boardBox(c))->setText("=");
        QVERIFY(!s.cmd("Command4")->isEnabled());
        run.click("Form9", "Command4");
        for (int k = 1; k <= 27; ++k)
            QVERIFY(!shown(s, numbered("Image", k)));
        QCOMPARE(texts(s, {"Label20", "Label22"}), QStringList({"", ""}));

        // start: eighteen numbers in label order, empty boxes, check open
        QList<int> numbers;
        // Gives 8, 5, 2, 9 and so on, within 1 to 10. Neighbours always differ, so a number put in
        // the next label is noticed, and no pair of this board is equal.
        for (int k = 1; k <= 18; ++k)
            numbers << (k * 7) % 10 + 1;
        script(run, numbers);
        run.click("Form9", "Command1");
        QCOMPARE(run.fakes.random.reseeds, 1);
        QCOMPARE(run.fakes.random.draws, 18);
        for (int k = 1; k <= 18; ++k)
            QCOMPARE(number(s, numbered("Label", k)), numbers[k - 1]);
        QVERIFY(s.cmd("Command1")->isHidden());
        QVERIFY(s.cmd("Command4")->isEnabled());
        for (int c = 0; c < 9; ++c)
            QCOMPARE(s.box(boardBox(c))->text(), QString());

        // eight boxes filled: the message, nothing judged
        for (int c = 0; c < 8; ++c)
            s.box(boardBox(c))->setText(boardSign(s, c));
        run.click("Form9", "Command4");
        QCOMPARE(run.fakes.messages.texts, QStringList{t.message});
        QVERIFY(s.cmd("Command4")->isEnabled());
        for (int k = 1; k <= 27; ++k)
            QVERIFY(!shown(s, numbered("Image", k)));
        // The counts stay blank, which shows that the eight filled pairs were not judged in part.
        QCOMPARE(texts(s, {"Label20", "Label22"}), QStringList({"", ""}));

        // all nine right: nine smiles and cups
        s.box(boardBox(8))->setText(boardSign(s, 8));
        run.click("Form9", "Command4");
        for (int c = 0; c < 9; ++c)
            QVERIFY(shown(s, boardSmile(c)) && !shown(s, boardSad(c)) && shown(s, boardCup(c)));
        QCOMPARE(texts(s, {"Label20", "Label22"}), QStringList({"9", "0"}));
        QVERIFY(!s.cmd("Command4")->isEnabled());
        // Unlike the sign screens, the board plays no sound, even when all nine are right.
        QVERIFY(run.fakes.media.commands.isEmpty());

        // again: a new board, everything of the last one gone
        run.click("Form9", "Command5");
        for (int k = 1; k <= 27; ++k)
            QVERIFY(!shown(s, numbered("Image", k)));
        // Here again also blanks the counts, whereas the sign screens keep theirs from example to
        // example.
        QCOMPARE(texts(s, {"Label20", "Label22"}), QStringList({"", ""}));
        for (int c = 0; c < 9; ++c)
            QCOMPARE(s.box(boardBox(c))->text(), QString());
        QVERIFY(s.cmd("Command4")->isEnabled());

        // all nine wrong, one of them a sign with a blank: counted for this board alone
        for (int c = 0; c < 9; ++c)
            s.box(boardBox(c))->setText(boardSign(s, c) == "=" ? "<" : "=");
        // The apex gets its right sign behind a blank. It must still count as wrong, which keeps
        // the expected result at 0 and 9.
        s.box(boardBox(4))->setText(" " + boardSign(s, 4));
        run.click("Form9", "Command4");
        for (int c = 0; c < 9; ++c)
            QVERIFY(shown(s, boardSad(c)) && !shown(s, boardSmile(c)) && !shown(s, boardCup(c)));
        QCOMPARE(texts(s, {"Label20", "Label22"}), QStringList({"0", "9"}));
        QCOMPARE(exercise::answerCounts(*run.program).wrong, qint16(9));

        // back and in again: a blank board
        run.click("Form9", "Command13");
        run.settle();
        // Image3 is the picture on the menu that leads to the board. The same Screen object is
        // used again, now without its old numbers.
        run.click("Form34", "Image3");
        for (int k = 1; k <= 18; ++k)
            QCOMPARE(s.lbl(numbered("Label", k))->text(), QString());
        QVERIFY(!s.cmd("Command1")->isHidden());
        QVERIFY(!s.cmd("Command4")->isEnabled());
    }

    // One pair of the board judged by its sign, the other eight right.
    void boardPair_data()
    {
        // left and right are the two numbers of the apex pair, and isRight is the verdict expected
        // for that pair alone.
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<bool>("isRight");
        QTest::newRow("equal: =") << 7 << 7 << "=" << true;
        QTest::newRow("equal: <") << 7 << 7 << "<" << false;
        QTest::newRow("equal: >") << 7 << 7 << ">" << false;
        QTest::newRow("larger left: >") << 10 << 2 << ">" << true;
        QTest::newRow("larger left: <") << 10 << 2 << "<" << false;
        QTest::newRow("smaller left: <") << 1 << 2 << "<" << true;
        QTest::newRow("blank before") << 1 << 2 << " <" << false;
        QTest::newRow("blank after") << 1 << 2 << "< " << false;
        QTest::newRow("other text") << 1 << 2 << "x" << false;
    }
    void boardPair()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(QString, sign);
        QFETCH(bool, isRight);
        Run run("Kelvora_rus");
        Screen& s = testing::openCourseScreen(run, "Form9");
        // Eighteen fives make every pair equal, so "=" is right in the eight columns that are not
        // under test.
        QList<int> numbers(18, 5);
        numbers[0] = left; // Label1 and Label2: the pair at the apex, column 4
        numbers[1] = right;
        script(run, numbers);
        run.click("Form9", "Command1");
        for (int c = 0; c < 9; ++c)
            s.box(boardBox(c))->setText(c == 4 ? sign : "=");
        // All nine boxes hold text, even in the rows with blanks or a letter, so the board is
        // judged and no message gets in the way.
        run.click("Form9", "Command4");
        QCOMPARE(shown(s, boardSmile(4)), isRight);
        QCOMPARE(shown(s, boardSad(4)), !isRight);
        QCOMPARE(shown(s, boardCup(4)), isRight);
        // The other eight pairs are right in each row, so a wrong apex gives 8 and 1. A fault that
        // spread to other columns would change these counts.
        QCOMPARE(texts(s, {"Label20", "Label22"}), isRight ? QStringList({"9", "0"}) : QStringList({"8", "1"}));
    }
};

// Builds the main function with the application object that the windows need. The moc include
// after it is required because a class with Q_OBJECT is defined in this source file itself.
QTEST_MAIN(ComparisonTest)
#include "tst_comparison.moc"
