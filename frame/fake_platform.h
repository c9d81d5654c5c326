#pragma once
#include "platform.h"

#include <QStringList>
#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

namespace frame {

// Test doubles: record what the screens ask for and answer from a script.
class FakeMedia : public Media {
public:
    void execute(const QString& command) override { commands << command; }
    QStringList commands;
};

class FakeStarter : public ProgramStarter {
public:
    bool start(const QString& fileName) override
    {
        started << fileName;
        return succeed;
    }
    QStringList started;
    bool succeed = true;
};

class FakeMessageBox : public MessageBox {
public:
    void ok(QWidget* parent, const QString& title, const QString& text) override
    {
        titles << title;
        texts << text;
        if (onShow)
            onShow(text);
        if (shows)
            shows->ok(parent, title, text);
    }
    QStringList titles, texts;
    std::function<void(const QString&)> onShow;
    // A real box that shows each message too, modal over its screen as the pupil meets it.
    MessageBox* shows = nullptr;
};

class FakeBeeper : public Beeper {
public:
    void beep() override { ++count; }
    int count = 0;
};

// Gives scripted fractions first, then falls back to a real generator.
class ScriptedRandom : public Random {
public:
    void randomize(double seed) override
    {
        ++reseeds;
        real.randomize(seed);
    }
    float next() override
    {
        ++draws;
        if (!script.empty()) {
            float f = script.front();
            script.pop_front();
            return f;
        }
        return real.next();
    }
    std::deque<float> script;
    int reseeds = 0;
    long long draws = 0;
    LcgRandom real;
};

class FakeClock : public Clock {
public:
    double seconds() override { return now += 0.25; }
    double now = 36000.0;
};

// Window timers on a stepped clock: nothing ticks until a test moves the clock on or fires a
// timer by hand.
class FakeTimers : public Timers {
public:
    class FakeTimer : public Timer {
    public:
        FakeTimer(FakeTimers& owner, int intervalMs) : owner_(owner), interval_(intervalMs) {}
        ~FakeTimer() override { std::erase(owner_.all, this); }
        void onTick(std::function<void()> handler) override { handler_ = std::move(handler); }
        void start() override
        {
            if (!running_)
                restart();
        }
        void restart() override
        {
            running_ = true;
            due = owner_.now + interval_;
        }
        void stop() override { running_ = false; }
        bool isRunning() const override { return running_; }
        int interval() const override { return interval_; }
        // One tick now, as if its time had come; the next comes a full interval later. A
        // stopped timer does not tick.
        void fire()
        {
            if (!running_)
                return;
            due = owner_.now + interval_;
            if (handler_)
                handler_();
        }
        qint64 due = 0; // when the next tick comes, on the owner's clock

    private:
        FakeTimers& owner_;
        int interval_;
        bool running_ = false;
        std::function<void()> handler_;
    };

    std::unique_ptr<Timer> make(int intervalMs) override
    {
        auto t = std::make_unique<FakeTimer>(*this, intervalMs);
        all.push_back(t.get());
        return t;
    }

    // Moves the clock on by ms, ticking every running timer whose time comes on the way, in
    // time order; timers due at one moment tick in the order they were made.
    void advance(qint64 ms)
    {
        const qint64 until = now + ms;
        for (;;) {
            FakeTimer* next = nullptr;
            for (FakeTimer* t : all)
                if (t->isRunning() && t->interval() > 0 && t->due <= until && (!next || t->due < next->due))
                    next = t;
            if (!next)
                break;
            now = next->due;
            next->fire();
        }
        now = until;
    }

    std::vector<FakeTimer*> all; // every timer alive, in the order made
    qint64 now = 0;              // milliseconds
};

// Keeps every document it is asked to print; prints nothing when told to fail.
class FakePrinter : public Printer {
public:
    struct Document {
        QString fontName;
        double points = 0;
        QStringList lines;
    };
    bool print(const QString& fontName, double points, const QStringList& lines) override
    {
        if (!succeed)
            return false;
        documents.push_back({fontName, points, lines});
        return true;
    }
    std::vector<Document> documents; // one per ended document
    bool succeed = true;
};

struct FakePlatform {
    FakeMedia media;
    FakeStarter starter;
    FakeMessageBox messages;
    FakeBeeper beeper;
    ScriptedRandom random;
    FakeClock clock;
    FakePrinter printer;
    FakeTimers timers;
    Platform platform()
    {
        return {.media = &media,
                .starter = &starter,
                .messages = &messages,
                .beeper = &beeper,
                .random = &random,
                .clock = &clock,
                .printer = &printer,
                .timers = &timers};
    }
};

} // namespace frame
