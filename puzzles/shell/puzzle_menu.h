#pragma once
#include "design.h"
#include "edition.h"
#include "menu.h"

#include <QPoint>
#include <map>
#include <vector>

namespace puzzle {

// The four puzzle editions' values of one thing, in the order Turkmen, Karakalpak, Kazakh,
// Russian.
template <class T>
T byLang(frame::Lang lang, T turkmen, T karakalpak, T kazakh, T russian)
{
    switch (lang) {
    case frame::Lang::Karakalpak: return karakalpak;
    case frame::Lang::Kazakh: return kazakh;
    case frame::Lang::Russian: return russian;
    default: return turkmen;
    }
}

// A screen's design table for one edition, made once per screen and edition on first use.
template <class ScreenClass>
const frame::Design& designFor(frame::Lang lang, frame::Design (*make)(frame::Lang))
{
    static std::map<frame::Lang, frame::Design> made;
    auto it = made.find(lang);
    if (it == made.end())
        it = made.emplace(lang, make(lang)).first;
    return it->second;
}

// The window of every puzzle menu: the landscape, drawn from the top left corner.
inline frame::Form menuWindow(const char* caption)
{
    return frame::form(caption).withPicture("course/landscape");
}

// The top band of every puzzle menu: the smiling sun, the title banner and the first-year
// badge above an opaque light-cyan band. The Kazakh and Russian banners are larger and
// stand further left. Nothing in it reacts to a click.
inline std::vector<frame::Ctl> menuHeader(QPoint banner)
{
    using namespace frame;
    return {
        picture("Image9", 720, 120, "puzzle/sun"),
        picture("Image11", banner.x(), banner.y(), "puzzle/banner@"),
        picture("Image13", 12000, 600, "course/badge"),
    };
}
inline frame::Ctl menuBand()
{
    return frame::shape("Shape4", 0, 0, 14415, 1455).backColor(0x00FFFFC0).color(0x00FFFFC0);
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

// Joins the rows of a design table written in several pieces.
inline std::vector<frame::Ctl> rows(std::initializer_list<std::vector<frame::Ctl>> parts)
{
    std::vector<frame::Ctl> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The digit pictures are the course's: one picture per digit, shared by every menu.
inline QString digit(int n)
{
    return QStringLiteral("course/digit%1").arg(n);
}

} // namespace puzzle
