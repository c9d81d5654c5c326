/*
 * Builds the control rows of a number memory screen from its layout and runs the exercise on them.
 * The design tags each cell's number, echo and answer box with a role and the cell's index, and
 * the handlers find them by those tags instead of by name. Drawing stores the numbers in
 * remembered_, shows them and restarts the timers; checking compares the boxes with remembered_,
 * not with the label texts.
 */
#include "number_memory.h"

using namespace frame;
using namespace exercise;

namespace puzzle {

namespace {

// The controls of each cell, by the same names on every screen that has the cell.
struct CellNames {
    const char *number, *echo, *box, *smile, *sad;
};
// clang-format off
constexpr CellNames cells[5] = {
    // number    echo       box       smiling    sad
    {"Label1",  "Label4",  "Combo1", "Image1",  "Image2"},
    {"Label2",  "Label5",  "Combo2", "Image3",  "Image4"},
    {"Label3",  "Label6",  "Combo3", "Image5",  "Image6"},
    {"Label7",  "Label8",  "Combo4", "Image9",  "Image8"},
    {"Label9",  "Label10", "Combo5", "Image10", "Image11"},
};
// clang-format on

// A light green number cell and its echo at the very same spot, 24 pt.
Ctl numberCell(const QString& name, int left, int top)
{
    return label(name, left, top, 975, 615).backColor(0x00C0FFC0).boxed().centred().font(24);
}

} // namespace

Design numberMemoryDesign(const NumberMemoryLayout& l)
{
    static const QStringList oneToTen{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    Rows rows;
    // The count must not exceed the five entries of cells. The row index doubles as the role index
    // that the handlers later look up.
    for (int i = 0; i < l.count; ++i) {
        const CellNames& c = cells[i];
        const int left = l.left + 1320 * i;
        const Ctl number = numberCell(c.number, left, l.top).as(memoryRole::shown, i);
        const Ctl echo = numberCell(c.echo, left, l.top).as(memoryRole::echo, i).hidden();
        const Ctl smile = smileMark(c.smile, left + 240, l.top + 1680, i).hidden();
        const Ctl sad = sadMark(c.sad, left + 240, l.top + 1680, i).hidden();
        // the row written first lies on top
        rows.push_back(l.numberOnTop ? number : echo);
        rows.push_back(l.numberOnTop ? echo : number);
        rows.push_back(l.smileOnTop ? smile : sad);
        rows.push_back(l.smileOnTop ? sad : smile);
        rows.push_back(answerBox(c.box, left, l.top + 720, 975, 615, oneToTen)
                           .backColor(0x00C0E0FF)
                           .font(24)
                           .as(memoryRole::offered, i)
                           .hidden());
    }
    for (const Ctl& r : memoryButtons(l.buttons))
        rows.push_back(r);
    rows.push_back(memoryBanner(l.banner));
    rows.push_back(frame::timer("Timer1", l.interval));
    rows.push_back(frame::timer("Timer2", l.interval));
    return {memoryWindow(l.width, l.height), rows};
}

void NumberMemoryScreen::anew()
{
    NumberDraw draw = newDraw();
    const int n = count();
    // Nothing compares the draws with one another, so the same number may stand in two cells.
    for (int i = 0; i < n; ++i)
        remembered_[size_t(i)] = draw.oneToTen();
    for (int i = 0; i < n; ++i) {
        const QString number = withRole(memoryRole::shown, i).value(0);
        setVisible(*this, number, true);
        writeNumber(number, remembered_[size_t(i)]);
    }
    // The boxes are emptied as well as hidden, or the previous answers would still be there at the
    // next check.
    for (const QString& box : withRole(memoryRole::offered)) {
        setVisible(*this, box, false);
        setTextIn(*this, box, {});
    }
    for (int i = 0; i < n; ++i) {
        for (const QString& e : withRole(memoryRole::echo, i))
            setVisible(*this, e, false);
        marksOf(i).hide(*this);
    }
    // Stays disabled until a check gets past its empty-box test, so the numbers cannot be replaced
    // before they are judged.
    setEnabled(*this, anewButton(), false);
    setEnabled(*this, checkButton(), true);
    restartTimers();
}

void NumberMemoryScreen::check()
{
    const QStringList boxes = withRole(memoryRole::offered);
    // Leaving here means no row is judged, no echo appears and the button for new numbers keeps
    // its state.
    if (emptyBoxStops(boxes, QStringLiteral("EnterNumberMessage")))
        return;
    // A box's position in the list serves as its cell index, so the design must add the boxes in
    // cell order.
    for (int i = 0; i < boxes.size(); ++i)
        marksOf(i).show(*this, valueIn(boxes[i]) == remembered_[size_t(i)]);
    for (int i = 0; i < boxes.size(); ++i)
        echo(i);
    setEnabled(*this, anewButton(), true);
}

} // namespace puzzle
