#pragma once
#include "menu.h"

namespace course {

// The top band of every course menu: the course banner and the badge above the band.
inline std::vector<frame::Ctl> menuHeader(const char* band, int bandHeight)
{
    return frame::menuHeader("course/banner@", {3315, 240}, band, bandHeight);
}

} // namespace course
