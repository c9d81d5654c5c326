#pragma once
// Pictures travel as raw pixels: the generator writes them, a screen wraps them in an image as
// they are, with no decoder and no image plugin. A blob is a 16-byte header ("PIX1", width,
// height, QImage format, each a 32-bit little-endian number) followed by the rows, each padded
// to a multiple of 4 bytes. A picture with see-through parts has 4 bytes to a pixel
// (premultiplied alpha); an opaque one 3 (red, green, blue), a quarter less to hold in memory.
#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <cstring>

namespace frame::rawpixels {

inline constexpr int headerBytes = 16;

// Bytes to a pixel of a stored format; 0 for a format that is never stored.
inline int pixelBytes(QImage::Format format)
{
    switch (format) {
    case QImage::Format_ARGB32_Premultiplied: return 4;
    case QImage::Format_RGB888: return 3;
    default: return 0;
    }
}

inline qint64 rowBytes(int width, QImage::Format format)
{
    return (qint64(width) * pixelBytes(format) + 3) / 4 * 4;
}

// The picture's pixels as a blob.
inline QByteArray encode(const QImage& image)
{
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB888;
    const QImage img = image.convertToFormat(format);
    const qint64 row = rowBytes(img.width(), format);
    QByteArray blob(headerBytes + row * img.height(), '\0');
    char* d = blob.data();
    std::memcpy(d, "PIX1", 4);
    qToLittleEndian<quint32>(quint32(img.width()), d + 4);
    qToLittleEndian<quint32>(quint32(img.height()), d + 8);
    qToLittleEndian<quint32>(quint32(format), d + 12);
    for (int y = 0; y < img.height(); ++y)
        std::memcpy(d + headerBytes + y * row, img.constScanLine(y), size_t(img.width() * pixelBytes(format)));
    return blob;
}

// An image over the blob's own bytes; the image keeps the blob alive. A damaged blob gives a
// null image.
inline QImage wrap(const QByteArray& blob)
{
    if (blob.size() < headerBytes || !blob.startsWith("PIX1"))
        return {};
    const char* d = blob.constData();
    const int width = int(qFromLittleEndian<quint32>(d + 4));
    const int height = int(qFromLittleEndian<quint32>(d + 8));
    const auto format = QImage::Format(qFromLittleEndian<quint32>(d + 12));
    if (!pixelBytes(format) || width <= 0 || height <= 0 || width > 65536 || height > 65536 ||
        rowBytes(width, format) * height != blob.size() - headerBytes)
        return {};
    auto* keep = new QByteArray(blob);
    return QImage(
        reinterpret_cast<const uchar*>(keep->constData() + headerBytes), width, height, rowBytes(width, format), format,
        [](void* p) { delete static_cast<QByteArray*>(p); }, keep);
}

} // namespace frame::rawpixels
