// Judging a comparison answer given as a sign.
#pragma once
#include <QString>

namespace exercise {

// SignAnswer: right only for exactly ">" with left greater, "<" with left smaller, or "="
// with both equal. Any other text, a sign with a blank before or after it included, is wrong;
// so is every sign when a value is not a number.
inline bool signAnswer(const QString& sign, double left, double right)
{
    if (sign == QLatin1String(">"))
        return left > right;
    if (sign == QLatin1String("<"))
        return left < right;
    if (sign == QLatin1String("="))
        return left == right;
    return false;
}

} // namespace exercise
