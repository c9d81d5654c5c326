// The icon of the program set: the windows' icon, and the launcher's icon in the desktop's icon
// theme at its usual sizes.
#include "assetgen.h"
#include "paint.h"

#include <QLinearGradient>

using namespace assetgen;
using namespace paint;

namespace {

// A yellow tile with a red "1 + 1", laid out on 32 x 32 units.
void tile(QPainter& p, int W, int H)
{
    Unit u(p, QRectF(0, 0, W, H), 32, 32);
    const QRectF r(1, 1, 30, 30);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 240, 120));
    g.setColorAt(1, QColor(255, 190, 0));
    p.setPen(QPen(QColor(200, 120, 0), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(r, 7, 7);
    TextStyle one;
    one.fill = QColor(225, 20, 30);
    one.bold = true;
    fitText(p, QRectF(2, 6, 10, 20), QStringLiteral("1"), one);
    fitText(p, QRectF(20, 6, 10, 20), QStringLiteral("1"), one);
    TextStyle plus;
    plus.fill = QColor(20, 90, 220);
    fitText(p, QRectF(11.5, 10, 9, 12), QStringLiteral("+"), plus);
}

// Below 24 pixels the sum would not read: the tile with one red 1, laid out on 16 x 16 units.
void smallTile(QPainter& p, int W, int H)
{
    Unit u(p, QRectF(0, 0, W, H), 16, 16);
    const QRectF r(0.5, 0.5, 15, 15);
    p.setPen(QPen(QColor(200, 120, 0), 1));
    p.setBrush(QColor(255, 215, 40));
    p.drawRoundedRect(r, 4, 4);
    TextStyle one;
    one.fill = QColor(225, 20, 30);
    fitText(p, QRectF(3, 2, 10, 12), QStringLiteral("1"), one);
}

} // namespace

PICTURE("course/icon32", 32, 32, Png)
{
    tile(p, W, H);
}

PICTURE("course/icon16", 16, 16, Png)
{
    smallTile(p, W, H);
}

REGISTER_ASSETS
{
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        addPicture(QStringLiteral("icon/vuzir_%1").arg(size), size, size, Png, size < 24 ? smallTile : tile);
}
