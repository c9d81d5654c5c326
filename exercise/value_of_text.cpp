/*
 * Reads numbers out of UTF-16 text in two ways: valueOfText takes what a text begins with and
 * falls back to 0, strictValue takes the whole text or gives no value. Both copy the characters
 * they accept into an ASCII string and hand it to convert, which answers NaN beyond double range;
 * valueOfText passes that NaN on, strictValue turns it into no value. Hexadecimal and octal digits
 * skip the string and are summed one by one.
 */
#include "value_of_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace exercise {

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}
bool isDigit(char16_t c)
{
    // ASCII digits only: the readers narrow what passes here to char, which the digits of other
    // scripts would not survive.
    return c >= u'0' && c <= u'9';
}

// Walks a text, stepping over blanks wherever they stand.
struct Cursor {
    std::u16string_view text;
    size_t at = 0;
    // Moves the position itself past blanks, so that a step() after it passes the character just
    // seen. The 0 given at the end of the text is no digit, sign or point, which stops the
    // readers' loops.
    char16_t peek()
    {
        while (at < text.size() && isBlank(text[at]))
            ++at;
        return at < text.size() ? text[at] : char16_t(0);
    }
    void step() { ++at; }
};

double finiteOrNaN(double v)
{
    return std::isfinite(v) ? v : notANumber;
}

double digitsInBase(Cursor& c, int base)
{
    double value = 0;
    for (;;) {
        const char16_t ch = c.peek();
        int d = -1;
        if (isDigit(ch))
            d = ch - u'0';
        else if (ch >= u'a' && ch <= u'f')
            d = ch - u'a' + 10;
        else if (ch >= u'A' && ch <= u'F')
            d = ch - u'A' + 10;
        // A digit too high for the base ends the number: "&O18" gives 1. "&H1F" gives 1, then 1 *
        // 16 + 15 = 31.
        if (d < 0 || d >= base)
            break;
        value = value * base + d;
        c.step();
    }
    return finiteOrNaN(value);
}

// Converts a plain ASCII number ("-12.5e3") that the callers have already checked.
double convert(const std::string& number)
{
    double v = 0;
    // from_chars ignores the locale and rejects a leading plus, so both callers drop that sign.
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
    if (ec != std::errc() || end != number.data() + number.size())
        return notANumber; // beyond double range either way
    return finiteOrNaN(v);
}

} // namespace

double valueOfText(std::u16string_view text)
{
    Cursor c{text};
    char16_t ch = c.peek();
    if (ch == u'&') {
        c.step();
        const char16_t kind = c.peek();
        c.step();
        if (kind == u'H' || kind == u'h')
            return digitsInBase(c, 16);
        if (kind == u'O' || kind == u'o')
            return digitsInBase(c, 8);
        return 0;
    }
    std::string number;
    if (ch == u'+' || ch == u'-') {
        if (ch == u'-')
            number += '-';
        c.step();
    }
    // Counts the digits on both sides of the point: ".5" and "5." are numbers, "-." is not.
    size_t digits = 0;
    while (isDigit(ch = c.peek())) {
        number += char(ch);
        ++digits;
        c.step();
    }
    if (c.peek() == u'.') {
        number += '.';
        c.step();
        while (isDigit(ch = c.peek())) {
            number += char(ch);
            ++digits;
            c.step();
        }
    }
    if (digits == 0)
        return 0;
    ch = c.peek();
    if (ch == u'e' || ch == u'E') {
        Cursor afterMantissa = c;
        // Gathered apart and joined only once it has a digit, since convert would turn a bare "3e"
        // into NaN.
        std::string exponent = "e";
        c.step();
        ch = c.peek();
        if (ch == u'+' || ch == u'-') {
            exponent += char(ch);
            c.step();
        }
        size_t exponentDigits = 0;
        while (isDigit(ch = c.peek())) {
            exponent += char(ch);
            ++exponentDigits;
            c.step();
        }
        if (exponentDigits > 0)
            number += exponent;
        else
            c = afterMantissa; // "3e" is 3
    }
    return convert(number);
}

std::optional<double> strictValue(std::u16string_view text)
{
    size_t first = 0, last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    std::string number;
    size_t i = first;
    auto digitsHere = [&] {
        size_t n = 0;
        while (i < last && isDigit(text[i])) {
            number += char(text[i++]);
            ++n;
        }
        return n;
    };
    if (i < last && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            number += '-';
        ++i;
    }
    size_t digits = digitsHere();
    if (i < last && text[i] == u'.') {
        number += '.';
        ++i;
        digits += digitsHere();
    }
    if (digits == 0)
        return std::nullopt;
    if (i < last && (text[i] == u'e' || text[i] == u'E')) {
        number += 'e';
        ++i;
        if (i < last && (text[i] == u'+' || text[i] == u'-'))
            number += char(text[i++]);
        if (digitsHere() == 0)
            return std::nullopt;
    }
    // "12 5" stops at the inner blank and has no value, where valueOfText reads 125.
    if (i != last)
        return std::nullopt;
    const double v = convert(number);
    if (std::isnan(v))
        return std::nullopt;
    return v;
}

} // namespace exercise
