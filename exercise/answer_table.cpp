/*
 * Builds the design rows of a nine by nine answer table and runs the screen that shows it. The
 * rows and the list of expected answers come from two separate walks over the table, both row by
 * row and left to right, so the number in a box's name means the same place in each. Wiring stores
 * the expected answers and connects the buttons; check and clear then work from that stored list,
 * so wiring has to come first.
 */
#include "answer_table.h"

using namespace frame;

namespace exercise {

namespace {
QPoint placeOf(const AnswerTable& t, int row, int column)
{
    // Rows and columns count from 1, so row 2, column 3 stands 1440 right of and 480 below the
    // first place.
    return t.first + QPoint(720 * (column - 1), 480 * (row - 1));
}
} // namespace

std::vector<AnswerTable::Cell> AnswerTable::cells() const
{
    std::vector<Cell> all;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c)
            if (asks(r, c))
                all.push_back({QStringLiteral("Combo%1").arg(all.size() + 1), QString::number(result(r, c))});
    return all;
}

Rows AnswerTable::rows() const
{
    const quint32 orange = 0x00C0E0FF, blue = 0x00FF0000;
    const auto number = [&](int n, int left, int top, const QString& text) {
        return label(QStringLiteral("Label%1").arg(n), left, top, 735, 495, text)
            .backColor(orange)
            .color(blue)
            .boxed()
            .centred()
            .font(13.5);
    };
    Rows rows;
    // Column numbers take only x from the grid and row numbers only y, so both stay in line with
    // the boxes when the first place moves.
    for (int k = 1; k <= 9; ++k)
        rows.push_back(number(k, placeOf(*this, 1, k).x(), rowNumbers.y(), QString::number(k)));
    rows.push_back(number(10, rowNumbers.x(), rowNumbers.y(), corner));
    for (int k = 1; k <= 9; ++k)
        rows.push_back(number(10 + k, rowNumbers.x(), placeOf(*this, k, 1).y(), QString::number(k)));
    int box = 0, blank = 0;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) {
            QPoint at = placeOf(*this, r, c);
            if (asks(r, c)) {
                ++box;
                // A box listed here changes only its position; its number, group and tab index
                // still follow the walk.
                if (off.count(box))
                    at = off.at(box);
                // Boxes count from 1 but groups from 0, so Combo1 is group 0 and takes the first
                // tab index itself.
                rows.push_back(
                    groupAnswerBox(QStringLiteral("Combo%1").arg(box), at.x(), at.y(), 735, 480, items, box - 1)
                        .font(13.5)
                        .tabIndex(firstTab + box - 1));
            } else {
                // Blank cells have a counter of their own, so the name list must follow the order
                // of the places that ask for nothing.
                rows.push_back(
                    label(blankCells.value(blank++), at.x(), at.y(), 735, 495).backColor(0x00FFFFFF).boxed());
            }
        }
    return rows;
}

void TableScreen::wire()
{
    cells_ = table().cells();
    onClick(nameWithRole(design(), role::check), [this] { check(); });
    onClick(nameWithRole(design(), role::clear), [this] { clear(); });
    // The design must hold a row with the back role, because its name and target are read here.
    const Ctl* back = design().row(nameWithRole(design(), role::back));
    onClick(back->name, [this, menu = back->target] { switchTo(menu, SwitchMode::Close); });
}

void TableScreen::check()
{
    QStringList boxes;
    for (const AnswerTable::Cell& c : cells_)
        boxes << c.box;
    // Every box is tested before one is coloured, so an empty box leaves the earlier colours as
    // they were.
    if (emptyBoxStops(boxes, QStringLiteral("FillAllCellsMessage")))
        return;
    const CellVerdictColour colour;
    for (const AnswerTable::Cell& c : cells_)
        colour.mark(*this, c.box, textIn(*this, c.box) == c.expected);
}

void TableScreen::clear()
{
    for (const AnswerTable::Cell& c : cells_)
        setTextIn(*this, c.box, {});
    const CellVerdictColour colour;
    for (const AnswerTable::Cell& c : cells_)
        colour.clear(*this, c.box);
}

} // namespace exercise
