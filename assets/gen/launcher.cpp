// Pictures of the language launcher: the sky over a meadow, a pupil at a computer, the
// chalkboard that carries the language words, school supplies, and the motto page behind
// the start screens. The banner and badge of its header are the course shell's.
#include "assetgen.h"
#include "paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

using namespace assetgen;
using namespace paint;

namespace {

// A pencil lying from `tip` back along `angle` degrees.
void pencil(QPainter& p, const QPointF& tip, qreal length, qreal width, qreal angle, const QColor& colour)
{
    p.save();
    p.translate(tip);
    p.rotate(angle);
    const qreal cone = width * 1.6;
    p.setPen(QPen(darker(colour, 170), 1.2));
    p.setBrush(QColor(245, 215, 170));
    p.drawPolygon(QPolygonF{{0, 0}, {cone, -width / 2}, {cone, width / 2}});
    p.setBrush(QColor(60, 60, 60));
    p.drawPolygon(QPolygonF{{0, 0}, {cone * 0.35, -width * 0.18}, {cone * 0.35, width * 0.18}});
    p.setBrush(glossy(QRectF(cone, -width / 2, length - cone, width), colour));
    p.drawRect(QRectF(cone, -width / 2, length - cone - width * 0.9, width));
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(QRectF(length - width * 0.9, -width / 2, width * 0.35, width));
    p.setBrush(QColor(245, 130, 160));
    p.drawRoundedRect(QRectF(length - width * 0.55, -width / 2, width * 0.55, width), 2, 2);
    p.restore();
}

} // namespace

// Blue sky with rays over a green meadow; the launcher's whole backdrop.
PICTURE("launcher/sky", 1058, 454, Jpeg)
{
    QLinearGradient sky(0, 0, 0, 330);
    sky.setColorAt(0, QColor(40, 120, 225));
    sky.setColorAt(1, QColor(175, 220, 255));
    p.fillRect(QRect(0, 0, W, H), sky);

    // rays fanning out from the sun above the top edge
    const QPointF centre(470, -40);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 18; ++i) {
        const qreal a0 = (10 + i * 9) * M_PI / 180, a1 = a0 + 4 * M_PI / 180;
        QPainterPath ray;
        ray.moveTo(centre);
        ray.lineTo(centre + QPointF(std::cos(a0), std::sin(a0)) * 1400);
        ray.lineTo(centre + QPointF(std::cos(a1), std::sin(a1)) * 1400);
        ray.closeSubpath();
        p.setBrush(QColor(255, 255, 220, 55));
        p.drawPath(ray);
    }
    QRadialGradient glow(centre, 200);
    glow.setColorAt(0, QColor(255, 250, 200, 230));
    glow.setColorAt(1, QColor(255, 250, 200, 0));
    p.setBrush(glow);
    p.drawEllipse(centre, 200, 200);

    cloud(p, QRectF(20, 50, 120, 70));
    cloud(p, QRectF(930, 60, 120, 72));
    cloud(p, QRectF(450, 40, 60, 36));

    // the meadow: two rolling bands of green
    auto meadow = [&](qreal top, qreal swell, const QColor& light, const QColor& dark) {
        QPainterPath path;
        path.moveTo(0, top);
        path.cubicTo(W * 0.3, top - swell, W * 0.6, top + swell, W, top - swell / 2);
        path.lineTo(W, H);
        path.lineTo(0, H);
        path.closeSubpath();
        QLinearGradient g(0, top - swell, 0, H);
        g.setColorAt(0, light);
        g.setColorAt(1, dark);
        p.setPen(QPen(dark.darker(115), 2));
        p.setBrush(g);
        p.drawPath(path);
    };
    meadow(300, 40, QColor(150, 215, 110), QColor(80, 165, 70));
    meadow(360, 30, QColor(110, 200, 80), QColor(40, 135, 45));
    tree(p, QRectF(10, 230, 70, 110));
    tree(p, QRectF(960, 240, 70, 110));
    const QColor petals[] = {bright(0), bright(2), bright(6), Qt::white, bright(7)};
    for (int i = 0; i < 24; ++i) {
        const qreal x = 12 + i * 44 + (i % 3) * 9;
        const qreal y = 395 + (i * 37) % 45;
        flower(p, QPointF(x, y), 7 + i % 3, petals[i % 5]);
    }
}

// A pupil working at a computer: a child at a desk, the screen showing a sum.
PICTURE("launcher/pupil", 425, 274, Png)
{
    // desk
    const QRectF top(20, 196, 390, 16);
    p.setPen(QPen(QColor(110, 65, 25), 2));
    p.setBrush(glossy(top, QColor(190, 120, 55)));
    p.drawRect(top);
    p.setBrush(QColor(160, 95, 40));
    p.drawRect(QRectF(36, 212, 18, 60));
    p.drawRect(QRectF(376, 212, 18, 60));

    // monitor on its stand
    const QRectF monitor(170, 20, 230, 150);
    p.setBrush(QColor(205, 208, 215));
    p.drawRect(QRectF(265, 170, 40, 18));
    p.drawRoundedRect(QRectF(235, 184, 100, 12), 4, 4);
    p.setPen(QPen(QColor(60, 60, 70), 2));
    p.setBrush(QColor(225, 228, 235));
    p.drawRoundedRect(monitor, 10, 10);
    const QRectF glass = monitor.adjusted(12, 12, -12, -22);
    QLinearGradient g(glass.topLeft(), glass.bottomLeft());
    g.setColorAt(0, QColor(40, 80, 170));
    g.setColorAt(1, QColor(20, 40, 110));
    p.setBrush(g);
    p.drawRect(glass);
    TextStyle sum;
    sum.letterColours = {bright(2), Qt::white, bright(1), Qt::white, bright(3)};
    sum.outline = QColor(10, 20, 60);
    sum.outlineWidth = 1.2;
    fitText(p, glass.adjusted(14, 14, -14, -14), QStringLiteral("2+3=5"), sum);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 200, 90));
    p.drawEllipse(QPointF(monitor.right() - 18, monitor.bottom() - 11), 3.5, 3.5);

    // keyboard and mouse
    p.setPen(QPen(QColor(70, 70, 80), 1.5));
    p.setBrush(QColor(235, 235, 240));
    const QRectF keys(150, 176, 150, 20);
    p.drawRoundedRect(keys, 3, 3);
    p.setPen(QPen(QColor(170, 170, 180), 1));
    for (int x = 158; x < 296; x += 10)
        p.drawLine(QPointF(x, 180), QPointF(x, 192));
    p.setPen(QPen(QColor(70, 70, 80), 1.5));
    p.drawEllipse(QRectF(320, 180, 18, 14));

    // the pupil, seen from the front, with a hand on the keyboard
    figure(p, QRectF(10, 50, 170, 160),
           FigureLook{QColor(240, 200, 160), QColor(60, 40, 25), QColor(230, 60, 60), Qt::white, false});
    p.setPen(QPen(QColor(170, 40, 40), 1.5));
    p.setBrush(QColor(230, 60, 60));
    QPainterPath arm;
    arm.moveTo(130, 170);
    arm.cubicTo(150, 165, 165, 175, 180, 184);
    arm.lineTo(176, 194);
    arm.cubicTo(160, 188, 146, 184, 128, 190);
    arm.closeSubpath();
    p.drawPath(arm);
    p.setPen(QPen(QColor(190, 140, 110), 1));
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(QPointF(184, 189), 8, 6);
}

// The chalkboard: a green board in a wooden frame with a chalk tray.
PICTURE("launcher/chalkboard", 334, 276, Png)
{
    const QRectF frame(0, 0, W, H - 6);
    QLinearGradient wood(0, 0, W, H);
    wood.setColorAt(0, QColor(175, 110, 50));
    wood.setColorAt(0.5, QColor(140, 85, 35));
    wood.setColorAt(1, QColor(165, 100, 45));
    p.setPen(QPen(QColor(90, 50, 20), 2));
    p.setBrush(wood);
    p.drawRoundedRect(frame.adjusted(1, 1, -1, -1), 6, 6);
    // grain
    p.setPen(QPen(QColor(110, 65, 25, 120), 1));
    for (int y = 5; y < H - 8; y += 4)
        p.drawLine(QPointF(3, y), QPointF(11, y + 1));
    const QRectF board = frame.adjusted(13, 13, -13, -13);
    QLinearGradient g(board.topLeft(), board.bottomRight());
    g.setColorAt(0, QColor(35, 95, 60));
    g.setColorAt(1, QColor(20, 70, 45));
    p.setPen(QPen(QColor(60, 35, 15), 2));
    p.setBrush(g);
    p.drawRect(board);
    // faint wiped chalk
    p.setPen(QPen(QColor(255, 255, 255, 22), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(40, 30, 250, 90), 20 * 16, 140 * 16);
    p.drawArc(QRectF(60, 140, 220, 80), 200 * 16, 140 * 16);
    // chalk tray with two pieces of chalk
    const QRectF tray(40, H - 14, W - 80, 12);
    p.setPen(QPen(QColor(90, 50, 20), 1.5));
    p.setBrush(QColor(150, 90, 40));
    p.drawRect(tray);
    p.setPen(QPen(QColor(190, 190, 180), 1));
    p.setBrush(QColor(250, 250, 240));
    p.drawRoundedRect(QRectF(210, H - 20, 30, 7), 3, 3);
    p.setBrush(QColor(255, 240, 120));
    p.drawRoundedRect(QRectF(250, H - 20, 22, 7), 3, 3);
}

// School supplies: a book, a ruler, pencils and an eraser.
PICTURE("launcher/supplies", 227, 157, Png)
{
    // a closed book lying flat, seen at a slant
    p.setPen(QPen(QColor(20, 60, 130), 2));
    p.setBrush(QColor(245, 245, 235));
    p.drawPolygon(QPolygonF{{12, 100}, {120, 82}, {196, 112}, {88, 134}});
    p.setBrush(glossy(QRectF(8, 70, 190, 60), QColor(40, 110, 210)));
    p.drawPolygon(QPolygonF{{8, 90}, {118, 70}, {198, 100}, {88, 124}});
    p.setPen(QPen(QColor(255, 220, 60), 3));
    p.drawLine(QPointF(60, 98), QPointF(130, 86));
    // the ruler
    p.save();
    p.translate(22, 60);
    p.rotate(-12);
    p.setPen(QPen(QColor(150, 110, 20), 1.5));
    p.setBrush(QColor(255, 215, 80));
    p.drawRect(QRectF(0, 0, 190, 22));
    p.setPen(QPen(QColor(90, 60, 10), 1));
    for (int i = 0; i <= 18; ++i)
        p.drawLine(QPointF(5 + i * 10, 0), QPointF(5 + i * 10, i % 5 == 0 ? 10 : 6));
    p.restore();
    // pencils
    pencil(p, QPointF(206, 136), 150, 11, 185, bright(0));
    pencil(p, QPointF(214, 150), 130, 11, 192, bright(3));
    pencil(p, QPointF(20, 20), 120, 11, 28, bright(4));
    // the eraser
    p.setPen(QPen(QColor(160, 60, 80), 1.5));
    p.setBrush(QColor(250, 150, 170));
    p.drawRoundedRect(QRectF(150, 24, 46, 26), 5, 5);
    p.setBrush(QColor(90, 150, 230));
    p.drawRoundedRect(QRectF(172, 24, 24, 26), 5, 5);
}

// The page behind every start screen: a two-line quotation in green at the top right and its
// attribution in blue below it, on white. The window shows its top left 959 x 539 pixels.
PICTURE("launcher/motto", 964, 680, Png)
{
    p.fillRect(QRect(0, 0, W, H), Qt::white);
    TextStyle quote;
    quote.fill = QColor(20, 140, 50);
    quote.glossyLetters = false;
    quote.family = DejaVu;
    quote.align = Qt::AlignRight | Qt::AlignVCenter;
    fitLines(p, QRectF(380, 30, 550, 110), {u("«Sanamagy öwrenen çaga"), u("dünýäni hem öwrener.»")}, quote, 0.25);
    TextStyle who;
    who.fill = QColor(30, 70, 200);
    who.family = DejaVu;
    who.bold = false;
    who.align = Qt::AlignRight | Qt::AlignVCenter;
    fitText(p, QRectF(600, 150, 330, 32), u("— Awtoryň ady"), who);
}
