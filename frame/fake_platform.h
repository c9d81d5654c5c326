#pragma once
#include "platform.h"

#include <QStringList>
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
    void ok(QWidget*, const QString& title, const QString& text) override
    {
        titles << title;
        texts << text;
        if (onShow)
            onShow(text);
    }
    QStringList titles, texts;
    std::function<void(const QString&)> onShow;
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
    Platform platform() { return {&media, &starter, &messages, &beeper, &random, &clock, &printer}; }
};

} // namespace frame
