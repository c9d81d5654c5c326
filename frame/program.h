#pragma once
#include "edition.h"
#include "platform.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

class QWidget;

namespace frame {

class Screen;
class Program;

using ScreenFactory = std::function<std::unique_ptr<Screen>(Program&)>;

// Every screen class registers itself with its program ("course", "puzzle", "launcher").
struct ScreenRegistrar {
    ScreenRegistrar(const char* program, const char* screen, ScreenFactory factory);
};
// A program names the screen it opens on.
struct StartScreenRegistrar {
    StartScreenRegistrar(const char* program, const char* screen);
};
// How a program's windows take their size: fixed at the design's client area, or sizable from
// the frame with the usual title-bar buttons. A sizable window opens at the design's size; when
// it grows, the controls keep their places and the background its own size.
enum class WindowFrame { Fixed, Sizable };
struct WindowFrameRegistrar {
    WindowFrameRegistrar(const char* program, WindowFrame frame);
};
QStringList registeredScreens(const QString& program);
QString startScreenOf(const QString& program);
WindowFrame windowFrameOf(const QString& program); // Fixed unless the program registers another

#define REGISTER_SCREEN(program, Class)                                                                                \
    static const ::frame::ScreenRegistrar registrar_##Class(                                                           \
        program, #Class, [](::frame::Program& p) { return std::unique_ptr<::frame::Screen>(new Class(p)); })

// One running program: its edition, its platform services and its screen objects.
class Program {
public:
    Program(const Edition& edition, const Platform& platform);
    ~Program();

    const Edition& edition() const { return edition_; }
    const Platform& platform() const { return platform_; }
    QString title() const { return edition_.title(); }

    // The screen object of that name, made on first use.
    Screen& screen(const QString& name);
    template <class S>
    S& screen()
    {
        return static_cast<S&>(screen(S::staticName()));
    }
    Screen* existing(const QString& name) const;
    std::vector<Screen*> loadedScreens() const;

    // Shows the start screen.
    void start();
    // Closes every screen: the program ends.
    void closeAll();
    bool hasEnded() const { return ended_; }
    // What ending does: quits the event loop in a real run; tests watch it.
    std::function<void()> onEnd;

    // Called by a screen that has just closed.
    void screenClosed();
    // Runs one of the program's modal loops (a message box). While one runs, no screen's window
    // is destroyed: a window closed meanwhile, maybe the box's own parent, goes once the last
    // loop has returned. Clicks and changes that reach the screens meanwhile do nothing.
    void runModal(const std::function<void()>& loop);
    bool inModalLoop() const { return modalLoops_ > 0; }
    // Destroys the window of a screen that has just closed, once control is back out of every
    // modal loop.
    void dispose(QWidget* window);
    // Once the program is idle, gives the pictures kept from closed screens the display's pixel
    // form and makes the windows of the screens closed last ahead for their next visits (a pupil
    // going back to an exercise, or between two).
    void prepareWhenIdle(Screen& closed);

    // Program-wide state that screens share: one value-initialised object of each type per
    // running program, made on first use and gone when the program ends.
    template <class T>
    T& shared()
    {
        std::shared_ptr<void>& slot = shared_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    const Edition& edition_;
    Platform platform_;
    std::map<QString, std::unique_ptr<Screen>> screens_;
    bool ended_ = false;
    std::map<std::type_index, std::shared_ptr<void>> shared_;
    std::unique_ptr<QObject> idle_;  // the context of the work done while idle
    std::vector<QString> preparing_; // screens to prepare or prepared, the last closed last
    bool idleWorkDue_ = false;
    int modalLoops_ = 0;
    std::vector<std::unique_ptr<QWidget>> disposing_; // windows closed while a modal loop ran
};

// The main of every program: the edition by its name, the real platform, the start screen.
int runProgram(int argc, char** argv, const char* editionName);

} // namespace frame
