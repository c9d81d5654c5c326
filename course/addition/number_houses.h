// The givens of the number houses: each house gets as many different numbers as it has rows,
// none above its whole.
#pragma once
#include "number_draw.h"

#include <vector>

namespace course {

struct House {
    int whole;
    int rows;
};

// Draws every house's givens, house by house and row by row. At the first house that fails,
// that house and every later one are drawn again in the same order, without reseeding; the
// houses before it keep their numbers.
inline std::vector<std::vector<int>> drawHouses(exercise::NumberDraw& draw, const std::vector<House>& houses)
{
    std::vector<std::vector<int>> givens(houses.size());
    const auto drawFrom = [&](size_t first) {
        for (size_t h = first; h < houses.size(); ++h) {
            givens[h].clear();
            for (int r = 0; r < houses[h].rows; ++r)
                givens[h].push_back(draw.oneToTen());
        }
    };
    const auto passes = [&](size_t h) {
        for (size_t i = 0; i < givens[h].size(); ++i) {
            if (givens[h][i] > houses[h].whole)
                return false;
            for (size_t j = i + 1; j < givens[h].size(); ++j)
                if (givens[h][i] == givens[h][j])
                    return false;
        }
        return true;
    };
    drawFrom(0);
    for (size_t h = 0; h < houses.size();)
        if (passes(h))
            ++h;
        else
            drawFrom(h);
    return givens;
}

} // namespace course
