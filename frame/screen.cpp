#include "screen.h"

#include "accessible.h"
#include "looks.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace frame {

ScreenWindow::ScreenWindow(Screen& screen, const Form& form, const QString& caption, const QString& picture)
    : QWidget(nullptr), screen_(screen), back_(bgr(form.back))
{
    setObjectName(screen.name());
    setWindowTitle(caption);
    // the back colour and the picture cover the whole window
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QSize client(px(form.width), px(form.height));
    if (windowFrameOf(screen.program().edition().program) == WindowFrame::Sizable)
        resize(client);
    else
        setFixedSize(client);
    if (!picture.isEmpty())
        picture_ = sharedPicture(picture, devicePixelRatioF());
}

void ScreenWindow::closeByProgram()
{
    closingByProgram_ = true;
    std::vector<SharedPicture> shown{picture_};
    for (const Picture* p : findChildren<Picture*>())
        shown.push_back(p->shared());
    keepUntilNextClose(std::move(shown));
    hide();
    screen_.program().dispose(this);
}

void ScreenWindow::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // Only the rectangles that need it: a clip of many holes (one per opaque control) makes
    // painting the whole window in one call slow.
    const QPixmap none;
    const QPixmap& pm = picture_ ? *picture_ : none;
    const QSizeF size = pm.deviceIndependentSize();
    const bool covered = !pm.isNull() && !pm.hasAlphaChannel() && size.width() >= width() && size.height() >= height();
    const qreal scale = pm.devicePixelRatio();
    for (const QRect& r : e->region()) {
        if (!covered)
            p.fillRect(r, back_);
        if (pm.isNull())
            continue;
        if (scale == 1) // own size, cut off at the edges
            drawPixmapInBands(p, r.topLeft(), pm, r);
        else // the source in the picture's own pixels
            p.drawPixmap(r.topLeft(), pm, QRectF(QPointF(r.topLeft()) * scale, QSizeF(r.size()) * scale));
    }
}

namespace {
// The frame's widths as the window manager gave them to the last framed window: a new window is
// placed for them before it has a frame of its own.
QMargins& knownFrame()
{
    static QMargins frame;
    return frame;
}
} // namespace

void ScreenWindow::centre()
{
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    centred_ = true;
    placedWithFrame_ = knownFrame();
    const QSize outer = size().grownBy(placedWithFrame_);
    // A window's position is that of its frame.
    move(s->availableGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2));
}

// A window manager frames a window only once it shows, and moves it as it does: the first time,
// the window is placed again for the frame it has. Later moves are the pupil's or the window
// manager's (maximising) and stay.
void ScreenWindow::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (!centred_ || framed_ || frame.isNull())
        return;
    framed_ = true;
    if (frame != placedWithFrame_ && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        knownFrame() = frame;
        centre();
    }
}

void ScreenWindow::closeEvent(QCloseEvent* e)
{
    e->accept();
    if (closingByProgram_)
        return;
    // Closed from its frame: the whole program ends, so no hidden screen keeps it running.
    screen_.program().closeAll();
}

namespace {
#ifdef NDEBUG
bool strictNames = false;
#else
bool strictNames = true;
#endif
std::function<void(const QString&)>& nameReportTaker()
{
    static std::function<void(const QString&)> taker;
    return taker;
}
} // namespace

void setStrictNames(bool strict)
{
    strictNames = strict;
}

std::function<void(const QString&)> takeNameReports(std::function<void(const QString&)> taker)
{
    std::swap(nameReportTaker(), taker);
    return taker;
}

void reportUnknownControl(const QString& screen, const QString& control)
{
    const QString message = screen + QStringLiteral(": no control named \"") + control + u'"';
    if (nameReportTaker())
        nameReportTaker()(message);
    else if (strictNames)
        qFatal("%s", qPrintable(message));
    else
        qWarning("%s", qPrintable(message));
}

QStringList unknownNames(const Screen& screen)
{
    const Design& d = screen.design();
    QStringList unknown;
    for (const QString& n : screen.namesUsed())
        if (!d.row(n) && !unknown.contains(n))
            unknown << n;
    return unknown;
}

QWidget* Screen::control(const QString& name) const
{
    QWidget* w = controls_.value(name);
    // A handler that goes on after its screen closed under a message box finds none of its
    // controls; only a name that the design lacks is a fault then.
    if (!w && (window_ || !design().row(name)))
        reportUnknownControl(name_, name);
    return w;
}

Screen::Screen(Program& program, const char* name) : program_(program), name_(QString::fromLatin1(name))
{
}

// A window made ahead in its design state, with its controls by name and its tab order.
struct Screen::Prepared {
    ScreenWindow* window;
    QHash<QString, QWidget*> controls;
    std::vector<QWidget*> tabOrder;
    ~Prepared() { delete window; }
};

Screen::~Screen()
{
    delete window_;
}

bool Screen::isVisible() const
{
    return window_ && window_->isVisible();
}

void Screen::show()
{
    if (!window_)
        loadWindow();
    window_->show();
    window_->activateWindow();
}

void Screen::hide()
{
    if (window_)
        window_->hide();
}

void Screen::close()
{
    if (!window_)
        return;
    for (auto& [name, t] : timers_) {
        t->stop();
        stoppedTimers_.push_back(std::move(t));
    }
    ScreenWindow* w = window_;
    window_ = nullptr;
    controls_.clear();
    timers_.clear();
    w->closeByProgram();
    program_.prepareWhenIdle(*this);
    program_.screenClosed();
}

namespace {
// The move and resize events that a control gets when it is first shown, sent now.
void sendPendingGeometry(QWidget* w)
{
    if (w->testAttribute(Qt::WA_PendingMoveEvent)) {
        QMoveEvent e(w->pos(), w->pos());
        QCoreApplication::sendEvent(w, &e);
        w->setAttribute(Qt::WA_PendingMoveEvent, false);
    }
    if (w->testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent e(w->size(), QSize());
        QCoreApplication::sendEvent(w, &e);
        w->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
}
} // namespace

void Screen::prepare()
{
    if (window_ || prepared_)
        return;
    makeWindow();
    // polished, placed and known to screen readers now, so showing it only shows it
    window_->ensurePolished();
    for (QWidget* w : window_->findChildren<QWidget*>()) {
        sendPendingGeometry(w);
        readColoursAhead(*w);
    }
    prepareAccessibility(window_);
    prepared_.reset(
        new Prepared{std::exchange(window_, nullptr), std::exchange(controls_, {}), std::exchange(tabOrder_, {})});
}

void Screen::dropPrepared()
{
    prepared_.reset();
}

namespace {
bool isWindowed(Kind k)
{
    return k == Kind::Button || k == Kind::TextBox || k == Kind::AnswerBox;
}
} // namespace

void Screen::loadWindow()
{
    stoppedTimers_.clear();
    // a window made for another pixel ratio (the display changed since) is made again
    if (prepared_ && QGuiApplication::primaryScreen() &&
        prepared_->window->devicePixelRatioF() != QGuiApplication::primaryScreen()->devicePixelRatio())
        prepared_.reset();
    if (prepared_) {
        window_ = std::exchange(prepared_->window, nullptr);
        controls_ = std::move(prepared_->controls);
        tabOrder_ = std::move(prepared_->tabOrder);
        prepared_.reset();
    } else {
        makeWindow();
    }
    const Design& d = design();
    for (const Ctl& row : d.controls)
        if (row.kind == Kind::Timer)
            makeTimer(row);

    for (const QString& n : unknownNames(*this))
        reportUnknownControl(name_, n);

    wired_.clear();
    wire();
    load();
    nameByHeadings(*this, d);

    // The first control of the tab order that can take the focus has it when the screen opens.
    for (QWidget* w : tabOrder_)
        if (!w->isHidden() && w->isEnabled()) {
            w->setFocus();
            break;
        }

    if (!d.window.placedBySystem)
        window_->centre();
}

void Screen::makeWindow()
{
    const Design& d = design();
    const Edition& ed = program_.edition();
    window_ = new ScreenWindow(*this, d.window, ed.textOr(name_, {}, d.window.caption), ed.picture(d.window.picture));
    // A window that stands in the middle of the primary screen is on that screen from the
    // start, so its controls do not each look for the screen under it as they are made.
    if (!d.window.placedBySystem)
        window_->setScreen(QGuiApplication::primaryScreen());
    // The font that most controls take is the window's, and they inherit it; only the others
    // set their own.
    const ControlFont common = commonFont(d);
    window_->setFont(designFont(common.face, common.pt, common.bold));

    // Stacking: each control lies above those made before it, so the controls are made from the
    // bottom up: pictures, labels, lines and shapes, then buttons and boxes, each from the last
    // row to the first, as the row written first lies on top.
    for (const bool windowed : {false, true})
        for (auto it = d.controls.rbegin(); it != d.controls.rend(); ++it)
            if (it->kind != Kind::Timer && isWindowed(it->kind) == windowed) {
                makeControl(*it, ed.textOr(name_, it->name, it->text), QRect(it->left, it->top, it->width, it->height),
                            common);
            }

    // Tab order: by tab index, rows without one in the order they are written.
    std::vector<std::pair<int, QWidget*>> order;
    for (int i = 0; i < int(d.controls.size()); ++i)
        if (isWindowed(d.controls[i].kind))
            order.emplace_back(d.controls[i].tab >= 0 ? d.controls[i].tab : 100000 + i, controls_[d.controls[i].name]);
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
    tabOrder_.clear();
    for (auto& [index, w] : order)
        tabOrder_.push_back(w);
}

void Screen::makeTimer(const Ctl& row)
{
    Timers* service = program_.platform().timers;
    if (!service)
        qFatal("%s: the platform has no timers for %s", qPrintable(name_), qPrintable(row.name));
    std::unique_ptr<Timer> t = service->make(row.interval);
    if (row.enabled && row.interval > 0)
        t->start();
    timers_[row.name] = std::move(t);
}

void Screen::makeControl(const Ctl& row, const QString& text, const QRect& place, const ControlFont& windowFont)
{
    QWidget* parent = window_;
    const QRect box = pxRect(place.x(), place.y(), place.width(), place.height());
    QWidget* w = nullptr;
    // The colours the control takes over its window's.
    std::optional<QColor> back, fore = row.fore ? std::optional(bgr(*row.fore)) : std::nullopt;
    switch (row.kind) {
    case Kind::Button: {
        auto* b = new Button(parent);
        b->setText(text);
        w = b;
        break;
    }
    case Kind::Label: {
        auto* l = new Label(parent);
        l->setText(text);
        l->setAlignment(row.align | Qt::AlignTop);
        l->setSingleBorder(row.border);
        if (!row.transparent)
            l->setBackColour(row.back ? bgr(*row.back) : QColor(0xF0, 0xF0, 0xF0));
        w = l;
        break;
    }
    case Kind::Picture: {
        auto* p = new Picture(parent);
        p->move(box.topLeft());
        p->setPicture(program_.edition().picture(row.picture), row.stretch);
        if (row.stretch)
            p->resize(box.size());
        w = p;
        break;
    }
    case Kind::TextBox: {
        auto* t = new TextBox(parent);
        if (!text.isEmpty())
            t->setText(text);
        // A single-line text box writes its line at the top, level with the labels beside it.
        t->setAlignment(row.align | Qt::AlignTop);
        if (row.back)
            back = bgr(*row.back);
        w = t;
        break;
    }
    case Kind::AnswerBox: {
        auto* c = new AnswerBox(parent);
        c->addItems(row.items);
        if (!text.isEmpty())
            c->setEditText(text);
        if (row.back)
            back = bgr(*row.back);
        w = c;
        break;
    }
    case Kind::Line: {
        w = new Line(parent, QPoint(px(place.x()), px(place.y())), QPoint(px(place.width()), px(place.height())),
                     bgr(row.fore.value_or(0)), row.lineWidth);
        break;
    }
    case Kind::Shape: {
        auto* s = new Shape(parent, row.shape);
        if (row.filled && row.back)
            s->setFill(bgr(*row.back));
        s->setBorder(bgr(row.fore.value_or(0)), row.lineWidth);
        w = s;
        break;
    }
    case Kind::Timer: return;
    }
    w->setObjectName(row.name);
    if (row.kind != Kind::Line && !(row.kind == Kind::Picture)) {
        w->setGeometry(box);
    }
    if (row.kind != Kind::Line && row.kind != Kind::Shape && row.kind != Kind::Picture) {
        if (ControlFont{row.face, row.pt, row.bold} != windowFont)
            w->setFont(designFont(row.face, row.pt, row.bold));
        if (fore || back)
            w->setPalette(controlPalette(window_->palette(), row.kind, fore, back));
    }
    if (!isWindowed(row.kind))
        w->setFocusPolicy(Qt::NoFocus);
    w->setEnabled(row.enabled);
    w->setVisible(row.visible);
    controls_.insert(row.name, w);
}

// A click or change that reaches a screen while a message box waits comes late (an access key
// clicks its button a tenth of a second after the key) or from behind the box, which blocks the
// screens for the pupil: it does nothing. So does a late click on a screen that another has
// hidden meanwhile. Window timers tick on; they only show and hide.
void Screen::onClick(const QString& name, std::function<void()> handler)
{
    QWidget* w = control(name);
    if (!w)
        return;
    auto act = [this, h = counted(std::move(handler))] {
        if (isVisible() && !program_.inModalLoop())
            h();
    };
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        QObject::connect(b, &QAbstractButton::clicked, b, std::move(act));
    else if (auto* l = qobject_cast<Label*>(w))
        QObject::connect(l, &Label::clicked, l, std::move(act));
    else if (auto* p = qobject_cast<Picture*>(w))
        QObject::connect(p, &Picture::clicked, p, std::move(act));
    else
        qFatal("%s: %s takes no click", qPrintable(name_), qPrintable(name));
    wired_.push_back(name);
}

void Screen::onChange(const QString& name, std::function<void()> handler)
{
    QWidget* w = control(name);
    if (!w)
        return;
    auto act = [this, h = counted(std::move(handler))] {
        if (!program_.inModalLoop())
            h();
    };
    if (auto* c = qobject_cast<AnswerBox*>(w))
        QObject::connect(c, &AnswerBox::changed, c, std::move(act));
    else if (auto* t = qobject_cast<TextBox*>(w))
        QObject::connect(t, &QLineEdit::textChanged, t, std::move(act));
    else
        qFatal("%s: %s is no box", qPrintable(name_), qPrintable(name));
    wired_.push_back(name);
}

Timer* Screen::timer(const QString& name) const
{
    auto it = timers_.find(name);
    return it == timers_.end() ? nullptr : it->second.get();
}

std::vector<Timer*> Screen::timers() const
{
    std::vector<Timer*> all;
    for (const auto& [name, t] : timers_)
        all.push_back(t.get());
    return all;
}

void Screen::onTimer(const QString& name, std::function<void()> handler)
{
    Timer* t = timer(name);
    if (!t) {
        reportUnknownControl(name_, name);
        return;
    }
    t->onTick(counted(std::move(handler)));
    wired_.push_back(name);
}

void Screen::switchTo(Screen& target, SwitchMode mode)
{
    target.show();
    if (mode == SwitchMode::Hide)
        hide();
    else
        close();
}

void Screen::switchTo(const QString& target, SwitchMode mode)
{
    switchTo(program_.screen(target), mode);
}

void Screen::startProgram(const QString& fileName)
{
    if (program_.platform().starter->start(fileName))
        close();
    else
        message(fileName);
}

void Screen::sendMediaCommand(const QString& command)
{
    program_.platform().media->execute(command);
}

void Screen::message(const QString& text)
{
    program_.runModal([&] { program_.platform().messages->ok(window_, program_.title(), text); });
}

} // namespace frame
