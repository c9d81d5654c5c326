#pragma once
#include <QPainter>
#include <QPixmap>
#include <functional>
#include <memory>
#include <vector>

namespace frame {

// A decoded picture that loaded screens share; it is dropped when its last user lets go.
using SharedPicture = std::shared_ptr<const QPixmap>;

// A picture from the program's resources for a display of the given pixel ratio: beyond 100 %
// its form drawn at twice the size, whose own pixel ratio of 2 keeps the picture's size on the
// screen. Decoded once for all its users at a time.
SharedPicture sharedPicture(const QString& name, qreal devicePixelRatio);
QPixmap resourcePicture(const QString& name, qreal devicePixelRatio = 1);
// A decoded picture goes when its last user lets go, except that the pictures of the screen
// that closed last stay until the next screen closes: a screen shown again, or the one a
// pupil goes back to, needs no decoding.
void keepUntilNextClose(std::vector<SharedPicture> pictures);
// The opaque ones among the pictures kept take the display's own pixel form, for every window
// that shows them, so that they need no conversion as they are drawn; the program does it while
// idle (a program's first window keeps the smaller form, for a quick start).
void convertKeptPictures();

// The memory that a picture's pixels take.
qsizetype bytesOf(const QPixmap& pixmap);

// Paint a large picture, or anything large, a band of rows at a time, each pixel as one call
// would: the source part of a picture with its top left corner at `at`; what draw() paints
// within area.
void drawPixmapInBands(QPainter& p, QPoint at, const QPixmap& pixmap, const QRect& source);
void drawInBands(QPainter& p, const QRect& area, const std::function<void(QPainter&)>& draw);

} // namespace frame
