// Prints, for every registered screen, the median time to load and show it and to close it,
// and marks each screen that takes longer than its budget to load and show.
#include "fake_platform.h"
#include "program.h"
#include "screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr double budgetMs = 2.0;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    frame::loadBundledFonts();
    QApplication::setFont(frame::designFont(frame::Face::SansSerif, 8.25, false));
    const int repeats = 15;
    double worst = 0;
    int over = 0;
    std::printf("%-16s %-8s %10s %10s\n", "edition", "screen", "show ms", "close ms");
    for (const frame::Edition& e : frame::editions()) {
        frame::FakePlatform fakes;
        frame::Program program(e, fakes.platform());
        for (const QString& name : frame::registeredScreens(e.program)) {
            std::vector<double> shows, closes;
            frame::Screen& s = program.screen(name);
            for (int i = 0; i < repeats; ++i) {
                QElapsedTimer t;
                t.start();
                s.show();
                QCoreApplication::processEvents(); // the first paint
                shows.push_back(t.nsecsElapsed() / 1e6);
                t.restart();
                s.close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                closes.push_back(t.nsecsElapsed() / 1e6);
            }
            const double show = median(shows);
            worst = std::max(worst, show);
            over += show > budgetMs;
            std::printf("%-16s %-8s %10.2f %10.2f%s\n", qPrintable(e.name), qPrintable(name), show, median(closes),
                        show > budgetMs ? "  over budget" : "");
        }
    }
    std::printf("slowest median show: %.2f ms; %d screens over the %.0f ms budget\n", worst, over, budgetMs);
    return 0;
}
