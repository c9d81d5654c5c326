/*
 * Both sound calls go through part(), which tries the module once and keeps the outcome, null
 * included, for later calls.
 */
#include "sound_part.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace frame {

LazySound::LazySound() = default;
LazySound::~LazySound() = default;

void LazySound::execute(const QString& command)
{
    if (Sound* p = part())
        p->execute(command);
}

void LazySound::beep()
{
    if (Sound* p = part())
        p->beep();
}

Sound* LazySound::part()
{
    if (tried_)
        return part_.get();
    // Set before the attempt, so a failed load is neither retried nor warned about again on later
    // sounds.
    tried_ = true;
    // The module stays loaded for the program's life.
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("frame_sound")));
    using Entry = Sound* (*)();
    // resolve() loads the library itself and gives null if the load or the symbol lookup fails, so
    // one branch covers both.
    if (const auto entry = reinterpret_cast<Entry>(module.resolve(soundPartEntry)))
        part_.reset(entry());
    else
        qWarning("no sound: %s", qPrintable(module.errorString()));
    return part_.get();
}

} // namespace frame
