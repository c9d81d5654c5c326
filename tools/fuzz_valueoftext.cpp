// Fuzz target: reading a number from any text never fails, and the strict conversion agrees
// with it wherever it accepts a text.
#include "value_of_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Every pair of bytes is one UTF-16 unit; a few single bytes widen to units as they are,
    // so that digits, blanks and signs come up often.
    std::u16string text;
    if (size > 0 && data[0] % 2 == 0) {
        for (size_t i = 1; i < size; ++i)
            text.push_back(char16_t(data[i]));
    } else {
        for (size_t i = 1; i + 1 < size; i += 2)
            text.push_back(char16_t(data[i] | (data[i + 1] << 8)));
    }
    const double v = exercise::valueOfText(text);
    if (std::isinf(v))
        std::abort(); // a value out of range must read as not-a-number
    if (const auto strict = exercise::strictValue(text)) {
        if (!std::isfinite(*strict))
            std::abort();
        // a text that is one number reads the same both ways
        if (*strict != v)
            std::abort();
    }
    return 0;
}
