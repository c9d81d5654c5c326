// The course program's two answer counters, shared by every exercise and test screen.
#pragma once
#include "program.h"

#include <QtGlobal>

namespace exercise {

// A counter step that never overflows: a signed 16-bit count stops at 32767, an 8-bit count
// at 255, and the program goes on.
inline qint16 plusOne(qint16 v)
{
    return v < 32767 ? qint16(v + 1) : v;
}
inline quint8 plusOne(quint8 v)
{
    return v < 255 ? quint8(v + 1) : v;
}

// RightCount and WrongCount: 0 when the program starts, one pair per running program.
struct AnswerCounts {
    qint16 right = 0;
    qint16 wrong = 0;

    void reset() { right = wrong = 0; }
    void add(bool isRight) { isRight ? (right = plusOne(right)) : (wrong = plusOne(wrong)); }
};

inline AnswerCounts& answerCounts(frame::Program& program)
{
    return program.shared<AnswerCounts>();
}

} // namespace exercise
