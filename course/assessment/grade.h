// The grade of the test and the reading of its number answers.
#pragma once
#include "value_of_text.h"

#include <QString>
#include <optional>

namespace assessment {

// 5, 4, 3 or 2: more right answers than 85, 70 or 55 hundredths of the judged ones. The
// comparisons are strict, so a right count that equals a limit falls to the grade below.
inline int grade(int right, int judged)
{
    if (100 * right > 85 * judged)
        return 5;
    if (100 * right > 70 * judged)
        return 4;
    if (100 * right > 55 * judged)
        return 3;
    return 2;
}

// A box that asks for a number: the number its text begins with. A text without any digit
// (letters, a lone blank, a sign) gives no number at all rather than 0, so it is never right.
inline std::optional<double> numberAnswer(const QString& text)
{
    for (QChar c : text)
        if (c.isDigit())
            return exercise::valueOfText(text);
    return std::nullopt;
}

} // namespace assessment
