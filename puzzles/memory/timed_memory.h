// The timed memory pattern of the memory training screens: anew shows what the pupil is to
// remember, Timer1 hides it at its next tick and Timer2 offers the answer controls at its next
// tick; check judges the answers and shows again what was shown (EchoLabel).
//
// Anew begins both timers' intervals afresh, so what it shows stays in view for one whole
// interval, however late in a period it is pressed. Nothing can be checked before the first
// anew of a visit: until then there is nothing on the screen to judge against.
#pragma once
#include "exercise_screen.h"

#include <QPoint>

namespace puzzle {

// The parts of a memory screen, as roles of its design's rows (with the cell or row they
// belong to as the group).
namespace memoryRole {
inline const QString shown = QStringLiteral("memory.shown");     // shown by anew, hidden by Timer1
inline const QString offered = QStringLiteral("memory.offered"); // shown by Timer2: boxes or choices
inline const QString echo = QStringLiteral("memory.echo");       // EchoLabel of the group's shown label
} // namespace memoryRole

// The window of a memory screen: its client area on squared paper.
frame::Form memoryWindow(int width, int height);
// The memory section's title banner, Image7, in the edition's words.
frame::Ctl memoryBanner(QPoint at);
// Back, anew and check on one row, 615 twips high: Command3, Command1, Command2.
struct ButtonRow {
    int top;
    int back, anew, check; // lefts
    int width = 2175;
};
frame::Rows memoryButtons(const ButtonRow& row);

class TimedMemoryScreen : public exercise::ExerciseScreen {
public:
    using ExerciseScreen::ExerciseScreen;

protected:
    virtual void anew() = 0;
    virtual void check() = 0;

    // The rows of a role, all of them or those of one group.
    QStringList withRole(const QString& role, int group = -1) const
    {
        return exercise::namesWithRole(design(), role, group);
    }
    QString anewButton() const { return exercise::nameWithRole(design(), exercise::role::again); }
    QString checkButton() const { return exercise::nameWithRole(design(), exercise::role::check); }
    // The faces of a cell or row.
    exercise::MarkPair marksOf(int group) const { return exercise::marksOf(design(), group); }

    // Anew, check and back; Timer1 hides what was shown, Timer2 shows what is offered.
    void wire() override;
    // Check unavailable until the first anew of the visit.
    void load() override;
    // Both timers begin a full interval now, running or not.
    void restartTimers() const;
    void stopTimers() const;
    // Shows the group's echo labels, each with the caption of the group's shown label.
    void echo(int group) const;
};

} // namespace puzzle
