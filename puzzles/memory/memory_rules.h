// The judgement rules of the memory, magic-square and largest-and-smallest puzzles, apart
// from their screens.
#pragma once
#include "value_of_text.h"

#include <QString>
#include <QStringList>
#include <array>
#include <limits>
#include <vector>

namespace puzzle {

// The figure that a drawn value 0 to 9 stands for on the figure memory.
enum class Figure { Circle, Square, Triangle };
inline Figure figureOf(int value)
{
    return value <= 3 ? Figure::Circle : value <= 6 ? Figure::Square : Figure::Triangle;
}

// The grid memory after a draw: right when at most one box is filled and the target's box
// reads the digit that stood there ("05" and " 5" read 5).
inline bool gridAnswerIsRight(const QStringList& boxes, int targetIndex, int digit)
{
    int filled = 0;
    for (const QString& b : boxes)
        filled += b.isEmpty() ? 0 : 1;
    return filled <= 1 && exercise::valueOfText(boxes[targetIndex]) == digit;
}

// The number a pupil's answer gives: a text without any digit is no number at all (it equals
// nothing, so it is never right), whatever it would read as.
inline double answerValue(const QString& text)
{
    for (QChar c : text)
        if (c.isDigit())
            return exercise::valueOfText(text);
    return std::numeric_limits<double>::quiet_NaN();
}

// The eight boxes of a magic square, Combo1 to Combo8, and its four sides in the order judged:
// top row, left column, bottom row, right column; each side's boxes in the order added.
using SquareValues = std::array<double, 8>;
inline constexpr std::array<std::array<int, 3>, 4> squareSides{{{0, 1, 2}, {0, 3, 5}, {5, 6, 7}, {2, 4, 7}}};

// True when two boxes hold one number, "3", "03" and " 3" alike.
inline bool repeatsNumber(const SquareValues& v)
{
    for (size_t i = 0; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j)
            if (v[i] == v[j])
                return true;
    return false;
}

// True when two boxes hold one text: letters typed twice are one answer twice, though no number.
inline bool repeatsText(QStringList texts)
{
    return texts.removeDuplicates() > 0;
}

// A side is right when its three numbers add up to the centre exactly; a sum beyond the
// double range or a box without a number never does.
inline bool sideAddsUp(const SquareValues& v, int side, double centre)
{
    const auto& s = squareSides[size_t(side)];
    return v[size_t(s[0])] + v[size_t(s[1])] + v[size_t(s[2])] == centre;
}

// Largest and smallest: the clicked number is right when it is strictly greater (or smaller)
// than each of the others.
inline bool isStrictExtreme(const std::vector<double>& values, size_t clicked, bool largest)
{
    for (size_t i = 0; i < values.size(); ++i)
        if (i != clicked && !(largest ? values[clicked] > values[i] : values[clicked] < values[i]))
            return false;
    return true;
}

} // namespace puzzle
