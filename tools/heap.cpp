// Prints the heap that a program keeps as it shows every screen over and over, as in a long day
// of lessons: the memory in use after the first pass over all its screens and after later passes.
//   heap [EDITION] [PASSES]        (Kelvora_rus, 1000)
// A pass shows each screen, paints it, closes it and lets the program have its idle time.
#include "fake_platform.h"
#include "program.h"
#include "screen.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// The bytes of the heap in use; 0 where the C library does not tell.
double heapMegabytes()
{
#if defined(__GLIBC__)
    return double(mallinfo2().uordblks) / (1024 * 1024);
#else
    return 0;
#endif
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const frame::Edition* edition = frame::findEdition(argc > 1 ? QString::fromLocal8Bit(argv[1]) : "Kelvora_rus");
    const int passes = argc > 2 ? std::atoi(argv[2]) : 1000;
    if (!edition || passes < 1) {
        std::fprintf(stderr, "usage: heap [EDITION] [PASSES]\n");
        return 2;
    }
    frame::loadBundledFonts();
    QApplication::setFont(frame::designFont(frame::Face::SansSerif, 8.25, false));
    frame::FakePlatform fakes;
    frame::Program program(*edition, fakes.platform());
    const QStringList screens = frame::registeredScreens(edition->program);
    double first = 0;
    std::printf("%8s %12s\n", "pass", "heap MB");
    for (int pass = 1; pass <= passes; ++pass) {
        for (const QString& name : screens) {
            frame::Screen& s = program.screen(name);
            s.show();
            QCoreApplication::processEvents(); // the first paint
            s.close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents(); // the idle time before the next screen
        }
        const double heap = heapMegabytes();
        if (pass == 1)
            first = heap;
        if (pass <= 10 || pass % 100 == 0 || pass == passes)
            std::printf("%8d %12.2f\n", pass, heap);
    }
    std::printf("%s: %.2f MB after one pass over its %lld screens, %.2f MB after %d\n", qPrintable(edition->name),
                first, static_cast<long long>(screens.size()), heapMegabytes(), passes);
    return 0;
}
