// Prints, for every registered screen, the median time to load and show it and to close it,
// and marks each screen that takes longer than its budget to load and show (the time of its
// first visit, when nothing is made ahead for it yet, is printed beside); then, for every
// course screen that draws its examples, the median and the worst time of 1000 presses of its
// again button with the real random generator, marking a worst press longer than one frame.
// Between two visits of a screen the program has its idle time, as while a pupil is elsewhere.
// BENCHMARK_ONLY="Form22 Kelvora_rus/Form7" measures only the screens named (in every edition,
// or in the one named), more times over, and skips the presses.
#include "fake_platform.h"
#include "program.h"
#include "screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr double budgetMs = 2.0;
constexpr double frameMs = 16.0; // the heaviest click, a draw, stays within one frame

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The row of a design with that role ("start", "again"), or the empty text.
QString withRole(const frame::Design& d, const char* role)
{
    for (const frame::Ctl& c : d.controls)
        if (c.role == QLatin1String(role))
            return c.name;
    return {};
}

// Presses each drawing screen's again button 1000 times, after its start button, and prints
// the median and the worst press; returns the worst press of all, in milliseconds.
double drawPresses(const frame::Edition& e)
{
    frame::FakePlatform fakes;
    frame::LcgRandom random;
    frame::Platform platform = fakes.platform();
    platform.random = &random;
    frame::Program program(e, platform);
    double worstOfAll = 0;
    std::printf("\n%-16s %-8s %10s %10s\n", "edition", "screen", "again ms", "worst ms");
    for (const QString& name : frame::registeredScreens(e.program)) {
        frame::Screen& s = program.screen(name);
        const QString again = withRole(s.design(), "again"), start = withRole(s.design(), "start");
        if (again.isEmpty())
            continue;
        s.show();
        if (!start.isEmpty())
            qobject_cast<QAbstractButton*>(s.control(start))->click();
        auto* button = qobject_cast<QAbstractButton*>(s.control(again));
        std::vector<double> presses;
        for (int i = 0; i < 1000; ++i) {
            QElapsedTimer t;
            t.start();
            button->click();
            presses.push_back(t.nsecsElapsed() / 1e6);
        }
        const double worst = *std::max_element(presses.begin(), presses.end());
        worstOfAll = std::max(worstOfAll, worst);
        std::printf("%-16s %-8s %10.3f %10.3f%s\n", qPrintable(e.name), qPrintable(name), median(presses), worst,
                    worst > frameMs ? "  over one frame" : "");
        s.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return worstOfAll;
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
    const QStringList only = qEnvironmentVariable("BENCHMARK_ONLY").split(u' ', Qt::SkipEmptyParts);
    const auto measured = [&only](const frame::Edition& e, const QString& name) {
        return only.isEmpty() || only.contains(name) || only.contains(e.name + u'/' + name);
    };
    const int repeats = only.isEmpty() ? 31 : 301;
    double worst = 0;
    int over = 0;
    std::printf("%-16s %-8s %10s %10s %10s\n", "edition", "screen", "show ms", "close ms", "first ms");
    for (const frame::Edition& e : frame::editions()) {
        frame::FakePlatform fakes;
        frame::Program program(e, fakes.platform());
        for (const QString& name : frame::registeredScreens(e.program)) {
            if (!measured(e, name))
                continue;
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
                QCoreApplication::processEvents(); // the idle time between two visits
            }
            const double show = median(shows);
            worst = std::max(worst, show);
            over += show > budgetMs;
            std::printf("%-16s %-8s %10.2f %10.2f %10.2f%s\n", qPrintable(e.name), qPrintable(name), show,
                        median(closes), shows.front(), show > budgetMs ? "  over budget" : "");
        }
    }
    std::printf("slowest median show: %.2f ms; %d screens over the %.0f ms budget\n", worst, over, budgetMs);
    if (!only.isEmpty())
        return 0;
    double worstPress = 0;
    for (const frame::Edition* e : frame::editionsOf(QStringLiteral("course")))
        worstPress = std::max(worstPress, drawPresses(*e));
    std::printf("slowest press of again: %.2f ms%s\n", worstPress, worstPress > frameMs ? "  over one frame" : "");
    return 0;
}
