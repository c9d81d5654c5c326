// Every screen of every program and edition, visited three times as a pupil visits it, with the
// screen object living on between the visits: every load gives each control that acts one
// handler, one click runs one handler, and nothing that a load makes, starts or sends piles up
// from visit to visit.
#include "counts.h"
#include "support.h"

#include <map>

using namespace frame;
using testing::Run;

namespace {

// What the platform has been asked for so far.
struct Sent {
    qsizetype sounds, messages, starts;
    int beeps, reseeds;
};
Sent sentSoFar(const Run& run)
{
    const FakePlatform& f = run.fakes;
    return {f.media.commands.size(), f.messages.texts.size(), f.starter.started.size(), f.beeper.count,
            f.random.reseeds};
}

// The handlers that the latest load wired, by control or timer.
std::map<QString, int> handlersWired(const Screen& s)
{
    std::map<QString, int> handlers;
    for (const QString& name : s.wiredThisLoad())
        ++handlers[name];
    return handlers;
}

// What a load leaves: the handlers it wired, the window's parts, the answer boxes' lists, the
// timers, what it sent to the platform, the screens loaded and the program's answer counts.
QStringList footprint(Run& run, const Screen& s, const Sent& before)
{
    QStringList lines;
    for (const auto& [name, n] : handlersWired(s))
        lines << QStringLiteral("%1: %2 handlers").arg(name).arg(n);
    lines << QStringLiteral("window: %1 parts").arg(s.window()->findChildren<QObject*>().size());
    QStringList names = s.controls().keys();
    names.sort();
    for (const QString& name : names)
        if (const auto* box = qobject_cast<const AnswerBox*>(s.controls().value(name)))
            lines << QStringLiteral("%1: %2 items").arg(name).arg(box->count());
    int running = 0;
    for (const Timer* t : s.timers())
        running += t->isRunning();
    lines << QStringLiteral("timers: %1, %2 running, %3 in the program")
                 .arg(s.timers().size())
                 .arg(running)
                 .arg(run.fakes.timers.all.size());
    const Sent after = sentSoFar(run);
    lines << QStringLiteral("sent by the load: %1 sounds, %2 messages, %3 starts, %4 beeps, %5 reseeds")
                 .arg(after.sounds - before.sounds)
                 .arg(after.messages - before.messages)
                 .arg(after.starts - before.starts)
                 .arg(after.beeps - before.beeps)
                 .arg(after.reseeds - before.reseeds);
    lines << QStringLiteral("loaded: ") + run.loadedNames().join(u' ');
    const exercise::AnswerCounts& counts = exercise::answerCounts(*run.program);
    lines << QStringLiteral("answer counts: %1 right, %2 wrong").arg(counts.right).arg(counts.wrong);
    return lines;
}

bool takesClick(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const Label*>(w) || qobject_cast<const Picture*>(w);
}

} // namespace

class VisitsTest : public QObject {
    Q_OBJECT
private slots:
    void threeVisits_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        for (const Edition& e : editions())
            for (const QString& s : registeredScreens(e.program))
                QTest::newRow(qPrintable(e.name + "/" + s)) << e.name << s;
    }

    void threeVisits()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        Run run(edition);
        Screen& s = run.screen(screen);

        // Each visit ends as back ends it, with the screen closed, and the program is idle before
        // the next.
        QStringList first;
        for (int visit = 1; visit <= 3; ++visit) {
            const Sent before = sentSoFar(run);
            s.show();
            const QStringList left = footprint(run, s, before);
            if (visit == 1)
                first = left;
            if (visit == 3)
                QCOMPARE(left, first);
            if (visit < 3) {
                s.close();
                run.settle();
            }
        }
        for (const auto& [name, n] : handlersWired(s))
            QVERIFY2(n == 1, qPrintable(QStringLiteral("%1 has %2 handlers").arg(name).arg(n)));

        // A tick of a timer that runs reaches its one handler.
        for (const QString& name : s.wiredThisLoad())
            if (auto* t = static_cast<FakeTimers::FakeTimer*>(s.timer(name)); t && t->isRunning()) {
                const long long before = s.handlersRun();
                t->fire();
                QCOMPARE(s.handlersRun() - before, 1);
            }

        // From the third visit on, each control that acts is used once where a pupil can use it
        // (shown and available), the first in the design's order coming first: a click, or one
        // key in a box, runs exactly one handler. A control that takes the pupil to another
        // screen is followed by this screen shown again, loaded afresh where it closed.
        QStringList used;
        for (;;) {
            if (!s.isVisible())
                s.show();
            const std::map<QString, int> acting = handlersWired(s);
            QWidget* next = nullptr;
            for (const Ctl& row : s.design().controls) {
                QWidget* w = s.find(row.name);
                if (w && !used.contains(row.name) && acting.count(row.name) && w->isVisible() && w->isEnabled()) {
                    next = w;
                    break;
                }
            }
            if (!next)
                break;
            const QString name = next->objectName();
            used << name;
            const long long before = s.handlersRun();
            if (takesClick(next))
                testing::clickControl(next);
            else
                QTest::keyClick(next, Qt::Key_7);
            QVERIFY2(s.handlersRun() - before == 1,
                     qPrintable(QStringLiteral("%1 ran %2 handlers").arg(name).arg(s.handlersRun() - before)));
        }
        QVERIFY(!used.isEmpty() || s.wiredThisLoad().empty());
    }
};

QTEST_MAIN(VisitsTest)
#include "tst_visits.moc"
