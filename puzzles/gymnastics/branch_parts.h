// The branch of the season sheets: a bare branch with nine twig ends and the nine leaves that
// grow on them, in twips where the spring sheet shows them (the summer and autumn sheets show
// them 360 twips further left), and the nine apples that hang along it on the summer and
// autumn sheets. The picture generator draws the branch and cuts each leaf by these same
// rectangles, so every leaf sits on its twig.
#pragma once
#include <QPoint>
#include <QRect>
#include <array>

namespace puzzle::branch {

// The bare branch, 98 x 442 pixels.
inline constexpr QRect spring{8880, 1560, 1470, 6630};

// The leaf that row r (1 to 9) grows on the spring sheet: leaves[r - 1]. Up the left side
// from the bottom, over the top and down the right side.
inline constexpr std::array<QRect, 9> leaves{{
    {7440, 4560, 1560, 1455},
    {7440, 3480, 1620, 1410},
    {7920, 2160, 1155, 1365},
    {8280, 720, 990, 1455},
    {9240, 240, 765, 1425},
    {9840, 1800, 1350, 885},
    {9840, 3360, 1410, 975},
    {9840, 4560, 1635, 1065},
    {10080, 5640, 1725, 1110},
}};

// How far the summer and autumn sheets move the branch and its leaves.
inline constexpr int summerShift = -360;

// The apple of row r on the summer and autumn branch (left, top): apples[r - 1]. Each apple
// is 49 x 47 pixels; rows 1 to 5 show the apple, rows 6 to 9 its mirror image.
inline constexpr std::array<QPoint, 9> apples{{
    {8040, 6000},
    {8160, 4920},
    {8160, 3480},
    {8280, 2160},
    {8880, 1680},
    {9240, 2640},
    {9240, 4080},
    {9240, 5280},
    {9360, 6360},
}};

} // namespace puzzle::branch
