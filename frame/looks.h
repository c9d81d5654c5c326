#pragma once
#include <QByteArray>
#include <QFont>
#include <QPainter>
#include <QRegion>
#include <QStyleOption>
#include <QWidget>
#include <functional>
#include <optional>

namespace frame {

// Draws a part of a control that paint() draws with the style (a drop button, a box's panel) into
// area. The drawing is made once per look (style, size, device pixel ratio, state and palette of
// the control, and whatever else `more` names) and copied after that; it comes out the same to
// the pixel. Where a look lets a few pixels of what lies below show through, they are read from
// the image being painted on and a drawing is kept for each set of colours found there; where
// they cannot be read, paint() draws.
void drawLook(QPainter& p, const QWidget& control, const QRect& area,
              const std::function<void(QPainter&, const QRect&)>& paint, const QByteArray& more = {});

// Draws what draw() paints over the control, within the part being painted. Where the painter
// paints straight onto an image, the finished pixels are kept with the pixels that lay below, and
// the same drawing of the same part over the same pixels is a copy after that: it comes out the
// same to the pixel.
void drawOverRemembered(QPainter& p, const QWidget& control, const QRegion& painted, const QByteArray& look,
                        const std::function<void(QPainter&)>& draw);

// Forgets every look and drawing kept for copying: whatever is painted next is drawn.
void forgetDrawings();

// The style whose drawings the controls copy from looks drawn once: its panel for a line edit
// is its base colour filled inside the frame and the frame drawn over it, which the answer box
// can draw from a look of its own, and it draws a button from the button's option alone.
bool looksCopied(const QStyle* style);

// What a look depends on: the style, the size and device pixel ratio, the state and every
// colour of the palette; empty where a brush is more than a colour.
std::optional<QByteArray> lookKey(const QStyle* style, QSize size, qreal dpr, const QStyleOption& option);

// The palette that stands for every palette of the same colours as this one. The style names the
// drawings that it keeps after their palette's serial number, which every control's own palette
// has afresh: drawn with this one instead, the controls of the same colours share the style's
// drawings, and it keeps no name for good that no control asks for again.
QPalette sharedPalette(const QPalette& palette);

// Reads the colours of a control's palette ahead, while the program is idle, so that the first
// paint of a window made ahead finds them read.
void readColoursAhead(const QWidget& control);

// Appends the bytes of a plain value to a look's key.
template <class T>
void appendBytes(QByteArray& key, const T& value)
{
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// What a look takes from its font (its families and every setting).
QByteArray fontLook(const QFont& font);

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

} // namespace frame
