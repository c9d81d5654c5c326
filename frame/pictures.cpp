#include "pictures.h"

#include "cache.h"
#include "raw_pixels.h"
#include "resource_pages.h"

#include <QHash>
#include <QResource>

namespace frame {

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
    initResources();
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
// The pictures of the screen that closed last, until the next closes: those of the screen of most
// pictures come to 5.4 MB in the display's form.
using PictureCache = Cache<const QPixmap*, SharedPicture>;
PictureCache& keptPictures()
{
    static auto* kept = new PictureCache(8 * 1024 * 1024); // never destroyed: pixmaps outlive no application
    return *kept;
}
} // namespace

qsizetype bytesOf(const QPixmap& pixmap)
{
    return qsizetype(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
}

void keepUntilNextClose(std::vector<SharedPicture> pictures)
{
    // the ones kept before go, unless still in use
    PictureCache& kept = keptPictures();
    kept.clear();
    for (const SharedPicture& picture : pictures)
        if (picture)
            kept.insert(picture.get(), picture, bytesOf(*picture));
}

void convertKeptPictures()
{
    PictureCache& kept = keptPictures();
    for (const QPixmap* key : kept.keys()) {
        const SharedPicture* picture = kept.find(key);
        if (!picture || (*picture)->isNull() || (*picture)->hasAlphaChannel() || (*picture)->depth() == 32)
            continue;
        // in place, for the windows that show it too: the pixels stay the same
        auto& pixmap = const_cast<QPixmap&>(**picture);
        pixmap = QPixmap::fromImage(pixmap.toImage().convertToFormat(QImage::Format_RGB32), Qt::NoFormatConversion);
        kept.insert(key, *picture, bytesOf(pixmap)); // charged in its new form
    }
}

} // namespace frame
