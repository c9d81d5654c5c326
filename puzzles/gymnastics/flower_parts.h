// The flower of the flower sheet: the uncoloured outline and the nine coloured parts that lie
// on it, one per row, in twips at the places where the sheet shows them. The picture
// generator cuts each part from one drawing of the flower by these same rectangles, so the
// parts fill the outline exactly.
#pragma once
#include <QRect>
#include <array>

namespace puzzle::flower {

// The outline picture, 237 x 358 pixels.
inline constexpr QRect outline{8640, 1080, 3555, 5370};

// The coloured part that row r (1 to 9) reveals: parts[r - 1].
inline constexpr std::array<QRect, 9> parts{{
    {9120, 2715, 1230, 1095},  // lower-left petal
    {9105, 1725, 960, 1035},   // upper-left petal
    {9600, 1185, 1290, 1005},  // top petal
    {10575, 1605, 1005, 1185}, // upper-right petal
    {10305, 2640, 1185, 1005}, // lower-right petal
    {9840, 2055, 975, 930},    // centre
    {10245, 3180, 195, 3015},  // stem
    {8775, 4080, 1575, 2160},  // left leaf
    {10320, 4320, 1545, 2010}, // right leaf
}};

} // namespace puzzle::flower
