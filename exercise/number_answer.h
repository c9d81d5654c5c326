// Reading a pupil's number answer.
#pragma once
#include "value_of_text.h"

#include <algorithm>
#include <limits>

namespace exercise {

// The number a pupil's answer text stands for: its ValueOfText, but a text with no digit in it
// (letters only, a lone blank, a sign alone) reads as not-a-number, which equals no answer, so
// letters are never taken for a zero.
inline double answerValue(std::u16string_view text)
{
    const bool hasDigit = std::any_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
    return hasDigit ? valueOfText(text) : std::numeric_limits<double>::quiet_NaN();
}

} // namespace exercise

#ifdef QT_CORE_LIB
namespace exercise {
inline double answerValue(const QString& text)
{
    return answerValue(utf16(text));
}
} // namespace exercise
#endif
