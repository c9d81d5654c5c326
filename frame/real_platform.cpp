#include "fonts.h"
#include "platform.h"
#include "sound_part.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <cstring>
#include <memory>

namespace frame {

namespace {

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

// Looks the program up in the running program's own folder only, ignoring letter case and
// the ".exe" ending, and starts that file directly: no shell, no search path, no arguments.
class ProcessStarter : public ProgramStarter {
public:
    bool start(const QString& fileName) override
    {
        QString base = fileName;
        if (base.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
            base.chop(4);
        const QString path = findInProgramFolder({base, base + QLatin1String(".exe")});
        if (path.isEmpty() || !QFileInfo(path).isExecutable())
            return false;
        QProcess process;
        process.setProgram(path);
        process.setWorkingDirectory(programFolder());
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        return process.startDetached();
    }
};

class QtMessageBox : public MessageBox {
public:
    void ok(QWidget* parent, const QString& title, const QString& text) override
    {
        coverLetters(text);
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
        // Some desktops give dialog buttons a picture; ours carries the plain word.
        box.button(QMessageBox::Ok)->setIcon(QIcon());
        box.exec();
    }
};

class SystemClock : public Clock {
public:
    double seconds() override { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }
};

class QtTimer : public Timer {
public:
    explicit QtTimer(int intervalMs) { timer_.setInterval(intervalMs); }
    void onTick(std::function<void()> handler) override
    {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(handler));
    }
    void start() override
    {
        if (!timer_.isActive())
            timer_.start();
    }
    void restart() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool isRunning() const override { return timer_.isActive(); }
    int interval() const override { return timer_.interval(); }

private:
    QTimer timer_;
};

class QtTimers : public Timers {
public:
    std::unique_ptr<Timer> make(int intervalMs) override { return std::make_unique<QtTimer>(intervalMs); }
};

} // namespace

void LcgRandom::randomize(double seed)
{
    // Mix the seed's bits into the 24-bit state.
    quint64 bits = 0;
    static_assert(sizeof(bits) == sizeof(seed));
    std::memcpy(&bits, &seed, sizeof bits);
    state_ = quint32((bits ^ (bits >> 24) ^ (bits >> 48)) & 0xFFFFFFu);
}

float LcgRandom::next()
{
    state_ = (state_ * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return float(state_) / 16777216.0f;
}

namespace {
// Step k of the generator from a state s is a_k s + c_k (modulo 2^24), with a_1 = a, c_1 = c,
// a_k = a a_(k-1) and c_k = a c_(k-1) + c; eight such steps from one state do not wait on one
// another, which makes a long run of fractions several times faster than one step after another.
struct LcgJumps {
    quint32 a[8], c[8];
};
constexpr LcgJumps lcgJumps()
{
    LcgJumps j{};
    quint32 a = 1, c = 0;
    for (int k = 0; k < 8; ++k) {
        a = a * 0x43FD43FDu;
        c = c * 0x43FD43FDu + 0xC39EC3u;
        j.a[k] = a;
        j.c[k] = c;
    }
    return j;
}
constexpr LcgJumps jumps = lcgJumps();
} // namespace

void LcgRandom::fill(float* out, int count)
{
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const quint32 s = state_;
        for (int k = 0; k < 8; ++k)
            out[i + k] = float((jumps.a[k] * s + jumps.c[k]) & 0xFFFFFFu) / 16777216.0f;
        state_ = (jumps.a[7] * s + jumps.c[7]) & 0xFFFFFFu;
    }
    for (; i < count; ++i)
        out[i] = LcgRandom::next();
}

namespace {
Printer* realPrinter = nullptr;
} // namespace

void setRealPrinter(Printer* printer)
{
    realPrinter = printer;
}

struct RealPlatform::Impl {
    LazySound sound; // the media commands and the beep
    ProcessStarter starter;
    QtMessageBox messages;
    LcgRandom random;
    SystemClock clock;
    QtTimers timers;
    Platform platform{.media = &sound,
                      .starter = &starter,
                      .messages = &messages,
                      .beeper = &sound,
                      .random = &random,
                      .clock = &clock,
                      .timers = &timers};
};

RealPlatform::RealPlatform() : d(new Impl)
{
    d->platform.printer = realPrinter;
}
RealPlatform::~RealPlatform()
{
    delete d;
}
Platform& RealPlatform::platform()
{
    return d->platform;
}

} // namespace frame
