#pragma once
#include "fake_platform.h"
#include "program.h"
#include "screen.h"

#include <QSet>
#include <QTest>
#include <memory>

namespace testing {

// A program of one edition on the test doubles, with its start recorded instead of a quit.
struct Run {
    explicit Run(const QString& editionName);
    explicit Run(const frame::Edition& edition);
    ~Run();

    frame::Screen& screen(const QString& name) { return program->screen(name); }
    frame::Screen* visible() const; // the one visible screen, or null
    QStringList loadedNames() const;
    void click(const QString& screen, const QString& control);
    void settle(); // lets deferred deletions happen

    frame::FakePlatform fakes;
    std::unique_ptr<frame::Program> program;
    int ends = 0;
};

// The course program's editions, in the column order of its text tables.
inline const QStringList courseEditions = {"Kelvora_turkm", "Kelvora_uzb", "Kelvora_rus", "Kelvora_qaz"};
// A fraction that the number draw turns into n (1 to 10), and the numbers that the next draws
// of a run take.
float fractionFor(int n);
void scriptNumbers(Run& run, const QList<int>& numbers);
// Whether a control of a loaded screen is shown.
bool shown(frame::Screen& s, const QString& control);

QWidget* find(frame::Screen& s, const QString& control);
// The text of a control as shown: button or label caption, box text.
QString textOf(QWidget* w);
// Clicks a control the way a pupil does; for pictures and labels at the control's centre.
void clickControl(QWidget* w);

// Processes of other programs: those running the program file at `path`; a new one among them
// (0 if none came within 10 s); whether one still runs after a while (a program that cannot
// open ends at once); stopping one.
QSet<qint64> processesOf(const QString& path);
qint64 waitForNewProcess(const QString& path, const QSet<qint64>& before);
bool staysRunning(qint64 pid, int ms = 300);
void stopProcess(qint64 pid);

// Grows the window of a shown screen from its frame and maximises it: every control keeps its
// place, the design's client area looks exactly as before, and the rest of the larger client
// area shows the window's back colour.
void checkSizableWindow(frame::Screen& s);

} // namespace testing
