#pragma once
#include "controls.h"
#include "design.h"
#include "platform.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace frame {

class Program;
class Screen;

// The window of a loaded screen: its client area, back colour and background picture. The
// picture keeps its own size from the top left corner; the back colour fills the rest.
class ScreenWindow : public QWidget {
    Q_OBJECT
public:
    ScreenWindow(Screen& screen, const Form& form, const QString& caption, const QString& picture);
    Screen& screen() const { return screen_; }
    void closeByProgram();
    // Stands the window, its frame included, in the middle of the screen.
    void centre();

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    Screen& screen_;
    QColor back_;
    SharedPicture picture_;
    bool closingByProgram_ = false;
    bool centred_ = false;     // the program places it, in the middle of the screen
    bool framed_ = false;      // the window manager has framed it
    QMargins placedWithFrame_; // the frame's widths when the window was last centred
};

enum class SwitchMode { Hide, Close };

// A control name that a screen does not have is a fault of the program. In strict mode (debug
// builds, and every test) it stops the program with a message naming the screen and the
// name; otherwise it is written to standard error and the call does nothing.
void setStrictNames(bool strict);
// Tests of the check itself can take the message instead; returns the previous taker.
std::function<void(const QString&)> takeNameReports(std::function<void(const QString&)> taker);
void reportUnknownControl(const QString& screen, const QString& control);
// The names of namesUsed() that the screen's design (of its program's edition) lacks.
QStringList unknownNames(const Screen& screen);

// One screen of a program: at most one object per screen and run, made on first use.
// Loading makes the window and its controls in their design state and runs the load step;
// hiding keeps everything; closing discards the window and controls but not the object,
// so the screen's own variables keep their values.
class Screen {
public:
    Screen(Program& program, const char* name);
    virtual ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const QString& name() const { return name_; }
    Program& program() const { return program_; }

    void show();
    void hide();
    void close();
    // Makes the window and its controls in their design state, unshown, for the next load to
    // take; the program does it while idle after the screen closed. Nothing of the screen's
    // logic runs. dropPrepared() discards such a window.
    void prepare();
    void dropPrepared();
    bool isPrepared() const { return prepared_ != nullptr; }
    bool isLoaded() const { return window_ != nullptr; }
    bool isVisible() const;
    ScreenWindow* window() const { return window_; }

    // A control of the loaded screen by its name ("Command1", "Image5(0)"). A name the screen
    // does not have is reported by reportUnknownControl and gives null; on a closed screen a
    // name of its design gives null unreported.
    QWidget* control(const QString& name) const;
    // The control, or null where the loaded screen has none of that name, unreported.
    QWidget* find(const QString& name) const { return controls_.value(name); }
    template <class T>
    T* ctl(const QString& name) const
    {
        return qobject_cast<T*>(control(name));
    }
    const QHash<QString, QWidget*>& controls() const { return controls_; }
    // The window timers of the loaded screen ("Timer1"), made by the platform's timer service;
    // tests step them through it.
    Timer* timer(const QString& name) const;
    std::vector<Timer*> timers() const;

    // The design table of the screen.
    virtual const Design& design() const = 0;

    // The controls and timers that this load gave a handler, once for each handler; and the
    // handlers that the pupil's clicks and keys and the timers' ticks have reached in the whole
    // run, not counting those that a handler sets off (a box that a click empties): tests see
    // that one click runs one handler on every visit.
    const std::vector<QString>& wiredThisLoad() const { return wired_; }
    long long handlersRun() const { return handlersRun_; }

    // Control names that the screen's logic names apart from its handlers (menu entries, the
    // parts of a pattern); each must be a row of the design, which loading checks.
    virtual QStringList namesUsed() const { return {}; }
    // Edition text keys that the screen reads besides its controls' texts and its caption
    // ("RightSound", "EnterNumberMessage").
    virtual QStringList editionKeys() const { return {}; }

protected:
    // Connects the handlers to the controls just made.
    virtual void wire() {}
    // The load step, run after the controls take their design state.
    virtual void load() {}

    // Handler wiring.
    void onClick(const QString& control, std::function<void()> handler);
    void onChange(const QString& control, std::function<void()> handler);
    void onTimer(const QString& timer, std::function<void()> handler);

public:
    // Control access for handlers and tests.
    Button* cmd(const QString& n) const { return ctl<Button>(n); }
    Label* lbl(const QString& n) const { return ctl<Label>(n); }
    Picture* img(const QString& n) const { return ctl<Picture>(n); }
    AnswerBox* box(const QString& n) const { return ctl<AnswerBox>(n); }
    TextBox* txt(const QString& n) const { return ctl<TextBox>(n); }
    Shape* shp(const QString& n) const { return ctl<Shape>(n); }

    // Shows the target, then hides or closes this screen.
    void switchTo(Screen& target, SwitchMode mode);
    void switchTo(const QString& target, SwitchMode mode);
    // Starts another program of the set by its bare file name, then closes this screen; when
    // the start fails this screen stays and a message names the file.
    void startProgram(const QString& fileName);
    // Sends a media command ("play dogri.wav").
    void sendMediaCommand(const QString& command);
    // An OK-only message box with the program's title, in one of the program's modal loops:
    // the screen may have closed by the time it returns.
    void message(const QString& text);

private:
    void loadWindow();
    // The handler as connected: it counts the runs that no other handler sets off.
    auto counted(std::function<void()> handler)
    {
        return [this, h = std::move(handler)] {
            if (handlerDepth_++ == 0)
                ++handlersRun_;
            h();
            --handlerDepth_;
        };
    }
    void makeWindow();
    void makeTimer(const Ctl& row);
    void makeControl(const Ctl& row, const QString& text, const QRect& place, const ControlFont& windowFont);

    Program& program_;
    QString name_;
    ScreenWindow* window_ = nullptr;
    QHash<QString, QWidget*> controls_;
    std::vector<QWidget*> tabOrder_; // the boxes and buttons in their tab order
    struct Prepared;
    std::unique_ptr<Prepared> prepared_;
    std::map<QString, std::unique_ptr<Timer>> timers_;
    // Timers of an earlier visit, stopped; kept until the next load, since a tick's own handler
    // may close the screen.
    std::vector<std::unique_ptr<Timer>> stoppedTimers_;
    std::vector<QString> wired_;
    long long handlersRun_ = 0;
    int handlerDepth_ = 0;
};

} // namespace frame

#include "program.h"

// Declares a screen class's name and constructor: SCREEN(Form38, frame::Screen).
#define SCREEN(Class, Base)                                                                                            \
public:                                                                                                                \
    static const char* staticName()                                                                                    \
    {                                                                                                                  \
        return #Class;                                                                                                 \
    }                                                                                                                  \
    explicit Class(::frame::Program& p) : Base(p, #Class)                                                              \
    {                                                                                                                  \
    }
