#include "controls.h"

#include "accessible.h"
#include "raw_pixels.h"
#include "resource_pages.h"

#include <QDataStream>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QResource>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <array>
#include <cstring>

static void initFrameResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(pictures2x);
    Q_INIT_RESOURCE(backgrounds);
    Q_INIT_RESOURCE(backgrounds2x);
    Q_INIT_RESOURCE(fonts);
    Q_INIT_RESOURCE(sounds);
}

namespace frame {

void ClickTracker::press(QMouseEvent* e)
{
    pressed_ = e->button() == Qt::LeftButton;
}

bool ClickTracker::release(QMouseEvent* e, const QRect& inside)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && inside.contains(e->position().toPoint());
    pressed_ = false;
    return click;
}

Button::Button(QWidget* parent) : QPushButton(parent)
{
    // Enter presses the button that has the focus.
    setAutoDefault(true);
}

namespace {
bool looksCopied(const QStyle* style);
std::optional<QByteArray> lookKey(const QStyle* style, QSize size, qreal dpr, const QStyleOption& option);

// Appends the bytes of a plain value to a look's key.
template <class T>
void appendBytes(QByteArray& key, const T& value)
{
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// What a look takes from its font (its families and every setting), read once for a few fonts
// in turn: a screen's captions share two or three.
const QByteArray& fontLook(const QFont& font)
{
    struct Known {
        QFont font;
        QByteArray look;
    };
    static auto& known = *new std::array<Known, 4>; // never destroyed: fonts outlive no application
    static size_t next = 0;
    for (const Known& k : known)
        if (!k.look.isEmpty() && k.font == font)
            return k.look;
    Known& k = known[next++ % known.size()];
    k.look.clear();
    k.font = font;
    QDataStream look(&k.look, QIODevice::WriteOnly);
    look << font.families() << font.toString();
    return k.look;
}

// The key of words drawn in a font with the given settings, after `kind`.
template <class Settings>
QByteArray wordsLook(const char* kind, const QFont& font, const Settings& settings, const QString& words)
{
    QByteArray key(kind);
    key += fontLook(font);
    appendBytes(key, settings);
    key.append(reinterpret_cast<const char*>(words.constData()), words.size() * sizeof(QChar));
    return key;
}
} // namespace

void Button::paintEvent(QPaintEvent* e)
{
    coverLetters(text());
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!option.icon.isNull() || !looksCopied(style())) {
        QPushButton::paintEvent(e);
        return;
    }
    // A button is drawn once per look and copied, as a box's panel is.
    struct {
        int state, features;
        QSize iconSize;
    } fixed{int(option.state), int(option.features), option.iconSize};
    const QByteArray more = wordsLook("push button", font(), fixed, option.text);
    QPainter p(this);
    drawLook(
        p, *this, rect(),
        [this, &option](QPainter& on, const QRect& r) {
            option.rect = r;
            on.setFont(font());
            style()->drawControl(QStyle::CE_PushButton, &option, &on, this);
        },
        more);
}

Label::Label(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

// QLabel tells a screen reader of new words only while they are its name.
void Label::setCaption(const QString& t)
{
    if (t == text())
        return;
    const QString before = text();
    setText(t);
    announceNewWords(this, before);
}

void Label::setSingleBorder(bool on)
{
    border_ = on;
    const int m = on ? 1 : 0;
    setContentsMargins(m, m, m, m);
    update();
}

void Label::setBackColour(std::optional<QColor> colour)
{
    back_ = colour;
    // what a filled caption covers is not drawn below it
    setAttribute(Qt::WA_OpaquePaintEvent, colour && colour->alpha() == 255);
    update();
}

namespace {
// One pixel wide along the inside of the rectangle.
void drawBorder(QPainter& p, const QRect& r, const QColor& colour)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
    p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), colour);
    p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), colour);
}
} // namespace

// What QLabel paints for plain words, with the fill and the border around them.
void Label::paintLook(QPainter& p) const
{
    if (back_)
        p.fillRect(rect(), *back_);
    if (!text().isEmpty()) {
        const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        int flags = QStyle::visualAlignment(direction, alignment()) | Qt::TextExpandTabs;
        flags |= direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft;
        if (wordWrap())
            flags |= Qt::TextWordWrap;
        p.setFont(font());
        style()->drawItemText(&p, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
    }
    if (border_)
        drawBorder(p, rect(), borderColour());
}

void Label::paintEvent(QPaintEvent* e)
{
    coverLetters(text());
    QPainter p(this);
    const bool opaque = back_ && back_->alpha() == 255;
    if (text().isEmpty() && !opaque) {
        paintLook(p);
        return;
    }
    struct {
        quint64 back;
        int alignment, border, wordWrap, role;
        QRect contents;
    } fixed{back_ ? quint64(back_->rgba64()) : quint64(0),
            int(alignment()),
            int(border_),
            int(wordWrap()),
            int(foregroundRole()),
            contentsRect()};
    const QByteArray more = wordsLook("", font(), fixed, text());
    // A caption with words on a back colour of its own looks the same wherever it stands, and a
    // screen often has many alike (the numbers along a table): its look is drawn once and copied.
    if (opaque) {
        drawLook(
            p, *this, rect(), [this](QPainter& on, const QRect&) { paintLook(on); }, more);
        return;
    }
    // Words over what lies below are drawn once over the same pixels.
    QStyleOption option;
    option.initFrom(this);
    std::optional<QByteArray> key = lookKey(style(), size(), devicePixelRatioF(), option);
    if (!key) {
        paintLook(p);
        return;
    }
    drawOverRemembered(p, *this, e->region(), *key + more, [this](QPainter& on) { paintLook(on); });
}

namespace {
// Painting more than about a hundred rows in one call shares the rows out among helper
// threads, and waiting for them takes longer than painting the rows; so large areas are
// painted a band of rows at a time. Each pixel comes out the same either way.
constexpr int bandRows = 64;
} // namespace

void drawPixmapInBands(QPainter& p, QPoint at, const QPixmap& pixmap, const QRect& source)
{
    const QRect part = source & pixmap.rect();
    for (int y = part.top(); y <= part.bottom(); y += bandRows) {
        const QRect band(part.left(), y, part.width(), qMin(bandRows, part.bottom() + 1 - y));
        p.drawPixmap(at + band.topLeft() - source.topLeft(), pixmap, band);
    }
}

void drawInBands(QPainter& p, const QRect& area, const std::function<void(QPainter&)>& draw)
{
    if (area.height() <= bandRows) {
        draw(p);
        return;
    }
    for (int y = area.top(); y <= area.bottom(); y += bandRows) {
        p.save();
        p.setClipRect(QRect(area.left(), y, area.width(), qMin(bandRows, area.bottom() + 1 - y)), Qt::IntersectClip);
        draw(p);
        p.restore();
    }
}

Picture::Picture(QWidget* parent) : QWidget(parent)
{
}

void Picture::setPicture(const QString& name, bool stretch)
{
    name_ = name;
    stretch_ = stretch;
    picture_ = sharedPicture(name, devicePixelRatioF());
    if (!stretch)
        resize(pixmap().deviceIndependentSize().toSize());
    update();
}

const QPixmap& Picture::pixmap() const
{
    static const QPixmap none;
    return picture_ ? *picture_ : none;
}

void Picture::paintEvent(QPaintEvent* e)
{
    const QPixmap& pm = pixmap();
    if (pm.isNull())
        return;
    QPainter p(this);
    // a 2x picture on a display scaled by 150 % is drawn smaller
    p.setRenderHint(QPainter::SmoothPixmapTransform, stretch_ || pm.devicePixelRatio() != devicePixelRatioF());
    drawInBands(p, e->rect(), [this, &pm](QPainter& on) {
        if (stretch_)
            on.drawPixmap(rect(), pm);
        else
            on.drawPixmap(0, 0, pm);
    });
}

SpareBoxes::SpareBoxes() : holder_(std::make_unique<QWidget>())
{
    holder_->setScreen(QGuiApplication::primaryScreen());
}

SpareBoxes::~SpareBoxes() = default;

void SpareBoxes::restock()
{
    restock(answerBoxes_);
    restock(textBoxes_);
}

template <class Box>
void SpareBoxes::restock(Stock<Box>& stock)
{
    while (int(stock.spare.size()) < stock.wanted)
        stock.spare.push_back(new Box(holder_.get()));
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    loadFallbackFont();
}

AnswerBox::AnswerBox(QWidget* parent) : QLineEdit(parent)
{
    loadFallbackFont();
    connect(this, &QLineEdit::textEdited, this, &AnswerBox::changed);
}

AnswerBox::~AnswerBox()
{
    delete popup_;
}

void AnswerBox::setText(const QString& t)
{
    if (t == text())
        return;
    QLineEdit::setText(t);
    emit changed();
}

void AnswerBox::addOnce(const QString& item)
{
    if (findText(item) < 0)
        addItem(item);
}

void AnswerBox::setCurrentIndex(int index)
{
    if (index >= 0 && index < count())
        QLineEdit::setText(items_[index]);
}

QRect AnswerBox::dropButton() const
{
    // narrow, as a drop-down box's button is, so that two digits at a large size still fit
    const int w = qMin(qBound(13, height() * 2 / 5, 17), width() / 3);
    return QRect(width() - w - 1, 1, w, height() - 2);
}

void AnswerBox::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    setTextMargins(0, 0, dropButton().width(), 0);
}

namespace {
// The style whose drawings the controls copy from looks drawn once: its panel for a line edit
// is its base colour filled inside the frame and the frame drawn over it, which the answer box
// can draw from a look of its own, and it draws a button from the button's option alone.
bool looksCopied(const QStyle* style)
{
    return style && qstrcmp(style->metaObject()->className(), "QFusionStyle") == 0;
}
} // namespace

void AnswerBox::initStyleOption(QStyleOptionFrame* option) const
{
    QLineEdit::initStyleOption(option);
    if (!panelDrawn_)
        return;
    // The panel is on the box already: the style draws none, and the words keep their place.
    const int w = option->lineWidth;
    option->rect.adjust(w, w, -w, -w);
    option->lineWidth = 0;
    option->palette.setBrush(QPalette::Base, Qt::NoBrush);
}

void AnswerBox::paintEvent(QPaintEvent* e)
{
    const QRect button = dropButton();
    const auto paintDropButton = [this](QPainter& on, const QRect& r) {
        QStyleOptionButton bevel;
        bevel.initFrom(this);
        bevel.rect = r;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &bevel, &on, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        const int side = qMax(5, r.width() / 2);
        arrow.rect = QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &on, this);
    };
    if (!looksCopied(style())) {
        QLineEdit::paintEvent(e);
        QPainter p(this);
        drawLook(p, *this, button, paintDropButton);
        return;
    }
    {
        // The panel and the drop button, the most costly parts of a box to draw, are drawn once
        // per look and copied; the words stay clear of the drop button (the box's text margin).
        QPainter p(this);
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        QByteArray more("line edit panel and drop button");
        for (int n : {int(panel.state), panel.lineWidth, panel.midLineWidth, int(panel.features), button.x(),
                      button.y(), button.width(), button.height()})
            appendBytes(more, n);
        drawLook(
            p, *this, rect(),
            [this, &panel, &paintDropButton, button](QPainter& on, const QRect& r) {
                panel.rect = r;
                style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &on, this);
                paintDropButton(on, button.translated(r.topLeft()));
            },
            more);
    }
    // An empty box without the focus has no words, cursor or selection to draw.
    if (text().isEmpty() && placeholderText().isEmpty() && !hasFocus())
        return;
    panelDrawn_ = true;
    QLineEdit::paintEvent(e);
    panelDrawn_ = false;
}

void AnswerBox::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && dropButton().contains(e->position().toPoint())) {
        setFocus(Qt::MouseFocusReason);
        isPopupVisible() ? hidePopup() : showPopup();
        return;
    }
    QLineEdit::mousePressEvent(e);
}

void AnswerBox::keyPressEvent(QKeyEvent* e)
{
    // as in a drop-down box: F4 or Alt+Down opens the list, Up and Down pick the neighbour item
    const bool alt = e->modifiers() & Qt::AltModifier;
    if (e->key() == Qt::Key_F4 || (alt && e->key() == Qt::Key_Down)) {
        showPopup();
        return;
    }
    if (!alt && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && count() > 0) {
        const int at = findText(text());
        const int next = at < 0 ? 0 : at + (e->key() == Qt::Key_Down ? 1 : -1);
        setCurrentIndex(qBound(0, next, count() - 1));
        return;
    }
    QLineEdit::keyPressEvent(e);
}

bool AnswerBox::isPopupVisible() const
{
    return popup_ && popup_->isVisible();
}

void AnswerBox::showPopup()
{
    if (count() == 0 || !isEnabled())
        return;
    auto* list = qobject_cast<QListWidget*>(popup_);
    if (!list) {
        list = new QListWidget;
        list->setWindowFlags(Qt::Popup);
        list->setFont(font());
        list->addItems(items_);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const auto pick = [this](QListWidgetItem* item) {
            setCurrentIndex(item->listWidget()->row(item));
            hidePopup();
        };
        connect(list, &QListWidget::itemClicked, this, pick);
        connect(list, &QListWidget::itemActivated, this, pick);
        popup_ = list;
    }
    const int shown = qMin(count(), 10);
    const int rowHeight = list->sizeHintForRow(0);
    list->resize(width(), rowHeight * shown + 2 * list->frameWidth());
    list->setCurrentRow(qMax(0, findText(text())));
    list->move(mapToGlobal(QPoint(0, height())));
    list->show();
    list->setFocus(Qt::PopupFocusReason);
}

void AnswerBox::hidePopup()
{
    if (popup_)
        popup_->hide();
}

namespace {
// A number for the colours of a palette, alike for palettes of the same colours; -1 where a brush
// is more than a colour. Found by the palette's cache key, which changes with its colours, so
// the colours are read once per palette.
int colourSetOf(const QPalette& palette)
{
    static QHash<qint64, int> byPalette;
    static QHash<QByteArray, int> byColours;
    if (const auto it = byPalette.constFind(palette.cacheKey()); it != byPalette.cend())
        return *it;
    constexpr int colourCount = int(QPalette::NColorGroups) * int(QPalette::NColorRoles);
    quint64 colours[colourCount];
    int i = 0, set = 0;
    for (int g = 0; g < int(QPalette::NColorGroups); ++g)
        for (int r = 0; r < int(QPalette::NColorRoles); ++r) {
            const QBrush& brush = palette.brush(QPalette::ColorGroup(g), QPalette::ColorRole(r));
            if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
                set = -1;
            colours[i++] = brush.style() == Qt::NoBrush ? 0 : quint64(brush.color().rgba64()) | 1;
        }
    if (set == 0) {
        const QByteArray key(reinterpret_cast<const char*>(colours), sizeof colours);
        set = byColours.value(key, int(byColours.size()));
        byColours.insert(key, set);
    }
    if (byPalette.size() > 100000) // palettes of controls long gone
        byPalette.clear();
    byPalette.insert(palette.cacheKey(), set);
    return set;
}

// What a look depends on: the style, the size and device pixel ratio, the state and every
// colour of the palette; empty where a brush is more than a colour.
std::optional<QByteArray> lookKey(const QStyle* style, QSize size, qreal dpr, const QStyleOption& option)
{
    struct {
        const QStyle* style;
        int width, height;
        qreal dpr;
        int state, direction, group, colours;
    } key;
    std::memset(&key, 0, sizeof key);
    key.style = style;
    key.width = size.width();
    key.height = size.height();
    key.dpr = dpr;
    key.state = int(option.state);
    key.direction = int(option.direction);
    key.group = int(option.palette.currentColorGroup());
    key.colours = colourSetOf(option.palette);
    if (key.colours < 0)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(&key), sizeof key);
}
} // namespace

namespace {
// A look drawn once: where it lets what lies below show through (`seeThrough`, in device
// pixels), and the finished drawing for each set of colours found below those pixels.
struct Look {
    QList<QPoint> seeThrough;
    QHash<QByteArray, QPixmap> onBelow;
};

// The looks drawn once, by key.
struct Looks {
    QHash<QByteArray, Look> made;
    qsizetype bytes = 0;
};
Looks& madeLooks()
{
    static auto* looks = new Looks;
    return *looks;
}

// Drawings over what lay below them, by look, part and place.
struct Drawings {
    struct Drawn {
        QByteArray below, after; // the device pixels before and after the drawing
    };
    QHash<QByteArray, Drawn> drawn;
    qsizetype bytes = 0;
};
Drawings& drawingsOverBelow()
{
    static auto* drawings = new Drawings;
    return *drawings;
}

// The image that the painter paints straight onto at the given pixel ratio, and where a point of
// its coordinates lies there; nothing when it paints elsewhere (a pixmap, a printer, a scaled or
// turned view) or between pixels.
const QImage* paintedImage(QPainter& p, QPoint at, qreal dpr, QPoint& onImage)
{
    const QPaintEngine* engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    const auto* device = static_cast<const QImage*>(engine->paintDevice());
    const QTransform t = p.deviceTransform();
    if (device->depth() != 32 || t.type() > QTransform::TxScale || t.m11() != dpr || t.m22() != dpr)
        return nullptr;
    const QPointF corner = t.map(QPointF(at));
    onImage = corner.toPoint();
    if (QPointF(onImage) != corner)
        return nullptr;
    return device;
}

// The raw pixels of the painter's device under the given device pixels of area, when the device
// is an image that the painter paints straight onto at the control's pixel ratio; else nothing.
std::optional<QByteArray> pixelsBelow(QPainter& p, const QRect& area, qreal dpr, const QList<QPoint>& at,
                                      QImage::Format& format)
{
    QPoint origin;
    const QImage* device = paintedImage(p, area.topLeft(), dpr, origin);
    if (!device)
        return std::nullopt;
    format = device->format();
    QByteArray below(at.size() * qsizetype(sizeof(QRgb)), Qt::Uninitialized);
    auto* out = reinterpret_cast<QRgb*>(below.data());
    for (const QPoint& d : at) {
        const QPoint q = origin + d;
        if (!device->rect().contains(q))
            return std::nullopt;
        *out++ = reinterpret_cast<const QRgb*>(device->constScanLine(q.y()))[q.x()];
    }
    return below;
}
} // namespace

void forgetDrawings()
{
    madeLooks() = {};
    drawingsOverBelow() = {};
}

void drawOverRemembered(QPainter& p, const QWidget& control, const QRegion& painted, const QByteArray& look,
                        const std::function<void(QPainter&)>& draw)
{
    auto& remembered = drawingsOverBelow().drawn;
    qsizetype& bytes = drawingsOverBelow().bytes; // the drawings of a screen or two
    const qreal dpr = control.devicePixelRatioF();
    QPoint origin;
    const QImage* device = paintedImage(p, QPoint(), dpr, origin);
    const QRect area(origin, control.size() * dpr);
    if (!device || !device->rect().contains(area) || area.isEmpty() || dpr != int(dpr)) {
        draw(p);
        return;
    }
    const qsizetype row = qsizetype(area.width()) * 4;
    // the pixels of the image under the control's row y
    const auto under = [&](int y) { return device->constScanLine(area.y() + y) + qsizetype(area.x()) * 4; };
    const auto read = [&] {
        QByteArray pixels(row * area.height(), Qt::Uninitialized);
        for (int y = 0; y < area.height(); ++y)
            std::memcpy(pixels.data() + y * row, under(y), row);
        return pixels;
    };
    // the look, the part of the control being painted, and where on the image: one drawing is
    // kept for each, with the pixels it was drawn over
    QByteArray key = look;
    for (const QRect& r : painted)
        appendBytes(key, r);
    appendBytes(key, area);
    appendBytes(key, dpr);
    const auto it = remembered.constFind(key);
    const auto drawnOverThese = [&](const QByteArray& below) {
        if (below.size() != row * area.height())
            return false;
        for (int y = 0; y < area.height(); ++y)
            if (std::memcmp(under(y), below.constData() + y * row, row) != 0)
                return false;
        return true;
    };
    if (it != remembered.cend() && drawnOverThese(it->below)) {
        // Copied straight into the rows the painter paints on: the painter would hand a copy
        // through a clip of many rectangles to other threads.
        const int scale = int(dpr);
        for (const QRect& r : painted) {
            const QRect part = QRect(origin + r.topLeft() * scale, r.size() * scale) & area;
            for (int y = part.top(); y <= part.bottom(); ++y)
                std::memcpy(const_cast<uchar*>(device->constScanLine(y)) + qsizetype(part.x()) * 4,
                            it->after.constData() + (y - area.y()) * row + qsizetype(part.x() - area.x()) * 4,
                            qsizetype(part.width()) * 4);
        }
        return;
    }
    // A drawing is kept from its second time on: most are drawn once, on a window that opens.
    if (it == remembered.cend()) {
        bytes += key.size();
        remembered.insert(key, {});
        draw(p);
        return;
    }
    const QByteArray below = read();
    draw(p);
    if (bytes > 4 * 1024 * 1024) {
        remembered.clear();
        bytes = 0;
    }
    auto& kept = remembered[key]; // in place of a drawing over other pixels
    bytes += 2 * below.size() - kept.below.size() - kept.after.size();
    kept = {below, read()};
}

void drawLook(QPainter& p, const QWidget& control, const QRect& area,
              const std::function<void(QPainter&, const QRect&)>& paint, const QByteArray& more)
{
    // Without a key, or where too much shows through, the drawing is made each time.
    auto& made = madeLooks().made;
    qsizetype& bytes = madeLooks().bytes; // a few megabytes at most: the looks of a screen or two
    constexpr int mostSeeThrough = 64;
    QStyleOption look;
    look.initFrom(&control);
    const qreal dpr = control.devicePixelRatioF();
    std::optional<QByteArray> key = lookKey(control.style(), area.size(), dpr, look);
    if (key)
        *key += more;
    if (!key || area.isEmpty()) {
        paint(p, area);
        return;
    }
    // drawn on an image of the given pixels, in the colours below where the look lets them show
    const auto drawOn = [&](QImage::Format format, QRgb fill, const QList<QPoint>& at, const QRgb* below) {
        QImage image(area.size() * dpr, format);
        image.setDevicePixelRatio(dpr);
        // words come out as on the control's own display
        image.setDotsPerMeterX(qRound(control.logicalDpiX() / 0.0254));
        image.setDotsPerMeterY(qRound(control.logicalDpiY() / 0.0254));
        image.fill(fill);
        for (qsizetype i = 0; below && i < at.size(); ++i)
            reinterpret_cast<QRgb*>(image.scanLine(at[i].y()))[at[i].x()] = below[i];
        QPainter on(&image);
        paint(on, QRect(QPoint(), area.size()));
        return image;
    };
    auto it = made.find(*key);
    if (it == made.end()) {
        if (bytes > 4 * 1024 * 1024) {
            made.clear();
            bytes = 0;
        }
        Look fresh;
        // drawn on black and on white: where both come out the same, nothing below shows
        const QImage onBlack = drawOn(QImage::Format_RGB32, 0xff000000, {}, nullptr);
        // a control that paints every pixel of its rectangle needs no second look
        const bool covers = control.testAttribute(Qt::WA_OpaquePaintEvent) && area == control.rect();
        if (!covers) {
            const QImage onWhite = drawOn(QImage::Format_RGB32, 0xffffffff, {}, nullptr);
            for (int y = 0; y < onBlack.height(); ++y) {
                const auto* b = reinterpret_cast<const QRgb*>(onBlack.constScanLine(y));
                const auto* w = reinterpret_cast<const QRgb*>(onWhite.constScanLine(y));
                for (int x = 0; x < onBlack.width(); ++x)
                    if (b[x] != w[x])
                        fresh.seeThrough << QPoint(x, y);
            }
        }
        if (fresh.seeThrough.isEmpty())
            fresh.onBelow.insert({}, QPixmap::fromImage(onBlack));
        bytes += onBlack.sizeInBytes();
        it = made.insert(*key, std::move(fresh));
    }
    if (it->seeThrough.isEmpty()) {
        p.drawPixmap(area.topLeft(), *it->onBelow.constBegin());
        return;
    }
    // What shows through is read from the painter's image: the controls below are painted by now.
    QImage::Format format = QImage::Format_RGB32;
    const std::optional<QByteArray> below =
        it->seeThrough.size() <= mostSeeThrough ? pixelsBelow(p, area, dpr, it->seeThrough, format) : std::nullopt;
    if (!below) {
        paint(p, area);
        return;
    }
    auto drawn = it->onBelow.constFind(*below);
    if (drawn == it->onBelow.constEnd()) {
        const QImage image =
            drawOn(format, 0xff000000, it->seeThrough, reinterpret_cast<const QRgb*>(below->constData()));
        bytes += image.sizeInBytes();
        drawn = it->onBelow.insert(*below, QPixmap::fromImage(image));
    }
    // the finished drawing replaces what lies below, as the look laid over it would
    const QPainter::CompositionMode mode = p.compositionMode();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawPixmap(area.topLeft(), *drawn);
    p.setCompositionMode(mode);
}

Line::Line(QWidget* parent, QPoint from, QPoint to, const QColor& colour, int width)
    : QWidget(parent), from_(from), to_(to), colour_(colour), width_(qMax(1, width))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int pad = width_;
    setGeometry(QRect(from, to).normalized().adjusted(-pad, -pad, pad, pad));
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from_ - pos(), to_ - pos());
}

Shape::Shape(QWidget* parent, ShapeKind kind) : QWidget(parent), kind_(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect Shape::figure() const
{
    if (kind_ != ShapeKind::Circle)
        return rect();
    const int d = qMin(width(), height());
    return QRect((width() - d) / 2, (height() - d) / 2, d, d);
}

void Shape::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const auto draw = [this](QPainter& on) {
        on.setRenderHint(QPainter::Antialiasing, kind_ != ShapeKind::Rectangle);
        const QRect r =
            figure().adjusted(borderWidth_ / 2, borderWidth_ / 2, -(borderWidth_ + 1) / 2, -(borderWidth_ + 1) / 2);
        on.setPen(QPen(border_, borderWidth_));
        on.setBrush(fill_ ? QBrush(*fill_) : Qt::NoBrush);
        if (kind_ == ShapeKind::Rectangle)
            on.drawRect(r);
        else if (kind_ == ShapeKind::RoundedRectangle)
            on.drawRoundedRect(r, qMin(r.width(), r.height()) * 0.12, qMin(r.width(), r.height()) * 0.12);
        else
            on.drawEllipse(r);
    };
    if (kind_ == ShapeKind::Rectangle) {
        draw(p);
        return;
    }
    // Smooth curves cost many times a copy.
    const quint32 look[] = {quint32(kind_), quint32(width()),          quint32(height()), quint32(borderWidth_),
                            border_.rgba(), fill_ ? fill_->rgba() : 0, fill_.has_value()};
    drawOverRemembered(p, *this, e->region(), QByteArray(reinterpret_cast<const char*>(look), sizeof look), draw);
}

QString familyOf(Face face)
{
    switch (face) {
    case Face::SansSerif:
    case Face::Arial: return QStringLiteral("Liberation Sans");
    case Face::TimesNewRoman: return QStringLiteral("Liberation Serif");
    }
    return {};
}

namespace {

// Registers a bundled font file where it lies in the program's resources, with no copy, once.
void registerFont(const char* file)
{
    static QSet<const char*> done;
    if (done.contains(file))
        return;
    done.insert(file);
    initFrameResources();
    const QResource font(QStringLiteral(":/fonts/") + QLatin1String(file));
    QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), qsizetype(font.size())));
}

} // namespace

QFont designFont(Face face, double pt, bool bold)
{
    // a screen asks for a handful of fonts many times over
    static std::vector<std::pair<ControlFont, QFont>> made;
    const ControlFont key{face, pt, bold};
    for (const auto& [k, font] : made)
        if (k == key)
            return font;
    // A face and weight are registered when a control first asks for them.
    if (face == Face::TimesNewRoman)
        registerFont(bold ? "LiberationSerif-Bold.ttf" : "LiberationSerif-Regular.ttf");
    else
        registerFont(bold ? "LiberationSans-Bold.ttf" : "LiberationSans-Regular.ttf");
    QFont f;
    // Letters that a face lacks come from DejaVu Sans (coverLetters).
    f.setFamilies({familyOf(face), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(fontPixels(pt));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    made.emplace_back(key, f);
    return f;
}

namespace {
bool hasFont(Kind k)
{
    return k == Kind::Button || k == Kind::Label || k == Kind::TextBox || k == Kind::Combo;
}
} // namespace

ControlFont commonFont(const Design& design)
{
    std::vector<std::pair<ControlFont, int>> counts;
    for (const Ctl& row : design.controls) {
        if (!hasFont(row.kind))
            continue;
        const ControlFont f{row.face, row.pt, row.bold};
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == f; });
        if (it == counts.end())
            counts.emplace_back(f, 1);
        else
            ++it->second;
    }
    auto most = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return most == counts.end() ? ControlFont{} : most->first;
}

QPalette controlPalette(const QPalette& window, Kind kind, std::optional<QColor> fore, std::optional<QColor> back)
{
    struct Made {
        qint64 window;
        bool caption;
        std::optional<QColor> fore, back;
        QPalette palette;
    };
    static std::vector<Made> made;
    // one window palette at a time: the application's
    if (!made.empty() && made.front().window != window.cacheKey())
        made.clear();
    const bool caption = kind == Kind::Label;
    for (const Made& m : made)
        if (m.window == window.cacheKey() && m.caption == caption && m.fore == fore && m.back == back)
            return m.palette;
    QPalette pal = window;
    if (fore) {
        pal.setColor(QPalette::WindowText, *fore);
        pal.setColor(QPalette::Text, *fore);
        pal.setColor(QPalette::ButtonText, *fore);
    }
    if (back)
        pal.setColor(caption ? QPalette::Window : QPalette::Base, *back);
    made.push_back({window.cacheKey(), caption, fore, back, pal});
    return pal;
}

void loadBundledFonts()
{
    registerFont("LiberationSans-Regular.ttf");
}

namespace {
bool fallbackLoaded = false;
} // namespace

void loadFallbackFont()
{
    if (fallbackLoaded)
        return;
    fallbackLoaded = true;
    registerFont("DejaVuSans.ttf");
    registerFont("DejaVuSans-Bold.ttf");
}

namespace {
// Whether the Liberation faces have the letter. They have whole blocks of it (Latin with its
// extensions, the combining marks, Cyrillic with its extensions), which hold every letter of
// the editions; anything else is looked up in the sans serif face's own character map.
bool facesHave(char32_t c)
{
    if (c < 0x7F || (c >= 0xA0 && c <= 0x36F) || (c >= 0x400 && c <= 0x513))
        return true;
    static const QRawFont face = [] {
        initFrameResources();
        const QResource file(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
        return QRawFont(QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), qsizetype(file.size())),
                        12);
    }();
    return face.supportsCharacter(c);
}
} // namespace

void coverLetters(const QString& text)
{
    if (fallbackLoaded)
        return;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (!facesHave(c)) {
            loadFallbackFont();
            return;
        }
    }
}

namespace {

// Reads a picture at one scale: raw pixels, wrapped as they are.
QPixmap loadPicture(const QString& name, int scale)
{
    const QString stem = scale == 1 ? name : name + QStringLiteral("@2x");
    const QResource packed(QStringLiteral(":/pictures/") + stem);
    QImage image = rawpixels::wrap(packed.uncompressedData());
    if (packed.compressionAlgorithm() != QResource::NoCompression)
        releaseResourcePages(packed.data(), packed.size());
    if (image.isNull())
        return scale == 1 ? QPixmap() : loadPicture(name, 1);
    image.setDevicePixelRatio(scale);
    // an opaque picture keeps its 3 bytes to a pixel
    const bool opaque = image.format() == QImage::Format_RGB888;
    return QPixmap::fromImage(std::move(image), opaque ? Qt::NoFormatConversion : Qt::AutoColor);
}

// The pictures that loaded screens use, by name and scale; an entry goes when its last user
// lets go of it.
QHash<QString, std::weak_ptr<const QPixmap>>& livePictures()
{
    static auto* live = new QHash<QString, std::weak_ptr<const QPixmap>>;
    return *live;
}

} // namespace

SharedPicture sharedPicture(const QString& name, qreal devicePixelRatio)
{
    const int scale = devicePixelRatio > 1 ? 2 : 1;
    const QString key = QStringLiteral("%1@%2").arg(name).arg(scale);
    auto& live = livePictures();
    if (const auto it = live.constFind(key); it != live.cend())
        if (SharedPicture shared = it->lock())
            return shared;
    initFrameResources();
    QPixmap pm = loadPicture(name, scale);
    if (pm.isNull())
        qWarning("no picture \"%s\"", qPrintable(name));
    // it goes from the pictures in use when its last user lets go of it
    SharedPicture shared(new QPixmap(std::move(pm)), [key](const QPixmap* p) {
        livePictures().remove(key);
        delete p;
    });
    live.insert(key, shared);
    return shared;
}

QPixmap resourcePicture(const QString& name, qreal devicePixelRatio)
{
    return *sharedPicture(name, devicePixelRatio);
}

namespace {
std::vector<SharedPicture>& keptPictures()
{
    static auto* kept = new std::vector<SharedPicture>;
    return *kept;
}
} // namespace

void keepUntilNextClose(std::vector<SharedPicture> pictures)
{
    keptPictures().swap(pictures); // the ones kept before go as `pictures` does, unless still in use
}

void convertKeptPictures()
{
    for (const SharedPicture& picture : keptPictures()) {
        if (!picture || picture->isNull() || picture->hasAlphaChannel() || picture->depth() == 32)
            continue;
        // in place, for the windows that show it too: the pixels stay the same
        const_cast<QPixmap&>(*picture) =
            QPixmap::fromImage(picture->toImage().convertToFormat(QImage::Format_RGB32), Qt::NoFormatConversion);
    }
}

} // namespace frame
