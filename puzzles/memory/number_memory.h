// The number memory screens (NumberMemoryScreen): anew shows two to five numbers from 1 to 10
// in a row of cells; Timer1 hides them and Timer2 shows an answer box under each; check puts
// a smiling or sad face under each box and shows the numbers again in their old places.
// The four screens differ only in their layout.
#pragma once
#include "timed_memory.h"

#include <array>

namespace puzzle {

struct NumberMemoryLayout {
    int count;         // numbers to remember
    int width, height; // client area, twips
    int interval;      // of both timers, ms
    int left, top;     // cell 1's left and the number row's top; cells 1320 twips apart
    ButtonRow buttons;
    QPoint banner;
    bool smileOnTop;  // where both faces of a cell would show
    bool numberOnTop; // where a number label and its echo label show at once
};

frame::Design numberMemoryDesign(const NumberMemoryLayout& layout);

class NumberMemoryScreen : public TimedMemoryScreen {
public:
    using TimedMemoryScreen::TimedMemoryScreen;
    QStringList editionKeys() const override { return {QStringLiteral("EnterNumberMessage")}; }

protected:
    void anew() override;
    void check() override;

private:
    int count() const { return int(withRole(memoryRole::offered).size()); }
    // RememberedNumbers: kept by the screen, so they outlive its controls; 0 until the first
    // anew of the run.
    std::array<int, 5> remembered_{};
};

} // namespace puzzle
