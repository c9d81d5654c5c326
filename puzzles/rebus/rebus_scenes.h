// Where the parts of the rebus scenes stand on their screens. The screens place their pictures
// here, and the picture generator cuts each part out of its whole scene at the same place, so
// the parts meet on the screen.
#pragma once
#include "design.h"

#include <QRect>
#include <QString>
#include <array>

namespace puzzle {

// A part of a scene: its picture ("@" standing for the edition's language), its place on the
// screen (left, top, twips) and its size in pixels.
struct ScenePart {
    const char* picture;
    int left, top;
    int width, height;
};

// The house of the first addition rebus.
inline constexpr ScenePart houseWall{"rebus/house_wall", 9765, 2685, 260, 178};
inline constexpr ScenePart houseRoof{"rebus/house_roof", 9480, 2160, 296, 50};
inline constexpr ScenePart houseWindow{"rebus/house_window", 10200, 3120, 55, 61};
inline constexpr ScenePart houseDoor{"rebus/house_door", 12075, 3480, 63, 102};
inline constexpr ScenePart houseFence{"rebus/house_fence", 6360, 3780, 227, 105};
inline constexpr ScenePart houseTree{"rebus/house_tree", 7560, 1920, 70, 136};

// The school by the street of the second addition rebus.
inline constexpr ScenePart schoolWall{"rebus/school_wall", 6720, 1965, 355, 220};
inline constexpr ScenePart schoolRoof{"rebus/school_roof", 6765, 1560, 350, 27};
inline constexpr ScenePart schoolWindows{"rebus/school_windows", 6720, 1920, 355, 220};
inline constexpr ScenePart schoolDoor{"rebus/school_door", 9315, 3360, 82, 107};
inline constexpr ScenePart trafficLight{"rebus/traffic_light", 12840, 3490, 30, 155};
inline constexpr ScenePart street{"rebus/street@", 6240, 5270, 500, 88};

// The landscape of the comparison rebus, where the Turkmen edition shows it.
inline constexpr ScenePart sunAndClouds{"rebus/sun_clouds", 10920, 1200, 193, 109};
inline constexpr ScenePart mountains{"rebus/mountains", 6240, 2040, 475, 148};
inline constexpr ScenePart meadow{"rebus/meadow", 6240, 1080, 510, 336};
inline constexpr ScenePart treeA{"rebus/tree_a", 6600, 3120, 113, 174};
inline constexpr ScenePart treeB{"rebus/tree_b", 12000, 3120, 113, 165};
inline constexpr ScenePart rainbow{"rebus/rainbow", 6240, 1680, 234, 115};

// The six tiles of a painting, left, top, width and height in twips, top left tile first;
// tile k shows the picture "rebus/<painting>k".
using Tiles = std::array<QRect, 6>;
// clang-format off
//                                   left tile                  right tile
inline constexpr Tiles autumnTiles{{{8760, 1440, 1860, 1575}, {10620, 1440, 1920, 1560},
                                     {8760, 3000, 1875, 1620}, {10620, 3000, 1920, 1590},
                                     {8760, 4605, 1860, 1545}, {10620, 4560, 1920, 1590}}};
inline constexpr Tiles winterTiles{{{8640, 1440, 1890, 1575}, {10520, 1440, 1920, 1575},
                                     {8640, 3000, 1875, 1590}, {10520, 3000, 1920, 1590},
                                     {8640, 4560, 1890, 1575}, {10520, 4560, 1920, 1590}}};
// where the spring painting stands in every edition but the Russian
inline constexpr Tiles springTiles{{{8640, 1320, 1875, 1575}, {10522, 1320, 1875, 1575},
                                     {8640, 2880, 1875, 1605}, {10522, 2880, 1905, 1605},
                                     {8640, 4475, 1875, 1575}, {10522, 4475, 1890, 1590}}};
inline constexpr Tiles summerTiles{{{8400, 1440, 1875, 1590}, {10275, 1440, 1905, 1545},
                                     {8400, 3000, 1875, 1575}, {10275, 2985, 1905, 1605},
                                     {8400, 4575, 1875, 1590}, {10275, 4575, 1905, 1605}}};
// clang-format on

// A design row showing a scene part at its place, `down` twips lower where an edition moves it.
inline frame::Ctl scenePicture(const QString& name, const ScenePart& part, int down = 0)
{
    return frame::picture(name, part.left, part.top + down, QString::fromLatin1(part.picture));
}

// A design row showing tile k (1 to 6) of a painting at its place.
inline frame::Ctl tilePicture(const QString& name, const char* painting, const Tiles& tiles, int k)
{
    const QRect& t = tiles[size_t(k - 1)];
    return frame::picture(name, t.x(), t.y(), QStringLiteral("rebus/%1%2").arg(QLatin1String(painting)).arg(k));
}

} // namespace puzzle
