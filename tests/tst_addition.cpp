// The addition chapter: its draws, its readings of answers and its screens.
#include "support.h"

#include "counts.h"
#include "distinct_draw.h"
#include "geometry.h"
#include "number_houses.h"

#include <QApplication>

using namespace frame;
using testing::backOf;
using testing::courseEditions;
using testing::enabled;
using testing::fill;
using testing::names;
using testing::openCourseScreen;
using testing::Run;
using testing::script;
using testing::shown;
using testing::text;
using testing::texts;

namespace {

// Which of the controls are shown, as a string of 1 and 0.
QString shownOf(Screen& s, const QStringList& controls)
{
    QString bits;
    for (const QString& c : controls)
        bits += shown(s, c) ? u'1' : u'0';
    return bits;
}
const QColor yellow(255, 255, 0), red(255, 0, 0), white(255, 255, 255);

exercise::AnswerCounts& counts(Run& run)
{
    return exercise::answerCounts(*run.program);
}

} // namespace

class AdditionTest : public QObject {
    Q_OBJECT
private slots:
    // Several different numbers: the whole set is drawn again until it passes, one reseed.
    void differentNumbers()
    {
        FakePlatform fakes;
        const Platform platform = fakes.platform();
        script(fakes, {3, 3, 5, /**/ 2, 9, 4, /**/ 6, 1, 4});
        exercise::NumberDraw draw(platform);
        const auto numbers = exercise::drawDifferent<3>(draw, [](int n) { return n <= 8; });
        QCOMPARE(numbers, (std::array<int, 3>{6, 1, 4}));
        QCOMPARE(fakes.random.draws, 9);
        QCOMPARE(fakes.random.reseeds, 1);
    }

    // Number houses: the first failing house and every later one are drawn again; earlier
    // houses keep their numbers.
    void housesRedrawFromTheFirstFailure()
    {
        FakePlatform fakes;
        const Platform platform = fakes.platform();
        const std::vector<course::House> houses{{6, 3}, {8, 2}, {5, 2}};
        script(fakes, {1, 2, 3, /* house 2 repeats */ 4, 4, 1, 2,
                       /* again from house 2 */ 5, 8, /* house 3 above 5 */ 6, 1,
                       /* again from house 3 */ 5, 1});
        exercise::NumberDraw draw(platform);
        const auto givens = course::drawHouses(draw, houses);
        QCOMPARE(givens, (std::vector<std::vector<int>>{{1, 2, 3}, {5, 8}, {5, 1}}));
        QCOMPARE(fakes.random.draws, 13);
    }

    // Every picture of the addition menu opens its screen in every edition, with the edition's
    // caption; back shows the menu again and closes the screen.
    void menuOpensEveryScreen_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("caption");
        const QStringList captions{"Gosmak", "Yig'indi", "Сложение", "Косу"};
        const QStringList tables{"Gosmak jedweli", "Yig'indi jadvali", "Таблица сложения", "Косу кестесi"};
        for (int e = 0; e < 4; ++e)
            for (const char* screen : {"Form2", "Form3", "Form7", "Form10", "Form12", "Form22", "Form25", "Form26"})
                QTest::newRow(qPrintable(courseEditions[e] + "/" + screen))
                    << courseEditions[e] << screen << (QString(screen) == "Form22" ? tables[e] : captions[e]);
    }
    void menuOpensEveryScreen()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        QFETCH(QString, caption);
        Run run(edition);
        Screen& s = openCourseScreen(run, screen);
        QCOMPARE(run.visible(), &s);
        QCOMPARE(s.window()->windowTitle(), caption);
        // the right-count heading: a picture in the Turkmen edition, a label with the edition's
        // words in the others (on Form3 a label in every edition)
        static const QHash<QString, QString> headings{{"Form2", "Label2"},   {"Form3", "Label9"},
                                                      {"Form7", "Label23"},  {"Form10", "Label1"},
                                                      {"Form12", "Label23"}, {"Form25", "Label10"}};
        if (headings.contains(screen)) {
            QWidget* heading = s.find(headings[screen]);
            const bool label = screen == "Form3" || edition != "Kelvora_turkm";
            QCOMPARE(heading != nullptr, label);
            if (label)
                QCOMPARE(testing::textOf(heading), *run.program->edition().text(screen, headings[screen]));
        }
        const QString back = screen == "Form2" ? "Command1" : "Command13";
        run.click(screen, back);
        run.settle();
        QCOMPARE(run.visible()->name(), QString("Form29"));
        QVERIFY(!s.isLoaded());
    }

    // The rows plus n: three or five different numbers, none above 10 - n once n is chosen;
    // all of them drawn again until they pass, with one reseed per press.
    void rowsPlusNDraws_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("n"); // 0: none chosen
        QTest::addColumn<QList<int>>("fractions");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("Form10 n 1 from the design")
            << "Form10" << 0 << QList<int>{4, 4, 2, /**/ 1, 9, 10, /**/ 2, 9, 5} << QStringList{"2", "9", "5"};
        QTest::newRow("Form10 n 5") << "Form10" << 5 << QList<int>{5, 6, 1, /**/ 3, 1, 5} << QStringList{"3", "1", "5"};
        QTest::newRow("Form10 n 2") << "Form10" << 2 << QList<int>{9, 1, 2, /**/ 8, 1, 2} << QStringList{"8", "1", "2"};
        QTest::newRow("Form12 no n") << "Form12" << 0 << QList<int>{1, 2, 3, 4, 10, /**/ 9, 8, 7, 6, 5}
                                     << QStringList{"9", "8", "7", "6", "5"};
        QTest::newRow("Form12 n 5") << "Form12" << 5 << QList<int>{1, 2, 3, 4, 6, /**/ 5, 4, 3, 2, 1}
                                    << QStringList{"5", "4", "3", "2", "1"};
        QTest::newRow("Form12 n 4") << "Form12" << 4 << QList<int>{6, 6, 1, 2, 3, /**/ 6, 5, 4, 3, 1}
                                    << QStringList{"6", "5", "4", "3", "1"};
    }
    void rowsPlusNDraws()
    {
        QFETCH(QString, screen);
        QFETCH(int, n);
        QFETCH(QList<int>, fractions);
        QFETCH(QStringList, numbers);
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, screen);
        if (n > 0)
            run.click(screen, "Command" + QString::number(3 + n));
        script(run, fractions);
        run.click(screen, "Command3");
        QCOMPARE(run.fakes.random.reseeds, 1);
        QCOMPARE(run.fakes.random.draws, fractions.size());
        const QStringList labels = screen == "Form10" ? names("Label", 7, 3) : names("Label", 1, 5);
        QCOMPARE(texts(s, labels), numbers);
    }

    // Three rows plus n, as a pupil meets it: start, a check with one wrong row, again, the n
    // buttons before and after a draw, clear.
    void threeRowsPlusN()
    {
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, "Form10");
        const QStringList boxes = names("Combo", 1, 3), panel{"Label2", "Label4", "Label6"};
        const QStringList smiles{"Image2", "Image4", "Image6"}, sads{"Image1", "Image3", "Image5"};
        const QStringList cups = names("Image", 7, 3), correct = names("Label", 13, 3);
        QVERIFY(!enabled(s, "Command1"));
        QCOMPARE(shownOf(s, {"Command3", "Command2"}), QString("10"));
        QCOMPARE(shownOf(s, smiles + sads + cups + correct + QStringList{"Label12"}), QString(13, u'0'));
        QCOMPARE(text(s, "Label11"), QString("1"));

        script(run, {2, 5, 7});
        run.click("Form10", "Command3");
        QCOMPARE(shownOf(s, {"Command3", "Command2"}), QString("01"));
        QVERIFY(enabled(s, "Command1"));

        // one box empty: the message and nothing else
        fill(s, {"Combo1", "Combo2"}, {" 3 ", "abc"});
        run.click("Form10", "Command1");
        QCOMPARE(run.fakes.messages.texts, QStringList{"Katakchalarni to'liq to'ltiring"});
        QCOMPARE(run.fakes.messages.titles, QStringList{"Kelvora_turkm"});
        QCOMPARE(shownOf(s, smiles + sads + cups), QString(9, u'0'));
        QCOMPARE(texts(s, panel), QStringList({"", "", ""}));
        QVERIFY(enabled(s, "Command1"));

        // the list item " 3 " reads 3; letters are wrong; row 2 shows its sum
        s.box("Combo3")->setText("8");
        run.click("Form10", "Command1");
        QCOMPARE(shownOf(s, smiles), QString("101"));
        QCOMPARE(shownOf(s, sads), QString("010"));
        QCOMPARE(shownOf(s, cups), QString("101"));
        QCOMPARE(shownOf(s, QStringList{"Label12"} + correct), QString("1010"));
        QCOMPARE(text(s, "Label14"), QString("6"));
        QCOMPARE(texts(s, panel), QStringList({"2", "1", "3"}));
        QVERIFY(!enabled(s, "Command1"));
        QVERIFY(run.fakes.media.commands.isEmpty());

        // again: the feedback goes, the boxes empty, the counts stay
        script(run, {1, 2, 3});
        run.click("Form10", "Command2");
        QCOMPARE(shownOf(s, smiles + sads + cups + correct + QStringList{"Label12"}), QString(13, u'0'));
        QCOMPARE(texts(s, boxes), QStringList({"", "", ""}));
        QCOMPARE(texts(s, panel), QStringList({"2", "1", "3"}));
        QVERIFY(enabled(s, "Command1"));

        // "1" keeps the numbers, and check stays available
        fill(s, boxes, {"2", "3", "4"});
        run.click("Form10", "Command4");
        QCOMPARE(texts(s, names("Label", 7, 3)), QStringList({"1", "2", "3"}));
        QVERIFY(enabled(s, "Command1"));

        // "3" blanks the numbers, and nothing is judged until the next draw
        run.click("Form10", "Command6");
        QCOMPARE(text(s, "Label11"), QString("3"));
        QCOMPARE(texts(s, names("Label", 7, 3)), QStringList({"", "", ""}));
        QCOMPARE(texts(s, boxes), QStringList({"2", "3", "4"}));
        QVERIFY(!enabled(s, "Command1"));
        script(run, {8, 1, 2, /**/ 3, 2, 1});
        run.click("Form10", "Command2");
        QCOMPARE(texts(s, names("Label", 7, 3)), QStringList({"3", "2", "1"}));
        QVERIFY(enabled(s, "Command1"));

        // clear: only the counters
        run.click("Form10", "Command9");
        QCOMPARE(texts(s, panel), QStringList({"", "", ""}));
        QCOMPARE(counts(run).right, qint16(0));
        QVERIFY(enabled(s, "Command1"));
        fill(s, boxes, {"6", "5", "4"});
        run.click("Form10", "Command1");
        QCOMPARE(texts(s, panel), QStringList({"3", "0", "3"}));
    }

    // Five rows plus n: before n is chosen each row asks for its number; an n button blanks the
    // numbers and check waits for the next draw; the heading over the correct answers stays.
    void fiveRowsPlusN()
    {
        Run run("Kelvora_rus");
        Screen& s = openCourseScreen(run, "Form12");
        const QStringList boxes = names("Combo", 1, 5), numbers = names("Label", 1, 5), ns = names("Label", 6, 5);
        const QStringList correct = names("Label", 13, 5, 2);
        QCOMPARE(texts(s, ns), QStringList(5, QString()));
        QVERIFY(!shown(s, "Label14"));
        QVERIFY(!enabled(s, "Command1"));

        script(run, {3, 2, 1, 4, 5});
        run.click("Form12", "Command3");
        QVERIFY(shown(s, "Command2") && !shown(s, "Command3"));
        s.box("Combo1")->setCurrentIndex(2); // the list item "3  "
        QCOMPARE(s.box("Combo1")->text(), QString("3  "));
        fill(s, boxes.mid(1), {"2", "9", "4", "5"});
        run.click("Form12", "Command1");
        QCOMPARE(shownOf(s, names("Image", 3, 5, 2)), QString("11011"));
        QCOMPARE(shownOf(s, names("Image", 2, 5, 2)), QString("00100"));
        QCOMPARE(shownOf(s, QStringList{"Label14"} + correct), QString("100100"));
        QCOMPARE(text(s, "Label17"), QString("1"));
        QCOMPARE(texts(s, {"Label24", "Label26", "Label28"}), QStringList({"4", "1", "5"}));
        QVERIFY(!enabled(s, "Command1"));

        // again hides the correct answers, but the heading stays over the empty column
        script(run, {6, 7, 8, 9, 1});
        run.click("Form12", "Command2");
        QCOMPARE(shownOf(s, QStringList{"Label14"} + correct), QString("100000"));
        QCOMPARE(texts(s, boxes), QStringList(5, QString()));

        // an n button after the draw: n in every row, the numbers blank, check off until again
        fill(s, boxes, {"7", "8", "9", "10", "2"});
        run.click("Form12", "Command7");
        QCOMPARE(texts(s, ns), QStringList(5, "4"));
        QCOMPARE(texts(s, numbers), QStringList(5, QString()));
        QCOMPARE(texts(s, boxes), QStringList({"7", "8", "9", "10", "2"}));
        QVERIFY(!enabled(s, "Command1"));
        script(run, {6, 5, 4, 3, 2});
        run.click("Form12", "Command2");
        QVERIFY(enabled(s, "Command1"));

        // the solved example reacts to nothing
        QCOMPARE(s.box("Combo6")->text(), QString(" 9"));
        s.box("Combo6")->setText("5");
        QCOMPARE(texts(s, numbers), QStringList({"6", "5", "4", "3", "2"}));
        QVERIFY(enabled(s, "Command1"));
    }

    // Number houses: nothing can be judged before the first draw; start keeps what was typed and
    // whitens the boxes; each check colours every box and decides every cup, counts nothing and
    // can be repeated; again empties the boxes and leaves the cups to the next check.
    void numberHouses()
    {
        Run run("Kelvora_uzb");
        Screen& s = openCourseScreen(run, "Form26");
        const QStringList boxes = names("Combo", 1, 19), cups = names("Image", 1, 5);
        QVERIFY(!enabled(s, "Command1"));
        QCOMPARE(shownOf(s, cups), QString("00000"));
        s.box("Combo1")->setText("x");

        // house 3 repeats a number, so houses 3 to 5 are drawn again; houses 1 and 2 keep theirs
        script(run, {6,
                     1,
                     2,
                     /**/ 8,
                     1,
                     2,
                     3,
                     /**/ 10,
                     10,
                     1,
                     2,
                     3,
                     /**/ 9,
                     1,
                     2,
                     3,
                     /**/ 7,
                     1,
                     2,
                     /* again from house 3 */ 10,
                     1,
                     2,
                     3,
                     4,
                     /**/ 9,
                     1,
                     2,
                     3,
                     /**/ 7,
                     1,
                     2});
        run.click("Form26", "Command3");
        QCOMPARE(run.fakes.random.draws, 31);
        QCOMPARE(texts(s, {"Label1", "Label2", "Label3", "Label5", "Label10", "Label14", "Label16", "Label21"}),
                 QStringList({"6", "1", "2", "8", "10", "4", "9", "7"}));
        QCOMPARE(text(s, "Combo1"), QString("x"));
        QCOMPARE(backOf(s, "Combo19"), white);
        QVERIFY(enabled(s, "Command1") && !shown(s, "Command3"));

        // every box right but two: the letters where the answer is 0, and one row of house 2
        QStringList answers{"abc",    "5", "4", /**/ "0", "7",      "6", "5", /**/ "0", "9", "8", "7", "6",
                            /**/ "0", "8", "7", "6",      /**/ "0", "6", "5"};
        answers[3] = "1";
        fill(s, boxes, answers);
        run.click("Form26", "Command1");
        QCOMPARE(backOf(s, "Combo1"), red);
        QCOMPARE(backOf(s, "Combo2"), yellow);
        QCOMPARE(backOf(s, "Combo4"), red);
        QCOMPARE(backOf(s, "Combo8"), yellow); // 10 + 0
        QCOMPARE(shownOf(s, cups), QString("00111"));
        QVERIFY(enabled(s, "Command1"));
        QCOMPARE(counts(run).right, qint16(0));
        QCOMPARE(counts(run).wrong, qint16(0));

        // corrected and checked again
        fill(s, {"Combo1", "Combo4"}, {"0", "0"});
        run.click("Form26", "Command1");
        QCOMPARE(shownOf(s, cups), QString("11111"));
        QCOMPARE(backOf(s, "Combo1"), yellow);

        // again: white empty boxes, the cups stay until a check; an empty box stops that check
        script(run, {6, 1, 2, 8, 1, 2, 3, 10, 1, 2, 3, 4, 9, 1, 2, 3, 7, 1, 2});
        run.click("Form26", "Command2");
        QCOMPARE(texts(s, boxes), QStringList(19, QString()));
        QCOMPARE(backOf(s, "Combo1"), white);
        QCOMPARE(shownOf(s, cups), QString("11111"));
        run.click("Form26", "Command1");
        QCOMPARE(run.fakes.messages.texts, QStringList{"Katakchalarni to'liq to'ltiring"});
        QCOMPARE(shownOf(s, cups), QString("11111"));
        QCOMPARE(backOf(s, "Combo1"), white);
    }

    // The table: an empty box stops the check; clear empties every box and turns it white;
    // nothing is counted; the Russian grid stands further right.
    void additionTableCheckAndClear()
    {
        Run run("Kelvora_rus");
        Screen& s = openCourseScreen(run, "Form22");
        run.click("Form22", "Command1");
        QCOMPARE(run.fakes.messages.texts, QStringList{"Заполните ячейки полностью"});
        for (int k = 1; k <= 44; ++k)
            s.box("Combo" + QString::number(k))->setText("7");
        run.click("Form22", "Command1");
        QCOMPARE(run.fakes.messages.texts.size(), 2);
        QCOMPARE(backOf(s, "Combo3"), backOf(s, "Combo45")); // nothing coloured
        s.box("Combo45")->setText("10");
        run.click("Form22", "Command1");
        QCOMPARE(backOf(s, "Combo6"), yellow); // 1 + 6
        QCOMPARE(backOf(s, "Combo5"), red);
        run.click("Form22", "Command2");
        QCOMPARE(text(s, "Combo6"), QString());
        QCOMPARE(backOf(s, "Combo6"), white);
        QCOMPARE(backOf(s, "Combo5"), white);
        QCOMPARE(counts(run).right, qint16(0));
        QCOMPARE(s.lbl("Label1")->x(), px(3923 + 382));
        QCOMPARE(s.box("Combo45")->pos(), QPoint(px(3960 + 382), px(5640)));
        QCOMPARE(s.box("Combo41")->y(), px(4680));
    }

    // The make-ten wheel: check is available at once; again blanks the counters while the
    // counts run on over every attempt.
    void makeTenWheel()
    {
        Run run("Kelvora_qaz");
        Screen& s = openCourseScreen(run, "Form7");
        const QStringList boxes = names("Combo", 1, 10), panel{"Label24", "Label26", "Label28"};
        const QStringList smiles = names("Image", 2, 10, 2), sads = names("Image", 1, 10, 2);
        const QStringList right{"2", "10", "3", "9", "6", "5", "1", "4", "7", "8"};
        QVERIFY(enabled(s, "Command1"));
        run.click("Form7", "Command1");
        QCOMPARE(run.fakes.messages.texts, QStringList{"Ketekshelerdi toliq toltirin"});

        fill(s, boxes, right);
        run.click("Form7", "Command1");
        QCOMPARE(shownOf(s, smiles), QString(10, u'1'));
        QCOMPARE(texts(s, panel), QStringList({"10", "0", "10"}));
        QVERIFY(!enabled(s, "Command1"));

        run.click("Form7", "Command2");
        QCOMPARE(texts(s, panel), QStringList({"", "", ""}));
        QCOMPARE(shownOf(s, smiles + sads), QString(20, u'0'));
        QCOMPARE(texts(s, boxes), QStringList(10, QString()));
        QVERIFY(enabled(s, "Command1"));
        fill(s, boxes, QStringList(10, " "));
        run.click("Form7", "Command1");
        QCOMPARE(shownOf(s, sads), QString(10, u'1'));
        QCOMPARE(texts(s, panel), QStringList({"10", "10", "20"}));
    }

    // A slot reads its box as a number; the box beside 0 asks for 10.
    void makeTenReadings_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        QTest::newRow("2") << "Combo1"
                           << "2" << true;
        QTest::newRow("blank before") << "Combo1"
                                      << " 2" << true;
        QTest::newRow("blank after") << "Combo1"
                                     << "2 " << true;
        QTest::newRow("letters after") << "Combo1"
                                       << "2abc" << true;
        QTest::newRow("leading zero") << "Combo1"
                                      << "02" << true;
        QTest::newRow("decimal") << "Combo1"
                                 << "2.0" << true;
        QTest::newRow("beyond range") << "Combo1"
                                      << "1e999" << false;
        QTest::newRow("letters") << "Combo1"
                                 << "abc" << false;
        QTest::newRow("beside 0: 10") << "Combo2"
                                      << "10" << true;
        QTest::newRow("beside 0: 1") << "Combo2"
                                     << "1" << false;
    }
    void makeTenReadings()
    {
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(bool, right);
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, "Form7");
        fill(s, names("Combo", 1, 10), QStringList(10, "0"));
        s.box(box)->setText(answer);
        run.click("Form7", "Command1");
        const int slot = box.mid(5).toInt();
        QCOMPARE(shown(s, "Image" + QString::number(2 * slot)), right);
        QCOMPARE(shown(s, "Image" + QString::number(2 * slot - 1)), !right);
    }

    // The counts stop at 32767, ten at a time, and the screen goes on.
    void makeTenCountsStop()
    {
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, "Form7");
        counts(run).right = 32760;
        fill(s, names("Combo", 1, 10), {"2", "10", "3", "9", "6", "5", "1", "4", "7", "8"});
        run.click("Form7", "Command1");
        QCOMPARE(texts(s, {"Label24", "Label26", "Label28"}), QStringList({"32767", "0", "32767"}));
        QVERIFY(!run.program->hasEnded());
    }

    // Number composition: the example of the design until start; a part no greater than the
    // whole; "?" asks for a number; the clownfish or the shark with the edition's sound; a whole
    // chosen after a draw blanks the part, and check then asks for the again button.
    void numberComposition_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("rightSound");
        QTest::addColumn<QString>("wrongSound");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("pressAgain");
        QTest::newRow("Turkmen") << "Kelvora_turkm"
                                 << "play to'g'ri.wav"
                                 << "play noto'g'ri.wav"
                                 << "? o'rniga son kiriting"
                                 << "Qayta ishlash tugmasini bosing";
        QTest::newRow("Uzbek") << "Kelvora_uzb"
                               << "play to'g'ri.wav"
                               << "play noto'g'ri.wav"
                               << "? o'rniga son kiriting"
                               << "Qayta ishlash tugmasini bosing";
        QTest::newRow("Russian") << "Kelvora_rus"
                                 << "play правилно.wav"
                                 << "play неправилно.wav"
                                 << "В место ? вставьте цифру"
                                 << "Нажмите кнопку заново";
        QTest::newRow("Kazakh") << "Kelvora_qaz"
                                << "play duris.wav"
                                << "play qate.wav"
                                << "? ornina san kiritin"
                                << "Qayta sheshiw tu'ymesin basin";
    }
    void numberComposition()
    {
        QFETCH(QString, edition);
        QFETCH(QString, rightSound);
        QFETCH(QString, wrongSound);
        QFETCH(QString, question);
        QFETCH(QString, pressAgain);
        Run run(edition);
        Screen& s = openCourseScreen(run, "Form2");
        const QStringList example{"Label1", "Label5", "Label6"}, panel{"Label3", "Label8", "Label10"};
        QCOMPARE(texts(s, example), QStringList({"4", "3", "?"}));
        QVERIFY(!enabled(s, "Command16"));
        QCOMPARE(shownOf(s, {"Image2", "Image3"}), QString("00"));

        script(run, {7, 3}); // 7 is above the whole 4
        run.click("Form2", "Command2");
        QCOMPARE(texts(s, example), QStringList({"4", "3", "?"}));
        QVERIFY(enabled(s, "Command16") && !shown(s, "Command2"));
        run.click("Form2", "Command16");
        QCOMPARE(run.fakes.messages.texts, QStringList{question});
        QVERIFY(enabled(s, "Command16"));

        // the keys replace, never append
        run.click("Form2", "Command6"); // "0"
        run.click("Form2", "Command7"); // "1"
        QCOMPARE(text(s, "Label6"), QString("1"));
        run.click("Form2", "Command16");
        QCOMPARE(shownOf(s, {"Image2", "Image3"}), QString("10"));
        QCOMPARE(run.fakes.media.commands, QStringList{rightSound});
        QCOMPARE(texts(s, panel), QStringList({"1", "0", "1"}));
        QVERIFY(!enabled(s, "Command16"));

        script(run, {4});
        run.click("Form2", "Command17");
        QCOMPARE(texts(s, example), QStringList({"4", "4", "?"}));
        QCOMPARE(shownOf(s, {"Image2", "Image3"}), QString("00"));
        run.click("Form2", "Command13"); // "10"
        run.click("Form2", "Command16");
        QCOMPARE(shownOf(s, {"Image2", "Image3"}), QString("01"));
        QCOMPARE(run.fakes.media.commands.last(), wrongSound);
        QCOMPARE(texts(s, panel), QStringList({"1", "1", "2"}));

        // a whole chosen after the judgement: the part blank, the answer "?", no verdict
        run.click("Form2", "Image13");
        QCOMPARE(texts(s, example), QStringList({"10", "", "?"}));
        QCOMPARE(shownOf(s, {"Image2", "Image3"}), QString("00"));
        QCOMPARE(run.fakes.beeper.count, 0);
        script(run, {10});
        run.click("Form2", "Command17");
        QCOMPARE(text(s, "Label5"), QString("10"));

        // a whole chosen after a draw: "?" still asks for a number, a digit asks for again
        run.click("Form2", "Image7");
        run.click("Form2", "Command16");
        QCOMPARE(run.fakes.messages.texts.last(), question);
        QVERIFY(enabled(s, "Command16"));
        run.click("Form2", "Command8"); // "2"
        run.click("Form2", "Command16");
        QCOMPARE(run.fakes.messages.texts.last(), pressAgain);
        QVERIFY(!enabled(s, "Command16"));
        QCOMPARE(texts(s, panel), QStringList({"1", "1", "2"}));
        QCOMPARE(run.fakes.media.commands.size(), 2);

        run.click("Form2", "Command14");
        QCOMPARE(texts(s, panel), QStringList({"", "", ""}));
        QCOMPARE(counts(run).wrong, qint16(0));
    }

    // Add n to fixed numbers: the beep and the card of n dots; every check judges afresh and
    // shows only its own faces; the counts are those of the last check.
    void fixedNumbersPlusN()
    {
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, "Form3");
        const QStringList boxes = names("Combo", 1, 6), smiles = names("Image", 2, 6, 2),
                          sads = names("Image", 1, 6, 2);
        const QStringList cards{"Image24", "Image25", "Image26", "Image13"};
        QVERIFY(enabled(s, "Command11"));
        QCOMPARE(s.window()->childAt(s.img("Image24")->geometry().center()), static_cast<QWidget*>(s.img("Image24")));

        run.click("Form3", "Image23");
        QCOMPARE(run.fakes.beeper.count, 1);
        QCOMPARE(text(s, "Label1"), QString("4"));
        QCOMPARE(shownOf(s, cards), QString("0001"));

        for (int g = 0; g < 6; ++g)
            s.box(boxes[g])->setCurrentIndex(g + 4); // " 5" to " 9", "10"
        run.click("Form3", "Command11");
        QCOMPARE(shownOf(s, smiles), QString("111111"));
        QCOMPARE(texts(s, {"Label11", "Label12"}), QStringList({"6", "0"}));
        QVERIFY(enabled(s, "Command11"));

        // checked again after a change: the latest face alone
        s.box("Combo2")->setText("9");
        run.click("Form3", "Command11");
        QCOMPARE(shownOf(s, {"Image4", "Image3"}), QString("01"));
        QCOMPARE(texts(s, {"Label11", "Label12"}), QStringList({"5", "1"}));
        QCOMPARE(counts(run).right, qint16(0));

        // a chooser empties the boxes and hides the faces, the counts stay; again blanks them
        run.click("Form3", "Image20");
        QCOMPARE(shownOf(s, cards), QString("1000"));
        QCOMPARE(shownOf(s, smiles + sads), QString(12, u'0'));
        QCOMPARE(texts(s, boxes), QStringList(6, QString()));
        QCOMPARE(texts(s, {"Label11", "Label12"}), QStringList({"5", "1"}));
        run.click("Form3", "Command12");
        QCOMPARE(texts(s, {"Label11", "Label12"}), QStringList({"", ""}));
        QCOMPARE(text(s, "Label1"), QString("1"));
    }

    // Splits of a whole: the beep; four different parts, none above the whole; a whole chosen
    // after a draw blanks the parts and check waits for the next draw; clear blanks the labels
    // while the counts run on.
    void splitsOfAWhole()
    {
        Run run("Kelvora_rus");
        Screen& s = openCourseScreen(run, "Form25");
        const QStringList boxes = names("Combo", 1, 4), parts = names("Label", 1, 4, 2);
        const QStringList smiles{"Image8", "Image12", "Image10", "Image14"},
            sads{"Image7", "Image11", "Image9", "Image13"};
        QVERIFY(!enabled(s, "Command1"));

        run.click("Form25", "Image6");
        QCOMPARE(run.fakes.beeper.count, 1);
        QCOMPARE(text(s, "Label9"), QString("10"));
        script(run, {3, 3, 1, 2, /**/ 4, 7, 10, 1});
        run.click("Form25", "Command3");
        QCOMPARE(texts(s, parts), QStringList({"4", "7", "10", "1"}));

        run.click("Form25", "Command1");
        QCOMPARE(run.fakes.messages.texts, QStringList{"Заполните ячейки"});
        s.box("Combo1")->setCurrentIndex(6); // "  6"
        s.box("Combo3")->setCurrentIndex(0); // "  0"
        fill(s, {"Combo2", "Combo4"}, {" 3 ", "8"});
        run.click("Form25", "Command1");
        QCOMPARE(shownOf(s, smiles), QString("1110"));
        QCOMPARE(shownOf(s, sads), QString("0001"));
        QCOMPARE(texts(s, {"Label11", "Label13"}), QStringList({"3", "1"}));
        QVERIFY(!enabled(s, "Command1"));

        // a whole chosen now blanks the parts; the answers and faces stay
        run.click("Form25", "Image1");
        QCOMPARE(texts(s, parts), QStringList(4, QString()));
        QCOMPARE(text(s, "Combo1"), QString("  6"));
        QCOMPARE(shownOf(s, smiles), QString("1110"));
        script(run, {5, 4, 3, 2});
        run.click("Form25", "Command2");
        QCOMPARE(shownOf(s, smiles + sads), QString(8, u'0'));
        QCOMPARE(texts(s, boxes), QStringList(4, QString()));
        fill(s, boxes, {"0", "1", "2", "3"});
        run.click("Form25", "Command1");
        QCOMPARE(texts(s, {"Label11", "Label13"}), QStringList({"7", "1"}));

        // a whole chosen between the draw and the check: nothing can be judged
        script(run, {1, 2, 3, 4});
        run.click("Form25", "Command2");
        run.click("Form25", "Image2");
        QVERIFY(!enabled(s, "Command1"));

        run.click("Form25", "Command4");
        QCOMPARE(texts(s, {"Label11", "Label13"}), QStringList({"", ""}));
        QCOMPARE(counts(run).right, qint16(7));
        script(run, {5, 4, 3, 2}); // the whole is 6
        run.click("Form25", "Command2");
        fill(s, boxes, {"1", "2", "abc", " "});
        run.click("Form25", "Command1");
        QCOMPARE(texts(s, {"Label11", "Label13"}), QStringList({"9", "3"}));
    }

    // Where start lies on again, a click at that spot presses start: one draw, start gone.
    void startLiesOnAgain_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("again");
        QTest::newRow("Form25") << "Form25"
                                << "Command3"
                                << "Command2";
        QTest::newRow("Form26") << "Form26"
                                << "Command3"
                                << "Command2";
        QTest::newRow("Form2") << "Form2"
                               << "Command2"
                               << "Command17";
        QTest::newRow("Form10") << "Form10"
                                << "Command3"
                                << "Command2";
    }
    void startLiesOnAgain()
    {
        QFETCH(QString, screen);
        QFETCH(QString, start);
        QFETCH(QString, again);
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, screen);
        const QPoint spot = s.control(start)->geometry().center();
        QCOMPARE(s.control(again)->geometry().center(), spot);
        QTest::mouseClick(s.window()->windowHandle(), Qt::LeftButton, {}, spot);
        QCOMPARE(run.fakes.random.reseeds, 1);
        QVERIFY(!shown(s, start) && shown(s, again));
        QTest::mouseClick(s.window()->windowHandle(), Qt::LeftButton, {}, spot);
        QCOMPARE(run.fakes.random.reseeds, 2);
    }

    // Where the two faces of a row share a spot, the smiling one lies on top.
    void smileLiesOnSad()
    {
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, "Form10");
        s.img("Image1")->show();
        s.img("Image2")->show();
        QCOMPARE(s.img("Image1")->geometry(), s.img("Image2")->geometry());
        QCOMPARE(s.window()->childAt(s.img("Image1")->geometry().center()), static_cast<QWidget*>(s.img("Image2")));
    }

    // The solved example's heading runs past the window's right edge: every letter of it, its
    // outline and shadow included, lies in the part the window shows, in every edition.
    void exampleHeadingShowsWhole()
    {
        for (const QString& edition : courseEditions) {
            Run run(edition);
            Screen& s = openCourseScreen(run, "Form12");
            const Picture* heading = s.img("Image13");
            const QImage words = heading->pixmap().toImage();
            const int shows = s.window()->width() - heading->x();
            QVERIFY(shows < words.width());
            for (int y = 0; y < words.height(); ++y)
                for (int x = shows; x < words.width(); ++x)
                    QVERIFY2(qAlpha(words.pixel(x, y)) == 0, qPrintable(edition + " is cut at the window's edge"));
        }
    }
};

QTEST_MAIN(AdditionTest)
#include "tst_addition.moc"
