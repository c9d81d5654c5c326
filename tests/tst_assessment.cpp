// The graded test and the printed worksheets.
#include "support.h"

#include "grade.h"
#include "worksheet_page.h"

using namespace frame;

class AssessmentTest : public QObject {
    Q_OBJECT
private slots:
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

    void numberAnswers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasNumber");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "7" << true << 7.0;
        QTest::newRow("blank before") << " 7" << true << 7.0;
        QTest::newRow("letters after") << "7abc" << true << 7.0;
        QTest::newRow("leading zero") << "07" << true << 7.0;
        QTest::newRow("decimal") << "7.0" << true << 7.0;
        QTest::newRow("zero") << "0" << true << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("lone blank") << " " << false << 0.0;
        QTest::newRow("sign alone") << "-" << false << 0.0;
        QTest::newRow("letters first") << "x7" << true << 0.0;
    }
    void numberAnswers()
    {
        QFETCH(QString, text);
        QFETCH(bool, hasNumber);
        QFETCH(double, value);
        const auto n = assessment::numberAnswer(text);
        QCOMPARE(n.has_value(), hasNumber);
        if (hasNumber)
            QCOMPARE(*n, value);
    }

    void hugeNumberEqualsNothing()
    {
        const auto n = assessment::numberAnswer("1e999");
        QVERIFY(n.has_value());
        QVERIFY(!(*n == 0) && !(*n == 10));
    }
};

QTEST_MAIN(AssessmentTest)
#include "tst_assessment.moc"
