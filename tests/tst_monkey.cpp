// Random clicks, keys and typing on every screen of every program: nothing may crash, and a
// program that has not ended always shows a window.
#include "support.h"

#include <QApplication>
#include <QRandomGenerator>

using namespace frame;
using testing::Run;

namespace {
int actionsPerScreen()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("MONKEY_ACTIONS", &ok);
    return ok ? n : 2000;
}

quint32 seed()
{
    bool ok = false;
    const quint32 s = quint32(qEnvironmentVariableIntValue("MONKEY_SEED", &ok));
    return ok ? s : QRandomGenerator::global()->generate();
}

QList<QWidget*> usable(const Run& run)
{
    QList<QWidget*> out;
    for (Screen* s : run.program->loadedScreens())
        if (s->isVisible())
            for (QWidget* w : s->controls())
                if (w->isVisible() && w->isEnabled() && !w->testAttribute(Qt::WA_TransparentForMouseEvents))
                    out << w;
    return out;
}

const QStringList texts = {"",     " ",   "0",     "1",    "3",   "5", "7", "10", "11",
                           "-2",   "3.5", "1e400", "&H1F", "abc", "<", ">", "=",  "12345678901234567890",
                           "  9 ", "?"};
} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void randomEvents_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        for (const Edition& e : editions())
            for (const QString& s : registeredScreens(e.program))
                QTest::newRow(qPrintable(e.name + "/" + s)) << e.name << s;
    }

    void randomEvents()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        const quint32 s = seed();
        QRandomGenerator rng(s);
        const QString where = QStringLiteral("MONKEY_SEED=%1 %2/%3").arg(s).arg(edition, screen);

        Run run(edition);
        // window timers tick at random moments too, also while a message box waits
        const auto ticks = [&run, &rng] {
            std::vector<Timer*> running;
            for (Screen* sc : run.program->loadedScreens())
                for (Timer* t : sc->timers())
                    if (t->isRunning())
                        running.push_back(t);
            if (!running.empty() && rng.bounded(2) == 0)
                static_cast<FakeTimers::FakeTimer*>(running[size_t(rng.bounded(int(running.size())))])->fire();
            else
                run.fakes.timers.advance(rng.bounded(12000));
        };
        run.fakes.messages.onShow = [&rng, &ticks](const QString&) {
            if (rng.bounded(4) == 0)
                ticks();
        };
        run.screen(screen).show();
        for (int i = 0; i < actionsPerScreen(); ++i) {
            if (run.ends > 0) {
                run.ends = 0;
                run.screen(screen).show();
            }
            run.fakes.starter.succeed = rng.bounded(2) == 0;
            if (rng.bounded(6) == 0)
                ticks();
            const QList<QWidget*> targets = usable(run);
            QVERIFY2(!targets.isEmpty(), qPrintable(where + ": a running program shows no window; loaded: " +
                                                    run.loadedNames().join(u' ')));
            QWidget* w = targets[rng.bounded(int(targets.size()))];
            const int what = rng.bounded(10);
            if (what < 6) {
                testing::clickControl(w);
            } else if (what < 8 && (qobject_cast<AnswerBox*>(w) || qobject_cast<QLineEdit*>(w))) {
                const QString t = texts[rng.bounded(int(texts.size()))];
                if (auto* box = qobject_cast<AnswerBox*>(w)) {
                    if (rng.bounded(2) == 0 && box->count() > 0)
                        box->setCurrentIndex(rng.bounded(box->count()));
                    else {
                        box->lineEdit()->clear();
                        QTest::keyClicks(box->lineEdit(), t);
                    }
                } else {
                    static_cast<QLineEdit*>(w)->clear();
                    QTest::keyClicks(w, t);
                }
            } else {
                static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab, Qt::Key_5,
                                               Qt::Key_Backspace};
                QWidget* target = w->window()->focusWidget() ? w->window()->focusWidget() : w->window();
                if (rng.bounded(3) == 0) {
                    const QChar letter = QChar(u'A' + rng.bounded(26));
                    QTest::keyClick(target, letter.toLatin1(), Qt::AltModifier);
                } else {
                    QTest::keyClick(target, keys[rng.bounded(5)]);
                }
            }
            if (i % 50 == 0)
                run.settle();
        }
        run.settle();
        if (run.ends == 0)
            QVERIFY2(!usable(run).isEmpty() || run.visible(), qPrintable(where + ": left with no window"));
    }
};

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
