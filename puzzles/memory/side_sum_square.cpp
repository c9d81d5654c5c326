#include "side_sum_square.h"

#include "memory_rules.h"

using namespace frame;
using namespace exercise;

namespace puzzle {

namespace {
// The faces of each side in the order judged, at the outer end of the side.
struct SideFaces {
    const char *smile, *sad;
    int left, top;
};
constexpr SideFaces sideFaces[4] = {
    {"Image1", "Image2", 2280, 2400}, // top row, left of Combo1
    {"Image3", "Image4", 3480, 5400}, // left column, below Combo6
    {"Image5", "Image6", 7440, 4440}, // bottom row, right of Combo8
    {"Image7", "Image8", 6240, 1440}, // right column, above Combo3
};
} // namespace

Design squareDesign(const SquareLayout& l)
{
    static const QStringList zeroToEight{"0", "1", "2", "3", "4", "5", "6", "7", "8"};
    // the boxes row by row around the centre
    const QPoint at[8] = {{3120, 2280}, {4440, 2280}, {5760, 2280}, {3120, 3240},
                          {5760, 3240}, {3120, 4200}, {4440, 4200}, {5760, 4200}};
    Rows rows;
    for (int k = 0; k < 8; ++k)
        rows.push_back(
            groupAnswerBox(QStringLiteral("Combo%1").arg(k + 1), at[k].x(), at[k].y(), 1335, 900, zeroToEight, k)
                .backColor(0x00C0E0FF)
                .color(0x00000000)
                .font(33)
                .tabIndex(l.buttonsFirst ? 3 + 7 - k : k));
    const auto button = [&l](const char* name, SquareLayout::Place p, int tab) {
        return frame::button(name, p.left, l.buttonTop, p.width, l.buttonHeight).tabIndex(tab);
    };
    rows.push_back(button("Command1", l.check, l.buttonsFirst ? 2 : 8).as(role::check));
    rows.push_back(button("Command2", l.again, l.buttonsFirst ? 1 : 9).as(role::again));
    rows.push_back(button("Command3", l.back, l.buttonsFirst ? 0 : 10).as(role::back).opens("Form26"));
    rows.push_back(label("Label1", 4440, 3240, 1335, 915, QString::number(l.centre))
                       .backColor(0x0080FFFF)
                       .color(0x00FF0000)
                       .boxed()
                       .centred()
                       .font(33, true));
    for (int side = 0; side < 4; ++side) {
        const SideFaces& f = sideFaces[side];
        const Ctl smile = smileMark(f.smile, f.left, f.top, side).hidden();
        const Ctl sad = sadMark(f.sad, f.left, f.top, side).hidden();
        rows.push_back(l.sadOnTop ? sad : smile);
        rows.push_back(l.sadOnTop ? smile : sad);
    }
    rows.push_back(picture("Image9", l.title.x(), l.title.y(), "square/title@"));
    return {form().withPicture("course/squared").size(10290, 7590), rows};
}

void SideSumSquare::wire()
{
    onClick("Command1", [this] { check(); });
    onClick("Command2", [this] { again(); });
    onClick("Command3", [this] { switchTo("Form26", SwitchMode::Close); });
}

void SideSumSquare::again()
{
    for (const QString& box : namesWithRole(design(), role::answer))
        setTextIn(*this, box, {});
    for (int side = 0; side < 4; ++side)
        marksOf(design(), side).hide(*this);
}

void SideSumSquare::check()
{
    const QStringList boxes = namesWithRole(design(), role::answer);
    if (emptyBoxStops(boxes, QStringLiteral("FillCellsMessage")))
        return;
    // the numbers judged are the numbers compared: "3", "03" and " 3" are one number; and one
    // text in two boxes repeats, also where it reads as no number
    QStringList texts;
    SquareValues values;
    for (int k = 0; k < 8; ++k) {
        texts << textIn(*this, boxes[k]);
        values[size_t(k)] = answerValue(texts.last());
    }
    if (repeatsText(texts) || repeatsNumber(values)) {
        message(editionText(QStringLiteral("DuplicateNumbersMessage")));
        return;
    }
    const double centre = valueIn(QStringLiteral("Label1"));
    for (int side = 0; side < 4; ++side)
        marksOf(design(), side).show(*this, sideAddsUp(values, side, centre));
}

} // namespace puzzle
