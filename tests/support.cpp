#include "support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>

#include <csignal>
#include <sys/types.h>

namespace testing {

namespace {
// Every test runs with strict control names: a name a screen does not have stops the test
// with a message naming the screen and the name.
const bool strictNames = [] {
    frame::setStrictNames(true);
    return true;
}();
} // namespace

Run::Run(const QString& editionName) : Run(*frame::findEdition(editionName))
{
}

Run::Run(const frame::Edition& edition)
{
    frame::loadBundledFonts();
    program = std::make_unique<frame::Program>(edition, fakes.platform());
    program->onEnd = [this] { ++ends; };
}

Run::~Run()
{
    program.reset();
    settle();
}

frame::Screen* Run::visible() const
{
    frame::Screen* found = nullptr;
    for (frame::Screen* s : program->loadedScreens())
        if (s->isVisible()) {
            if (found)
                return nullptr;
            found = s;
        }
    return found;
}

QStringList Run::loadedNames() const
{
    QStringList names;
    for (frame::Screen* s : program->loadedScreens())
        names << s->name();
    names.sort();
    return names;
}

void Run::click(const QString& screen, const QString& control)
{
    clickControl(find(program->screen(screen), control));
}

void Run::settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

float fractionFor(int n)
{
    return (n - 1) / 10.0f + 0.05f;
}

void scriptNumbers(Run& run, const QList<int>& numbers)
{
    for (int n : numbers)
        run.fakes.random.script.push_back(fractionFor(n));
}

bool shown(frame::Screen& s, const QString& control)
{
    return !find(s, control)->isHidden();
}

QWidget* find(frame::Screen& s, const QString& control)
{
    QWidget* w = s.control(control);
    if (!w)
        qFatal("%s has no control %s", qPrintable(s.name()), qPrintable(control));
    return w;
}

QString textOf(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* c = qobject_cast<frame::AnswerBox*>(w))
        return c->text();
    if (auto* t = qobject_cast<QLineEdit*>(w))
        return t->text();
    return {};
}

void clickControl(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

QSet<qint64> processesOf(const QString& path)
{
    QSet<qint64> pids;
    const QString wanted = QFileInfo(path).canonicalFilePath();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (number && QFileInfo(QStringLiteral("/proc/%1/exe").arg(entry)).symLinkTarget() == wanted)
            pids.insert(pid);
    }
    return pids;
}

qint64 waitForNewProcess(const QString& path, const QSet<qint64>& before)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        for (qint64 pid : processesOf(path))
            if (!before.contains(pid))
                return pid;
        QTest::qWait(25);
    }
    return 0;
}

namespace {
// Alive and not a zombie waiting to be reaped.
bool isRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    return end > 0 && line.size() > end + 2 && line[end + 2] != 'Z' && line[end + 2] != 'X';
}

} // namespace

bool staysRunning(qint64 pid, int ms)
{
    if (pid <= 0)
        return false;
    QTest::qWait(ms);
    return isRunning(pid);
}

void stopProcess(qint64 pid)
{
    if (pid <= 0)
        return;
    ::kill(pid_t(pid), SIGTERM);
    QElapsedTimer t;
    t.start();
    while (isRunning(pid) && t.elapsed() < 3000)
        QTest::qWait(25);
    if (isRunning(pid))
        ::kill(pid_t(pid), SIGKILL);
}

void checkSizableWindow(frame::Screen& s)
{
    QWidget* w = s.window();
    const QSize design = w->size();
    QVERIFY(w->maximumWidth() > design.width() && w->maximumHeight() > design.height());
    QHash<QString, QRect> places;
    for (auto it = s.controls().cbegin(); it != s.controls().cend(); ++it)
        places.insert(it.key(), it.value()->geometry());
    const QImage before = w->grab().toImage();

    const QSize larger = design + QSize(300, 200);
    w->resize(larger);
    QCoreApplication::processEvents();
    QCOMPARE(w->size(), larger);
    for (auto it = s.controls().cbegin(); it != s.controls().cend(); ++it)
        QCOMPARE(it.value()->geometry(), places.value(it.key()));
    const QImage after = w->grab().toImage();
    QVERIFY(after.copy(QRect(QPoint(), design)) == before);
    // no background picture reaches this far
    QCOMPARE(after.pixelColor(larger.width() - 1, larger.height() - 1), frame::bgr(s.design().window.back));

    w->showMaximized();
    QTRY_VERIFY(w->isMaximized());
    for (auto it = s.controls().cbegin(); it != s.controls().cend(); ++it)
        QCOMPARE(it.value()->geometry(), places.value(it.key()));
}

} // namespace testing
