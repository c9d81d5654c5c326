// Reading numbers from captions and box texts, and the strict conversion.
#include "value_of_text.h"

#include <QTest>
#include <cmath>
#include <limits>

using exercise::strictValue;
using exercise::valueOfText;

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table first,
// and the slot of the same name without that ending then runs once per row.
class ValueOfTextTest : public QObject {
    Q_OBJECT
private slots:
    void reads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blank") << " " << 0.0;
        QTest::newRow("question mark") << "?" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("leading blank") << " 9" << 9.0;
        QTest::newRow("ten") << "10" << 10.0;
        QTest::newRow("decimal") << "3.5" << 3.5;
        QTest::newRow("leading zero") << "03" << 3.0;
        QTest::newRow("digit then letters") << "3abc" << 3.0;
        // Blanks are dropped between digits too, not just at the ends, so this is ten and not one.
        // The strict table below refuses the same text.
        QTest::newRow("blank between digits") << "1 0" << 10.0;
        QTest::newRow("tab and line breaks anywhere") << "\t1\r\n2 .\n5" << 12.5;
        QTest::newRow("negative") << "-3" << -3.0;
        QTest::newRow("plus sign") << "+4" << 4.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("second point ends") << "1.2.3" << 1.2;
        QTest::newRow("exponent") << "2.5e2" << 250.0;
        // With the blanks gone this is 1E-1, so 1 times a tenth.
        QTest::newRow("exponent with sign and blanks") << "1 E -1" << 0.1;
        // An exponent mark with no digits after it is left unread, and the 3 before it still
        // counts.
        QTest::newRow("exponent without digits") << "3e" << 3.0;
        QTest::newRow("exponent sign without digits") << "3e+x" << 3.0;
        // 1 * 16 + 15 = 31.
        QTest::newRow("hexadecimal") << "&H1F" << 31.0;
        QTest::newRow("hexadecimal lower case, blanks") << " & h 1 0" << 16.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        // 8 is no octal digit, so reading ends after the 7, as it does at a letter in a decimal
        // number.
        QTest::newRow("octal stops at 8") << "&O78" << 7.0;
        QTest::newRow("ampersand alone") << "&" << 0.0;
        QTest::newRow("ampersand other") << "&X12" << 0.0;
        QTest::newRow("hex without digits") << "&H" << 0.0;
        QTest::newRow("cyrillic letters") << "пять" << 0.0;
        QTest::newRow("sign then letters") << "-x" << 0.0;
    }
    void reads()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        // QCOMPARE allows doubles a tiny relative difference, which rows such as 0.1 may need;
        // against 0.0 it still demands exactly zero.
        QCOMPARE(valueOfText(text), value);
    }

    // R9: beyond double range, or not finite, the value equals no answer (also not itself).
    void beyondRangeEqualsNoAnswer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("huge exponent") << "1e999";
        QTest::newRow("400 digits") << QString(400, QChar('9'));
        // Too small counts as out of range as well: the result must not collapse to 0, or it would
        // equal an answer of 0.
        QTest::newRow("tiny") << "1e-999";
        QTest::newRow("exponent digits beyond any integer") << "5e99999999999999999999999999";
        // 300 digits of 4 bits make a 1200-bit number, and a double ends below 2 to the power
        // 1024.
        QTest::newRow("long hexadecimal") << "&H" + QString(300, QChar('F'));
    }
    void beyondRangeEqualsNoAnswer()
    {
        QFETCH(QString, text);
        const double v = valueOfText(text);
        // Infinity is in the list because an infinite result would equal it. The sum shows that
        // arithmetic on the value does not make it comparable again.
        for (double answer : {0.0, 1.0, 10.0, std::numeric_limits<double>::infinity()})
            QVERIFY(!(v == answer) && !(v + 3 == answer));
        // Only not-a-number differs from itself.
        QVERIFY(!(v == v));
    }

    void zeroEqualsMinusZero() { QCOMPARE(valueOfText(QString("-0")) == 0.0, true); }

    void strict_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("value");
        QTest::newRow("number") << "7" << true << 7.0;
        QTest::newRow("blanks around") << "  12\t" << true << 12.0;
        QTest::newRow("negative decimal") << "-2.5" << true << -2.5;
        QTest::newRow("exponent") << "1e2" << true << 100.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank") << " " << false << 0.0;
        QTest::newRow("blank inside") << "1 0" << false << 0.0;
        QTest::newRow("letters after") << "3abc" << false << 0.0;
        QTest::newRow("sign alone") << "+" << false << 0.0;
        QTest::newRow("exponent without digits") << "3e" << false << 0.0;
        QTest::newRow("beyond range") << "1e999" << false << 0.0;
    }
    // For a refused text the value column is just a filler and is not compared.
    void strict()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        const auto v = strictValue(text);
        // A failed QCOMPARE leaves the slot, so the value is read below only when there is one.
        QCOMPARE(v.has_value(), accepted);
        if (accepted)
            QCOMPARE(*v, value);
    }

    void decimalText()
    {
        QCOMPARE(exercise::decimalText(0), QString("0"));
        QCOMPARE(exercise::decimalText(12), QString("12"));
        // Five digits show that no thousands separator is put in.
        QCOMPARE(exercise::decimalText(65534), QString("65534"));
    }
};

QTEST_MAIN(ValueOfTextTest)
#include "tst_valueoftext.moc"
