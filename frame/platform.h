#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace frame {

// What the screens need of the machine, each behind a narrow interface so that tests can
// script it and see exactly what was asked.

// Media commands of the form "verb file": "play dogri.wav", "close 1.mp3".
class Media {
public:
    virtual ~Media() = default;
    virtual void execute(const QString& command) = 0;
};

// Starts another program of the set by its bare file name; true when it started.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    virtual bool start(const QString& fileName) = 0;
};

// A modal message box with one OK button and no icon.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void ok(QWidget* parent, const QString& title, const QString& text) = 0;
};

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// The pseudo-random generator: reseeded from the clock, giving single-precision
// fractions in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual void randomize(double seed) = 0;
    virtual float next() = 0;
    // The next `count` fractions in order, the same as that many calls of next(); a generator
    // may make them faster together.
    virtual void fill(float* out, int count)
    {
        for (int i = 0; i < count; ++i)
            out[i] = next();
    }
};

// Seconds since midnight.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() = 0;
};

// A window timer: while it runs, it ticks every interval on the user-interface thread, between
// other events.
class Timer {
public:
    virtual ~Timer() = default;
    // The handler run at each tick (set once, when the screen wires its handlers).
    virtual void onTick(std::function<void()> handler) = 0;
    // Switches the timer on; a timer that already runs goes on with its current period.
    virtual void start() = 0;
    // Begins a full interval from now, whether the timer ran or not.
    virtual void restart() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    virtual int interval() const = 0;
};

// Makes the window timers of the screens, so that tests can step them by hand.
class Timers {
public:
    virtual ~Timers() = default;
    virtual std::unique_ptr<Timer> make(int intervalMs) = 0;
};

// The default printer: one document of text lines in one font, started at the top left of the
// printable area, one line under the other, and sent at once. No dialog and no choice of printer;
// false when there is no default printer or the job cannot be started or fails, and then nothing
// has been printed or written anywhere.
class Printer {
public:
    virtual ~Printer() = default;
    virtual bool print(const QString& fontName, double points, const QStringList& lines) = 0;
};

struct Platform {
    Media* media = nullptr;
    ProgramStarter* starter = nullptr;
    MessageBox* messages = nullptr;
    Beeper* beeper = nullptr;
    Random* random = nullptr;
    Clock* clock = nullptr;
    Printer* printer = nullptr;
    Timers* timers = nullptr;
};

// The machine's own forms of each service; made after the application object and gone
// before it.
class RealPlatform {
public:
    RealPlatform();
    ~RealPlatform();
    Platform& platform();

private:
    struct Impl;
    Impl* d;
};

// A file of the running program's own folder by bare name, the exact name first, then ignoring
// letter case; the first of the names that is there. Empty when none is, or when a name has a
// folder in it: only the program's own folder is ever looked at.
QString findInProgramFolder(const QStringList& names);

// The machine's default printer through the toolkit's print support. It lives in `frame_printer`,
// which only what prints links (the course program, tests, tools), so the other programs start
// without the print libraries; linked in, it is the real platform's printer, and without it the
// real platform has none.
Printer& defaultPrinter();
// Makes a printer the one that real platforms made from now on take; `frame_printer` names
// its own as it starts.
void setRealPrinter(Printer* printer);

// A fast generator for the real platform and for tests that want real draws.
class LcgRandom : public Random {
public:
    void randomize(double seed) override;
    float next() override;
    void fill(float* out, int count) override;

private:
    quint32 state_ = 0x50000u;
};

} // namespace frame
