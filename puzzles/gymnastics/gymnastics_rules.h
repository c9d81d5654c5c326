// The draws and judgements of the single gymnastics screens, apart from their controls: the
// number pyramid, find the extra number and the finger sum.
#pragma once
#include "number_draw.h"

#include <array>
#include <cmath>

namespace puzzle::gym {

// ------------------------------------------------------------------ number pyramid

// The four numbers of the pyramid's base, left to right: a and b are 1 to 3 with a + b from
// 3 to 5, c and d are 0 to 2 with c + d at most 2, so every answer lies in the boxes' lists.
struct PyramidBase {
    int a = 0, b = 0, c = 0, d = 0;
};

// Numbers 0 to 9; a rejected base draws all four again, except where only c and d fail.
inline PyramidBase drawPyramidBase(exercise::NumberDraw& draw)
{
    PyramidBase n;
    bool redrawAll = true;
    for (;;) {
        if (redrawAll) {
            n.a = draw.zeroToNine();
            n.b = draw.zeroToNine();
        }
        n.c = draw.zeroToNine();
        n.d = draw.zeroToNine();
        redrawAll = true;
        if (n.a > 3 || n.b > 3 || n.c > 3 || n.d > 3)
            continue;
        if (n.a == 0 || n.b == 0)
            continue;
        if (n.c + n.d >= 3) {
            redrawAll = false;
            continue;
        }
        if (n.a + n.b < 3 || n.a + n.b > 5)
            continue;
        return n;
    }
}

// Whether each of the six boxes (second row left to right, third row, top) holds on the
// values below it as they stand: sums in the second and third rows, left minus right at the
// top. A value that is not a number fails every equation it takes part in.
inline std::array<bool, 6> pyramidEquations(const std::array<double, 4>& base, const std::array<double, 6>& p)
{
    const auto holds = [](double left, double right) { return std::isfinite(left) && left == right; };
    return {
        holds(base[0] + base[1], p[0]), holds(base[1] + base[2], p[1]), holds(base[2] + base[3], p[2]),
        holds(p[0] + p[1], p[3]),       holds(p[1] + p[2], p[4]),       holds(p[3] - p[4], p[5]),
    };
}

// ------------------------------------------------------------------ find the extra number

// A number is odd when half of it is not whole.
inline bool isOdd(double n)
{
    return std::floor(n / 2) != n / 2;
}

// The task: five numbers of one parity on the five places of that parity, in place order, and
// one number of the other parity on one place of its own parity (places 1 to 10).
struct ExtraTask {
    int parity = 0;               // 1 to 10: odd means the five numbers are odd
    std::array<int, 5> numbers{}; // on places 1, 3, 5, 7, 9 (odd) or 2, 4, ..., 10 (even)
    int extra = 0;
    int position = 0;

    // The caption of place k (1 to 10): its number, or 0 where it stays empty.
    int at(int k) const
    {
        if (k == position)
            return extra;
        return isOdd(k) == isOdd(parity) ? numbers[size_t((k - 1) / 2)] : 0;
    }
};

// Draws the parity, then the five numbers, the extra number and its place until the five
// numbers all differ; the five are then a shuffle of all five numbers of their parity.
inline ExtraTask drawExtraTask(exercise::NumberDraw& draw)
{
    ExtraTask t;
    t.parity = draw.oneToTen();
    const bool odd = isOdd(t.parity);
    const auto drawUntil = [&draw](bool wantOdd) {
        int n;
        do
            n = draw.oneToTen();
        while (isOdd(n) != wantOdd);
        return n;
    };
    for (;;) {
        for (int& n : t.numbers)
            n = drawUntil(odd);
        t.extra = drawUntil(!odd);
        t.position = drawUntil(!odd);
        bool allDiffer = true;
        for (size_t i = 0; i < 5; ++i)
            for (size_t j = i + 1; j < 5; ++j)
                allDiffer = allDiffer && t.numbers[i] != t.numbers[j];
        if (allDiffer)
            return t;
    }
}

// A click on place k is right when the place shows a number and k's parity differs from the
// parity selector's: that is the place of the extra number.
inline bool extraClickIsRight(int k, bool placeShowsNumber, double paritySelector)
{
    return placeShowsNumber && isOdd(k) != isOdd(paritySelector);
}

// ------------------------------------------------------------------ finger sum

struct HandCounts {
    int left = 0, right = 0;
};

// Each hand 1 to 5 fingers: a left count above 5 draws both again, a right count above 5 only
// the right one.
inline HandCounts drawHands(exercise::NumberDraw& draw)
{
    HandCounts h;
    do {
        h.left = draw.oneToTen();
        do
            h.right = draw.oneToTen();
        while (h.left <= 5 && h.right > 5);
    } while (h.left > 5);
    return h;
}

} // namespace puzzle::gym
