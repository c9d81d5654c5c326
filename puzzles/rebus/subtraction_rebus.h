// The subtraction rebuses: six rows L - L = C, C - L = L, L - C = L whose draw keeps the
// pairs that passed and draws the rejected pair and the later ones again. Every right row
// puts one of six tiles of a season picture in place. The three screens differ only in their
// places and pictures.
#pragma once
#include "picture_rebus.h"
#include "rebus_scenes.h"

namespace puzzle {

struct SeasonLayout {
    RebusLayout rows;
    const char* picture;           // tiles "<picture>1" to "<picture>6", top left first, row by row
    Tiles tiles;                   // left, top, width, height in twips
    std::array<QPoint, 6> markers; // left, top
};

inline frame::Design seasonDesign(SeasonLayout s)
{
    s.rows.op = '-';
    for (int k = 1; k <= 6; ++k)
        s.rows.scene.push_back(partMarker(k, s.markers[k - 1].x(), s.markers[k - 1].y()));
    for (int k = 1; k <= 6; ++k)
        s.rows.scene.push_back(tilePicture(QStringLiteral("Image%1").arg(6 + k), s.picture, s.tiles, k));
    return rebusDesign(s.rows);
}

class SubtractionRebus : public PictureSheet {
public:
    using PictureSheet::PictureSheet;

protected:
    const Parts& parts() const override
    {
        static const Parts p = [] {
            Parts p = rebusParts('-');
            p.beepOnAgain = true;
            return p;
        }();
        return p;
    }
};

} // namespace puzzle
