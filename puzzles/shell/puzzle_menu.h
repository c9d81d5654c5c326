#pragma once
#include "design.h"
#include "edition.h"
#include "menu.h"

#include <QPoint>
#include <vector>

namespace puzzle {

// The window of every puzzle menu: the landscape, drawn from the top left corner.
inline frame::Form menuWindow()
{
    return frame::form().withPicture("course/landscape");
}

// The top band of every puzzle menu: the smiling sun over the menus' band with the puzzle
// banner. The Kazakh and Russian banners are larger and stand further left.
inline frame::Rows menuHeader(QPoint banner)
{
    return {frame::picture("Image9", 720, 120, "puzzle/sun"),
            frame::menuHeader("puzzle/banner@", banner, "Shape4", 1455)};
}

// Along the water of the rebus and memory menus: two ducks, two swans and five ducklings.
inline std::vector<frame::Ctl> waterRow()
{
    using frame::picture;
    return {
        picture("Image10", 480, 7080, "puzzle/duck"),       picture("Image15", 1800, 7080, "puzzle/duck"),
        picture("Image12", 4440, 7080, "puzzle/swan"),      picture("Image14", 5760, 7080, "puzzle/swan"),
        picture("Image16", 9120, 7200, "puzzle/duckling"),  picture("Image17", 9900, 7440, "puzzle/duckling"),
        picture("Image20", 10680, 7320, "puzzle/duckling"), picture("Image21", 11460, 7440, "puzzle/duckling"),
        picture("Image22", 12240, 7200, "puzzle/duckling"),
    };
}

// The digit pictures are the course's: one picture per digit, shared by every menu.
inline QString digit(int n)
{
    return QStringLiteral("course/digit%1").arg(n);
}

} // namespace puzzle
