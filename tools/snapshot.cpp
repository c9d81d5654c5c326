// Renders every screen of every edition, freshly loaded, to PNG files:
//   snapshot OUTDIR [EDITION-OR-SCREEN-FILTER]
#include "fake_platform.h"
#include "program.h"
#include "screen.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

// Nested loops take each edition and its registered screens, and a picture that passes the filter
// gets its own FakePlatform and Program, so it never starts from a Program another screen has
// used. A failed save is reported and left out of the count, but the exit status stays 0.
int main(int argc, char** argv)
{
    // Qt reads this when QApplication is constructed, so it must be set earlier; a value already
    // in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 2) {
        std::fprintf(stderr, "usage: snapshot OUTDIR [FILTER]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString filter = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    frame::loadBundledFonts();
    QApplication::setFont(frame::designFont(frame::Face::SansSerif, 8.25, false));
    int written = 0;
    for (const frame::Edition& e : frame::editions()) {
        for (const QString& name : frame::registeredScreens(e.program)) {
            const QString path = QStringLiteral("%1/%2/%3.png").arg(out, e.name, name);
            // Matches case-sensitively anywhere in the path, OUTDIR included.
            if (!filter.isEmpty() && !path.contains(filter))
                continue;
            // Declared before the program, so it is destroyed after it.
            frame::FakePlatform fakes;
            frame::Program program(e, fakes.platform());
            frame::Screen& s = program.screen(name);
            s.show();
            QCoreApplication::processEvents();
            QDir().mkpath(QFileInfo(path).path());
            if (!s.window()->grab().save(path))
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            else
                ++written;
            program.closeAll();
            // No event loop runs here, and processEvents() alone would leave deleteLater() objects
            // pending.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    std::printf("%d screens written to %s\n", written, qPrintable(out));
    return 0;
}
