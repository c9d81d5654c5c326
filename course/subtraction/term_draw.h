// The draws of the two term tables: eight columns, each a minuend and a subtrahend.
#pragma once
#include "number_draw.h"

#include <array>

namespace course {

struct TermColumns {
    std::array<int, 8> minuends{};
    std::array<int, 8> subtrahends{};
};

// The difference table: the eight minuends, then the eight subtrahends, in column order. All
// sixteen are drawn again while a subtrahend exceeds its minuend; the subtrahends alone are
// drawn again while two of them are equal. Eight different subtrahends that fit under their
// minuends are rare, so one press takes some three hundred thousand numbers on average and
// several times as many at worst: the numbers come from the generator eight at a time, and
// the tests are plain comparisons and a set of bits.
inline TermColumns drawDifferenceColumns(exercise::NumberDraw& draw)
{
    TermColumns c;
    for (;;) {
        draw.oneToTen(c.minuends);
        for (;;) {
            draw.oneToTen(c.subtrahends);
            bool fits = true;
            unsigned seen = 0, twice = 0;
            for (size_t i = 0; i < 8; ++i) {
                const unsigned bit = 1u << c.subtrahends[i];
                fits &= c.subtrahends[i] <= c.minuends[i];
                twice |= seen & bit;
                seen |= bit;
            }
            if (!fits)
                break; // all sixteen again
            if (!twice)
                return c;
        }
    }
}

// The minuend table: the eight subtrahends, then the eight minuends; all sixteen again while a
// subtrahend exceeds its minuend. Columns may repeat.
inline TermColumns drawMinuendColumns(exercise::NumberDraw& draw)
{
    TermColumns c;
    for (;;) {
        draw.oneToTen(c.subtrahends);
        draw.oneToTen(c.minuends);
        bool fits = true;
        for (size_t i = 0; i < 8; ++i)
            fits &= c.subtrahends[i] <= c.minuends[i];
        if (fits)
            return c;
    }
}

} // namespace course
