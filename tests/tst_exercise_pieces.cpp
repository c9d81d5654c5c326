// The several-box kind of the exercise pattern and its pieces, on a small sheet of two rows; on
// the course screens of that kind, how a box reads, the list of the fixed-number screens' first
// box and the judgement of the tables.
#include "support.h"

#include "exercise_screen.h"

using namespace frame;
using testing::backOf;
using testing::Run;
using testing::shown;

namespace {

const Edition sheetEdition{"exercise-test", Lang::Russian, "Kelvora_rus"};

const TextTable sheetTexts("exercise-test", {Lang::Russian},
                           {
                               {"Sheet", "FillAllCellsMessage", {"Заполните ячейки полностью"}},
                           });

// Two rows a + b = box, each with a face pair and a cell colour; a cup when both are right;
// a correct-answer column; a clear button. Its parts come from the roles of its rows.
class Sheet : public exercise::MultiBoxScreen {
    SCREEN(Sheet, exercise::MultiBoxScreen)

    const Design& design() const override
    {
        using namespace exercise;
        static const Design d{form("Sheet"),
                              {
                                  startOnAgain("Command14", "Command2", 100, 100),
                                  checkButton("Command1", 100, 700),
                                  clearButton("Command3", 100, 1300),
                                  backButton("Command4", 100, 1900, "Form29"),
                                  groupAnswerBox("Combo1", 3000, 100, 900, 400, {"1", "2"}, 0),
                                  groupAnswerBox("Combo2", 3000, 700, 900, 400, {"1", "2"}, 1),
                                  label("Label1", 2000, 100, 400, 400),
                                  label("Label2", 2500, 100, 400, 400),
                                  label("Label3", 2000, 700, 400, 400),
                                  label("Label4", 2500, 700, 400, 400),
                                  rightCount("Label6", 2000, 2000),
                                  wrongCount("Label8", 2000, 2500),
                                  totalCount("Label10", 2000, 3000),
                                  label("Label11", 5000, 0, 1500, 300, "Right answer").as(role::correctHeading),
                                  label("Label12", 5000, 100, 600, 400).as(role::correct, 0),
                                  label("Label13", 5000, 700, 600, 400).as(role::correct, 1),
                                  faces("Image1", "Image2", 4000, 100, 0),
                                  faces("Image3", "Image4", 4000, 700, 1),
                                  picture("Image5", 7000, 100, "course/cup"),
                              }};
        return d;
    }

    static QString row(int g, int k) { return QStringLiteral("Label%1").arg(2 * g + k); }
    const exercise::TrophyPicture cup{"Image5"};
    const exercise::CellVerdictColour colours;

    void drawExample(exercise::NumberDraw& draw) override
    {
        for (int g = 0; g < 2; ++g) {
            writeNumber(row(g, 1), draw.oneToTen());
            writeNumber(row(g, 2), draw.oneToTen());
            setTextIn(*this, parts().groups[size_t(g)].boxes[0], {});
        }
    }
    double result(int g) const { return valueIn(row(g, 1)) + valueIn(row(g, 2)); }
    bool groupIsRight(int g) const override { return valueIn(parts().groups[size_t(g)].boxes[0]) == result(g); }
    void showFeedback(int g, bool right) override
    {
        MultiBoxScreen::showFeedback(g, right);
        colours.mark(*this, parts().groups[size_t(g)].boxes[0], right);
    }
    void afterJudgement(const std::vector<bool>& verdicts) override
    {
        std::vector<std::optional<double>> wrong;
        for (int g = 0; g < 2; ++g)
            wrong.push_back(verdicts[g] ? std::nullopt : std::optional<double>(result(g)));
        parts().column.show(*this, wrong);
        if (verdicts[0] && verdicts[1])
            cup.show(*this);
    }
    void hideFeedback() override
    {
        MultiBoxScreen::hideFeedback();
        for (const Group& g : parts().groups)
            colours.clear(*this, g.boxes[0]);
        cup.hide(*this);
    }
};
REGISTER_SCREEN("exercise-test", Sheet);

// Several-box screens of the course by the row that a reading is judged on: start (none where
// the numbers stand from the design), check, the row's faces and the label that shows its
// result when it is wrong.
struct ReadingScreen {
    QString name, start, check, smile, sad, correct;
};
// clang-format off
const ReadingScreen readingScreens[] = {
    {"Form8",  "Command4", "Command1",  "Image2",  "Image1",  {}},        // number tree, first branch
    {"Form30", "Command3", "Command1",  "Image3",  "Image2",  "Label13"}, // five rows minus k, first row
    {"Form32", "Command4", "Command1",  "Image2",  "Image1",  {}},        // difference table, first column
    {"Form27", {},         "Command11", "Image12", "Image11", {}},        // fixed numbers minus k, 4 - k
    {"Form25", "Command3", "Command1",  "Image8",  "Image7",  {}},        // splits of a whole, first part
};
// clang-format on
const ReadingScreen& readingScreen(const QString& name)
{
    for (const ReadingScreen& r : readingScreens)
        if (r.name == name)
            return r;
    qFatal("no reading screen %s", qPrintable(name));
}

// The right text of every box of a table screen, box by box: the sums r + c of the addition
// table, the differences r - c of the subtraction table.
QStringList tableAnswers(const QString& screen)
{
    QStringList answers;
    if (screen == "Form22")
        for (int r = 1; r <= 9; ++r)
            for (int c = 1; c <= 10 - r; ++c)
                answers << QString::number(r + c);
    else {
        answers << "0"; // the first row's one box: 1 - 1
        for (int r = 2; r <= 9; ++r)
            for (int c = 1; c < r; ++c)
                answers << QString::number(r - c);
    }
    return answers;
}

} // namespace

class ExercisePiecesTest : public QObject {
    Q_OBJECT
private slots:
    void severalBoxes()
    {
        Run run(sheetEdition);
        Screen& s = run.screen("Sheet");
        s.show();
        QVERIFY(!s.cmd("Command1")->isEnabled());
        for (const char* hidden : {"Image1", "Image2", "Image3", "Image4", "Image5", "Label11", "Label12", "Label13"})
            QVERIFY(!shown(s, hidden));

        testing::script(run, {2, 3, 5, 4}); // 2 + 3, 5 + 4
        run.click("Sheet", "Command14");
        QVERIFY(s.cmd("Command14")->isHidden());
        QCOMPARE(run.fakes.random.reseeds, 1);

        // one empty box: one message, nothing judged
        s.box("Combo1")->setText("5");
        run.click("Sheet", "Command1");
        QCOMPARE(run.fakes.messages.texts, QStringList{"Заполните ячейки полностью"});
        QCOMPARE(run.fakes.messages.titles, QStringList{"Kelvora_rus"});
        QVERIFY(!shown(s, "Image1"));
        QCOMPARE(s.lbl("Label6")->text(), QString());
        QVERIFY(s.cmd("Command1")->isEnabled());

        // one right, one wrong: feedback per row, one step per box, no sound
        s.box("Combo2")->setText("8");
        run.click("Sheet", "Command1");
        QVERIFY(shown(s, "Image1") && !shown(s, "Image2"));
        QVERIFY(shown(s, "Image4") && !shown(s, "Image3"));
        QCOMPARE(backOf(s, "Combo1"), QColor(255, 255, 0));
        QCOMPARE(backOf(s, "Combo2"), QColor(255, 0, 0));
        QVERIFY(shown(s, "Label11") && !shown(s, "Label12") && shown(s, "Label13"));
        QCOMPARE(s.lbl("Label13")->text(), QString("9"));
        QVERIFY(!shown(s, "Image5"));
        QCOMPARE(testing::texts(s, {"Label6", "Label8", "Label10"}), QStringList({"1", "1", "2"}));
        QVERIFY(run.fakes.media.commands.isEmpty());
        QVERIFY(!s.cmd("Command1")->isEnabled());

        // again: feedback and colours gone, counts kept; both right earns the cup
        testing::script(run, {1, 1, 10, 10}); // 1 + 1, 10 + 10
        run.click("Sheet", "Command2");
        QVERIFY(!shown(s, "Image1") && !shown(s, "Image4") && !shown(s, "Label11") && !shown(s, "Label13"));
        QCOMPARE(backOf(s, "Combo2"), QColor(255, 255, 255));
        QCOMPARE(s.box("Combo1")->text(), QString());
        s.box("Combo1")->setText("2");
        s.box("Combo2")->setText(" 2 0");
        run.click("Sheet", "Command1");
        QVERIFY(shown(s, "Image5"));
        QCOMPARE(s.lbl("Label10")->text(), QString("4"));

        // clear: labels blank and counts 0, nothing else
        run.click("Sheet", "Command3");
        QCOMPARE(s.lbl("Label6")->text(), QString());
        QCOMPARE(exercise::answerCounts(*run.program).right, qint16(0));
        QVERIFY(shown(s, "Image5"));
    }

    // A fixed-number screen's first box gains the numbers 1 to 10 that its list lacks, once, at
    // the first change of its text: a pick from the list is none, and later changes, typed or
    // made by a chooser that empties the boxes, add nothing.
    void fixedNumbersListGrowsOnce_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("gained");
        QTest::newRow("add n, 10 in the list") << "Form3" << testing::names("", 1, 9);
        QTest::newRow("take k away") << "Form27" << testing::names("", 1, 10);
    }
    void fixedNumbersListGrowsOnce()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, gained);
        Run run("Kelvora_rus");
        Screen& s = testing::openCourseScreen(run, screen);
        AnswerBox* first = s.box("Combo1");
        QCOMPARE(first->count(), 10);
        first->setCurrentIndex(2); // a pick from the list
        QCOMPARE(first->count(), 10);
        first->setEditText({});
        first->setFocus();
        QTest::keyClicks(first->lineEdit(), "45");
        QStringList added;
        for (int k = 10; k < first->count(); ++k)
            added << first->itemText(k);
        QCOMPARE(added, gained);
        QTest::keyClicks(first->lineEdit(), "6");
        run.click(screen, "Image21"); // a chooser empties the boxes
        QTest::keyClicks(first->lineEdit(), "3");
        QCOMPARE(first->count(), 10 + gained.size());
        QCOMPARE(s.box("Combo2")->count(), 10);
    }

    // A box reads as the number its text begins with; a text without a digit is no number, so
    // letters, a lone blank or a sign are never the 0 that a row asks for.
    void boxReadings_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("choose"); // a chooser pressed first
        QTest::addColumn<QList<int>>("drawn");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("asks");
        QTest::addColumn<bool>("right");
        using L = QList<int>;
        using T = QStringList;
        // the number tree: N 5, the first branch 5 - 5
        const L tree{5, 1, 2, 3};
        QTest::newRow("tree: zero") << "Form8" << QString() << tree << T{"0", "4", "3", "2"} << "0" << true;
        QTest::newRow("tree: list zero") << "Form8" << QString() << tree << T{" 0", "4", "3", "2"} << "0" << true;
        QTest::newRow("tree: blank") << "Form8" << QString() << tree << T{" ", "4", "3", "2"} << "0" << false;
        QTest::newRow("tree: letters") << "Form8" << QString() << tree << T{"x", "4", "3", "2"} << "0" << false;
        QTest::newRow("tree: beyond range")
            << "Form8" << QString() << tree << T{"1e999", "4", "3", "2"} << "0" << false;
        // five rows minus k: k 2, the first minuend 2
        const L rows{2, 3, 4, 5, 6};
        QTest::newRow("five rows: list zero") << "Form30"
                                              << "Command5" << rows << T{" 0", " 1", "2", "3", "4"} << "0" << true;
        QTest::newRow("five rows: zero") << "Form30"
                                         << "Command5" << rows << T{"0", " 1", "2", "3", "4"} << "0" << true;
        QTest::newRow("five rows: blank") << "Form30"
                                          << "Command5" << rows << T{" ", " 1", "2", "3", "4"} << "0" << false;
        QTest::newRow("five rows: letters") << "Form30"
                                            << "Command5" << rows << T{"abc", " 1", "2", "3", "4"} << "0" << false;
        // the difference table: the first column 3 - 3
        const L table{3, 3, 3, 4, 5, 6, 7, 8, 3, 2, 1, 4, 5, 6, 7, 8};
        const T rest{"1", "2", "0", "0", "0", "0", "0"};
        QTest::newRow("difference table: zero") << "Form32" << QString() << table << T{"0"} + rest << "0" << true;
        QTest::newRow("difference table: blank") << "Form32" << QString() << table << T{" "} + rest << "0" << false;
        QTest::newRow("difference table: letters") << "Form32" << QString() << table << T{"abc"} + rest << "0" << false;
        QTest::newRow("difference table: zero letters")
            << "Form32" << QString() << table << T{"0 ta"} + rest << "0" << true;
        // fixed numbers minus k: k 4 and 4 - 4 last; k 1 from the design, 4 - 1 last
        const T minusFour{"5", "4", "3", "2", "1"}, minusOne{"8", "7", "6", "5", "4"};
        QTest::newRow("fixed numbers: zero") << "Form27"
                                             << "Image23" << L{} << minusFour + T{"0"} << "0" << true;
        QTest::newRow("fixed numbers: blank") << "Form27"
                                              << "Image23" << L{} << minusFour + T{" "} << "0" << false;
        QTest::newRow("fixed numbers: letters") << "Form27"
                                                << "Image23" << L{} << minusFour + T{"abc"} << "0" << false;
        QTest::newRow("fixed numbers: list 4 with its blank")
            << "Form27" << QString() << L{} << minusOne + T{" 4 "} << "3" << false;
        QTest::newRow("fixed numbers: list 3") << "Form27" << QString() << L{} << minusOne + T{" 3"} << "3" << true;
        // splits of a whole: the whole 5, the first part 5
        const L splits{5, 1, 2, 3};
        QTest::newRow("splits: 0") << "Form25" << QString() << splits << T{"0", "4", "3", "2"} << "0" << true;
        QTest::newRow("splits: list item") << "Form25" << QString() << splits << T{"  0", "4", "3", "2"} << "0" << true;
        QTest::newRow("splits: 0 and letters")
            << "Form25" << QString() << splits << T{"0abc", "4", "3", "2"} << "0" << true;
        QTest::newRow("splits: letters") << "Form25" << QString() << splits << T{"abc", "4", "3", "2"} << "0" << false;
        QTest::newRow("splits: blank") << "Form25" << QString() << splits << T{" ", "4", "3", "2"} << "0" << false;
        QTest::newRow("splits: sign alone") << "Form25" << QString() << splits << T{"-", "4", "3", "2"} << "0" << false;
        QTest::newRow("splits: beyond range")
            << "Form25" << QString() << splits << T{"1e999", "4", "3", "2"} << "0" << false;
    }
    void boxReadings()
    {
        QFETCH(QString, screen);
        QFETCH(QString, choose);
        QFETCH(QList<int>, drawn);
        QFETCH(QStringList, typed);
        QFETCH(QString, asks);
        QFETCH(bool, right);
        const ReadingScreen& d = readingScreen(screen);
        Run run("Kelvora_turkm");
        Screen& s = testing::openCourseScreen(run, screen);
        if (!choose.isEmpty())
            run.click(screen, choose);
        testing::script(run, drawn);
        if (!d.start.isEmpty())
            run.click(screen, d.start);
        testing::fill(s, testing::names("Combo", 1, int(typed.size())), typed);
        run.click(screen, d.check);
        QVERIFY(run.fakes.messages.texts.isEmpty());
        QCOMPARE(shown(s, d.smile), right);
        QCOMPARE(shown(s, d.sad), !right);
        if (!d.correct.isEmpty()) {
            QCOMPARE(shown(s, d.correct), !right);
            QCOMPARE(testing::text(s, d.correct), right ? QString() : asks);
        }
    }

    // A table judges every box by its exact text: no blank, leading zero or decimal point.
    void tableExactText_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("1 + 4: 5") << "Form22"
                                  << "Combo12"
                                  << "5" << true;
        QTest::newRow("1 + 4: blank before") << "Form22"
                                             << "Combo12"
                                             << " 5" << false;
        QTest::newRow("1 + 4: blank after") << "Form22"
                                            << "Combo12"
                                            << "5 " << false;
        QTest::newRow("1 + 4: leading zero") << "Form22"
                                             << "Combo12"
                                             << "05" << false;
        QTest::newRow("1 + 4: fraction") << "Form22"
                                         << "Combo12"
                                         << "5.0" << false;
        QTest::newRow("1 + 4: list item 1") << "Form22"
                                            << "Combo12"
                                            << "1 " << false;
        QTest::newRow("1 + 4: blank only") << "Form22"
                                           << "Combo12"
                                           << " " << false;
        QTest::newRow("9 + 1: ten") << "Form22"
                                    << "Combo45"
                                    << "10" << true;
        QTest::newRow("9 + 1: ten and blank") << "Form22"
                                              << "Combo45"
                                              << "10 " << false;
        QTest::newRow("1 + 9, row 1 last: ten") << "Form22"
                                                << "Combo9"
                                                << "10" << true;
        QTest::newRow("4 - 1: 3") << "Form23"
                                  << "Combo5"
                                  << "3" << true;
        QTest::newRow("4 - 1: blank 3") << "Form23"
                                        << "Combo5"
                                        << " 3" << false;
        QTest::newRow("4 - 1: 3 blank") << "Form23"
                                        << "Combo5"
                                        << "3 " << false;
        QTest::newRow("4 - 1: 03") << "Form23"
                                   << "Combo5"
                                   << "03" << false;
        QTest::newRow("4 - 1: 3.0") << "Form23"
                                    << "Combo5"
                                    << "3.0" << false;
        QTest::newRow("4 - 1: blank") << "Form23"
                                      << "Combo5"
                                      << " " << false;
    }
    void tableExactText()
    {
        QFETCH(QString, screen);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        const QColor yellow(255, 255, 0), red(255, 0, 0);
        Run run("Kelvora_rus");
        Screen& s = testing::openCourseScreen(run, screen);
        const QStringList answers = tableAnswers(screen);
        testing::fill(s, testing::names("Combo", 1, int(answers.size())), answers);
        s.box(box)->setText(typed);
        run.click(screen, "Command1");
        QVERIFY(run.fakes.messages.texts.isEmpty());
        QCOMPARE(backOf(s, box), right ? yellow : red);
        QCOMPARE(backOf(s, "Combo1"), yellow);
        QVERIFY(s.cmd("Command1")->isEnabled());
    }

    // Each program keeps its own counters.
    void countersBelongToTheirProgram()
    {
        Run one(sheetEdition), two(sheetEdition);
        exercise::answerCounts(*one.program).right = 5;
        QCOMPARE(exercise::answerCounts(*two.program).right, qint16(0));
    }
};

QTEST_MAIN(ExercisePiecesTest)
#include "tst_exercise_pieces.moc"
