#include "looks.h"

#include "cache.h"
#include "pictures.h"

#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QPaintEngine>
#include <QStyle>
#include <cstring>

namespace frame {

bool looksCopied(const QStyle* style)
{
    return style && qstrcmp(style->metaObject()->className(), "QFusionStyle") == 0;
}

namespace {
// A font as a key, hashed by a few of its settings: a hash of them all costs more than the look
// it saves.
struct FontKey {
    QFont font;
    friend bool operator==(const FontKey& a, const FontKey& b) { return a.font == b.font; }
};
size_t qHash(const FontKey& key, size_t seed)
{
    const QFont& f = key.font;
    return qHashMulti(seed, f.pixelSize(), f.pointSizeF(), f.weight(), f.italic(), f.styleStrategy());
}
} // namespace

QByteArray fontLook(const QFont& font)
{
    // read once for a few fonts: a screen's captions share two or three
    static auto& fontLooks = *new Cache<FontKey, QByteArray>(4); // never destroyed: fonts outlive no application
    if (const QByteArray* known = fontLooks.find({font}))
        return *known;
    QByteArray look;
    QDataStream out(&look, QIODevice::WriteOnly);
    out << font.families() << font.toString();
    fontLooks.insert({font}, look, 1);
    return look;
}

namespace {
// The colours of a palette: a number, alike for palettes of the same colours, and the first
// palette seen with them; -1 and the palette itself where a brush is more than a colour. Found by
// the palette's cache key, which changes with its colours, so the colours are read once per
// palette. What it gives stays until the next palette it reads.
struct ColourSet {
    int number;
    QPalette palette;
};
const ColourSet& colourSetOf(const QPalette& palette)
{
    // Every control's palette is its own: those of about five windows are known at a time (the
    // largest window has 189 widgets). The sets of colours are few (17 in all three programs),
    // each numbered once for good, so a number never stands for other colours.
    static auto& byPalette = *new Cache<qint64, ColourSet>(1024); // never destroyed: palettes outlive no application
    static auto& byColours = *new Cache<QByteArray, ColourSet>(64);
    static int numbered = 0;
    if (const ColourSet* known = byPalette.find(palette.cacheKey()))
        return *known;
    constexpr int colourCount = int(QPalette::NColorGroups) * int(QPalette::NColorRoles);
    quint64 colours[colourCount];
    int i = 0;
    ColourSet set{0, palette};
    for (int g = 0; g < int(QPalette::NColorGroups); ++g)
        for (int r = 0; r < int(QPalette::NColorRoles); ++r) {
            const QBrush& brush = palette.brush(QPalette::ColorGroup(g), QPalette::ColorRole(r));
            if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
                set.number = -1;
            colours[i++] = brush.style() == Qt::NoBrush ? 0 : quint64(brush.color().rgba64()) | 1;
        }
    if (set.number == 0) {
        const QByteArray key(reinterpret_cast<const char*>(colours), sizeof colours);
        if (const ColourSet* known = byColours.find(key)) {
            set = *known;
        } else {
            set.number = ++numbered;
            byColours.insert(key, set, 1);
        }
    }
    return *byPalette.insert(palette.cacheKey(), set, 1); // one place of 1024 is always kept
}
} // namespace

QPalette sharedPalette(const QPalette& palette)
{
    QPalette shared = colourSetOf(palette).palette;
    shared.setCurrentColorGroup(palette.currentColorGroup());
    return shared;
}

void readColoursAhead(const QWidget& control)
{
    colourSetOf(control.palette());
}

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
    key.colours = colourSetOf(option.palette).number;
    if (key.colours < 0)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(&key), sizeof key);
}

namespace {
// A look drawn once: where it lets what lies below show through (`seeThrough`, in device
// pixels), and the finished drawing for each set of colours found below those pixels (none where
// nothing shows through).
struct Look {
    QList<QPoint> seeThrough;
    QHash<QByteArray, QPixmap> onBelow;
    qsizetype bytes = 0; // what it keeps
};
// The looks of about ten screens: the screen of most looks keeps 0.36 MB of them, a whole course
// program 6 MB.
using LookCache = Cache<QByteArray, Look>;
LookCache& lookCache()
{
    static auto* looks = new LookCache(4 * 1024 * 1024); // never destroyed: pixmaps outlive no application
    return *looks;
}

// Drawings over what lay below them, by look, part and place: the device pixels before and after
// the drawing; neither for a drawing made once so far.
struct Drawn {
    QByteArray below, after;
};
// The drawings of four screens or more: the screen of most drawings keeps 0.95 MB of them.
using DrawingCache = Cache<QByteArray, Drawn>;
DrawingCache& drawingCache()
{
    static auto* drawings = new DrawingCache(4 * 1024 * 1024);
    return *drawings;
}

// What an entry costs: its bytes and what keeping it takes besides.
constexpr qsizetype entryCost = 128;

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
    lookCache().clear();
    drawingCache().clear();
}

void drawOverRemembered(QPainter& p, const QWidget& control, const QRegion& painted, const QByteArray& look,
                        const std::function<void(QPainter&)>& draw)
{
    DrawingCache& remembered = drawingCache();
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
    const Drawn* kept = remembered.find(key);
    const auto drawnOverThese = [&](const QByteArray& below) {
        if (below.size() != row * area.height())
            return false;
        for (int y = 0; y < area.height(); ++y)
            if (std::memcmp(under(y), below.constData() + y * row, row) != 0)
                return false;
        return true;
    };
    if (kept && drawnOverThese(kept->below)) {
        // Copied straight into the rows the painter paints on: the painter would hand a copy
        // through a clip of many rectangles to other threads.
        const int scale = int(dpr);
        for (const QRect& r : painted) {
            const QRect part = QRect(origin + r.topLeft() * scale, r.size() * scale) & area;
            for (int y = part.top(); y <= part.bottom(); ++y)
                std::memcpy(const_cast<uchar*>(device->constScanLine(y)) + qsizetype(part.x()) * 4,
                            kept->after.constData() + (y - area.y()) * row + qsizetype(part.x() - area.x()) * 4,
                            qsizetype(part.width()) * 4);
        }
        return;
    }
    // A drawing is kept from its second time on: most are drawn once, on a window that opens.
    if (!kept) {
        remembered.insert(key, {}, key.size() + entryCost);
        draw(p);
        return;
    }
    const QByteArray below = read();
    draw(p);
    // in place of a drawing over other pixels
    remembered.insert(key, {below, read()}, key.size() + 2 * below.size() + entryCost);
}

void drawLook(QPainter& p, const QWidget& control, const QRect& area,
              const std::function<void(QPainter&, const QRect&)>& paint, const QByteArray& more)
{
    // Without a key, or where too much shows through, the drawing is made each time.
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
    LookCache& looks = lookCache();
    const Look* made = looks.find(*key);
    Look fresh;
    if (!made) {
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
        fresh.bytes = key->size() + fresh.seeThrough.size() * qsizetype(sizeof(QPoint));
        if (fresh.seeThrough.isEmpty()) {
            fresh.onBelow.insert({}, QPixmap::fromImage(onBlack));
            fresh.bytes += onBlack.sizeInBytes();
        }
        made = looks.insert(*key, fresh, fresh.bytes + entryCost);
        if (!made)
            made = &fresh;
    }
    if (made->seeThrough.isEmpty()) {
        p.drawPixmap(area.topLeft(), *made->onBelow.constBegin());
        return;
    }
    // What shows through is read from the painter's image: the controls below are painted by now.
    QImage::Format format = QImage::Format_RGB32;
    const std::optional<QByteArray> below =
        made->seeThrough.size() <= mostSeeThrough ? pixelsBelow(p, area, dpr, made->seeThrough, format) : std::nullopt;
    if (!below) {
        paint(p, area);
        return;
    }
    QPixmap drawn = made->onBelow.value(*below);
    if (drawn.isNull()) {
        drawn = QPixmap::fromImage(
            drawOn(format, 0xff000000, made->seeThrough, reinterpret_cast<const QRgb*>(below->constData())));
        Look more = *made;
        more.onBelow.insert(*below, drawn);
        more.bytes += below->size() + bytesOf(drawn);
        looks.insert(*key, more, more.bytes + entryCost); // charged for what it keeps now
    }
    // the finished drawing replaces what lies below, as the look laid over it would
    const QPainter::CompositionMode mode = p.compositionMode();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawPixmap(area.topLeft(), drawn);
    p.setCompositionMode(mode);
}

} // namespace frame
