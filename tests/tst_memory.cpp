// The memory training screens, the magic squares and largest and smallest: their judgement
// rules on their own, then visits as a pupil makes them.
#include "support.h"

#include "memory_rules.h"

#include <cmath>

using namespace frame;
using namespace puzzle;

class MemoryTest : public QObject {
    Q_OBJECT
private slots:
    void figures()
    {
        const Figure expected[10] = {Figure::Circle, Figure::Circle, Figure::Circle, Figure::Circle, Figure::Square,
                                    Figure::Square, Figure::Square, Figure::Triangle, Figure::Triangle, Figure::Triangle};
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
};

QTEST_MAIN(MemoryTest)
#include "tst_memory.moc"
