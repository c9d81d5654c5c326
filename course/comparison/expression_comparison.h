// The comparison screens of a small expression: a + b ? c, a - b ? c, a + b ? c - d. The pupil
// picks or types the sign into the list box Combo1 between the two sides; a worked example
// under the «Nusga :» picture shows the way and is never touched.
#pragma once
#include "sign_answer_screen.h"

namespace course {

// The answer box between the two sides: the signs in this order, 24 pt.
inline frame::Ctl signBox(const QString& name, int left, int top)
{
    return frame::answerBox(name, left, top, 855, 675, {QStringLiteral("<"), QStringLiteral("="), QStringLiteral(">")})
        .font(24)
        .as(exercise::role::answer);
}
// A number label of the example: light orange, single border, 24 pt; blank until the first draw.
inline frame::Ctl exampleNumber(const QString& name, int left, int top)
{
    return frame::label(name, left, top, 900, 675).backColor(0x00C0E0FF).boxed().centred().font(24);
}

// The parts of a worked example: fixed numbers in bordered labels and answer boxes that are
// disabled, so they are grey, take no focus and cannot be changed.
inline frame::Ctl sampleNumber(const QString& name, int left, int top, const QString& text)
{
    return frame::label(name, left, top, 495, 435, text).backColor(0x00C0E0FF).boxed().centred().font(13.5);
}
inline frame::Ctl sampleSign(const QString& name, int left, int top, const QString& sign)
{
    return frame::label(name, left, top, 375, 435, sign).clear().centred().font(13.5);
}
inline frame::Ctl sampleBox(const QString& name, int left, int top, const QString& text = {})
{
    return frame::answerBox(name, left, top, 615, 435, {QStringLiteral("<"), QStringLiteral("="), QStringLiteral(">")})
        .caption(text)
        .font(13.5)
        .disabled();
}

} // namespace course
