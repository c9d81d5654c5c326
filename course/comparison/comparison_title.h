// The title picture of the comparison screens, in each edition's words.
#pragma once
#include "design.h"
#include "edition.h"

namespace course {

// The title at the Turkmen picture's place (517 x 65 pixels); the wider Uzbek picture (709 x 85)
// and the narrower Russian and Kazakh ones (283 x 71) keep its centre.
inline frame::Ctl comparisonTitle(const QString& name, frame::Lang lang, int turkmenLeft, int top)
{
    const int width = frame::byLang(lang, frame::courseLangs, 7755, 10635, 4245, 4245);
    return frame::picture(name, turkmenLeft + (7755 - width) / 2, top, QStringLiteral("course/title_cmp@"));
}

} // namespace course
