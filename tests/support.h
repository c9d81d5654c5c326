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

// The editions of the course and of the puzzle program, in the column order of their text
// tables; a data row for each, in the column "edition"; the text of an edition from one such
// list of texts.
inline const QStringList courseEditions = {"Kelvora_turkm", "Kelvora_uzb", "Kelvora_rus", "Kelvora_qaz"};
inline const QStringList puzzleEditions = {"Zumbakor_turkm", "Zumbakor_qq", "Zumbakor_qaz", "Zumbakor_rus"};
void addEditionRows(const QStringList& editions);
QString byEdition(const QString& edition, const QStringList& texts);

// The fraction that the number draw turns into n: from 1 to 10, or from 0 to 9.
float fractionFor(int n);
float fractionForZeroToNine(int n);
// The numbers that the next draws take, after those already scripted.
using FractionRule = float (*)(int);
void script(frame::FakePlatform& fakes, const QList<int>& numbers, FractionRule fraction = fractionFor);
void script(Run& run, const QList<int>& numbers, FractionRule fraction = fractionFor);

// The way to a screen of the course program: the chapter menu's bar that opens its topic menu,
// and the picture there that opens the screen (the graded test opens from the chapter menu
// itself: no bar). Opening starts the program and walks there as a pupil does.
struct CourseRoad {
    QString bar, menu, picture;
};
CourseRoad courseRoad(const QString& screen);
frame::Screen& openCourseScreen(Run& run, const QString& screen);

QWidget* find(frame::Screen& s, const QString& control);
// The text of a control as shown: button or label caption, box text.
QString textOf(QWidget* w);

// A control of a loaded screen: shown, enabled, its text as shown (and as a whole number), the
// back colour of a box; the texts of several.
bool shown(frame::Screen& s, const QString& control);
bool enabled(frame::Screen& s, const QString& control);
QString text(frame::Screen& s, const QString& control);
int number(frame::Screen& s, const QString& control);
QColor backOf(frame::Screen& s, const QString& box);
QStringList texts(frame::Screen& s, const QStringList& controls);
// Puts a text into an answer box, or texts into boxes, as a program would: without keys.
void put(frame::Screen& s, const QString& box, const QString& text);
void fill(frame::Screen& s, const QStringList& boxes, const QStringList& texts);
// The name stem + k, and the names of count controls numbered from first by step.
QString numbered(const QString& stem, int k);
QStringList names(const QString& stem, int first, int count, int step = 1);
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
