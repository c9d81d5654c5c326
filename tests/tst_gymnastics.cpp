// The mental gymnastics screens: the nine-row sheets, the staircases, the number pyramid, find
// the extra number and the finger sum, their draws with scripted fractions, their judgements
// and what a pupil sees in every edition.
#include "support.h"

#include "controls.h"
#include "geometry.h"
#include "gymnastics_rules.h"

#include <limits>

using namespace frame;
using testing::backOf;
using testing::fractionForZeroToNine;
using testing::numbered;
using testing::put;
using testing::puzzleEditions;
using testing::Run;
using testing::script;
using testing::shown;
using testing::text;

namespace {

// The four screens that share one layout of nine rows, so the same helpers can judge them all.
// Tests loop over this list; a sheet added here also needs its own branch in reward(), which
// treats an unlisted name like Form25.
const QStringList sheets = {"Form19", "Form23", "Form24", "Form25"};

// Opens a screen from the gymnastics menu, as a pupil does.
Screen& open(Run& run, const QString& screen)
{
    // Menu picture that leads to each screen. Indexing a const QHash with an unknown key gives an
    // empty string, so a screen missing here would end as a click on a control without a name.
    static const QHash<QString, QString> entries = {
        {"Form29", "Image12"}, {"Form20", "Image10"}, {"Form22", "Image2"}, {"Form21", "Image3"},
        {"Form19", "Image4"},  {"Form23", "Image5"},  {"Form24", "Image6"}, {"Form25", "Image1"},
    };
    // The menu is shown first on each call, so a test can come here again for a second visit,
    // whichever screen was open before.
    run.screen("Form27").show();
    run.click("Form27", entries[screen]);
    return run.screen(screen);
}

// ---------------------------------------------------------------- the nine-row sheets

// A draw that every group passes at once: A 3 4, B 2 5, C 1 4, D 6 3, E 4 4, F 8 8 2 9,
// G 3 3 6, H 2 2 7; and the rows' right and wrong answers on it.
const QList<int> knownSheet = {3, 4, 2, 5, 1, 4, 6, 3, 4, 4, 8, 8, 2, 9, 3, 3, 6, 2, 2, 7};
// Worked from knownSheet: 3 + 4 = 7, 5 - 2 = 3, 4 - 1 = 3, 6 - 3 = 3, 4 + 4 = 8 and 8 - 8 = 0. Row
// 7 compares 2 with 9, row 8 compares 3 + 3 with 6, and row 9 compares 2 - 2 with 7.
const QStringList rightAnswers = {"7", "3", "3", "3", "8", "0", "<", "=", "<"};
// Each entry differs from the right answer of the same row, the numbers by one, so any mix of the
// two lists gives a known verdict for each row.
const QStringList wrongAnswers = {"8", "4", "4", "4", "9", "1", ">", "<", ">"};

// The marks of row r: tick, question mark.
QString tick(int r)
{
    // Indexed by r - 1 for rows 1 to 9. The pictures do not alternate evenly: from row 5 on the
    // tick and the question mark are no longer neighbours in every row, so a table is used and not
    // a formula.
    static const int ticks[9] = {11, 13, 15, 17, 19, 20, 22, 24, 27};
    return numbered("Image", ticks[r - 1]);
}
QString question(int r)
{
    // Together with the ticks these numbers cover Image11 to Image28 exactly once. Row 6, for
    // example, pairs tick 20 with question mark 23.
    static const int questions[9] = {12, 14, 16, 18, 21, 23, 25, 26, 28};
    return numbered("Image", questions[r - 1]);
}
// What a right row r uncovers on each sheet, and what it takes away (the autumn apple on the
// branch).
QString reward(const QString& sheet, int r)
{
    // Rows 1 to 7 uncover Image2 to Image8, but the last two are crossed: row 8 uncovers Image10
    // and row 9 uncovers Image9.
    if (sheet == "Form19")
        return numbered("Image", r == 8 ? 10 : r == 9 ? 9 : r + 1);
    // Here the order is straight, Image2 for row 1 to Image10 for row 9.
    if (sheet == "Form23")
        return numbered("Image", r + 1);
    // Image29 to Image37. The same numbers are the apples on the branch on the autumn sheet, so a
    // picture number means nothing without its screen.
    if (sheet == "Form24")
        return numbered("Image", 28 + r);
    // The remaining case is Form25: Image38 to Image46, the apples on the ground.
    return numbered("Image", 37 + r);
}
QString counterpart(const QString& sheet, int r)
{
    // An empty name says that a right row takes nothing away; callers must test for it before they
    // look the picture up.
    return sheet == "Form25" ? numbered("Image", 28 + r) : QString();
}

Screen& drawnSheet(Run& run, const QString& sheet)
{
    // The script is set after the screen is open and before the press, so the twenty values go to
    // this draw. As each group passes at once, one pass uses them all up and Command2 is left
    // ready for a check.
    Screen& s = open(run, sheet);
    script(run, knownSheet);
    run.click(sheet, "Command1");
    return s;
}

void verifyRow(Screen& s, int r, bool right)
{
    // The screen and row go into the failure text because one test calls this for nine rows. A
    // failed QVERIFY2 leaves only this helper; the calling test runs on and is still reported as
    // failed.
    const QString where = s.name() + " row " + QString::number(r);
    // Exactly one of the two marks must be visible. A row with both or neither fails, whichever
    // verdict is expected.
    QVERIFY2(shown(s, tick(r)) == right && shown(s, question(r)) == !right, qPrintable(where));
    QVERIFY2(shown(s, reward(s.name(), r)) == right, qPrintable(where));
    // On the autumn sheet the two apples are opposites: a right row shows the one on the ground
    // and hides the one on the branch, a wrong row leaves it hanging.
    if (!counterpart(s.name(), r).isEmpty())
        QVERIFY2(shown(s, counterpart(s.name(), r)) == !right, qPrintable(where));
}

// Nothing judged: no mark, no reward, the autumn apples on the branch.
void verifyUnjudged(Screen& s)
{
    // This state cannot be asked of verifyRow(), which wants one of the two marks to be visible in
    // any case.
    for (int r = 1; r <= 9; ++r) {
        QVERIFY(!shown(s, tick(r)) && !shown(s, question(r)));
        QVERIFY(!shown(s, reward(s.name(), r)));
        if (!counterpart(s.name(), r).isEmpty())
            QVERIFY(shown(s, counterpart(s.name(), r)));
    }
}

QList<int> sheetNumbers(Screen& s)
{
    // The numbers come back in the order of the draw, groups A to H, so index i belongs to Label
    // 10 + i. A label that is empty or holds no number reads as 0, which no draw can give, so a
    // missing number does not pass unnoticed.
    QList<int> numbers;
    for (int l = 10; l <= 29; ++l)
        numbers << text(s, numbered("Label", l)).toInt();
    return numbers;
}

} // namespace

// Qt Test runs each private slot as a test, and one with a partner ending in _data once per row of
// that table. The tests build their own Run or FakePlatform where they need one, so no screen
// state passes from one test or row to the next.
class GymnasticsTest : public QObject {
    Q_OBJECT
private slots:
    // The pyramid's base: a rejected base is drawn again whole, except where only c + d is
    // too large; then c and d alone are drawn again.
    void pyramidDraw()
    {
        FakePlatform fakes;
        const Platform platform = fakes.platform();
        // The first base fails on a = 4 and the second on b = 0, and both use up their c and d as
        // well. The third, 2 1 2 1, fails only because 2 + 1 is above 2, so 2 and 1 stay and the
        // last pair 1 0 completes it: 4 + 4 + 4 + 2 = 14 draws.
        script(fakes, {4, 1, 0, 0, /**/ 2, 0, 1, 1, /**/ 2, 1, 2, 1, /**/ 1, 0}, fractionForZeroToNine);
        exercise::NumberDraw draw(platform);
        const puzzle::gym::PyramidBase b = puzzle::gym::drawPyramidBase(draw);
        QCOMPARE(QList<int>({b.a, b.b, b.c, b.d}), QList<int>({2, 1, 1, 0}));
        QCOMPARE(fakes.random.draws, 14);

        // Here each number is in range by itself and the sum a + b decides: 3 + 3 = 6 is too
        // large, 1 + 1 = 2 too small, and 2 + 2 = 4 passes.
        script(fakes, {3, 3, 0, 0, /**/ 1, 1, 0, 0, /**/ 2, 2, 0, 1}, fractionForZeroToNine);
        const puzzle::gym::PyramidBase c = puzzle::gym::drawPyramidBase(draw);
        QCOMPARE(QList<int>({c.a, c.b, c.c, c.d}), QList<int>({2, 2, 0, 1}));

        // No script is set for these bases, so the loop checks the limits that each base must keep
        // and not particular values.
        exercise::NumberDraw real(platform);
        for (int i = 0; i < 2000; ++i) {
            const auto r = puzzle::gym::drawPyramidBase(real);
            QVERIFY(r.a >= 1 && r.a <= 3 && r.b >= 1 && r.b <= 3);
            QVERIFY(r.a + r.b >= 3 && r.a + r.b <= 5);
            QVERIFY(r.c >= 0 && r.d >= 0 && r.c + r.d <= 2);
            // The top box is the difference of the two sums below it, which comes down to (a + b)
            // - (c + d). With a + b from 3 to 5 and c + d from 0 to 2 it lies between 3 - 2 = 1
            // and 5 - 0 = 5, so it is never zero or negative.
            const int top = (r.a + 2 * r.b + r.c) - (r.b + 2 * r.c + r.d);
            QVERIFY(top >= 1 && top <= 5);
        }
    }

    void pyramidEquations_data()
    {
        // The six boxes are a + b, b + c, c + d, then box 1 + box 2, box 2 + box 3, and at the top
        // box 4 - box 5. The upper three are judged against what the pupil wrote below them, not
        // against the ideal pyramid.
        QTest::addColumn<QList<double>>("boxes");
        QTest::addColumn<QList<bool>>("holds");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // From the base 2 1 1 0: 2 + 1 = 3, 1 + 1 = 2, 1 + 0 = 1, then 3 + 2 = 5, 2 + 1 = 3 and 5
        // - 3 = 2.
        QTest::newRow("all right") << QList<double>{3, 2, 1, 5, 3, 2}
                                   << QList<bool>{true, true, true, true, true, true};
        // a box that follows from a wrong box below it stays right
        QTest::newRow("wrong below") << QList<double>{4, 2, 1, 6, 3, 2}
                                     << QList<bool>{false, true, true, true, true, false};
        // A NaN equals nothing, so box 1 fails, and box 4 fails because its sum contains box 1.
        // Box 6 is worked out from 5 and 3 and is not touched.
        QTest::newRow("not a number") << QList<double>{nan, 2, 1, 5, 3, 2}
                                      << QList<bool>{false, true, true, false, true, true};
        // The sum of the first two boxes is beyond the range of a double, so it cannot match the 5
        // in box 4. Boxes 3 and 6 do not depend on the large values and hold.
        QTest::newRow("huge") << QList<double>{1.7e308, 1.7e308, 1, 5, 3, 2}
                              << QList<bool>{false, false, true, false, false, true};
    }
    void pyramidEquations()
    {
        QFETCH(QList<double>, boxes);
        QFETCH(QList<bool>, holds);
        // The array starts uninitialised and the copy has no bounds check, so each row of the
        // table must give exactly six boxes.
        std::array<double, 6> p;
        std::copy(boxes.begin(), boxes.end(), p.begin());
        const auto verdicts = puzzle::gym::pyramidEquations({2, 1, 1, 0}, p);
        QCOMPARE(QList<bool>(verdicts.begin(), verdicts.end()), holds);
    }

    // Find the extra number: numbers of the wrong parity are drawn again one by one, and an
    // equal pair among the five draws the five, the extra number and its place again.
    void extraDraw()
    {
        FakePlatform fakes;
        const Platform platform = fakes.platform();
        exercise::NumberDraw draw(platform);
        // 7 sets odd numbers. The first five hold 1 twice, yet their extra number 4 and place 6
        // are still drawn before all seven are dropped. In the second round 2 is refused among the
        // five, 3 as the extra number and 5 as its place, each replaced by the value after it.
        script(fakes, {7, /**/ 5, 1, 1, 9, 3, 4, 6, /**/ 5, 2, 1, 9, 3, 7, 3, 4, 5, 6});
        const puzzle::gym::ExtraTask t = puzzle::gym::drawExtraTask(draw);
        QCOMPARE(t.parity, 7);
        QCOMPARE(QList<int>(t.numbers.begin(), t.numbers.end()), QList<int>({5, 1, 9, 3, 7}));
        QCOMPARE(t.extra, 4);
        QCOMPARE(t.position, 6);
        // Read back by place: the five stand in the order drawn on places 1, 3, 5, 7 and 9, the
        // extra number on place 6, and a place without a number reads 0.
        QList<int> places;
        for (int k = 1; k <= 10; ++k)
            places << t.at(k);
        QCOMPARE(places, QList<int>({5, 0, 1, 0, 9, 4, 3, 0, 7, 0}));
        // An empty script shows that the refused values were really drawn and that the parity was
        // not drawn a second time, which would have shifted all the later values.
        QVERIFY(fakes.random.script.empty());

        exercise::NumberDraw real(platform);
        for (int i = 0; i < 500; ++i) {
            const auto r = puzzle::gym::drawExtraTask(real);
            const bool odd = puzzle::gym::isOdd(r.parity);
            // Within this loop the name hides the helper shown() from support.h.
            QList<int> shown;
            for (int k = 1; k <= 10; ++k)
                if (r.at(k) != 0) {
                    shown << r.at(k);
                    // Each number shares the parity of its place. That is why a click can be
                    // judged from the place alone, as extraClickIsRight() does.
                    QCOMPARE(puzzle::gym::isOdd(k), puzzle::gym::isOdd(r.at(k)));
                }
            QCOMPARE(shown.size(), 6);
            QVERIFY(puzzle::gym::isOdd(r.extra) != odd);
            // Five different numbers of one parity between 1 and 10 can only be the complete set,
            // so comparing the sorted copy proves range, parity and the absence of pairs at once.
            auto sorted = r.numbers;
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(QList<int>(sorted.begin(), sorted.end()),
                     odd ? QList<int>({1, 3, 5, 7, 9}) : QList<int>({2, 4, 6, 8, 10}));
        }
    }

    void extraClick_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<bool>("showsNumber");
        QTest::addColumn<double>("parity");
        QTest::addColumn<bool>("right");
        // Place 6 is even, the parity number 7 is odd and the place holds a number: all that a
        // right click needs.
        QTest::newRow("even extra among odd") << 6 << true << 7.0 << true;
        QTest::newRow("one of the five") << 3 << true << 7.0 << false;
        // Place 2 also differs in parity from 7; only the missing number makes this click wrong.
        QTest::newRow("empty place") << 2 << false << 7.0 << false;
        // The mirrored case: with even numbers on the even places, the extra number stands on an
        // odd one.
        QTest::newRow("odd extra among even") << 9 << true << 10.0 << true;
        // An odd place differs from the even 0, so again the empty place alone keeps the click
        // from counting as right. This is the state before the first task, when Label11 still
        // holds its own name.
        QTest::newRow("design caption reads 0, even") << 3 << false << 0.0 << false;
    }
    void extraClick()
    {
        QFETCH(int, place);
        QFETCH(bool, showsNumber);
        QFETCH(double, parity);
        QFETCH(bool, right);
        QCOMPARE(puzzle::gym::extraClickIsRight(place, showsNumber, parity), right);
    }

    // The finger sum: a left count above 5 draws both hands again, a right count above 5 only
    // the right hand.
    void handsDraw()
    {
        FakePlatform fakes;
        const Platform platform = fakes.platform();
        exercise::NumberDraw draw(platform);
        // Left 7 is above 5 and takes the 3 drawn after it along. In the second round left 3
        // stays, right 9 is refused by itself and 4 follows, five draws in all.
        script(fakes, {7, 3, /**/ 3, 9, 4});
        const puzzle::gym::HandCounts h = puzzle::gym::drawHands(draw);
        QCOMPARE(h.left, 3);
        QCOMPARE(h.right, 4);
        QCOMPARE(fakes.random.draws, 5);

        exercise::NumberDraw real(platform);
        // Two hands of 1 to 5 fingers give the sums 2 to 10, nine values. The count below
        // therefore also needs both extremes, 1 + 1 and 5 + 5, to turn up within the 2000 draws.
        QSet<int> sums;
        for (int i = 0; i < 2000; ++i) {
            const auto r = puzzle::gym::drawHands(real);
            QVERIFY(r.left >= 1 && r.left <= 5 && r.right >= 1 && r.right <= 5);
            sums << r.left + r.right;
        }
        QCOMPARE(sums.size(), 9);
    }

    // ------------------------------------------------------------ every screen, every edition

    // Each digit of the menu opens its screen with the edition's caption and button words, and
    // back returns to the menu; nothing else stays open.
    void menuCaptionsAndButtons_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("texts"); // caption, again, check, back
        // In these lists and in the captions below, position e belongs to puzzleEditions[e], so
        // the order of the four words must follow the order of that list.
        const QStringList again = {"&Tazeden", "&Qayta islew", "&Кайта iстеу", "&Заново"};
        const QStringList check = {"&Barlamak", "&Tekseriw", "&Тексеру", "&Проверить"};
        const QStringList back = {"&Yza", "&Keyinge", "&Keйiнге", "&Назад"};
        const QHash<QString, QStringList> captions = {
            {"Form19", {"Gul", "Gul", "Гул", "Цветок"}},
            {"Form23", {"Galkynys", "Bahar", "Бахар", "Весна"}},
            {"Form24", {"Tomus", "Jaz", "Жаз", "Лето"}},
            {"Form25", {"Son", "Guz", "Гуз", "Осень"}},
            {"Form20",
             {"Doldurarsynyz najubut we jubut sanlar", "Taq ham jup sanlar", "Так жане жуп сандар",
              "Мозговая тренировка"}},
            {"Form21",
             {"Pirampdyan doldurarsynyz", "Piramidani toltiriw", "Пирамиданы толтырын", "Мозговая тренировка"}},
            {"Form22",
             {"Artyk sanlaryn agtaryp taparsynyz", "Artiqsha sandi tabiw", "Артыкша санды табу",
              "Мозговая тренировка"}},
            {"Form29",
             {"Kelvora gimnastikasi", "Kelvoraliq gimnastika", "Келворалык гимнастика", "Келворская гимнастика"}},
        };
        // Four editions by eight screens give 32 rows. Each starts from the common words, and the
        // few places where an edition departs from them are changed in the copy t afterwards.
        for (int e = 0; e < 4; ++e)
            for (auto it = captions.begin(); it != captions.end(); ++it) {
                QStringList t = {it.value()[e], again[e], check[e], back[e]};
                // Same word, but the shortcut letter is the a and not the B.
                if (it.key() == "Form24" && e == 0)
                    t[2] = "B&arlamak";
                if (it.key() == "Form25" && e == 2)
                    t[3] = "&Кейiнге"; // a Cyrillic "Ке" here
                // An empty text tells the test below to leave the check button out; it is not an
                // expected caption.
                if (it.key() == "Form22")
                    t[2].clear();                   // no check button
                if (it.key() == "Form29" && e == 2) // the Karakalpak words
                    t = QStringList{it.value()[e], again[1], check[1], back[1]};
                QTest::addRow("%s %s", qPrintable(puzzleEditions[e]), qPrintable(it.key()))
                    << puzzleEditions[e] << it.key() << t;
            }
    }
    void menuCaptionsAndButtons()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        QFETCH(QStringList, texts);
        Run run(edition);
        Screen& s = open(run, screen);
        // Compares addresses: the visible screen must be the very object that open() returned, not
        // another one with the same caption.
        QCOMPARE(run.visible(), &s);
        // Once the exercise is open, the menu must no longer be among the loaded screens.
        QCOMPARE(run.loadedNames(), QStringList{screen});
        QCOMPARE(s.window()->windowTitle(), texts[0]);
        // The finger sum numbers its buttons differently: Command2 is not its check button, so
        // check is Command12 and back is Command13.
        const bool finger = screen == "Form29";
        QCOMPARE(text(s, "Command1"), texts[1]);
        if (!texts[2].isEmpty())
            QCOMPARE(text(s, finger ? "Command12" : "Command2"), texts[2]);
        const QString back = finger ? "Command13" : "Command3";
        QCOMPARE(text(s, back), texts[3]);
        run.click(screen, back);
        run.settle();
        QCOMPARE(run.loadedNames(), QStringList{"Form27"});
    }

    // The focus when a screen opens, and the tab order that starts there.
    void focusAtOpen_data()
    {
        // The first name in each order is also the control that must hold the focus when the
        // screen opens; the others follow in the sequence of the Tab key.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("order");
        const QStringList boxes = {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Combo6", "Combo7", "Combo8"};
        QTest::newRow("flower") << "Form19" << boxes + QStringList{"Combo9", "Command2", "Command1", "Command3"};
        // Spring is the one sheet that starts on Command3 and reaches the boxes after it. The
        // order of the buttons also varies between the sheets, so no common list would do.
        QTest::newRow("spring") << "Form23"
                                << QStringList{"Command3"} + boxes + QStringList{"Combo9", "Command2", "Command1"};
        QTest::newRow("summer") << "Form24" << boxes + QStringList{"Combo9", "Command1", "Command2", "Command3"};
        QTest::newRow("autumn") << "Form25" << boxes + QStringList{"Combo9", "Command1", "Command2", "Command3"};
        QTest::newRow("staircases") << "Form20" << boxes + QStringList{"Command3", "Command2", "Command1"};
        // Combo5 comes before Combo4 here, so the order is not simply that of the numbers.
        QTest::newRow("pyramid") << "Form21" << QStringList{"Combo1", "Combo2",   "Combo3",   "Combo5",  "Combo4",
                                                            "Combo6", "Command2", "Command1", "Command3"};
        QTest::newRow("extra number") << "Form22" << QStringList{"Command1", "Command3"};
        QTest::newRow("finger sum") << "Form29"
                                    << QStringList{"Command1",  "Combo1",    "Command2",  "Command3", "Command4",
                                                   "Command5",  "Command6",  "Command7",  "Command8", "Command9",
                                                   "Command10", "Command11", "Command12", "Command13"};
    }
    void focusAtOpen()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, order);
        Run run("Zumbakor_turkm");
        Screen& s = open(run, screen);
        QWidget* first = s.control(order[0]);
        // An editable combo box hands the focus to the line edit inside it, so a focus widget
        // within the expected control counts as well.
        QVERIFY(first->hasFocus() || first->isAncestorOf(s.window()->focusWidget()));
        QStringList chain;
        QWidget* w = first;
        // The focus chain is a ring, so the walk ends when it comes back to its start; the do loop
        // is needed because it also begins there.
        do {
            // The ring also holds inner parts of controls and widgets that Tab skips. A widget
            // counts when the screen knows it by its name and it accepts Tab. Being disabled does
            // not exclude it: Command2 on the sheets is listed although it is disabled at opening.
            if (!w->objectName().isEmpty() && s.find(w->objectName()) == w && w->focusPolicy() & Qt::TabFocus)
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != first);
        QCOMPARE(chain, order);
    }

    // Places that differ between the editions, in pixels of the window.
    void editionPlaces_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("at"); // twips
        QTest::newRow("flower outline") << "Zumbakor_turkm"
                                        << "Form19"
                                        << "Image1" << QPoint(8640, 1080);
        // Against the row above, this edition's outline stands 240 twips further left and 120
        // higher. The next two rows make sure that a part and its number have their places in this
        // edition too.
        QTest::newRow("Kazakh flower") << "Zumbakor_qaz"
                                       << "Form19"
                                       << "Image1" << QPoint(8400, 960);
        QTest::newRow("Kazakh part with the outline") << "Zumbakor_qaz"
                                                      << "Form19"
                                                      << "Image2" << QPoint(8880, 2595);
        QTest::newRow("Kazakh part number") << "Zumbakor_qaz"
                                            << "Form19"
                                            << "Label6" << QPoint(9960, 2160);
        QTest::newRow("Karakalpak petal") << "Zumbakor_qq"
                                          << "Form19"
                                          << "Image2" << QPoint(9120, 2700);
        // Image10 is the picture that row 8 uncovers on the flower sheet.
        QTest::newRow("Russian leaf") << "Zumbakor_rus"
                                      << "Form19"
                                      << "Image10" << QPoint(8760, 4080);
        QTest::newRow("Karakalpak spring rows") << "Zumbakor_qq"
                                                << "Form23"
                                                << "Combo1" << QPoint(4680, 1200);
        QTest::newRow("Karakalpak spring buttons") << "Zumbakor_qq"
                                                   << "Form23"
                                                   << "Command3" << QPoint(12000, 7080);
        // Label30 carries the number of row 1, so its place fixes where the block of rows begins.
        QTest::newRow("Karakalpak summer rows") << "Zumbakor_qq"
                                                << "Form24"
                                                << "Label30" << QPoint(600, 1080);
        QTest::newRow("summer leaves") << "Zumbakor_turkm"
                                       << "Form24"
                                       << "Image10" << QPoint(9720, 5640);
        QTest::newRow("autumn rows") << "Zumbakor_qq"
                                     << "Form25"
                                     << "Label30" << QPoint(600, 960);
        // Image46 is the apple on the ground for row 9, and Image41 in the next entry the one for
        // row 4.
        QTest::newRow("Kazakh ground") << "Zumbakor_qaz"
                                       << "Form25"
                                       << "Image46" << QPoint(7320, 7440);
        QTest::newRow("Russian ground") << "Zumbakor_rus"
                                        << "Form25"
                                        << "Image41" << QPoint(3360, 7440);
        QTest::newRow("Karakalpak birds") << "Zumbakor_qq"
                                          << "Form22"
                                          << "Image8" << QPoint(5880, 7200);
        QTest::newRow("Karakalpak extra back") << "Zumbakor_qq"
                                               << "Form22"
                                               << "Command3" << QPoint(3840, 6240);
        QTest::newRow("Russian extra title") << "Zumbakor_rus"
                                             << "Form22"
                                             << "Image1" << QPoint(3000, 600);
        QTest::newRow("Karakalpak odd title") << "Zumbakor_qq"
                                              << "Form20"
                                              << "Image18" << QPoint(1800, 5520);
    }
    void editionPlaces()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QPoint, at);
        Run run(edition);
        Screen& s = open(run, screen);
        // The table is in twips and pos() in pixels, so both coordinates go through px() before
        // they are compared.
        QCOMPARE(s.control(control)->pos(), QPoint(px(at.x()), px(at.y())));
    }

    // ------------------------------------------------------------ the nine-row sheets

    void sheetAtOpen_data()
    {
        QTest::addColumn<QString>("screen");
        for (const QString& sheet : sheets)
            QTest::newRow(qPrintable(sheet)) << sheet;
    }
    void sheetAtOpen()
    {
        QFETCH(QString, screen);
        Run run("Zumbakor_turkm");
        Screen& s = open(run, screen);
        // Without drawn numbers there is nothing to judge, so check waits for the first press of
        // Command1.
        QVERIFY(!s.cmd("Command2")->isEnabled());
        for (int l = 10; l <= 29; ++l)
            QVERIFY(text(s, numbered("Label", l)).isEmpty());
        // The nine labels after the drawn numbers, Label30 to Label38, carry the row numbers and
        // are filled from the start.
        for (int r = 1; r <= 9; ++r) {
            QVERIFY(text(s, numbered("Combo", r)).isEmpty());
            QCOMPARE(text(s, numbered("Label", 29 + r)), QString::number(r));
        }
        verifyUnjudged(s);
        if (screen == "Form19")
            for (int r = 1; r <= 9; ++r) // the outline carries the part numbers
                QVERIFY(shown(s, numbered("Label", r)) && text(s, numbered("Label", r)) == QString::number(r));
        // On these two sheets Image2 to Image10 are scenery that is there from the start. On the
        // flower and spring sheets the same numbers are the rewards, which must still be hidden.
        if (screen == "Form24" || screen == "Form25") // the branch in full leaf
            for (int r = 1; r <= 9; ++r)
                QVERIFY(shown(s, numbered("Image", r + 1)));
    }

    // The draw in eight groups: a rejected group and every later one are drawn again, the
    // groups before it kept; one reseed for the press.
    void sheetDraw_data()
    {
        QTest::addColumn<QList<int>>("fractions");
        QTest::addColumn<QList<int>>("numbers");
        // The groups take 2, 2, 2, 2, 2, 4, 3 and 3 values, twenty for one pass. A rejected draw
        // still goes through all twenty before the first bad group is looked for.
        const QList<int> good{3, 4, 2, 5, 1, 4, 6, 3, 4, 4, 8, 8, 2, 9, 3, 3, 6, 2, 2, 7};
        QTest::newRow("all pass") << good << good;
        // C (6 > 2) is rejected: A and B stay, C to H drawn again
        QTest::newRow("C rejected") << QList<int>{3,      4, 2, 5, 6, 2, 5, 1, 2, 3, 7, 2, 4, 4, 1, 2, 3, 9, 1, 5,
                                                  /**/ 1, 4, 6, 3, 4, 4, 8, 8, 2, 9, 3, 3, 6, 2, 2, 7}
                                    << good;
        // H (1 < 2) is rejected: only H is drawn again
        QTest::newRow("H rejected") << QList<int>{3,      4, 2, 5, 1, 4, 6, 3, 4, 4, 8, 8, 2, 9, 3, 3, 6, 1, 2, 5,
                                                  /**/ 2, 2, 7}
                                    << good;
        // A (6 + 5 > 10) is rejected: everything drawn again
        QTest::newRow("A rejected") << QList<int>{6,      5, 2, 5, 1, 4, 6, 3, 4, 4, 8, 8, 2, 9, 3, 3, 6, 2, 2, 7,
                                                  /**/ 3, 4, 2, 5, 1, 4, 6, 3, 4, 4, 8, 8, 2, 9, 3, 3, 6, 2, 2, 7}
                                    << good;
    }
    void sheetDraw()
    {
        QFETCH(QList<int>, fractions);
        QFETCH(QList<int>, numbers);
        Run run("Zumbakor_qq");
        Screen& s = open(run, "Form24");
        script(run, fractions);
        run.click("Form24", "Command1");
        QCOMPARE(sheetNumbers(s), numbers);
        // All scripted values must be used and no more: 20 for a clean pass, 36 when C fails (20 +
        // 16), 23 when H fails (20 + 3) and 40 when A fails.
        QCOMPARE(run.fakes.random.draws, fractions.size());
        // The repeated groups belong to the same press and must not start the random sequence
        // anew.
        QCOMPARE(run.fakes.random.reseeds, 1);
        QVERIFY(s.cmd("Command2")->isEnabled());
    }

    // Every draw keeps every fill-in answer in the boxes' list.
    void sheetDrawsStayInTheList()
    {
        Run run("Zumbakor_turkm");
        Screen& s = open(run, "Form19");
        for (int i = 0; i < 300; ++i) {
            run.click("Form19", "Command1");
            const QList<int> v = sheetNumbers(s);
            for (int x : v)
                QVERIFY(x >= 1 && x <= 10);
            // The conditions follow groups A to H. Sums stay at 10 or below and differences do not
            // fall below 0, as in 3 + 4 = 7 or 5 - 2 = 3. The second number pair of F and the last
            // numbers of G and H are only compared, so they need no condition beyond 1 to 10.
            QVERIFY(v[0] + v[1] <= 10 && v[2] <= v[3] && v[4] <= v[5] && v[6] >= v[7]);
            QVERIFY(v[8] + v[9] <= 10 && v[10] >= v[11] && v[14] + v[15] <= 10 && v[17] >= v[18]);
        }
    }

    // Each row's tick or question mark, and the part of the scene that a right row shows (on
    // the autumn sheet its apple leaves the branch for the ground).
    void sheetJudgement_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QList<bool>>("right");
        // The parentheses matter: they make nine copies of one value, while braces would be read
        // as a list of elements.
        const QList<bool> all(9, true), none(9, false);
        // Row 9 right with row 8 wrong also tells the two crossed pictures of the flower sheet
        // apart; with both rows right, a mix-up would go unseen.
        const QList<bool> mixed{false, true, false, false, true, false, false, false, true};  // rows 2, 5, 9
        const QList<bool> leaves{true, false, false, false, false, false, false, true, true}; // rows 1, 8, 9
        // Four patterns on four sheets give 16 rows. Each pattern runs in an edition of its own,
        // so every edition and every sheet is judged without the full table of 64.
        for (const QString& sheet : sheets) {
            QTest::addRow("%s all", qPrintable(sheet)) << "Zumbakor_turkm" << sheet << all;
            QTest::addRow("%s none", qPrintable(sheet)) << "Zumbakor_rus" << sheet << none;
            QTest::addRow("%s 2 5 9", qPrintable(sheet)) << "Zumbakor_qaz" << sheet << mixed;
            QTest::addRow("%s 1 8 9", qPrintable(sheet)) << "Zumbakor_qq" << sheet << leaves;
        }
    }
    void sheetJudgement()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        QFETCH(QList<bool>, right);
        Run run(edition);
        Screen& s = drawnSheet(run, screen);
        // All nine boxes are filled, the wrong rows too, because a single empty box would stop the
        // check before any verdict.
        for (int r = 1; r <= 9; ++r)
            put(s, numbered("Combo", r), right[r - 1] ? rightAnswers[r - 1] : wrongAnswers[r - 1]);
        run.click(screen, "Command2");
        for (int r = 1; r <= 9; ++r) {
            verifyRow(s, r, right[r - 1]);
            if (screen == "Form19") // the part numbers stay
                QVERIFY(shown(s, numbered("Label", r)));
        }
        // A completed check closes the sheet: check stays disabled until Command1 draws new
        // numbers. The staircases differ here and can be checked again.
        QVERIFY(!s.cmd("Command2")->isEnabled());
        QVERIFY(run.fakes.messages.texts.isEmpty());
        QCOMPARE(run.fakes.beeper.count, 0);

        // again takes every verdict away, empties the boxes and draws anew
        run.click(screen, "Command1");
        verifyUnjudged(s);
        for (int r = 1; r <= 9; ++r)
            QVERIFY(text(s, numbered("Combo", r)).isEmpty());
        // The new draw makes the sheet ready for a check again, unlike a newly opened one.
        QVERIFY(s.cmd("Command2")->isEnabled());
    }

    // An empty box stops the check without a word and leaves check available; a box holding a
    // blank is not empty, but it is no number, not even where 0 is the answer.
    void sheetEmptyBox()
    {
        Run run("Zumbakor_qaz");
        Screen& s = drawnSheet(run, "Form25");
        for (int r = 1; r <= 9; ++r)
            put(s, numbered("Combo", r), rightAnswers[r - 1]);
        // The other eight answers are right, so any mark or apple that moved would show that rows
        // were judged before the empty box was noticed.
        put(s, "Combo8", "");
        run.click("Form25", "Command2");
        verifyUnjudged(s);
        QVERIFY(s.cmd("Command2")->isEnabled());
        QVERIFY(run.fakes.messages.texts.isEmpty());

        // With Combo8 filled no box is empty any more and the check goes through. The blank in
        // Combo6 must then count as a wrong answer and must not be read as the 0 that row 6
        // expects.
        put(s, "Combo8", "=");
        put(s, "Combo6", " "); // row 6 expects 0
        run.click("Form25", "Command2");
        verifyRow(s, 6, false);
        for (int r : {1, 2, 3, 4, 5, 7, 8, 9})
            verifyRow(s, r, true);
        QVERIFY(!s.cmd("Command2")->isEnabled());
    }

    // How box texts read: numbers by the number they begin with, a text without a digit as no
    // number at all, signs only exactly.
    void sheetReadings_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        // The numbers behind the verdicts come from knownSheet: row 1 wants 7, row 6 wants 0, row
        // 8 wants = and row 9 wants <.
        QTest::newRow("blank first") << 1 << " 7" << true;
        QTest::newRow("letters after") << 1 << "7abc" << true;
        QTest::newRow("leading zero") << 1 << "07" << true;
        QTest::newRow("decimal") << 1 << "7.0" << true;
        QTest::newRow("other number") << 1 << "8" << false;
        // The value does not fit into a double; it must give a plain wrong answer.
        QTest::newRow("beyond double range") << 1 << "1e999" << false;
        QTest::newRow("zero") << 6 << "0" << true;
        QTest::newRow("letters are no zero") << 6 << "abc" << false;
        QTest::newRow("a blank is no zero") << 6 << " " << false;
        QTest::newRow("equal pair") << 8 << "=" << true;
        // A blank in front is forgiven before a number, as in the first entry, but not before a
        // sign.
        QTest::newRow("blank before a sign") << 8 << " =" << false;
        QTest::newRow("sign twice") << 8 << "==" << false;
        // 6 is indeed the sum in row 8, but the box asks for the sign between 3 + 3 and 6.
        QTest::newRow("number in a sign box") << 8 << "6" << false;
        QTest::newRow("smaller") << 9 << "<" << true;
    }
    void sheetReadings()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        Run run("Zumbakor_turkm");
        Screen& s = drawnSheet(run, "Form23");
        // The other boxes get right answers first so that none is empty; then the one under test
        // is overwritten and only its row is looked at.
        for (int r = 1; r <= 9; ++r)
            put(s, numbered("Combo", r), rightAnswers[r - 1]);
        put(s, numbered("Combo", row), typed);
        run.click("Form23", "Command2");
        verifyRow(s, row, right);
    }

    // The sign strokes stand by the sheet's origin and the rows' tops.
    void sheetSigns()
    {
        Run run("Zumbakor_qq");
        Screen& spring = open(run, "Form23"); // origin 1560, rows 240 lower
        // The casts give null for a control that is not a Line and the result is used at once, so
        // these helpers may be given only names of lines.
        const auto from = [](Screen& s, const char* line) { return qobject_cast<Line*>(s.control(line))->from(); };
        const auto to = [](Screen& s, const char* line) { return qobject_cast<Line*>(s.control(line))->to(); };
        // 2640 is the origin 1560 plus 1080. The upright stroke begins 120 further right and 120
        // higher, which makes the two strokes cross.
        QCOMPARE(from(spring, "Line1"), QPoint(px(2640), px(1440))); // row 1's plus
        QCOMPARE(from(spring, "Line2"), QPoint(px(2760), px(1320)));
        QCOMPARE(to(spring, "Line4"), QPoint(px(4440), px(1560)));    // row 1's equals, lower stroke
        // Row 8 has a longer task, so its plus stands closer to the origin: 1560 + 960 = 2520. The
        // offset between its two strokes is again 120 each way.
        QCOMPARE(from(spring, "Line23"), QPoint(px(2520), px(6480))); // row 8's plus at the origin + 960
        QCOMPARE(from(spring, "Line22"), QPoint(px(2640), px(6360)));
        QCOMPARE(to(spring, "Line24"), QPoint(px(2760), px(7200))); // row 9's minus
        run.click("Form23", "Command3");
        Screen& summer = open(run, "Form24");                         // origin 1200, rows 120 lower
        // 1200 + 1080 = 2280: the minus keeps the same distance from the origin as the plus of row
        // 1 on the spring sheet, although the sheet itself starts further left.
        QCOMPARE(from(summer, "Line21"), QPoint(px(2280), px(4920))); // row 6's minus
        QCOMPARE(from(summer, "Line16"), QPoint(px(3840), px(4920))); // row 6's equals
    }

    // Back and a new visit give a blank sheet, whatever the last one showed.
    void sheetNewVisit()
    {
        Run run("Zumbakor_turkm");
        Screen& s = drawnSheet(run, "Form25");
        for (int r = 1; r <= 9; ++r)
            put(s, numbered("Combo", r), rightAnswers[r - 1]);
        // All rows are right, so this visit ends with as much changed as possible: nine ticks, the
        // apples on the ground and check disabled.
        run.click("Form25", "Command2");
        run.click("Form25", "Command3");
        run.settle();
        open(run, "Form25");
        // s was taken on the first visit and is read again after the second opening, so the test
        // relies on the Screen object staying the same across a close.
        verifyUnjudged(s);
        QVERIFY(text(s, "Label10").isEmpty() && text(s, "Combo1").isEmpty());
        QVERIFY(!s.cmd("Command2")->isEnabled());
    }

    // ------------------------------------------------------------ the staircases

    void staircases_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QList<bool>>("right");
        QTest::addColumn<bool>("cup");
        const QList<bool> all(8, true);
        // The first staircase goes on from 1 in steps of two, 3 5 7 9, in Combo1 to Combo4; the
        // second goes on from 2, 4 6 8 10, in Combo5 to Combo8.
        QTest::newRow("all right") << QStringList{"3", "5", "7", "9", "4", "6", "8", "10"} << all << true;
        // One wrong box costs the cup but leaves the ticks of the other seven.
        QTest::newRow("top wrong") << QStringList{"3", "5", "7", "9", "4", "6", "8", "9"}
                                   << QList<bool>{true, true, true, true, true, true, true, false} << false;
        // Numbers are read as on the sheets: a blank or a zero in front, decimals and letters
        // behind do not spoil them.
        QTest::newRow("readings") << QStringList{" 3", "05", "7.0", "9abc", "4", "6", "8", "10"} << all << true;
        QTest::newRow("letters") << QStringList{"x", "5", "7", "9", "4", "6", "8", "10"}
                                 << QList<bool>{false, true, true, true, true, true, true, true} << false;
    }
    void staircases()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QList<bool>, right);
        QFETCH(bool, cup);
        Run run("Zumbakor_qaz");
        Screen& s = open(run, "Form20");
        QVERIFY(!shown(s, "Image1"));
        for (int k = 1; k <= 8; ++k)
            put(s, numbered("Combo", k), boxes[k - 1]);
        run.click("Form20", "Command2");
        for (int k = 1; k <= 8; ++k) {
            // Box k owns the pair Image 2k and Image 2k + 1, from 2 and 3 for the first box to 16
            // and 17 for the eighth. Image1 is the cup.
            QVERIFY(shown(s, numbered("Image", 2 * k + 1)) == right[k - 1]); // tick
            QVERIFY(shown(s, numbered("Image", 2 * k)) == !right[k - 1]);    // question mark
        }
        QCOMPARE(shown(s, "Image1"), cup);
        // Check stays available even after a fully right answer, so a pupil can correct a box and
        // check again.
        QVERIFY(s.cmd("Command2")->isEnabled());
    }

    // An empty box stops the check; a second check shows only its own verdict beside each box;
    // again empties the boxes and takes marks and cup away.
    void staircaseRecheck()
    {
        Run run("Zumbakor_turkm");
        Screen& s = open(run, "Form20");
        const QStringList right = {"3", "5", "7", "9", "4", "6", "8", "10"};
        // Starts at 2 so that Combo1 stays empty while all the others are right.
        for (int k = 2; k <= 8; ++k)
            put(s, numbered("Combo", k), right[k - 1]);
        run.click("Form20", "Command2");
        // Image1 to Image17 are the cup and all eight pairs of marks, so not even the seven filled
        // boxes may have been judged.
        for (int i = 1; i <= 17; ++i)
            QVERIFY(!shown(s, numbered("Image", i)));
        put(s, "Combo1", "2");
        run.click("Form20", "Command2");
        QVERIFY(shown(s, "Image2") && !shown(s, "Image3") && !shown(s, "Image1"));
        put(s, "Combo1", "3");
        run.click("Form20", "Command2");
        // The question mark from the check before must go when the tick appears, otherwise both
        // would stand beside the box.
        QVERIFY(shown(s, "Image3") && !shown(s, "Image2") && shown(s, "Image1"));
        run.click("Form20", "Command1");
        for (int i = 1; i <= 17; ++i)
            QVERIFY(!shown(s, numbered("Image", i)));
        for (int k = 1; k <= 8; ++k)
            QVERIFY(text(s, numbered("Combo", k)).isEmpty());
        // The given first steps 1 and 2 are part of the task and must survive when the boxes are
        // emptied.
        QCOMPARE(text(s, "Label1"), QString("1"));
        QCOMPARE(text(s, "Label2"), QString("2"));
    }

    // ------------------------------------------------------------ the number pyramid

    void pyramid_data()
    {
        QTest::addColumn<QList<int>>("base");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("sun");
        QTest::addColumn<QList<bool>>("green");
        const QList<bool> all(6, true);
        QTest::newRow("whole pyramid") << QList<int>{2, 1, 1, 0} << QStringList{"3", "2", "1", "5", "3", "2"} << true
                                       << all;
        // Box 1 should be 3. The 6 in box 4 is still green because 4 + 2 = 6, while the top turns
        // red because 6 - 3 is not 2.
        QTest::newRow("wrong box below") << QList<int>{2, 1, 1, 0} << QStringList{"4", "2", "1", "6", "3", "2"} << false
                                         << QList<bool>{false, true, true, true, true, false};
        QTest::newRow("readings") << QList<int>{2, 1, 1, 0} << QStringList{"3abc", " 2", "01", "5", "3", "2.0"} << true
                                  << all;
        // Box 1 is red, and so is box 4, which is built on it; the others do not use that value
        // and stay green.
        QTest::newRow("beyond double range") << QList<int>{2, 1, 1, 0} << QStringList{"1e999", "2", "1", "5", "3", "2"}
                                             << false << QList<bool>{false, true, true, false, true, true};
        QTest::newRow("zero") << QList<int>{2, 1, 0, 0} << QStringList{"3", "1", "0", "4", "1", "3"} << true << all;
        // Read as 0, the x would make box 3 right and, through 1 + 0 = 1, box 5 as well. Both must
        // be red.
        QTest::newRow("letters are no zero") << QList<int>{2, 1, 0, 0} << QStringList{"3", "1", "x", "4", "1", "3"}
                                             << false << QList<bool>{true, true, false, true, false, true};
    }
    void pyramid()
    {
        QFETCH(QList<int>, base);
        QFETCH(QStringList, boxes);
        QFETCH(bool, sun);
        QFETCH(QList<bool>, green);
        Run run("Zumbakor_qq");
        Screen& s = open(run, "Form21");
        // A base may contain 0, so the values are turned into fractions for the range 0 to 9. Each
        // base in the table meets the rules of the draw; one that did not would be drawn again and
        // outrun its four scripted values.
        script(run, base, fractionForZeroToNine);
        run.click("Form21", "Command1");
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(text(s, numbered("Label", k)), QString::number(base[k - 1]));
        for (int k = 1; k <= 6; ++k)
            put(s, numbered("Combo", k), boxes[k - 1]);
        run.click("Form21", "Command2");
        QCOMPARE(shown(s, "Image1"), sun);
        QCOMPARE(shown(s, "Image2"), !sun);
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(backOf(s, numbered("Combo", k)), green[k - 1] ? QColor(0xC0, 0xFF, 0xC0) : QColor(0xFF, 0, 0));
    }

    // Nothing to judge before the first base of a visit; an empty box stops the check; a wrong
    // and then a right check show only the sun; again clears boxes, colours and pictures.
    void pyramidVisit()
    {
        Run run("Zumbakor_turkm");
        Screen& s = open(run, "Form21");
        QVERIFY(!s.cmd("Command2")->isEnabled());
        // The boxes are filled so that it cannot be an empty box that stops this check; only the
        // missing base is left as the reason.
        for (int k = 1; k <= 6; ++k)
            put(s, numbered("Combo", k), "0");
        run.click("Form21", "Command2");
        QVERIFY(!shown(s, "Image1") && !shown(s, "Image2"));

        script(run, {2, 1, 1, 0}, fractionForZeroToNine);
        run.click("Form21", "Command1");
        QVERIFY(s.cmd("Command2")->isEnabled());
        const QStringList right = {"3", "2", "1", "5", "3", "2"};
        // Combo6 is left out on purpose. It is empty by now only because the press of Command1
        // cleared the 0 put there before.
        for (int k = 1; k <= 5; ++k)
            put(s, numbered("Combo", k), right[k - 1]);
        run.click("Form21", "Command2");
        QVERIFY(!shown(s, "Image1") && !shown(s, "Image2"));
        put(s, "Combo6", "4");
        run.click("Form21", "Command2");
        QVERIFY(shown(s, "Image2") && !shown(s, "Image1"));
        put(s, "Combo6", "2");
        run.click("Form21", "Command2");
        QVERIFY(shown(s, "Image1") && !shown(s, "Image2"));
        QCOMPARE(backOf(s, "Combo6"), QColor(0xC0, 0xFF, 0xC0));

        // A wrong check comes first so that there is a red box and a picture for Command1 to take
        // away; after the right check the colours would already be green.
        put(s, "Combo6", "4");
        run.click("Form21", "Command2");
        run.click("Form21", "Command1");
        QVERIFY(!shown(s, "Image1") && !shown(s, "Image2"));
        for (int k = 1; k <= 6; ++k) {
            QVERIFY(text(s, numbered("Combo", k)).isEmpty());
            QCOMPARE(backOf(s, numbered("Combo", k)), QColor(0xC0, 0xFF, 0xC0));
        }
    }

    // ------------------------------------------------------------ find the extra number

    // Parity 7, the odd numbers 5 1 9 3 7 on the odd places, 4 on place 6.
    void extraNumber_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<bool>("sun");
        QTest::newRow("the extra number") << "Zumbakor_turkm" << 6 << true;
        QTest::newRow("one of the five") << "Zumbakor_qq" << 3 << false;
        QTest::newRow("an empty place") << "Zumbakor_rus" << 2 << false;
    }
    void extraNumber()
    {
        QFETCH(QString, edition);
        QFETCH(int, clicked);
        QFETCH(bool, sun);
        Run run(edition);
        Screen& s = open(run, "Form22");
        QVERIFY(!shown(s, "Label11"));
        // Eight values for one round without a refusal: the parity, the five numbers, the extra
        // number and its place.
        script(run, {7, 5, 1, 9, 3, 7, 4, 6});
        run.click("Form22", "Command1");
        QStringList places;
        for (int k = 1; k <= 10; ++k)
            places << text(s, numbered("Label", k));
        QCOMPARE(places, QStringList({"5", "", "1", "", "9", "4", "3", "", "7", ""}));
        QCOMPARE(text(s, "Label11"), QString("7"));

        run.click("Form22", numbered("Label", clicked));
        QCOMPARE(shown(s, "Image2"), sun);
        QCOMPARE(shown(s, "Image3"), !sun);
        // The first click settles the task: the clicked place stays enabled and the other nine are
        // disabled until Command1 is pressed.
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(s.lbl(numbered("Label", k))->isEnabled(), k == clicked);
        // the other places no longer answer; the clicked one gives the same verdict
        run.click("Form22", numbered("Label", clicked == 6 ? 3 : 6));
        // The place tried just before has the opposite verdict, 3 is wrong where 6 was right and
        // the other way round, so a click that still got through would have swapped the two
        // pictures.
        run.click("Form22", numbered("Label", clicked));
        QCOMPARE(shown(s, "Image2"), sun);
        QCOMPARE(shown(s, "Image3"), !sun);

        run.click("Form22", "Command1");
        QVERIFY(!shown(s, "Image2") && !shown(s, "Image3"));
        for (int k = 1; k <= 10; ++k)
            QVERIFY(s.lbl(numbered("Label", k))->isEnabled());
    }

    // Before the first task of a visit the places answer no click.
    void extraNumberBeforeAgain()
    {
        Run run("Zumbakor_qaz");
        Screen& s = open(run, "Form22");
        // An odd place, an even one and the place used for the extra number in the other tests, so
        // both parities are tried.
        for (int k : {1, 2, 6})
            run.click("Form22", numbered("Label", k));
        QVERIFY(!shown(s, "Image2") && !shown(s, "Image3"));
        QCOMPARE(text(s, "Label11"), QString("Label11"));
    }

    // The Karakalpak task stands on the landscape's sky: under every drawn pixel of its words
    // the window shows the sky of that row as at the window's left edge, no cloud or balloon
    // (up to the few steps by which the landscape's compression varies a colour).
    void extraTitleOnFreeSky()
    {
        Run run("Zumbakor_qq");
        Screen& s = open(run, "Form22");
        Picture* title = s.img("Image1");
        // The picture itself is kept as a mask: its opaque pixels tell which points of the window
        // the words cover.
        const QImage words = title->pixmap().toImage();
        // The title must be hidden before the window is grabbed, or the words would be compared
        // with the sky instead of what lies beneath them.
        title->hide();
        const QImage under = s.window()->grab().toImage();
        int drawn = 0;
        for (int y = 0; y < words.height(); ++y)
            for (int x = 0; x < words.width(); ++x) {
                // Only fully transparent pixels are passed over; the soft edges of the letters
                // count as drawn.
                if (qAlpha(words.pixel(x, y)) == 0)
                    continue;
                ++drawn;
                // The sum is used directly as a pixel of the grabbed window, so the title has to
                // be placed in window coordinates and the grab must have one pixel for each unit.
                const QPoint at = title->pos() + QPoint(x, y);
                const QColor here = under.pixelColor(at), sky = under.pixelColor(0, at.y());
                // The largest difference among red, green and blue decides, so a shift in a single
                // channel is enough to fail.
                const int off = std::max({std::abs(here.red() - sky.red()), std::abs(here.green() - sky.green()),
                                          std::abs(here.blue() - sky.blue())});
                QVERIFY2(off <= 12, qPrintable(QString("not sky under the words at %1, %2").arg(at.x()).arg(at.y())));
            }
        // Guards the loop itself: with an empty or fully transparent picture nothing would be
        // compared and the test would pass without proving anything.
        QVERIFY(drawn > 1000);
    }

    // ------------------------------------------------------------ the finger sum

    void fingerSum_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("sun");
        // The scripted hands are 3 and 4, so 7 is right in all rows of this table.
        QTest::newRow("right") << "7" << true;
        QTest::newRow("wrong") << "6" << false;
        QTest::newRow("blank first") << " 7" << true;
        QTest::newRow("letters after") << "7abc" << true;
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("beyond double range") << "1e999" << false;
    }
    void fingerSum()
    {
        QFETCH(QString, answer);
        QFETCH(bool, sun);
        Run run("Zumbakor_rus");
        Screen& s = open(run, "Form29");
        script(run, {3, 4});
        run.click("Form29", "Command1");
        // Image1 to Image5 are the left hand and Image6 to Image10 the right one. Left 3 shows
        // Image3, right 4 shows Image 5 + 4 = 9, and no other hand may be visible.
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(shown(s, numbered("Image", i)), i == 3 || i == 9);
        put(s, "Combo1", answer);
        run.click("Form29", "Command12");
        QCOMPARE(shown(s, "Image11"), sun);
        QCOMPARE(shown(s, "Image12"), !sun);
    }

    // The keys replace the box's text; a check needs hands on the screen, also on a later
    // visit that still knows the last hands; each check shows only its own verdict; again
    // hides both and empties the box.
    void fingerSumVisit()
    {
        Run run("Zumbakor_qaz");
        Screen& s = open(run, "Form29");
        QVERIFY(!s.cmd("Command12")->isEnabled());
        // The sum is 4, which fits neither the 5 nor the 9 typed next.
        script(run, {2, 2});
        run.click("Form29", "Command1");
        run.click("Form29", "Command6");  // "5"
        run.click("Form29", "Command10"); // "9"
        // Had the second key added to the text, the box would now read 59.
        QCOMPARE(text(s, "Combo1"), QString("9"));
        run.click("Form29", "Command12");
        QVERIFY(shown(s, "Image12") && !shown(s, "Image11"));
        run.click("Form29", "Command5"); // "4"
        run.click("Form29", "Command12");
        QVERIFY(shown(s, "Image11") && !shown(s, "Image12"));
        // An empty box stops the check before anything changes, so the sun from the last right
        // answer stays.
        put(s, "Combo1", "");
        run.click("Form29", "Command12");
        QVERIFY(shown(s, "Image11"));
        run.click("Form29", "Command1");
        QVERIFY(!shown(s, "Image11") && !shown(s, "Image12"));
        QVERIFY(text(s, "Combo1").isEmpty());

        // a new visit: no hands, nothing to judge
        run.click("Form29", "Command13");
        run.settle();
        open(run, "Form29");
        // Ten hands and the two verdict pictures: nothing of the last visit may be seen.
        for (int i = 1; i <= 12; ++i)
            QVERIFY(!shown(s, numbered("Image", i)));
        QVERIFY(!s.cmd("Command12")->isEnabled());
    }
};

// Provides main() with a QApplication, which the widgets need. The moc file is included below
// because a class with Q_OBJECT that is declared in a source file needs its generated code in the
// same file.
QTEST_MAIN(GymnasticsTest)
#include "tst_gymnastics.moc"
