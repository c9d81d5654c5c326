// Compiled into the framework and into the sound module, which both look up files beside the
// program.
#include "platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace frame {

QString findInProgramFolder(const QStringList& names)
{
    for (const QString& n : names)
        if (n.isEmpty() || n.contains(u'/') || n.contains(u'\\') || n == u".." || n == u".")
            return {};
    const QDir dir(QCoreApplication::applicationDirPath());
    for (const QString& n : names)
        if (QFileInfo fi(dir.filePath(n)); fi.isFile())
            return fi.absoluteFilePath();
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString& n : names)
        for (const QString& e : entries)
            if (e.compare(n, Qt::CaseInsensitive) == 0)
                return dir.filePath(e);
    return {};
}

} // namespace frame
