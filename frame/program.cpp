#include "program.h"

#include "accessible.h"
#include "screen.h"

#include <QApplication>
#include <QIcon>
#include <QLibrary>
#include <QPixmapCache>
#include <QTimer>
#include <cstdio>
#include <thread>

namespace frame {

namespace {
struct Registry {
    std::map<QString, std::vector<std::pair<QString, ScreenFactory>>> screens;
    std::map<QString, QString> startScreens;
    std::map<QString, WindowFrame> frames;
};
Registry& registry()
{
    static Registry r;
    return r;
}
const ScreenFactory* factoryOf(const QString& program, const QString& screen)
{
    for (const auto& [name, factory] : registry().screens[program])
        if (name == screen)
            return &factory;
    return nullptr;
}
} // namespace

ScreenRegistrar::ScreenRegistrar(const char* program, const char* screen, ScreenFactory factory)
{
    registry().screens[QString::fromLatin1(program)].emplace_back(QString::fromLatin1(screen), std::move(factory));
}

StartScreenRegistrar::StartScreenRegistrar(const char* program, const char* screen)
{
    registry().startScreens[QString::fromLatin1(program)] = QString::fromLatin1(screen);
}

WindowFrameRegistrar::WindowFrameRegistrar(const char* program, WindowFrame frame)
{
    registry().frames[QString::fromLatin1(program)] = frame;
}

QStringList registeredScreens(const QString& program)
{
    QStringList names;
    for (const auto& entry : registry().screens[program])
        names << entry.first;
    names.sort();
    return names;
}

QString startScreenOf(const QString& program)
{
    return registry().startScreens[program];
}

WindowFrame windowFrameOf(const QString& program)
{
    const auto it = registry().frames.find(program);
    return it == registry().frames.end() ? WindowFrame::Fixed : it->second;
}

Program::Program(const Edition& edition, const Platform& platform)
    : edition_(edition), platform_(platform), idle_(std::make_unique<QObject>())
{
    installAccessibility();
    // The style keeps its drawings of buttons and drop buttons in Qt's pixmap cache, a third of a
    // megabyte for all those of the course program: 512 KB keep them as well as Qt's 10 MB do.
    QPixmapCache::setCacheLimit(512);
}

Program::~Program()
{
    idle_.reset();
    disposing_.clear();
    screens_.clear();
}

Screen& Program::screen(const QString& name)
{
    auto it = screens_.find(name);
    if (it != screens_.end())
        return *it->second;
    const ScreenFactory* factory = factoryOf(edition_.program, name);
    if (!factory)
        qFatal("%s has no screen %s", qPrintable(edition_.program), qPrintable(name));
    return *screens_.emplace(name, (*factory)(*this)).first->second;
}

Screen* Program::existing(const QString& name) const
{
    auto it = screens_.find(name);
    return it == screens_.end() ? nullptr : it->second.get();
}

std::vector<Screen*> Program::loadedScreens() const
{
    std::vector<Screen*> out;
    for (const auto& [name, s] : screens_)
        if (s->isLoaded())
            out.push_back(s.get());
    return out;
}

void Program::start()
{
    ended_ = false;
    screen(startScreenOf(edition_.program)).show();
}

void Program::closeAll()
{
    for (Screen* s : loadedScreens())
        s->close();
}

void Program::screenClosed()
{
    // A program whose screen was shown again after it ended ends again when that one closes.
    if (!loadedScreens().empty())
        return;
    ended_ = true;
    if (onEnd)
        onEnd();
}

void Program::runModal(const std::function<void()>& loop)
{
    ++modalLoops_;
    loop();
    if (--modalLoops_ > 0)
        return;
    // Posted from outside the loops, the deletions wait until the handler that opened the box
    // has returned.
    for (std::unique_ptr<QWidget>& w : std::exchange(disposing_, {}))
        w.release()->deleteLater();
}

void Program::dispose(QWidget* window)
{
    // Deleted later from inside a modal loop, the window would go within that loop, under the
    // box and whatever opened it.
    if (inModalLoop())
        disposing_.emplace_back(window);
    else
        window->deleteLater();
}

void Program::prepareWhenIdle(Screen& closed)
{
    // Two windows made ahead are enough for going back and forth; each is up to a few hundred
    // kilobytes.
    constexpr size_t kept = 2;
    std::erase(preparing_, closed.name());
    preparing_.push_back(closed.name());
    while (preparing_.size() > kept) {
        if (Screen* s = existing(preparing_.front()))
            s->dropPrepared();
        preparing_.erase(preparing_.begin());
    }
    if (idleWorkDue_)
        return;
    idleWorkDue_ = true;
    QTimer::singleShot(0, idle_.get(), [this] {
        idleWorkDue_ = false;
        convertKeptPictures();
        for (const QString& name : preparing_)
            if (Screen* s = existing(name))
                s->prepare();
    });
}

int runProgram(int argc, char** argv, const char* editionName)
{
    // Fontconfig reads its configuration and caches on first use, several milliseconds that
    // the first font would wait for; it does so here while the application connects to the
    // display.
    using Init = int (*)();
    Init fontconfigInit = nullptr;
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    fontconfigInit = reinterpret_cast<Init>(QLibrary::resolve(QStringLiteral("fontconfig"), 1, "FcInit"));
#endif
    std::thread fontconfig([fontconfigInit] {
        if (fontconfigInit)
            fontconfigInit();
    });
    QApplication app(argc, argv);
    fontconfig.join();
    // A hidden screen keeps the program running; the program ends when its last screen closes.
    QApplication::setQuitOnLastWindowClosed(false);
    const Edition* edition = findEdition(QString::fromLatin1(editionName));
    if (!edition) {
        std::fprintf(stderr, "unknown edition %s\n", editionName);
        return 1;
    }
    QApplication::setApplicationName(edition->name);
    QGuiApplication::setDesktopFileName(QStringLiteral(DESKTOP_ENTRY));
    loadBundledFonts();
    QApplication::setFont(designFont(Face::SansSerif, 8.25, false));
    QIcon icon;
    icon.addPixmap(resourcePicture(QStringLiteral("course/icon32"), app.devicePixelRatio()));
    icon.addPixmap(resourcePicture(QStringLiteral("course/icon16"), app.devicePixelRatio()));
    QApplication::setWindowIcon(icon);

    RealPlatform real;
    Program program(*edition, real.platform());
    program.onEnd = [] { QCoreApplication::quit(); };
    program.start();
    return app.exec();
}

} // namespace frame
