/*
 * Gives timed memory screens their common window, buttons and event wiring, while the derived
 * class supplies what anew() and check() do. wire() connects the buttons and both timers, and the
 * timer handlers look up their controls by role in the design. So a screen takes part by tagging
 * its rows, not by writing handlers of its own.
 */
#include "timed_memory.h"

using namespace frame;
using namespace exercise;

namespace puzzle {

Form memoryWindow(int width, int height)
{
    return form().withPicture("course/squared").size(width, height);
}

Ctl memoryBanner(QPoint at)
{
    return picture("Image7", at.x(), at.y(), "memory/banner@");
}

Rows memoryButtons(const ButtonRow& row)
{
    // anew first in the tab order, so the screen opens with the focus on it
    Rows buttons{
        againButton("Command1", row.anew, row.top),
        checkButton("Command2", row.check, row.top),
        backButton("Command3", row.back, row.top, "Form16"),
    };
    for (Ctl& b : buttons)
        b.width = row.width;
    return buttons;
}

void TimedMemoryScreen::wire()
{
    const Design& d = design();
    onClick(anewButton(), [this] { anew(); });
    onClick(checkButton(), [this] { check(); });
    const Ctl* back = d.row(nameWithRole(d, role::back));
    // The target is copied into the handler, which runs long after wire() has returned. The design
    // must have a row with the back role.
    onClick(back->name, [this, menu = back->target] { switchTo(menu, SwitchMode::Close); });
    onTimer("Timer1", [this] {
        for (const QString& c : withRole(memoryRole::shown))
            setVisible(*this, c, false);
    });
    onTimer("Timer2", [this] {
        for (const QString& c : withRole(memoryRole::offered))
            setVisible(*this, c, true);
    });
}

void TimedMemoryScreen::load()
{
    setEnabled(*this, checkButton(), false);
}

void TimedMemoryScreen::restartTimers() const
{
    for (Timer* t : timers())
        t->restart();
}

void TimedMemoryScreen::stopTimers() const
{
    for (Timer* t : timers())
        t->stop();
}

void TimedMemoryScreen::echo(int group) const
{
    // value(0) yields an empty name when the group has no shown row; with several, the first one
    // supplies the caption.
    const QString source = withRole(memoryRole::shown, group).value(0);
    for (const QString& e : withRole(memoryRole::echo, group)) {
        setTextIn(*this, e, textIn(*this, source));
        setVisible(*this, e, true);
    }
}

} // namespace puzzle
