// The six-row picture rebus: a row sheet whose rows are additions or subtractions of numbers
// from 1 to 10 with one place open (the result in rows 1 and 2, the first term in rows 3 and
// 4, the second term in rows 5 and 6), laid out by one rule from a few values per screen.
#pragma once
#include "picture_sheet.h"
#include "rebus_scenes.h"

#include <QPoint>
#include <array>
#include <optional>

namespace puzzle {

struct RebusLayout {
    char op = '+';            // the operator of every row
    bool beepOnAgain = false; // SystemBeep at every again press
    int t1 = 1440;            // top of row 1; row k at t1 + 840 (k - 1)
    int a = 1320;             // left of column 1; columns at a, a + 1560, a + 3120
    int markLeft = 5520;
    int markDown = 0; // a row's marks stand this far below its top
    int rowNumberLeft = 600;
    QPoint title{4005, 120};
    int againLeft = 9360, checkLeft = 5760, backLeft = 2400, buttonTop = 6960;
    bool rightMarkFirst = false; // stacking of the two marks of a row (they never show together)
    // The scene's pictures, reward parts and markers (Image1 to Image12), top first.
    std::vector<frame::Ctl> scene = {};
};

// The design of a rebus screen: window, title, rows, marks, row numbers, buttons and scene.
frame::Design rebusDesign(const RebusLayout& layout);

// The PartMarker pictures: one picture per digit, the same drawings as the row numbers.
frame::Ctl partMarker(int row, int left, int top);

// The screen's parts: the six rows, their draw groups and the rule for a rejected draw.
PictureSheet::Parts rebusParts(char op);

// The subtraction rebuses: every right row puts one of six tiles of a season picture in place,
// each tile with its marker.
struct SeasonLayout {
    RebusLayout rows;
    const char* picture;           // tiles "<picture>1" to "<picture>6", top left first, row by row
    Tiles tiles;                   // left, top, width, height in twips
    std::array<QPoint, 6> markers; // left, top
};
// The rows of a season rebus: subtraction, a beep at every again, markers over the tiles.
RebusLayout seasonRebus(SeasonLayout season);

// A rebus screen states only its layout; its design is made once per edition's language, and
// its parts follow from the layout's operator.
class PictureRebus : public PictureSheet {
public:
    using PictureSheet::PictureSheet;

protected:
    virtual RebusLayout layout(frame::Lang lang) const = 0;
    const frame::Design& design() const override;
    const Parts& parts() const override;

private:
    mutable std::optional<Parts> parts_;
};

} // namespace puzzle
