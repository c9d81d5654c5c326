// Drawing the numbers of an example.
#pragma once
#include "platform.h"

#include <array>
#include <utility>

namespace exercise {

// One draw per press of a drawing button: making it reseeds the generator from the clock once;
// each number is then taken from the next single-precision fraction f in [0, 1).
// A screen meets its conditions by drawing again, never by scaling.
class NumberDraw {
public:
    explicit NumberDraw(const frame::Platform& platform) : random_(*platform.random)
    {
        random_.randomize(platform.clock->seconds());
    }

    // The integer part of f * 10 + 1: 1 to 10. The largest fraction below 1 gives 10.999999.
    int oneToTen() { return oneToTenOf(random_.next()); }
    // The integer part of f * 10: 0 to 9.
    int zeroToNine() { return integerPart(random_.next() * 10.0f); }
    // A number of 1 to 10 for every place of `out`, in order: the same numbers as that many
    // calls of oneToTen(), taken from the generator in one go (for draws that take many).
    template <size_t N>
    void oneToTen(std::array<int, N>& out)
    {
        std::array<float, N> fractions;
        random_.fill(fractions.data(), int(N));
        for (size_t i = 0; i < N; ++i)
            out[i] = oneToTenOf(fractions[i]);
    }

    // Two numbers of 1 to 10 drawn together, both drawn again until the pair passes.
    template <class Passes>
    std::pair<int, int> pairWhere(Passes passes)
    {
        for (;;) {
            const int a = oneToTen();
            const int b = oneToTen();
            if (passes(a, b))
                return {a, b};
        }
    }

    // N numbers of 1 to 10 drawn together, all of them drawn again until they pass.
    template <size_t N, class Passes>
    std::array<int, N> numbersWhere(Passes passes)
    {
        for (;;) {
            std::array<int, N> n;
            for (int& v : n)
                v = oneToTen();
            if (passes(n))
                return n;
        }
    }

private:
    // The values are never negative, so cutting off the fraction gives the integer part.
    static int integerPart(float v) { return int(v); }
    static int oneToTenOf(float f) { return integerPart(f * 10.0f + 1.0f); }

    frame::Random& random_;
};

} // namespace exercise
