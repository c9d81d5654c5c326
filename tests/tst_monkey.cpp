// Random events on every screen of every program, as a pupil makes them: clicks at points of the
// window (whatever lies on top takes them), drop-down lists opened and items picked, typing
// (long and non-Latin texts too), keys, the edition's access keys, closing the window by its
// frame, and the window timers' time passing. After every event the program shows exactly one screen or has
// ended, and the counter labels read what the counts hold.
//
// Half the stretches of 50 events run against real message boxes, which stay open for a random
// while, and with the access keys' clicks coming late, as they do: events then arrive while a
// box's modal loop runs.
//
// Every run prints its seed first; MONKEY_SEED=<seed> replays it, MONKEY_ACTIONS=<n> sets the
// number of events per screen.
#include "exercise_screen.h"
#include "support.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <deque>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define MONKEY_SANITIZED 1
#endif

using namespace frame;
using testing::Run;

namespace {

int actionsPerScreen()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("MONKEY_ACTIONS", &ok);
    return ok ? n : 1000;
}

quint32 runSeed()
{
    static const quint32 seed = [] {
        bool ok = false;
        const quint32 s = qEnvironmentVariable("MONKEY_SEED").toUInt(&ok);
        return ok ? s : QRandomGenerator::global()->generate();
    }();
    return seed;
}

// What replays the current row, also printed when a sanitizer stops the process.
char replayLine[256] = "";

#ifdef MONKEY_SANITIZED
void printReplayLine()
{
    std::fprintf(stderr, "\nmonkey: stopped by the sanitizer; replay with %s\n", replayLine);
}
#endif

const QStringList texts = {
    "",
    " ",
    "0",
    "1",
    "5",
    "7",
    "10",
    "11",
    "-2",
    "3.5",
    "1e400",
    "&H1F",
    "abc",
    "<",
    ">",
    "=",
    "  9 ",
    "?",
    "12345678901234567890",
    QStringLiteral("Дурыс"),
    QStringLiteral("ňäöüçşýž"),
    QStringLiteral("ўқғҳ"),
    QStringLiteral("ҚӘІҢҒҮҰӨҺ"),
    QStringLiteral("٣"),
    QStringLiteral("😀7"),
    QString(300, u'9'),
    QStringLiteral("Sanlaryň tertibi ").repeated(12),
};

// A screen's controls in the order of their names, so that a seed replays the same events.
QList<QWidget*> controlsOf(const Screen& s)
{
    QList<QWidget*> out = s.controls().values();
    std::sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
    return out;
}

// The widgets a pupil could aim at: visible and available controls of the visible screens.
QList<QWidget*> usable(const Run& run)
{
    QList<QWidget*> out;
    for (Screen* s : run.program->loadedScreens())
        if (s->isVisible())
            for (QWidget* w : controlsOf(*s))
                if (w->isVisible() && w->isEnabled() && !w->testAttribute(Qt::WA_TransparentForMouseEvents))
                    out << w;
    return out;
}

// The click that an access key makes a tenth of a second after the key: the button's timer.
struct LateClick {
    QPointer<QAbstractButton> button;
    int timer;
    bool operator==(const LateClick&) const = default;
    // Whether it is still to come: its screen may have closed, or its time come on its own.
    bool pending() const
    {
        if (button)
            for (const auto& t : QAbstractEventDispatcher::instance()->registeredTimers(button))
                if (t.timerId == timer)
                    return true;
        return false;
    }
};

Screen* visibleScreen(const Run& run)
{
    for (Screen* s : run.program->loadedScreens())
        if (s->isVisible())
            return s;
    return nullptr;
}

int visibleScreens(const Run& run)
{
    int n = 0;
    for (Screen* s : run.program->loadedScreens())
        n += s->isVisible();
    return n;
}

// The access keys of a screen's captions, and other letters of its alphabet.
QList<QChar> lettersOf(const Screen& s)
{
    QList<QChar> letters;
    for (QWidget* w : controlsOf(s)) {
        const QString t = testing::textOf(w);
        for (qsizetype i = 0; i < t.size(); ++i)
            if (t[i].isLetter())
                letters << t[i];
        if (const qsizetype amp = t.indexOf(u'&'); amp >= 0 && amp + 1 < t.size())
            letters << t[amp + 1] << t[amp + 1] << t[amp + 1]; // access keys come up more often
    }
    return letters;
}

// Types a text key by key, letters of any alphabet included.
void typeText(QWidget* w, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, c.toLatin1());
            continue;
        }
        QString one(c);
        if (c.isHighSurrogate() && i + 1 < text.size())
            one += text[++i];
        const Qt::Key key = one.size() == 1 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, w, key, one, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, key, one, Qt::NoModifier);
    }
}

void clickAt(QWidget* window, QPoint point)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
}

// A point of a widget that lies inside its window, in the window's coordinates.
QPoint pointIn(QWidget* w, QRandomGenerator& rng)
{
    const QRect r = QRect(w->mapTo(w->window(), QPoint()), w->size()) & w->window()->rect();
    if (r.isEmpty())
        return w->window()->rect().center();
    return r.topLeft() + QPoint(rng.bounded(r.width()), rng.bounded(r.height()));
}

// Lists that open without a display warn that they cannot raise or grab: noise here.
QtMessageHandler testlibHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    testlibHandler(type, context, message);
}

// A real message box over its screen; what `whileOpen` does runs inside the box's modal loop.
class RealMessageBox : public MessageBox {
public:
    explicit RealMessageBox(std::function<void(QMessageBox*)> whileOpen) : whileOpen_(std::move(whileOpen)) {}
    void ok(QWidget* parent, const QString& title, const QString& text) override
    {
        QTimer::singleShot(0, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                whileOpen_(box);
        });
        real_.platform().messages->ok(parent, title, text);
    }

private:
    std::function<void(QMessageBox*)> whileOpen_;
    RealPlatform real_;
};

class Monkey {
public:
    Monkey(Run& run, quint32 seed) : run_(run), rng_(seed), boxes_([this](QMessageBox* box) { whileBoxWaits(box); }) {}

    // Whether the events run against real message boxes, with the access keys' clicks coming late.
    void setReal(bool real)
    {
        real_ = real;
        run_.fakes.messages.shows = real ? &boxes_ : nullptr;
    }
    bool isReal() const { return real_; }
    // What came while real boxes waited, since the last call.
    QString takeWhileBoxes() { return std::exchange(whileBoxes_, {}).join(QLatin1String("; ")); }

    // After an event: the clicks of the access keys pressed come now, or, against real boxes,
    // maybe some events later. The monkey says when their time has passed, so that every run of a
    // seed sees the same order of events (unless one event takes a tenth of a second).
    void clicksComeLate()
    {
        for (Screen* s : run_.program->loadedScreens())
            for (QWidget* w : controlsOf(*s))
                if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isDown())
                    for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(b))
                        if (const LateClick c{b, timer.timerId}; std::ranges::find(lateClicks_, c) == lateClicks_.end())
                            lateClicks_.push_back(c);
        if (!real_ || rng_.bounded(4) == 0)
            finishLateClicks();
    }

    // One event; returns what it was.
    QString step()
    {
        run_.fakes.starter.succeed = rng_.bounded(2) == 0;
        if (QWidget* popup = QApplication::activePopupWidget())
            return inPopup(popup);
        const QList<QWidget*> targets = usable(run_);
        Screen* s = visibleScreen(run_);
        if (targets.isEmpty() || !s)
            return QStringLiteral("nothing to aim at");
        QWidget* w = targets[rng_.bounded(int(targets.size()))];
        const int what = rng_.bounded(100);
        if (what < 45) {
            const QPoint p = pointIn(w, rng_);
            const QString done = QStringLiteral("click at %1,%2 (on %3)").arg(p.x()).arg(p.y()).arg(w->objectName());
            clickAt(s->window(), p); // may close the screen and its controls
            return done;
        }
        if (what < 49) {
            const QPoint p(rng_.bounded(s->window()->width()), rng_.bounded(s->window()->height()));
            clickAt(s->window(), p);
            return QStringLiteral("click at %1,%2").arg(p.x()).arg(p.y());
        }
        if (what < 62)
            return type(s, w);
        if (what < 69)
            return openList(s, w);
        if (what < 77) // with the clicks coming late, access keys twice as often
            return real_ ? accessKey(s) : key(s);
        if (what < 84)
            return accessKey(s);
        if (what < 99)
            return tick();
        s->window()->close();
        return QStringLiteral("frame close");
    }

private:
    QString type(Screen* s, QWidget* w)
    {
        auto* edit = qobject_cast<QLineEdit*>(w); // text boxes and answer boxes
        if (!edit)
            return key(s);
        const QString t = texts[rng_.bounded(int(texts.size()))];
        const QString done = QStringLiteral("type \"%1\" into %2").arg(t.left(40), w->objectName());
        clickAt(s->window(), edit->mapTo(s->window(), edit->rect().center()));
        if (QWidget* focus = QApplication::focusWidget()) {
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(focus, Qt::Key_Backspace);
            typeText(focus, t);
        }
        return done;
    }

    // A click on the drop button at the right end of an answer box opens its list.
    QString openList(Screen* s, QWidget* w)
    {
        auto* box = qobject_cast<AnswerBox*>(w);
        if (!box)
            return type(s, w);
        const QString done = QStringLiteral("open the list of %1").arg(box->objectName());
        clickAt(s->window(), box->mapTo(s->window(), QPoint(box->width() - 4, box->height() / 2)));
        return done;
    }

    // With a list open: pick an item as a pupil does, or close it.
    QString inPopup(QWidget* popup)
    {
        auto* view = qobject_cast<QAbstractItemView*>(popup);
        if (!view)
            view = popup->findChild<QAbstractItemView*>();
        const int what = rng_.bounded(10);
        if (view && view->model() && view->model()->rowCount() > 0 && what < 7) {
            const QModelIndex item = view->model()->index(rng_.bounded(view->model()->rowCount()), 0);
            view->scrollTo(item);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
            return QStringLiteral("pick item %1").arg(item.row());
        }
        if (what < 9) {
            QTest::keyClick(popup, rng_.bounded(2) ? Qt::Key_Escape : Qt::Key_Return);
            return QStringLiteral("key in the list");
        }
        QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(-5, -5)); // beside the list
        return QStringLiteral("click beside the list");
    }

    QString key(Screen* s)
    {
        static const Qt::Key keys[] = {Qt::Key_Return,    Qt::Key_Space,  Qt::Key_Tab,  Qt::Key_5,
                                       Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Down, Qt::Key_F4};
        const Qt::Key k = keys[rng_.bounded(int(std::size(keys)))];
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : s->window();
        QTest::keyClick(target, k);
        return QStringLiteral("key %1").arg(int(k), 0, 16);
    }

    QString accessKey(Screen* s)
    {
        const QList<QChar> letters = lettersOf(*s);
        if (letters.isEmpty())
            return key(s);
        // with the clicks coming late, a fast pupil's keys one after the other
        QStringList done;
        for (int n = real_ ? 1 + rng_.bounded(3) : 1; n > 0; --n) {
            const QChar letter = letters[rng_.bounded(int(letters.size()))].toLower();
            const int code = letter.toUpper().unicode();
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : s->window();
            QTest::sendKeyEvent(QTest::Press, target, Qt::Key(code), QString(letter), Qt::AltModifier);
            QTest::sendKeyEvent(QTest::Release, target, Qt::Key(code), QString(letter), Qt::AltModifier);
            done << QStringLiteral("Alt+%1").arg(letter);
        }
        return done.join(u' ');
    }

    // One after the other, as their timers would: a click that opens a box sees the next come
    // while the box waits.
    void finishLateClicks()
    {
        while (!lateClicks_.empty()) {
            const LateClick c = lateClicks_.front();
            lateClicks_.erase(lateClicks_.begin());
            if (c.pending()) {
                QTimerEvent event(c.timer);
                QCoreApplication::sendEvent(c.button, &event);
            }
        }
    }

    // While a real box waits, events come in its modal loop: most often the late clicks of access
    // keys pressed before it, time for the window timers, clicks on the screens behind it (which
    // the box blocks) and, rarely, the end of the program closing every screen. After a random
    // while the pupil presses OK.
    void whileBoxWaits(QMessageBox* box)
    {
        QStringList done;
        const bool clicksCome = !lateClicks_.empty() && rng_.bounded(4) != 0;
        const int others = rng_.bounded(3);
        const int clicksAfter = rng_.bounded(others + 1);
        for (int k = 0; k <= others; ++k) {
            if (clicksCome && k == clicksAfter) {
                finishLateClicks();
                done << QStringLiteral("late clicks");
            }
            Screen* s = visibleScreen(run_);
            if (k == others || !s)
                continue;
            const int what = rng_.bounded(20);
            if (what < 9) {
                done << tick();
            } else if (what < 19) {
                const QPoint p(rng_.bounded(s->window()->width()), rng_.bounded(s->window()->height()));
                clickAt(s->window(), p);
                done << QStringLiteral("click at %1,%2").arg(p.x()).arg(p.y());
            } else {
                s->window()->close();
                done << QStringLiteral("frame close");
            }
        }
        const int wait = rng_.bounded(20);
        QTimer::singleShot(wait, box, [box] { box->button(QMessageBox::Ok)->click(); });
        whileBoxes_ << QStringLiteral("a box waits %1 ms: %2").arg(wait).arg(done.join(QLatin1String(", ")));
    }

public:
    // Time passes for the window timers: one running timer of the program ticks as if its time
    // had come, or the clock moves on by up to 12 seconds. Also while a message box waits.
    QString tick()
    {
        std::vector<FakeTimers::FakeTimer*> running;
        for (Screen* s : run_.program->loadedScreens())
            for (Timer* t : s->timers())
                if (t->isRunning())
                    running.push_back(static_cast<FakeTimers::FakeTimer*>(t));
        if (!running.empty() && rng_.bounded(2) == 0) {
            running[size_t(rng_.bounded(int(running.size())))]->fire();
            return QStringLiteral("a timer ticks");
        }
        const int ms = rng_.bounded(12000);
        run_.fakes.timers.advance(ms);
        return QStringLiteral("%1 ms pass").arg(ms);
    }

private:
    Run& run_;
    QRandomGenerator rng_;
    RealMessageBox boxes_;
    bool real_ = false;
    std::vector<LateClick> lateClicks_;
    QStringList whileBoxes_;
};

// What must hold after every event; empty when it does.
QString brokenRule(const Run& run, bool ended)
{
    const int shown = visibleScreens(run);
    if (ended && shown != 0)
        return QStringLiteral("the program ended but shows %1 screens").arg(shown);
    if (!ended && shown != 1)
        return QStringLiteral("the running program shows %1 screens: %2").arg(shown).arg(run.loadedNames().join(u' '));
    const auto* counting = dynamic_cast<const exercise::ScoringScreen*>(visibleScreen(run));
    if (!counting)
        return {};
    // A blank counter label shows nothing; one that shows a number shows its count.
    const exercise::AnswerCounts counts = counting->shownCounts();
    const exercise::CounterPanel& panel = counting->counterPanel();
    const std::pair<QString, int> shows[] = {
        {panel.right, counts.right}, {panel.wrong, counts.wrong}, {panel.total, counts.right + counts.wrong}};
    for (const auto& [label, count] : shows) {
        if (label.isEmpty())
            continue;
        const QString text = testing::textOf(counting->control(label));
        if (!text.isEmpty() && text != QString::number(count))
            return QStringLiteral("counter %1 reads \"%2\", its count is %3").arg(label, text).arg(count);
    }
    return {};
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        std::printf("monkey: MONKEY_SEED=%u\n", runSeed());
        testlibHandler = qInstallMessageHandler(quietHandler);
        // Nothing may depend on how fast the machine runs the events: two clicks at one place are
        // never a double click.
        QApplication::setDoubleClickInterval(0);
#ifdef MONKEY_SANITIZED
        __sanitizer_set_death_callback(printReplayLine);
#endif
    }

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
        const quint32 seed = runSeed();
        const QString replay =
            QStringLiteral("MONKEY_SEED=%1 tst_monkey randomEvents:%2/%3").arg(seed).arg(edition, screen);
        qstrncpy(replayLine, qPrintable(replay), sizeof replayLine);

        Run run(edition);
        Monkey monkey(run, seed);
        QRandomGenerator aside(seed); // draws apart from the events' own
        run.fakes.messages.onShow = [&monkey, &aside](const QString&) {
            if (aside.bounded(4) == 0)
                monkey.tick();
        };
        run.screen(screen).show();
        std::deque<QString> last; // the latest events, for the failure message
        for (int i = 0; i < actionsPerScreen(); ++i) {
            if (i % 50 == 0)
                monkey.setReal(aside.bounded(2) == 0);
            const int endsBefore = run.ends;
            last.push_back(QStringLiteral("%1: %2").arg(i).arg(monkey.step()));
            QCoreApplication::processEvents();
            monkey.clicksComeLate();
            if (monkey.isReal())
                last.back() += QStringLiteral(" (real) ") + monkey.takeWhileBoxes();
            if (last.size() > 8)
                last.pop_front();
            const QString broken = brokenRule(run, run.ends > endsBefore);
            QVERIFY2(broken.isEmpty(), qPrintable(replay + "\n" + broken + "\nafter:\n" +
                                                  QStringList(last.begin(), last.end()).join(u'\n')));
            if (run.ends > endsBefore) {
                if (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();
                run.settle();
                run.screen(screen).show();
            }
            if (i % 50 == 0)
                run.settle();
        }
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        run.settle();
    }
};

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
