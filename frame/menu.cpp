/*
 * Binds each menu entry's control to a switch to its target screen, if the program has registered
 * that screen.
 */
#include "menu.h"

namespace frame {

bool hasScreen(const QString& program, const QString& screen)
{
    return registeredScreens(program).contains(screen);
}

QStringList MenuScreen::namesUsed() const
{
    QStringList names;
    // Inert entries are listed too.
    for (const Entry& e : entries())
        names << QString::fromLatin1(e.control);
    return names;
}

void MenuScreen::wire()
{
    for (const Entry& e : entries()) {
        const QString target = QString::fromLatin1(e.target);
        if (!hasScreen(program().edition().program, target))
            continue;
        // Copied for the handler, because the list from entries() is gone once the loop ends.
        const SwitchMode mode = e.mode;
        onClick(QString::fromLatin1(e.control), [this, target, mode] { switchTo(target, mode); });
    }
}

} // namespace frame
