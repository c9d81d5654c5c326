// The addition chapter: its draws, its readings of answers and its screens.
#include "support.h"

#include "distinct_draw.h"
#include "number_answer.h"
#include "number_houses.h"

#include <cmath>

using namespace frame;

namespace {

// A fraction that NumberDraw turns into n.
float fractionFor(int n)
{
    return (n - 1) / 10.0f + 0.05f;
}

void script(FakePlatform& fakes, std::initializer_list<int> numbers)
{
    for (int n : numbers)
        fakes.random.script.push_back(fractionFor(n));
}

} // namespace

class AdditionTest : public QObject {
    Q_OBJECT
private slots:
    // A text with no digit never stands for a number, not even for 0.
    void answerValueReadings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value"); // NaN: equals no answer
        const double none = std::nan("");
        QTest::newRow("digit") << "7" << 7.0;
        QTest::newRow("leading blank") << " 7" << 7.0;
        QTest::newRow("list item with blanks") << "  1 " << 1.0;
        QTest::newRow("letters after") << "7abc" << 7.0;
        QTest::newRow("leading zero") << "07" << 7.0;
        QTest::newRow("decimal") << "7.0" << 7.0;
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("letters before a digit") << "a7" << 0.0;
        QTest::newRow("beyond double range") << "1e999" << none;
        QTest::newRow("letters") << "abc" << none;
        QTest::newRow("lone blank") << " " << none;
        QTest::newRow("sign alone") << "-" << none;
        QTest::newRow("point alone") << "." << none;
    }
    void answerValueReadings()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const double read = exercise::answerValue(text);
        if (std::isnan(value))
            QVERIFY2(std::isnan(read), qPrintable(QString::number(read)));
        else
            QCOMPARE(read, value);
    }

    // Several different numbers: the whole set is drawn again until it passes, one reseed.
    void differentNumbers()
    {
        FakePlatform fakes;
        const Platform platform = fakes.platform();
        script(fakes, {3, 3, 5, /**/ 2, 9, 4, /**/ 6, 1, 4});
        exercise::NumberDraw draw(platform);
        const auto numbers = exercise::drawDifferent(draw, 3, [](int n) { return n <= 8; });
        QCOMPARE(numbers, (std::vector<int>{6, 1, 4}));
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
};

QTEST_MAIN(AdditionTest)
#include "tst_addition.moc"
