// Drawing several different numbers at once.
#pragma once
#include "number_draw.h"

#include <array>

namespace exercise {

// N numbers from 1 to 10, all of them drawn again, without reseeding, until no two are equal
// and every one passes `allowed` (a bound, say). The loop ends because a passing set always
// exists for the screens' bounds and every attempt is drawn afresh.
template <size_t N, class Allowed>
std::array<int, N> drawDifferent(NumberDraw& draw, Allowed allowed)
{
    return draw.numbersWhere<N>([&allowed](const std::array<int, N>& n) {
        for (size_t i = 0; i < N; ++i) {
            if (!allowed(n[i]))
                return false;
            for (size_t j = i + 1; j < N; ++j)
                if (n[i] == n[j])
                    return false;
        }
        return true;
    });
}

} // namespace exercise
