#pragma once
#include "design.h"

#include <vector>

namespace course {

// The top band of every course menu: an opaque light-cyan band with the title banner and
// the first-year badge lying above it. Nothing in it reacts to a click.
inline std::vector<frame::Ctl> menuHeader(const char* band, int bandHeight)
{
    using namespace frame;
    return {
        picture("Image11", 3315, 240, "course/banner@"),
        picture("Image13", 12000, 600, "course/badge"),
        shape(band, 0, 0, 14415, bandHeight).backColor(0x00FFFFC0).color(0x00FFFFC0),
    };
}

// Joins the rows of a design table written in several pieces.
inline std::vector<frame::Ctl> rows(std::initializer_list<std::vector<frame::Ctl>> parts)
{
    std::vector<frame::Ctl> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

} // namespace course
