#pragma once
// Pictures travel as raw pixels: the generator writes them, a screen wraps them in an image as
// they are, with no decoder and no image plugin. A blob is a 16-byte header ("PIX1", width,
// height, QImage format, each a 32-bit little-endian number) followed by the rows, 4 bytes to
// a pixel, with no padding.
#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <cstring>

namespace frame::rawpixels {

inline constexpr int kHeader = 16;

// The picture's pixels as a blob; only 32-bit formats are stored.
inline QByteArray encode(const QImage& image)
{
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QImage img = image.convertToFormat(format);
    const int rowBytes = img.width() * 4;
    QByteArray blob(kHeader + rowBytes * img.height(), Qt::Uninitialized);
    char* d = blob.data();
    std::memcpy(d, "PIX1", 4);
    qToLittleEndian<quint32>(quint32(img.width()), d + 4);
    qToLittleEndian<quint32>(quint32(img.height()), d + 8);
    qToLittleEndian<quint32>(quint32(format), d + 12);
    for (int y = 0; y < img.height(); ++y)
        std::memcpy(d + kHeader + y * rowBytes, img.constScanLine(y), size_t(rowBytes));
    return blob;
}

// An image over the blob's own bytes; the image keeps the blob alive. A damaged blob gives a
// null image.
inline QImage wrap(const QByteArray& blob)
{
    if (blob.size() < kHeader || !blob.startsWith("PIX1"))
        return {};
    const char* d = blob.constData();
    const int width = int(qFromLittleEndian<quint32>(d + 4));
    const int height = int(qFromLittleEndian<quint32>(d + 8));
    const auto format = QImage::Format(qFromLittleEndian<quint32>(d + 12));
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) || width <= 0 ||
        height <= 0 || qint64(width) * height * 4 != blob.size() - kHeader)
        return {};
    auto* keep = new QByteArray(blob);
    return QImage(
        reinterpret_cast<const uchar*>(keep->constData() + kHeader), width, height, width * 4, format,
        [](void* p) { delete static_cast<QByteArray*>(p); }, keep);
}

} // namespace frame::rawpixels
