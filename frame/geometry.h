#pragma once
#include <QColor>
#include <QRect>
#include <QtGlobal>

namespace frame {

// Screens are laid out in twips: 1440 to the inch, 15 to a pixel at 96 dots per inch.
inline int px(int twips)
{
    return qRound(twips / 15.0);
}
inline QRect pxRect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

// Colours are written as stored values with blue in the high byte: 0x00BBGGRR.
inline QColor bgr(quint32 v)
{
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// Font sizes are given in points; at 96 dots per inch a point is 4/3 of a pixel.
inline int fontPixels(double pt)
{
    return qRound(pt * 4.0 / 3.0);
}

} // namespace frame
