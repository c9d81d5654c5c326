// Reading numbers back from captions and box texts.
//
// The parsing works on UTF-16 text without any toolkit, so the fuzz target can build it alone;
// QString overloads follow where the toolkit is present.
#pragma once
#include <optional>
#include <string_view>

namespace exercise {

// The number that a text begins with, as a double. Blanks (space, tab, line breaks) are skipped
// wherever they stand; then an optional sign, digits with at most one decimal point and an
// optional exponent ("2.5e1"), or "&H" / "&O" followed by hexadecimal or octal digits. An empty
// text, or one that begins with anything else, reads 0. Never fails: a number too large or too
// small in magnitude for a double reads as not-a-number, which equals no answer.
double valueOfText(std::u16string_view text);

// The strict conversion: the text must be one number and nothing else (blanks around it
// allowed, none inside); otherwise, and for a number beyond double range, there is no value.
std::optional<double> strictValue(std::u16string_view text);

} // namespace exercise

#ifdef QT_CORE_LIB
#include <QString>
#include <limits>
namespace exercise {
inline std::u16string_view utf16(const QString& t)
{
    return {reinterpret_cast<const char16_t*>(t.utf16()), size_t(t.size())};
}
inline double valueOfText(const QString& text)
{
    return valueOfText(utf16(text));
}
inline std::optional<double> strictValue(const QString& text)
{
    return strictValue(utf16(text));
}
// An answer where a number is asked for: a text with no digit in it (letters only, a lone
// blank, a sign alone) is no zero but no number at all, which equals no answer; any other text
// reads by ValueOfText.
inline double answerValue(const QString& text)
{
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            return valueOfText(text);
    return std::numeric_limits<double>::quiet_NaN();
}
// The decimal text of a number: no leading blank, no decimal point for a whole number.
inline QString decimalText(double v)
{
    return QString::number(v, 'g', 15);
}
} // namespace exercise
#endif
