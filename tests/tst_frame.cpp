// The screen framework: lifecycle, switching, program end, stacking and the answer box.
#include "support.h"

#include "looks.h"
#include "menu.h"

#include <QApplication>
#include <QBackingStore>
#include <QListWidget>
#include <QSignalSpy>

using namespace frame;
using testing::Run;

namespace {

int loads = 0;

class First : public Screen {
    SCREEN(First, Screen)
public:
    int visits = 0; // a variable of the screen's own

    const Design& design() const override
    {
        static const Design d{form("First"),
                              {
                                  button("Command1", 120, 120, 1200, 495, "&Open"),
                                  button("Command2", 120, 120, 1200, 495, "&Under"),
                                  label("Label1", 2000, 120, 3000, 495, "design"),
                                  picture("Image1", 2000, 1000, "course/badge"),
                                  picture("Image2", 2600, 1600, "course/badge"),
                                  answerBox("Combo1", 120, 2000, 1500, 400, {"1", "10", " 3"}),
                              }};
        return d;
    }
    void wire() override
    {
        onClick("Command1", [this] { switchTo("Second", SwitchMode::Hide); });
        onClick("Image1", [this] { ++imageClicks; });
        onClick("Image2", [this] { ++image2Clicks; });
    }
    void load() override
    {
        ++loads;
        ++visits;
    }
    int imageClicks = 0, image2Clicks = 0;
};

class Second : public Screen {
    SCREEN(Second, Screen)
    const Design& design() const override
    {
        static const Design d{form("Second"), {button("Command1", 120, 120, 1200, 495, "&Back")}};
        return d;
    }
    void wire() override
    {
        onClick("Command1", [this] { switchTo("First", SwitchMode::Close); });
    }
};

// A menu whose entry misspells its picture's name.
class Misspelt : public MenuScreen {
    SCREEN(Misspelt, MenuScreen)
    const Design& design() const override
    {
        static const Design d{form("Misspelt"), {picture("Image2", 120, 120, "course/badge")}};
        return d;
    }
    std::vector<Entry> entries() const override { return {{"Image2Z", "First", SwitchMode::Close}}; }
};

// A row of an exercise: a bordered number label in blue and an answer text box beside it,
// both holding a number, on a back colour.
class Row : public Screen {
    SCREEN(Row, Screen)
    const Design& design() const override
    {
        static const Design d{form("Row").backColor(0x00E0E0E0),
                              {
                                  label("Label1", 600, 600, 975, 735, "7").boxed().color(0x00FF0000).centred().font(24),
                                  label("Label2", 1800, 600, 975, 735, "7").boxed().color(0x000000FF).font(13.5),
                                  textBox("Text1", 3000, 600, 975, 735, "7").font(24).centred(),
                              }};
        return d;
    }
};

// An oval over a label, a circle over the window's back colour under a label; words on the
// oval and beside it; words alike on back colours that differ only in blue.
class Ovals : public Screen {
    SCREEN(Ovals, Screen)
    const Design& design() const override
    {
        static const Design d{form("Ovals").backColor(0x00E0E0E0),
                              {
                                  label("Label3", 900, 900, 375, 375, "7").clear(),
                                  label("Label4", 120, 2400, 375, 375, "7").clear(),
                                  label("Label5", 1200, 2400, 375, 375, "7").backColor(0x00FFFFC0),
                                  label("Label6", 2400, 2400, 375, 375, "7").backColor(0x00C0FFC0),
                                  label("Label2", 3600, 900, 375, 375, "7").backColor(0x0000FFFF),
                                  shape("Shape1", 600, 600, 1575, 1215).oval().backColor(0x00C0FFC0),
                                  label("Label1", 480, 480, 1000, 1000, "").backColor(0x000000FF),
                                  shape("Shape2", 3000, 600, 1575, 1215).circle(),
                              }};
        return d;
    }
};

// Two window timers: one running from the load, one switched off in the design.
class Timed : public Screen {
    SCREEN(Timed, Screen)
public:
    const Design& design() const override
    {
        static const Design d{form("Timed"), {frame::timer("Timer1", 1000), frame::timer("Timer2", 1500).disabled()}};
        return d;
    }
    void wire() override
    {
        onTimer("Timer1", [this] { ++ticks; });
        onTimer("Timer2", [this] { ++otherTicks; });
    }
    int ticks = 0, otherTicks = 0;
};

REGISTER_SCREEN("testprog", First);
REGISTER_SCREEN("testprog", Timed);
REGISTER_SCREEN("testprog", Row);
REGISTER_SCREEN("testprog", Second);
REGISTER_SCREEN("testprog", Misspelt);
REGISTER_SCREEN("testprog", Ovals);
const StartScreenRegistrar start("testprog", "First");
const Edition testEdition{"testprog", Lang::Turkmen, "Testprog"};

} // namespace

class FrameTest : public QObject {
    Q_OBJECT
private slots:
    void init() { loads = 0; }

    // A control name that a screen does not have is reported with the screen and the name:
    // when the screen loads (a name its logic uses), and when a handler uses it.
    void misspeltNameIsReported()
    {
        QStringList reports;
        const auto previous = takeNameReports([&reports](const QString& m) { reports << m; });
        Run run(testEdition);
        Screen& menu = run.screen("Misspelt");
        QCOMPARE(unknownNames(menu), QStringList{"Image2Z"});
        menu.show();
        QVERIFY(!reports.isEmpty());
        QCOMPARE(reports.first(), QString("Misspelt: no control named \"Image2Z\""));

        reports.clear();
        Screen& first = run.screen("First");
        first.show();
        QVERIFY(!first.control("Label2"));
        QCOMPARE(reports, QStringList{"First: no control named \"Label2\""});
        QVERIFY(!first.find("Label2")); // asking whether a control exists reports nothing
        QCOMPARE(reports.size(), 1);
        takeNameReports(previous);
    }

    void lifecycle()
    {
        Run run(testEdition);
        auto& first = static_cast<First&>(run.screen("First"));
        QVERIFY(!first.isLoaded());
        first.show();
        QCOMPARE(loads, 1);
        testing::find(first, "Label1");
        first.lbl("Label1")->setText("changed");

        first.hide(); // hiding keeps everything
        first.show();
        QCOMPARE(loads, 1);
        QCOMPARE(first.lbl("Label1")->text(), QString("changed"));

        run.screen("Second").show();
        first.close(); // closing discards the controls but keeps the object
        QVERIFY(!first.isLoaded());
        QCOMPARE(&run.screen("First"), &first);
        first.show();
        QCOMPARE(loads, 2);
        QCOMPARE(first.visits, 2);
        QCOMPARE(first.lbl("Label1")->text(), QString("design"));
    }

    void switchShowsTargetFirstAndProgramEndsWithLastScreen()
    {
        Run run(testEdition);
        run.program->start();
        run.click("First", "Command1");
        QCOMPARE(run.loadedNames(), QStringList({"First", "Second"}));
        QCOMPARE(run.visible()->name(), QString("Second"));

        run.screen("Second").close(); // the hidden screen keeps the program running
        QCOMPARE(run.ends, 0);
        run.screen("First").show();
        run.click("First", "Command1");
        run.click("Second", "Command1");
        QCOMPARE(run.loadedNames(), QStringList({"First"}));
        run.screen("First").close();
        QCOMPARE(run.ends, 1);
    }

    void frameCloseEndsWholeProgram()
    {
        Run run(testEdition);
        run.program->start();
        run.click("First", "Command1"); // First hidden, Second shown
        run.screen("Second").window()->close();
        QVERIFY(run.loadedNames().isEmpty());
        QCOMPARE(run.ends, 1);
    }

    void earlierRowLiesOnTop()
    {
        Run run(testEdition);
        run.program->start();
        auto& first = static_cast<First&>(run.screen("First"));
        QWidget* w = first.window();
        // Command1 is written before Command2 at the same spot: it takes the click.
        QCOMPARE(w->childAt(first.control("Command1")->geometry().center()), first.control("Command1"));
        // Image1 is written before Image2 and they overlap.
        const QPoint overlap = first.control("Image2")->geometry().topLeft() + QPoint(2, 2);
        QCOMPARE(w->childAt(overlap), first.control("Image1"));
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, overlap);
        QCOMPARE(first.imageClicks, 1);
        QCOMPARE(first.image2Clicks, 0);
        // The covered button keeps its access key and tab stop.
        QVERIFY(first.control("Command2")->focusPolicy() & Qt::TabFocus);
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("Command1"),
                 QString("Command1"));
    }

    void answerBox()
    {
        Run run(testEdition);
        run.program->start();
        auto* box = run.screen("First").ctl<AnswerBox>("Combo1");
        QSignalSpy changed(box, &AnswerBox::changed);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_1);
        QCOMPARE(box->text(), QString("1")); // no completion to "10"
        QCOMPARE(changed.count(), 1);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->count(), 3); // nothing added on Enter
        box->setText("1");         // same text: no change event
        QCOMPARE(changed.count(), 1);
        box->setText("7");
        QCOMPARE(changed.count(), 2);
        box->setCurrentIndex(2); // a pick: its text exactly, no change event
        QCOMPARE(box->text(), QString(" 3"));
        QCOMPARE(changed.count(), 2);
        box->addOnce(" 3");
        QCOMPARE(box->count(), 3);

        // the drop button shows the list; a click on an item is a pick, and so are Up and Down
        QVERIFY(QTest::qWaitForWindowExposed(box->window()));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 3, box->height() / 2));
        auto* list = qobject_cast<QListWidget*>(QApplication::activePopupWidget());
        QVERIFY(list);
        QCOMPARE(list->count(), 3);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QVERIFY(!list->isVisible());
        QCOMPARE(box->text(), box->itemText(1));
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->text(), QString(" 3"));
        QCOMPARE(changed.count(), 2);
    }

    // What the program makes while idle after a screen closes: the windows of the two screens
    // closed last, for their next visits. Their boxes stand, look, follow the tab order, read to
    // a screen reader and start out as on a first visit, with nothing left of what a pupil did
    // before; a screen closed earlier is made afresh.
    void idleWorkServesTheNextVisits()
    {
        Run run("Kelvora_rus");
        struct Visit {
            QStringList boxes;
            QImage look;
            QString focus;
        };
        const auto seen = [](Screen& s) {
            Visit v;
            for (QWidget* w = s.window()->nextInFocusChain(); w != s.window(); w = w->nextInFocusChain())
                if (auto* box = qobject_cast<AnswerBox*>(w))
                    v.boxes << QString("%1 %2,%3 %4x%5 %6 %7 %8 %9 [%10] %11 %12")
                                   .arg(box->objectName())
                                   .arg(box->x())
                                   .arg(box->y())
                                   .arg(box->width())
                                   .arg(box->height())
                                   .arg(box->font().toString(), box->palette().base().color().name())
                                   .arg(box->isVisible())
                                   .arg(box->isEnabled())
                                   .arg(box->accessibleName())
                                   .arg(box->parentWidget() == s.window())
                                   .arg(box->text().isEmpty() && !box->isUndoAvailable());
            v.look = s.window()->grab().toImage();
            v.focus = s.window()->focusWidget()->objectName();
            return v;
        };
        const auto same = [](const Visit& a, const Visit& b) {
            QCOMPARE(a.boxes, b.boxes);
            QCOMPARE(a.look, b.look);
            QCOMPARE(a.focus, b.focus);
        };
        Screen& subtraction = run.screen("Form23");
        Screen& addition = run.screen("Form22");
        subtraction.show();
        const Visit firstSubtraction = seen(subtraction);
        QCOMPARE(firstSubtraction.boxes.size(), 37);
        subtraction.close();
        addition.show();
        const Visit firstAddition = seen(addition);
        QTest::keyClicks(addition.ctl<AnswerBox>(firstAddition.focus), "7");
        addition.close();
        run.screen("Form31").show(); // a third screen: the subtraction table's window is not kept
        run.screen("Form31").close();
        QVERIFY(!addition.isPrepared());
        QCoreApplication::processEvents();
        QVERIFY(addition.isPrepared() && run.screen("Form31").isPrepared() && !subtraction.isPrepared());

        addition.show();
        QVERIFY(!addition.isPrepared());
        same(seen(addition), firstAddition);
        auto* box = addition.ctl<AnswerBox>(firstAddition.focus);
        QTest::keyClicks(box, "7");
        QCOMPARE(box->text(), QString("7"));

        subtraction.show();
        same(seen(subtraction), firstSubtraction);
        run.program->closeAll();
    }

    // Once the program is idle after a screen closes, the opaque pictures it showed take the
    // display's pixel form, also where another window still shows them, with the same pixels.
    void keptPicturesTakeTheDisplaysForm()
    {
        keepUntilNextClose({}); // nothing kept from earlier tests
        Run run("Kelvora_rus");
        run.screen("Form22").show();
        const SharedPicture landscape = sharedPicture("course/landscape", 1);
        QCOMPARE(landscape->depth(), 24); // decoded in the smaller form
        const QImage pixels = landscape->toImage().convertToFormat(QImage::Format_RGB32);
        run.click("Form22", "Command13"); // back to the addition menu, on the same landscape
        QVERIFY(run.screen("Form29").isVisible());
        QTest::qWait(20);
        QCOMPARE(sharedPicture("course/landscape", 1), landscape); // the one the menu shows
        QCOMPARE(landscape->depth(), 32);
        QCOMPARE(landscape->toImage(), pixels);
        run.program->closeAll();
    }

    // Ovals, circles and words come out on the window as drawn straight, on every visit and over
    // whatever lies below them at the time.
    void drawingsOverTheirBackdrop()
    {
        Run run(testEdition);
        Screen& s = run.screen("Ovals");
        const auto onWindow = [&s] {
            QCoreApplication::processEvents();
            QPaintDevice* device = s.window()->backingStore()->paintDevice();
            return device->devType() == QInternal::Image
                       ? static_cast<QImage*>(device)->copy(
                             QRect(QPoint(), s.window()->size() * s.window()->devicePixelRatio()))
                       : QImage();
        };
        const auto drawnStraight = [&s] {
            forgetDrawings();
            return s.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        s.show();
        const QImage straight = drawnStraight();
        s.close();
        for (int visit = 0; visit < 4; ++visit) { // drawings are kept from their second time on
            s.show();
            const QImage shown = onWindow();
            QCOMPARE(shown, straight);
            for (const auto& [name, colour] :
                 {std::pair{"Label5", QColor(0xC0, 0xFF, 0xFF)}, {"Label6", QColor(0xC0, 0xFF, 0xC0)}})
                QCOMPARE(shown.pixelColor((s.control(name)->geometry().bottomRight() - QPoint(2, 2)) *
                                          s.window()->devicePixelRatio()),
                         colour);
            s.close();
            QCoreApplication::processEvents();
        }
        s.show();
        s.ctl<Label>("Label1")->setBackColour(Qt::yellow);
        QCOMPARE(onWindow(), drawnStraight());
        QCOMPARE(onWindow().pixelColor((s.control("Label1")->geometry().topLeft() + QPoint(2, 2)) *
                                       s.window()->devicePixelRatio()),
                 QColor(Qt::yellow));
        s.close();
    }

    // A drawing kept over one backdrop is not copied over another.
    void drawingOverAnotherBackdrop()
    {
        QWidget backdrop;
        backdrop.resize(120, 90);
        backdrop.setAutoFillBackground(true);
        Shape oval(&backdrop, ShapeKind::Oval);
        oval.setGeometry(10, 10, 100, 70);
        oval.setFill(QColor(0xC0, 0xFF, 0xC0));
        const auto drawn = [&backdrop](const QColor& colour) {
            QPalette palette = backdrop.palette();
            palette.setColor(QPalette::Window, colour);
            backdrop.setPalette(palette);
            QImage image(backdrop.size(), QImage::Format_RGB32);
            backdrop.render(&image);
            return image;
        };
        forgetDrawings();
        drawn(Qt::red);
        drawn(Qt::red); // kept from the second time on
        const QImage overYellow = drawn(Qt::yellow);
        forgetDrawings();
        QCOMPARE(overYellow, drawn(Qt::yellow));
        QCOMPARE(overYellow.pixelColor(oval.geometry().topLeft() + QPoint(1, 1)), QColor(Qt::yellow));
    }

    // An answer box looks as the style draws a line edit, its corners blended with whatever lies
    // below, the first time and when its look is copied, over many backdrops.
    void answerBoxLooksAsStyleDrawsIt()
    {
        QWidget parent;
        AnswerBox box(&parent);
        QLineEdit plain(&parent);
        for (QLineEdit* w : {static_cast<QLineEdit*>(&box), &plain}) {
            w->setGeometry(0, 0, 61, 23);
            w->setText("7");
        }
        const auto drawnOver = [](QWidget& w, const QImage& backdrop) {
            QImage shot = backdrop;
            w.render(&shot, QPoint(3, 2), QRegion(), QWidget::RenderFlags());
            return shot;
        };
        drawnOver(box, QImage(80, 30, QImage::Format_RGB32)); // the box takes its text margins
        plain.setTextMargins(box.textMargins());
        const int drop = box.textMargins().right();
        const QRect dropButton(3 + box.width() - drop - 1, 2 + 1, drop, box.height() - 2);
        // each backdrop twice: the second time from the looks kept
        for (int time = 0; time < 6; ++time) {
            const int backdrop = time % 3;
            QImage below(80, 30, QImage::Format_RGB32);
            for (int y = 0; y < below.height(); ++y)
                for (int x = 0; x < below.width(); ++x)
                    below.setPixel(x, y,
                                   qRgb((x * 37 + backdrop * 90) % 256, (y * 53) % 256, (x * y + backdrop) % 256));
            const QImage a = drawnOver(box, below), b = drawnOver(plain, below);
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    if (!dropButton.contains(x, y) && a.pixel(x, y) != b.pixel(x, y))
                        QFAIL(qPrintable(QString("backdrop %1: pixel %2,%3 differs").arg(backdrop).arg(x).arg(y)));
        }
    }

    // A button looks as the style draws a push button in each of its states, the first time and
    // when its look is copied, its corners blended with whatever lies below.
    void buttonLooksAsStyleDrawsIt()
    {
        QWidget parent;
        Button button(&parent);
        QPushButton plain(&parent);
        for (QPushButton* b : {static_cast<QPushButton*>(&button), &plain}) {
            b->setGeometry(0, 0, 90, 30);
            b->setText("&Tekshir");
            b->setAutoDefault(true);
        }
        const std::vector<std::function<void(QPushButton*)>> states = {
            [](QPushButton*) {},
            [](QPushButton* b) { b->setDown(true); },
            [](QPushButton* b) { b->setDefault(true); },
            [](QPushButton* b) { b->setEnabled(false); },
            [](QPushButton* b) { b->setText("Qayta"); },
            [](QPushButton* b) { b->resize(70, 30); },
        };
        for (int time = 0; time < 2 * int(states.size()); ++time) {
            const int state = time % int(states.size());
            for (QPushButton* b : {static_cast<QPushButton*>(&button), &plain}) {
                b->setDown(false);
                b->setDefault(false);
                b->setEnabled(true);
                b->setText("&Tekshir");
                b->resize(90, 30);
                states[state](b);
            }
            QImage below(100, 40, QImage::Format_RGB32);
            below.fill(time < int(states.size()) ? QColor(0xC0, 0xFF, 0xFF) : QColor(0x40, 0x20, 0x90));
            QImage a = below, b = below;
            button.render(&a, QPoint(4, 5), QRegion(), QWidget::RenderFlags());
            plain.render(&b, QPoint(4, 5), QRegion(), QWidget::RenderFlags());
            QVERIFY2(a == b, qPrintable(QString("state %1, time %2").arg(state).arg(time)));
        }
    }

    // A single border is the platform's dark frame whatever the text colour, and an answer
    // text box writes its number at the top, level with the number label beside it.
    void borderAndTextLevel()
    {
        Run run(testEdition);
        Screen& s = run.screen("Row");
        s.show();
        const QImage shot = s.window()->grab().toImage();
        for (const char* name : {"Label1", "Label2"}) {
            const QRect r = s.control(name)->geometry();
            for (QPoint edge :
                 {r.topLeft(), r.bottomRight(), QPoint(r.center().x(), r.top()), QPoint(r.left(), r.center().y())})
                QCOMPARE(shot.pixelColor(edge), Label::borderColour());
        }
        // the first row of each control's inside that holds a letter
        auto ink = [](QColor c, QColor back) {
            return qAbs(c.red() - back.red()) + qAbs(c.green() - back.green()) + qAbs(c.blue() - back.blue()) > 200;
        };
        auto firstInkRow = [&](QWidget* w) {
            const QRect inner = w->geometry().adjusted(3, 3, -3, -3);
            const QColor back = shot.pixelColor(inner.topLeft());
            for (int y = inner.top(); y <= inner.bottom(); ++y)
                for (int x = inner.left(); x <= inner.right(); ++x)
                    if (ink(shot.pixelColor(x, y), back))
                        return y;
            return -1;
        };
        const int label = firstInkRow(s.control("Label1"));
        QVERIFY(label > 0);
        // the box's own frame is a pixel deeper than a label's single border
        QVERIFY2(qAbs(firstInkRow(s.control("Text1")) - label) <= 1, "the answer stands below the number");
    }

    // Window timers count from the load, tick on the stepped clock of the test double, keep
    // their period when switched on again, begin a full interval when restarted and stop with
    // their screen.
    void windowTimers()
    {
        Run run(testEdition);
        auto& s = static_cast<Timed&>(run.screen("Timed"));
        FakeTimers& clock = run.fakes.timers;
        clock.advance(5000); // nothing ticks before the screen is loaded
        s.show();
        QCOMPARE(s.timers().size(), size_t(2));
        QVERIFY(s.timer("Timer1")->isRunning());
        QVERIFY(!s.timer("Timer2")->isRunning());
        clock.advance(999);
        QCOMPARE(s.ticks, 0);
        clock.advance(1);
        QCOMPARE(s.ticks, 1);
        clock.advance(2500); // 2000, 3000
        QCOMPARE(s.ticks, 3);
        s.timer("Timer1")->start(); // already running: the period goes on
        clock.advance(500);
        QCOMPARE(s.ticks, 4);
        clock.advance(300); // 4300
        s.timer("Timer1")->restart();
        clock.advance(999);
        QCOMPARE(s.ticks, 4);
        clock.advance(1);
        QCOMPARE(s.ticks, 5);
        QCOMPARE(s.otherTicks, 0);
        s.timer("Timer2")->start();
        clock.advance(1500);
        QCOMPARE(s.otherTicks, 1);

        s.close();
        QVERIFY(s.timers().empty());
        clock.advance(10000);
        QCOMPARE(s.ticks, 6); // its tick at 6300, before the close; none after
        s.show();
        clock.advance(1000);
        QCOMPARE(s.ticks, 7);
        QCOMPARE(s.otherTicks, 1); // switched off again by the load
    }

    // The machine's own timers tick on their own.
    void realTimersTick()
    {
        RealPlatform real;
        std::unique_ptr<Timer> t = real.platform().timers->make(5);
        int ticks = 0;
        t->onTick([&ticks] { ++ticks; });
        QVERIFY(!t->isRunning());
        t->start();
        QTRY_VERIFY(ticks >= 2);
        t->stop();
        const int stopped = ticks;
        QTest::qWait(30);
        QCOMPARE(ticks, stopped);
    }

    void twipsToPixels()
    {
        QCOMPARE(px(14385), 959);
        QCOMPARE(px(8085), 539);
        QCOMPARE(px(7), 0);
        QCOMPARE(px(8), 1);
        QCOMPARE(px(-120), -8);
        QCOMPARE(bgr(0x00C0FFFF), QColor(0xFF, 0xFF, 0xC0));
    }
};

QTEST_MAIN(FrameTest)
#include "tst_frame.moc"
