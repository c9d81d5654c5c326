// The mental gymnastics screens: the nine-row sheets, the staircases, the number pyramid, find
// the extra number and the finger sum, their draws with scripted fractions, their judgements
// and what a pupil sees in every edition.
#include "support.h"

#include "gymnastics_rules.h"

#include <cmath>
#include <limits>

using namespace frame;
using testing::Run;

namespace {

// The fraction that draws v as a number from 1 to 10, and from 0 to 9.
float oneToTen(int v)
{
    return (v - 1) / 10.0f + 0.05f;
}
float zeroToNine(int v)
{
    return v / 10.0f + 0.05f;
}

template <class F>
void script(FakePlatform& fakes, std::initializer_list<int> values, F fraction)
{
    for (int v : values)
        fakes.random.script.push_back(fraction(v));
}

} // namespace

class GymnasticsTest : public QObject {
    Q_OBJECT
private slots:
    // The pyramid's base: a rejected base is drawn again whole, except where only c + d is
    // too large; then c and d alone are drawn again.
    void pyramidDraw()
    {
        FakePlatform fakes;
        const Platform platform = fakes.platform();
        script(fakes, {4, 1, 0, 0, /**/ 2, 0, 1, 1, /**/ 2, 1, 2, 1, /**/ 1, 0}, zeroToNine);
        exercise::NumberDraw draw(platform);
        const puzzle::gym::PyramidBase b = puzzle::gym::drawPyramidBase(draw);
        QCOMPARE(QList<int>({b.a, b.b, b.c, b.d}), QList<int>({2, 1, 1, 0}));
        QCOMPARE(fakes.random.draws, 14);

        script(fakes, {3, 3, 0, 0, /**/ 1, 1, 0, 0, /**/ 2, 2, 0, 1}, zeroToNine);
        const puzzle::gym::PyramidBase c = puzzle::gym::drawPyramidBase(draw);
        QCOMPARE(QList<int>({c.a, c.b, c.c, c.d}), QList<int>({2, 2, 0, 1}));

        exercise::NumberDraw real(platform);
        for (int i = 0; i < 2000; ++i) {
            const auto r = puzzle::gym::drawPyramidBase(real);
            QVERIFY(r.a >= 1 && r.a <= 3 && r.b >= 1 && r.b <= 3);
            QVERIFY(r.a + r.b >= 3 && r.a + r.b <= 5);
            QVERIFY(r.c >= 0 && r.d >= 0 && r.c + r.d <= 2);
            const int top = (r.a + 2 * r.b + r.c) - (r.b + 2 * r.c + r.d);
            QVERIFY(top >= 1 && top <= 5);
        }
    }

    void pyramidEquations_data()
    {
        QTest::addColumn<QList<double>>("boxes");
        QTest::addColumn<QList<bool>>("holds");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("all right") << QList<double>{3, 2, 1, 5, 3, 2} << QList<bool>{true, true, true, true, true, true};
        // a box that follows from a wrong box below it stays right
        QTest::newRow("wrong below") << QList<double>{4, 2, 1, 6, 3, 2}
                                     << QList<bool>{false, true, true, true, true, false};
        QTest::newRow("not a number") << QList<double>{nan, 2, 1, 5, 3, 2}
                                      << QList<bool>{false, true, true, false, true, true};
        QTest::newRow("huge") << QList<double>{1.7e308, 1.7e308, 1, 5, 3, 2}
                              << QList<bool>{false, false, true, false, false, true};
    }
    void pyramidEquations()
    {
        QFETCH(QList<double>, boxes);
        QFETCH(QList<bool>, holds);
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
        script(fakes, {7, /**/ 5, 1, 1, 9, 3, 4, 6, /**/ 5, 2, 1, 9, 3, 7, 3, 4, 5, 6}, oneToTen);
        const puzzle::gym::ExtraTask t = puzzle::gym::drawExtraTask(draw);
        QCOMPARE(t.parity, 7);
        QCOMPARE(QList<int>(t.numbers.begin(), t.numbers.end()), QList<int>({5, 1, 9, 3, 7}));
        QCOMPARE(t.extra, 4);
        QCOMPARE(t.position, 6);
        QList<int> places;
        for (int k = 1; k <= 10; ++k)
            places << t.at(k);
        QCOMPARE(places, QList<int>({5, 0, 1, 0, 9, 4, 3, 0, 7, 0}));
        QVERIFY(fakes.random.script.empty());

        exercise::NumberDraw real(platform);
        for (int i = 0; i < 500; ++i) {
            const auto r = puzzle::gym::drawExtraTask(real);
            const bool odd = puzzle::gym::isOdd(r.parity);
            QList<int> shown;
            for (int k = 1; k <= 10; ++k)
                if (r.at(k) != 0) {
                    shown << r.at(k);
                    QCOMPARE(puzzle::gym::isOdd(k), puzzle::gym::isOdd(r.at(k)));
                }
            QCOMPARE(shown.size(), 6);
            QVERIFY(puzzle::gym::isOdd(r.extra) != odd);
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
        QTest::newRow("even extra among odd") << 6 << true << 7.0 << true;
        QTest::newRow("one of the five") << 3 << true << 7.0 << false;
        QTest::newRow("empty place") << 2 << false << 7.0 << false;
        QTest::newRow("odd extra among even") << 9 << true << 10.0 << true;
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
        script(fakes, {7, 3, /**/ 3, 9, 4}, oneToTen);
        const puzzle::gym::HandCounts h = puzzle::gym::drawHands(draw);
        QCOMPARE(h.left, 3);
        QCOMPARE(h.right, 4);
        QCOMPARE(fakes.random.draws, 5);

        exercise::NumberDraw real(platform);
        QSet<int> sums;
        for (int i = 0; i < 2000; ++i) {
            const auto r = puzzle::gym::drawHands(real);
            QVERIFY(r.left >= 1 && r.left <= 5 && r.right >= 1 && r.right <= 5);
            sums << r.left + r.right;
        }
        QCOMPARE(sums.size(), 9);
    }
};

QTEST_MAIN(GymnasticsTest)
#include "tst_gymnastics.moc"
