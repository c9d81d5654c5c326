// Drawing several different numbers at once.
#pragma once
#include "number_draw.h"

#include <vector>

namespace exercise {

// Draws `count` numbers from 1 to 10 in order and draws all of them again, without reseeding,
// until no two are equal and every one passes `allowed` (a bound, say). The loop ends because
// a passing set always exists for the screens' bounds and every attempt is drawn afresh.
template <class Allowed>
std::vector<int> drawDifferent(NumberDraw& draw, int count, Allowed allowed)
{
    std::vector<int> numbers(static_cast<size_t>(count), 0);
    for (;;) {
        for (int& n : numbers)
            n = draw.oneToTen();
        bool pass = true;
        for (size_t i = 0; i < numbers.size() && pass; ++i) {
            pass = allowed(numbers[i]);
            for (size_t j = i + 1; j < numbers.size() && pass; ++j)
                pass = numbers[i] != numbers[j];
        }
        if (pass)
            return numbers;
    }
}

} // namespace exercise
