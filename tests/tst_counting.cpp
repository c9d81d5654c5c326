// The counting and ordering screens: counting things with number buttons, choosing the group
// for a numeral, the fixed number rows and the rows 1 to 10 and 10 to 1 with given cells.
#include "support.h"

#include "counts.h"
#include "geometry.h"

#include <QApplication>

using namespace frame;
using testing::addEditionRows;
using testing::backOf;
using testing::byEdition;
using testing::courseEditions;
using testing::numbered;
using testing::openCourseScreen;
using testing::Run;
using testing::script;
using testing::shown;
using testing::texts;

namespace {

// The four texts stand in the order turkm, uzb, rus, qaz, as in the other byEdition lists here.
// The ampersand marks the button's access key and belongs to the text compared, so a moved access
// key fails the test as well.
QString again(const QString& e)
{
    return byEdition(e, {"&Tazeden", "&Qayta ishlash", "&Заново", "&Кайта iстеу"});
}
QString back(const QString& e)
{
    return byEdition(e, {"&Yza", "&Orqaga", "&Назад", "&Кейiнге"});
}
QString check(const QString& e)
{
    return byEdition(e, {"&Barlamak", "&Tekshirish", "&Проверить", "&Тексеру"});
}
QString rightSound(const QString& e)
{
    return "play " + byEdition(e, {"dogri.wav", "to'g'ri.wav", "правилно.wav", "duris.wav"});
}
QString wrongSound(const QString& e)
{
    return "play " + byEdition(e, {"yalnis.wav", "noto'g'ri.wav", "неправилно.wav", "qate.wav"});
}
// The first two editions expect the same wording.
QString fillAll(const QString& e)
{
    return byEdition(e, {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring",
                         "Заполните ячейки полностью", "Ketekshelerdi toliq toltirin"});
}

// The buttons are numbered one ahead of the count they stand for, because Command1 is back: 1 is
// Command2 and 10 is Command11.
QString countButton(int k)
{
    return numbered("Command", k + 1);
}
// True only when all ten buttons are in the asked state. With a mixed row both
// countButtonsEnabled(s, true) and countButtonsEnabled(s, false) give false, so a half locked row
// fails either check.
bool countButtonsEnabled(Screen& s, bool enabled)
{
    for (int k = 1; k <= 10; ++k)
        if (s.cmd(countButton(k))->isEnabled() != enabled)
            return false;
    return true;
}

// The two screens that judge a click on the answer for the drawn number: their buttons, the
// answers for 1 to 10 and the verdict pictures.
struct ClickScreen {
    QString name, start, again, back;
    // The answer for k stands at answers[k - 1]: for 7 that is Command8 on Form11 and Image17 on
    // Form28.
    QStringList answers;
    QString right, wrong;
};
// The same button name has another task on each screen: Command1 is back on Form11 but again on
// Form28, and Command13 the other way round. Shared tests must take the names from this table.
const ClickScreen clickScreens[] = {
    {"Form11", "Command12", "Command13", "Command1", testing::names("Command", 2, 10), "Image14", "Image13"},
    {"Form28", "Command2", "Command1", "Command13", testing::names("Image", 11, 10), "Image21", "Image22"},
};
// Any name but Form11 gives the row of Form28, so a third screen needs a change here as well as a
// row in the table.
const ClickScreen& clickScreen(const QString& name)
{
    return clickScreens[name == "Form11" ? 0 : 1];
}

// In the order right, wrong, all answers; the other two counter lists keep the same order.
const QStringList form11Counters = {"Label3", "Label6", "Label8"};

// Form6: the gaps in the order of their boxes and what each expects.
const QStringList fixedRowsAnswers = {"2", "4", "6",  "8", "10", "2", "3", "4", "5",
                                      "7", "8", "10", "9", "8",  "7", "5", "4", "2"};
const QStringList form6Counters = {"Label15", "Label17", "Label19"};
// Boxes count from 1 while fixedRowsAnswers counts from 0, so box i is answered by
// fixedRowsAnswers[i - 1].
QString box(int i)
{
    return numbered("Combo", i);
}

// Form13 and Form14: what box k holds, and its faces and cup.
int expected(const QString& screen, int k)
{
    // Form13 counts up and Form14 counts down: box 3 holds 3 on the first and 11 - 3 = 8 on the
    // second.
    return screen == "Form13" ? k : 11 - k;
}
// Each box has two neighbouring pictures, sad before smile. The pairs start at Image2 on Form13
// and at Image1 on Form14, so box 3 has its sad face at Image6 and Image5 respectively.
QString orderSad(const QString& screen, int k)
{
    return numbered("Image", screen == "Form13" ? 2 * k : 2 * k - 1);
}
QString orderSmile(const QString& screen, int k)
{
    return numbered("Image", screen == "Form13" ? 2 * k + 1 : 2 * k);
}
// The cups follow the twenty faces. These end at Image21 on Form13 and at Image20 on Form14, so
// the cup of box 1 is Image22 or Image21.
QString orderCup(const QString& screen, int k)
{
    return numbered("Image", screen == "Form13" ? 21 + k : 20 + k);
}
const QStringList orderCounters = {"Label2", "Label4", "Label6"};
// Fills every open box of the row right.
void fillOrderRow(Screen& s)
{
    // Given cells are the disabled boxes and keep the text the screen put there. The screen's own
    // name picks the direction of the row, so this works for Form13 and Form14 alone.
    for (int k = 1; k <= 10; ++k)
        if (s.box(box(k))->isEnabled())
            s.box(box(k))->setText(QString::number(expected(s.name(), k)));
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name. Every test builds its own Run, so counts, recorded sounds and messages do
// not carry over from one test or row to the next.
class CountingTest : public QObject {
    Q_OBJECT
private slots:
    // ---------------------------------------------------------------- counting things

    void countThings_data() { addEditionRows(courseEditions); }
    // One long visit whose steps build on each other: the counts go from 1/0/1 through an
    // unanswered example to 1/1/2, are cleared, and start again at 1/0/1. A step moved or left out
    // changes the numbers expected further down.
    void countThings()
    {
        QFETCH(QString, edition);
        Run run(edition);
        Screen& s = openCourseScreen(run, "Form11");
        QCOMPARE(s.window()->windowTitle(),
                 byEdition(edition, {"Zatlar sany", "Narsalar soni", "Число предметов", "Заттар саны"}));
        QCOMPARE(
            texts(s, {"Command12", "Command13", "Command14", "Command1"}),
            QStringList({byEdition(edition, {"B&aslamak", "&Boshlash", "Н&ачать", "&Бастау"}), again(edition),
                         byEdition(edition, {"&Arassalamak", "&Tozalash", "&Очистить", "Ta&зaлaу"}), back(edition)}));

        // fresh: no picture, the buttons cannot be pressed, again waits under start
        for (int k = 1; k <= 14; ++k)
            QVERIFY(!shown(s, numbered("Image", k)));
        QVERIFY(countButtonsEnabled(s, false));
        run.click("Form11", countButton(3));
        // A judged click would have played a sound, so the empty list shows that the click on the
        // disabled button never reached the judging.
        QVERIFY(run.fakes.media.commands.isEmpty());
        QVERIFY(s.cmd("Command13")->isHidden());

        // start: one number, only its picture, kept where the pupil cannot read it
        script(run, {7});
        run.click("Form11", "Command12");
        // One start takes one reseed and one draw; a number drawn a second time would show here
        // even if the picture were right.
        QCOMPARE(run.fakes.random.reseeds, 1);
        QCOMPARE(run.fakes.random.draws, 1);
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(shown(s, numbered("Image", k)), k == 7);
        QVERIFY(s.img("Image7")->pictureName().endsWith("course/things_7"));
        QCOMPARE(s.lbl("Label4")->text(), QString("7"));
        QVERIFY(s.lbl("Label4")->isHidden());
        QVERIFY(s.cmd("Command12")->isHidden() && !s.cmd("Command13")->isHidden());
        QVERIFY(countButtonsEnabled(s, true));

        // the right button: dolphin, smile, counts, sound; one answer per example
        run.click("Form11", countButton(7));
        QVERIFY(shown(s, "Image14") && !shown(s, "Image13"));
        QVERIFY(shown(s, "Image12") && !shown(s, "Image11"));
        QCOMPARE(texts(s, form11Counters), QStringList({"1", "0", "1"}));
        QCOMPARE(run.fakes.media.commands, QStringList{rightSound(edition)});
        QVERIFY(countButtonsEnabled(s, false));
        // The first answer locked the row, so this wrong button must add neither a sound nor a
        // count.
        run.click("Form11", countButton(2));
        QCOMPARE(run.fakes.media.commands.size(), 1);

        // again without an answer counts nothing; a wrong button: eagle, sad face
        script(run, {10, 10});
        run.click("Form11", "Command13");
        for (int k = 11; k <= 14; ++k)
            QVERIFY(!shown(s, numbered("Image", k)));
        // Again has to unlock the row that the answer to the first example locked.
        QVERIFY(countButtonsEnabled(s, true));
        run.click("Form11", "Command13");
        // The third label counts answers and not examples, so the skipped example leaves it at 1.
        QCOMPARE(texts(s, form11Counters), QStringList({"1", "0", "1"}));
        // With 10 drawn, 1 is the telling wrong answer: a judgement that looked at the first digit
        // alone would accept it.
        run.click("Form11", countButton(1));
        QVERIFY(shown(s, "Image13") && !shown(s, "Image14"));
        QVERIFY(shown(s, "Image11") && !shown(s, "Image12"));
        QCOMPARE(texts(s, form11Counters), QStringList({"1", "1", "2"}));
        QCOMPARE(run.fakes.media.commands.last(), wrongSound(edition));

        // clear: blank counts, from 0 again; the verdict stays and the buttons stay locked
        run.click("Form11", "Command14");
        QCOMPARE(texts(s, form11Counters), QStringList({"", "", ""}));
        QVERIFY(shown(s, "Image13") && shown(s, "Image11"));
        // Clearing touches the counts alone. If it unlocked the buttons, the example already
        // answered could be answered and counted a second time.
        QVERIFY(countButtonsEnabled(s, false));
        script(run, {10});
        run.click("Form11", "Command13");
        run.click("Form11", countButton(10));
        // Had clearing blanked just the labels and left the counts standing, this answer would
        // show 2, 1, 3.
        QCOMPARE(texts(s, form11Counters), QStringList({"1", "0", "1"}));

        // back, and a fresh visit
        run.click("Form11", "Command1");
        // Back's work has to be finished before the visible screen is asked for.
        run.settle();
        QCOMPARE(run.visible()->name(), QString("Form35"));
        run.click("Form35", "Image1");
        // The reference s is still good here, since the screen object is kept between visits and
        // only its contents start afresh.
        QCOMPARE(texts(s, form11Counters), QStringList({"", "", ""}));
        QVERIFY(countButtonsEnabled(s, false));
        QVERIFY(!s.cmd("Command12")->isHidden());
        // The blank labels would also hide a count left over from the last visit, so the count
        // itself is read.
        QCOMPARE(exercise::answerCounts(*run.program).right, qint16(0));
    }

    // R4: the right count stays at 32767 and the screen goes on.
    void countAtLimit()
    {
        Run run("Kelvora_qaz");
        Screen& s = openCourseScreen(run, "Form11");
        script(run, {4});
        run.click("Form11", "Command12");
        // 32767 is the largest qint16. Setting it directly spares that many clicks, and it is done
        // after the start and before the answer that would push the count over.
        exercise::answerCounts(*run.program).right = 32767;
        run.click("Form11", countButton(4));
        // The third label agrees with 32767 + 0; a plain wrap would have shown -32768.
        QCOMPARE(texts(s, form11Counters), QStringList({"32767", "0", "32767"}));
        QVERIFY(!run.program->hasEnded());
    }

    // ---------------------------------------------------------------- choosing the group

    void chooseGroup_data() { addEditionRows(courseEditions); }
    void chooseGroup()
    {
        QFETCH(QString, edition);
        Run run(edition);
        Screen& s = openCourseScreen(run, "Form28");
        QCOMPARE(s.window()->windowTitle(),
                 byEdition(edition, {"Zatlar sany", "Narsalar soni", "Число предметов", "Заттар саны"}));
        QCOMPARE(texts(s, {"Command2", "Command1", "Command13"}),
                 QStringList({byEdition(edition, {"B&aslamak", "&Boslash", "Н&ачать", "&Бастау"}), again(edition),
                              back(edition)}));
        // Start and again lie on the same spot, so the pupil finds again exactly where start was
        // once start hides.
        QCOMPARE(s.cmd("Command2")->geometry(), s.cmd("Command1")->geometry());

        // before start a group click shows and plays nothing
        run.click("Form28", "Image13");
        for (int k = 1; k <= 10; ++k)
            QVERIFY(!shown(s, numbered("Image", k)));
        QVERIFY(!shown(s, "Image21") && !shown(s, "Image22"));
        QVERIFY(run.fakes.media.commands.isEmpty());

        // Image1 to Image10 are the numerals here, Image11 to Image20 the groups, and Image21 and
        // Image22 the verdicts. A draw of 10 therefore shows Image10 and is answered by Image20.
        script(run, {10});
        run.click("Form28", "Command2");
        QVERIFY(s.cmd("Command2")->isHidden());
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(shown(s, numbered("Image", k)), k == 10);
        QCOMPARE(s.lbl("Label1")->text(), QString("10"));
        for (int k = 1; k <= 10; ++k) // each group shows k things
            QVERIFY(s.img(numbered("Image", 10 + k))->pictureName().endsWith(QStringLiteral("course/group_%1").arg(k)));

        // each click judged afresh: right twice, then wrong replaces the chick with the eagle
        run.click("Form28", "Image20");
        // Unlike Form11, this screen does not lock after an answer, so the second click is judged
        // and heard again.
        run.click("Form28", "Image20");
        QVERIFY(shown(s, "Image21") && !shown(s, "Image22"));
        run.click("Form28", "Image11");
        QVERIFY(shown(s, "Image22") && !shown(s, "Image21"));
        QCOMPARE(run.fakes.media.commands,
                 QStringList({rightSound(edition), rightSound(edition), wrongSound(edition)}));
        // This screen gives a verdict but keeps no count, so three judged clicks leave both counts
        // at 0.
        QCOMPARE(exercise::answerCounts(*run.program).right, qint16(0));
        QCOMPARE(exercise::answerCounts(*run.program).wrong, qint16(0));

        // again hides the verdict and shows the new numeral, which may be the same
        script(run, {10});
        run.click("Form28", "Command1");
        QVERIFY(!shown(s, "Image21") && !shown(s, "Image22"));
        QVERIFY(shown(s, "Image10"));
    }

    // With n drawn, only the answer for n is right, the tenth too: the n-th count button, the
    // group of n things.
    void clickJudgement_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        // Form11 is tried with the two ends of its range, Form28 with all ten numbers. That makes
        // 2 x 10 = 20 and 10 x 10 = 100 rounds.
        QTest::addColumn<QList<int>>("numbers"); // drawn in turn, each answered by every answer
        QTest::newRow("count things") << "Kelvora_turkm"
                                      << "Form11" << QList<int>{1, 10};
        QTest::newRow("choose the group") << "Kelvora_rus"
                                          << "Form28" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    }
    void clickJudgement()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        QFETCH(QList<int>, numbers);
        const ClickScreen& c = clickScreen(screen);
        Run run(edition);
        Screen& s = openCourseScreen(run, screen);
        run.click(screen, c.start);
        for (int n : numbers)
            for (int k = 1; k <= 10; ++k) {
                // The number must be lined up before the click on again, which is what draws it.
                script(run, {n});
                // A new example for every answer: Form11 takes one answer per example, and a
                // verdict left from the round before could pass for this one.
                run.click(screen, c.again);
                run.click(screen, c.answers[k - 1]);
                // Both pictures are checked each time, so a round that shows both verdicts or
                // neither fails too.
                QCOMPARE(shown(s, c.right), k == n);
                QCOMPARE(shown(s, c.wrong), k != n);
            }
    }

    // The screen object outlives its visits: on the third visit one right answer is counted
    // once and plays its sound once.
    void thirdVisit_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("count things") << "Form11";
        QTest::newRow("choose the group") << "Form28";
    }
    // Guards against connecting the handlers anew on each visit: by the third visit one click
    // would then run them three times, giving three counts and three sounds.
    void thirdVisit()
    {
        QFETCH(QString, screen);
        const ClickScreen& c = clickScreen(screen);
        const testing::CourseRoad road = testing::courseRoad(screen);
        Run run("Kelvora_uzb");
        Screen& s = openCourseScreen(run, screen);
        // Opening the screen above was the first visit, so the loop makes the second and the
        // third, each by back and then the menu picture.
        for (int visit = 2; visit <= 3; ++visit) {
            run.click(screen, c.back);
            run.settle();
            run.click(road.menu, road.picture);
        }
        script(run, {4});
        run.click(screen, c.start);
        run.click(screen, c.answers[3]);
        // Form28 keeps no counts, so there the number of sounds alone tells whether the click was
        // handled once.
        if (screen == "Form11")
            QCOMPARE(texts(s, form11Counters), QStringList({"1", "0", "1"}));
        QCOMPARE(run.fakes.media.commands, QStringList{rightSound("Kelvora_uzb")});
    }

    // ---------------------------------------------------------------- the fixed rows

    void fixedRows_data() { addEditionRows(courseEditions); }
    void fixedRows()
    {
        QFETCH(QString, edition);
        Run run(edition);
        Screen& s = openCourseScreen(run, "Form6");
        QCOMPARE(s.window()->windowTitle(),
                 byEdition(edition, {"Sonlarni tartiblash", "Sonlarni tartiblash", "Сортировка чисел", "Сандар ретi"}));
        QCOMPARE(texts(s, {"Command1", "Command2", "Command13"}),
                 QStringList({check(edition), again(edition), back(edition)}));

        // the rows stand from the start: check works at once and asks for every gap
        QVERIFY(s.cmd("Command1")->isEnabled());
        // Checked twice before the sheet is full, first with all gaps empty and then with only box
        // 18 empty. Both must end in the same message.
        run.click("Form6", "Command1");
        for (int i = 1; i <= 17; ++i)
            s.box(box(i))->setText(fixedRowsAnswers[i - 1]);
        run.click("Form6", "Command1");
        QCOMPARE(run.fakes.messages.texts, QStringList({fillAll(edition), fillAll(edition)}));
        // Two pictures for each of the 18 gaps. One missing gap stops the whole judgement, so the
        // 17 filled ones get no picture and no count either.
        for (int k = 1; k <= 36; ++k)
            QVERIFY(!shown(s, numbered("Image", k)));
        QCOMPARE(texts(s, form6Counters), QStringList({"", "", ""}));

        // all eighteen right
        s.box(box(18))->setText("2");
        run.click("Form6", "Command1");
        for (int i = 1; i <= 18; ++i) {
            // The even picture of a pair means right and the odd one wrong: gap 3 shows Image6 and
            // keeps Image5 hidden.
            QVERIFY(shown(s, numbered("Image", 2 * i)) && !shown(s, numbered("Image", 2 * i - 1)));
            QCOMPARE(backOf(s, box(i)), bgr(0x00C0FFFF));
        }
        QCOMPARE(texts(s, form6Counters), QStringList({"18", "0", "18"}));
        // Check locks itself after judging; otherwise a second click would count the same eighteen
        // answers again.
        QVERIFY(!s.cmd("Command1")->isEnabled());
        QVERIFY(run.fakes.media.commands.isEmpty());

        // again empties the sheet and keeps the counts running
        run.click("Form6", "Command2");
        for (int i = 1; i <= 18; ++i)
            QCOMPARE(s.box(box(i))->text(), QString());
        for (int k = 1; k <= 36; ++k)
            QVERIFY(!shown(s, numbered("Image", k)));
        // Only the labels are blanked here. The counts live on underneath, which shows in the 18 +
        // 18 = 36 after the next check.
        QCOMPARE(texts(s, form6Counters), QStringList({"", "", ""}));
        QVERIFY(s.cmd("Command1")->isEnabled());
        for (int i = 1; i <= 18; ++i)
            s.box(box(i))->setText(fixedRowsAnswers[i - 1]);
        run.click("Form6", "Command1");
        QCOMPARE(texts(s, form6Counters), QStringList({"36", "0", "36"}));
    }

    // Each gap is right only with exactly its text.
    void fixedRowsJudgement_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("2 first") << 1 << "2" << true;
        // These gaps are compared as text and not as numbers, so " 2" and "02" are wrong here,
        // while the order rows accept such forms.
        QTest::newRow("blank before 2") << 1 << " 2" << false;
        QTest::newRow("blank after 2") << 1 << "2 " << false;
        QTest::newRow("leading zero") << 1 << "02" << false;
        QTest::newRow("10 ends row 1") << 5 << "10" << true;
        QTest::newRow("10 ends row 2") << 12 << "10" << true;
        // Gap 13 comes right after the gap that ends row 2 with 10 and expects 9, so an answer
        // list shifted by one would let this 10 through.
        QTest::newRow("10 in row 3") << 13 << "10" << false;
        QTest::newRow("9 after 10") << 13 << "9" << true;
        QTest::newRow("letters") << 7 << "uch" << false;
        // A lone blank counts as filled: it is judged wrong and does not bring up the message
        // about empty cells.
        QTest::newRow("a blank alone") << 7 << " " << false;
    }
    void fixedRowsJudgement()
    {
        QFETCH(int, gap);
        QFETCH(QString, text);
        QFETCH(bool, right);
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, "Form6");
        // All other gaps are filled right, so the counts depend on the one under test: 18 and 0,
        // or 17 and 1.
        for (int i = 1; i <= 18; ++i)
            s.box(box(i))->setText(i == gap ? text : fixedRowsAnswers[i - 1]);
        run.click("Form6", "Command1");
        QCOMPARE(shown(s, numbered("Image", 2 * gap)), right);
        QCOMPARE(shown(s, numbered("Image", 2 * gap - 1)), !right);
        QCOMPARE(backOf(s, box(gap)), right ? bgr(0x00C0FFFF) : bgr(0x000000FF));
        QCOMPARE(texts(s, form6Counters), right ? QStringList({"18", "0", "18"}) : QStringList({"17", "1", "18"}));
    }

    // ---------------------------------------------------------------- the number order rows

    void numberOrder_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        // One table row for each pair of edition and screen, named like "Kelvora_uzb/Form13" so
        // that a failure tells both.
        for (const QString& e : courseEditions)
            for (const char* screen : {"Form13", "Form14"})
                QTest::newRow(qPrintable(e + "/" + screen)) << e << screen;
    }
    void numberOrder()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        Run run(edition);
        Screen& s = openCourseScreen(run, screen);
        QCOMPARE(s.window()->windowTitle(),
                 byEdition(edition, {"Sonlarni tartiblash", "Sonlarni tartiblash", "Сортировка чисел", "Сандар ретi"}));
        QCOMPARE(texts(s, {"Command3", "Command2", "Command1", "Command13"}),
                 QStringList({byEdition(edition, {"B&aslamak", "&Boshlash", "Н&ачать", "&Бастау"}), again(edition),
                              check(edition), back(edition)}));
        QVERIFY(!s.cmd("Command1")->isEnabled());
        // The list items of Form13 start with a blank and those of Form14 do not. Picking an item
        // therefore puts " 7" in a box, which orderReading expects to be accepted.
        QCOMPARE(s.box(box(1))->itemText(0), screen == "Form13" ? QString(" 1") : QString("1"));

        // four draws that hit boxes 3, 3, 8 and 1: three given cells, seven open boxes
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        // A draw names a box and not the number in it: on Form14 the 3 gives box 3, which holds 8.
        script(run, {3, 3, 8, 1});
        run.click(screen, "Command3");
        // The repeated 3 is not drawn again. Four draws are always taken, and a repeat simply
        // leaves fewer given cells.
        QCOMPARE(run.fakes.random.draws, 4);
        QVERIFY(s.cmd("Command3")->isHidden());
        for (int k = 1; k <= 10; ++k) {
            const bool given = k == 1 || k == 3 || k == 8;
            QCOMPARE(s.box(box(k))->isEnabled(), !given);
            QCOMPARE(s.box(box(k))->text(), given ? QString::number(expected(screen, k)) : QString());
            QCOMPARE(backOf(s, box(k)), given ? bgr(0x00C0E0FF) : bgr(0x00FFFFFF));
        }
        QCOMPARE(QApplication::focusWidget(), s.control(box(2))); // the first box to fill

        // a missing box: the message; then box 2 wrong, the others right
        run.click(screen, "Command1");
        QCOMPARE(run.fakes.messages.texts, QStringList{fillAll(edition)});
        fillOrderRow(s);
        // The wrong text is the number that belongs in box 3, so it is a valid number in the wrong
        // place: 3 on Form13 and 8 on Form14.
        s.box(box(2))->setText(QString::number(expected(screen, 3)));
        run.click(screen, "Command1");
        for (int k = 1; k <= 10; ++k) {
            const bool given = k == 1 || k == 3 || k == 8;
            // Given cells get no face and no cup, because the pupil did not fill them.
            QCOMPARE(shown(s, orderSmile(screen, k)), !given && k != 2);
            QCOMPARE(shown(s, orderCup(screen, k)), !given && k != 2);
            QCOMPARE(shown(s, orderSad(screen, k)), k == 2);
            QCOMPARE(backOf(s, box(k)), k == 2 ? bgr(0x000000FF) : given ? bgr(0x00C0E0FF) : bgr(0x00FFFFFF));
        }
        // Of the seven open boxes six are right and one is wrong; the three given cells are not
        // counted.
        QCOMPARE(texts(s, orderCounters), QStringList({"6", "1", "7"}));
        QVERIFY(!s.cmd("Command1")->isEnabled());
        QVERIFY(run.fakes.media.commands.isEmpty());

        // again: every box open and white, the feedback gone, the counts kept until the next check
        script(run, {10, 10, 10, 10});
        run.click(screen, "Command2");
        for (int k = 1; k <= 10; ++k) {
            QCOMPARE(s.box(box(k))->isEnabled(), k != 10);
            QCOMPARE(s.box(box(k))->text(), k == 10 ? QString::number(expected(screen, 10)) : QString());
            QCOMPARE(backOf(s, box(k)), k == 10 ? bgr(0x00C0E0FF) : bgr(0x00FFFFFF));
            QVERIFY(!shown(s, orderSmile(screen, k)) && !shown(s, orderSad(screen, k)) &&
                    !shown(s, orderCup(screen, k)));
        }
        // Unlike Form6, again leaves the labels standing here.
        QCOMPARE(texts(s, orderCounters), QStringList({"6", "1", "7"}));
        fillOrderRow(s);
        run.click(screen, "Command1");
        // The nine open boxes are all right, so 6 + 9 = 15 right, still 1 wrong, 16 in all.
        QCOMPARE(texts(s, orderCounters), QStringList({"15", "1", "16"}));

        // back and in again: blank counts, counted from 0
        run.click(screen, "Command13");
        run.settle();
        run.click("Form37", screen == "Form13" ? "Image2" : "Image3");
        QCOMPARE(texts(s, orderCounters), QStringList({"", "", ""}));
        QVERIFY(!s.cmd("Command1")->isEnabled());
        QCOMPARE(exercise::answerCounts(*run.program).right, qint16(0));
    }

    // An open box reads its whole text as one number; anything else is wrong (box 7 of the
    // row counting up, box 1 of the row counting down).
    void orderReading_data()
    {
        // The text is read as a number, so different spellings of 7 pass, "7.0" among them, while
        // a number with anything after it, as in "7a", does not.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("7") << "Form13"
                           << "7" << true;
        QTest::newRow("list item") << "Form13"
                                   << " 7" << true;
        QTest::newRow("leading zero") << "Form13"
                                      << "07" << true;
        QTest::newRow("blanks around") << "Form13"
                                       << "  7 " << true;
        QTest::newRow("7.0") << "Form13"
                             << "7.0" << true;
        QTest::newRow("7a") << "Form13"
                            << "7a" << false;
        QTest::newRow("-7") << "Form13"
                            << "-7" << false;
        QTest::newRow("70") << "Form13"
                            << "70" << false;
        QTest::newRow("blanks alone") << "Form13"
                                      << "   " << false;
        QTest::newRow("letters") << "Form13"
                                 << "yedi" << false;
        QTest::newRow("a sign alone") << "Form13"
                                      << "+" << false;
        // 1e999 is written like a number but is too large for a double, so it must end as a wrong
        // answer.
        QTest::newRow("beyond range") << "Form13"
                                      << "1e999" << false;
        QTest::newRow("10 first, counting down") << "Form14"
                                                 << "10" << true;
        QTest::newRow("1 first, counting down") << "Form14"
                                                << "1" << false;
    }
    void orderReading()
    {
        QFETCH(QString, screen);
        QFETCH(QString, text);
        QFETCH(bool, right);
        const int k = screen == "Form13" ? 7 : 1;
        Run run("Kelvora_uzb");
        Screen& s = openCourseScreen(run, screen);
        // All draws hit box 2, so box 7 on Form13 and box 1 on Form14 are sure to be open for the
        // text under test.
        script(run, {2, 2, 2, 2});
        run.click(screen, "Command3");
        fillOrderRow(s);
        s.box(box(k))->setText(text);
        run.click(screen, "Command1");
        // Without the message the sheet was judged, so even the row with blanks alone counts as a
        // filled box.
        QVERIFY(run.fakes.messages.texts.isEmpty());
        QCOMPARE(shown(s, orderSmile(screen, k)), right);
        QCOMPARE(shown(s, orderCup(screen, k)), right);
        QCOMPARE(shown(s, orderSad(screen, k)), !right);
        // One given cell leaves nine counted boxes: 9 and 0, or 8 and 1 when the text is wrong.
        QCOMPARE(texts(s, orderCounters), right ? QStringList({"9", "0", "9"}) : QStringList({"8", "1", "9"}));
    }

    // Many draws: one to four given cells, each holding its own number.
    void givenCells()
    {
        Run run("Kelvora_rus");
        Screen& s = openCourseScreen(run, "Form14");
        // Start comes once, because again takes its place; each round below then draws a new row
        // through again. No numbers are scripted in this test.
        run.click("Form14", "Command3");
        QSet<int> counts;
        for (int i = 0; i < 500; ++i) {
            run.click("Form14", "Command2");
            int given = 0;
            for (int k = 1; k <= 10; ++k)
                if (!s.box(box(k))->isEnabled()) {
                    ++given;
                    QCOMPARE(s.box(box(k))->text(), QString::number(11 - k));
                }
            counts.insert(given);
        }
        // QSet::contains with a set asks whether all its members are present, so a round with no
        // given cell or with more than four fails here.
        QVERIFY(QSet<int>({1, 2, 3, 4}).contains(counts));
        // If each draw falls evenly on the ten boxes, four different boxes come up in about 50 of
        // 100 rounds and three in about 43, so 500 rounds practically cannot miss them. A single
        // given cell comes about once in 1000 and is not demanded.
        QVERIFY(counts.contains(4) && counts.contains(3));
    }
};

// Supplies main() with the application object that widgets need. The .moc include has to stay,
// because a class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(CountingTest)
#include "tst_counting.moc"
