// Pictures of the counting and ordering screens: the ten pictures of things to count, the big
// numerals and the ten groups to choose from, the chick, dolphin and eagle with each edition's
// word, the titles and banners, the two cups of the number rows and the walking duckling.
#include "assetgen.h"
#include "paint.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <numbers>

using namespace assetgen;
using namespace paint;

namespace {

// Paints the numbers, groups, answers and headings of the counting exercises and registers them as
// named pictures. Each creature or object has a painter that works in a fixed coordinate space of
// its own, and a Unit fits that space to the box it is given, so the chick serves both a group of
// five and a verdict. At registration, tables tie the painters to picture sizes and row counts,
// and addPicture receives a lambda that does the drawing. Those lambdas keep copies of local
// values and hold references or pointers only to static tables, so they do not depend on the
// registering function still running.
struct CountingTexts {
    // Used in two ways: as the suffix of picture names, such as title_fill_ru, and as the language
    // code handed to spokenAs with the spoken words.
    const char* code;
    const char* right; // the edition's words for right and wrong
    const char* wrong;
    const char* counting;  // the counting screens' caption
    const char* fill;      // asks to fill the empty boxes
    const char* countUp;   // the banner of the rows counting up
    const char* countDown; // the banner of the rows counting down
};

// The order of the rows matters: the columns of thingWords follow it, and the loop that sets the
// spoken words walks both with one index from 0 to 3. A new edition needs a row here, a column
// there and a higher loop limit. The registered lambdas refer to these rows, so the table has to
// stay static.
const CountingTexts texts[] = {
    {"tk", "Dogry", "Ýalňyş", "Zatlar sany", "Boş öýjükleri dolduryň", "Sanlary artdyrmak", "Sanlary kemeltmek"},
    {"uz", "To'g'ri", "Noto'g'ri", "Narsalar soni", "Bo'sh kataklarni to'ldiring",
     "Sonlarni o'sish tartibida joylashtiring", "Sonlarni kamayish tartibida joylashtiring"},
    {"ru", "Правильно", "Неправильно", "Число предметов", "Заполните пустые клетки", "Вставьте чисел по возрастанию",
     "Вставьте чисел по убыванию"},
    {"kz", "Дұрыс", "Қате", "Заттар саны", "Бос торларды толтырыңыз", "Сандарды өсу ретімен жазу",
     "Сандарды кему ретімен жазу"},
};

// ------------------------------------------------------------ things to count

void rooster(QPainter& p, const QRectF& box)
{
    // All coordinates below belong to a drawing 100 wide and 108 high, whatever the size of the
    // box. A change of shape must stay within these numbers or it leaves the cell.
    Unit unit(p, box, 100, 108);
    const QColor body(200, 70, 30), edge(120, 35, 10), gold(250, 170, 40), red(230, 25, 30);
    // legs
    p.setPen(outlinePen(QColor(230, 140, 0), 3.5));
    // The legs start at y 80 although the body reaches down to 85. The body is painted later and
    // hides the upper ends, so no gap shows between them.
    for (qreal x : {46.0, 58.0}) {
        p.drawLine(QPointF(x, 80), QPointF(x, 102));
        p.drawLine(QPointF(x, 102), QPointF(x + 8, 104));
        p.drawLine(QPointF(x, 102), QPointF(x - 6, 104));
    }
    // tail feathers in an arc
    const QColor feathers[] = {QColor(20, 120, 60), QColor(30, 70, 170), QColor(20, 90, 40), QColor(240, 130, 20)};
    // Each feather sits 2 further left, 8 lower and 22 degrees further round than the one before:
    // the first is at (24, 40) turned by -30, the last at (18, 64) turned by 36. The body painted
    // afterwards covers their inner sides.
    for (int i = 0; i < 4; ++i) {
        p.setPen(outlinePen(darker(feathers[i], 160), 1.5));
        p.setBrush(feathers[i]);
        p.drawPath(ellipsePath(QPointF(24 - i * 2, 40 + i * 8), 8, 24, -30 + i * 22));
    }
    // body and wing
    p.setPen(outlinePen(edge, 2));
    p.setBrush(glossy(QRectF(22, 44, 60, 42), body));
    p.drawPath(ellipsePath(QPointF(52, 64), 29, 21));
    p.setBrush(glossy(QRectF(30, 52, 34, 24), gold));
    p.drawPath(ellipsePath(QPointF(47, 63), 16, 10, -12));
    // neck and head
    p.setBrush(glossy(QRectF(60, 14, 28, 50), gold));
    // The neck goes over the body and the head over the neck; this order hides the joins, since
    // each shape has its own closed outline.
    p.drawPath(ellipsePath(QPointF(70, 44), 12, 18, 15));
    p.setBrush(roundGlow(QPointF(74, 26), 13, gold));
    p.drawEllipse(QPointF(74, 26), 12, 12);
    // comb, wattle and beak
    p.setBrush(red);
    p.setPen(outlinePen(darker(red, 160), 1.5));
    // The three bumps of the comb stand at x 66, 72 and 78, the middle one 3 units higher. They
    // come after the head so that their lower halves lie on it.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(66 + i * 6, 14 - (i == 1 ? 3 : 0)), 4.5, 5.5);
    p.drawPath(ellipsePath(QPointF(84, 38), 3.5, 6));
    p.setBrush(QColor(255, 200, 40));
    p.setPen(outlinePen(QColor(200, 130, 0), 1.2));
    // The beak starts at x 84 while the head reaches x 86, so the two overlap and no background
    // shows between them.
    p.drawPolygon(QPolygonF() << QPointF(84, 23) << QPointF(97, 28) << QPointF(84, 32));
    eye(p, QPointF(78, 23), 2.6, false);
}

// A bear sitting: a brown bear, or a teddy with a bow.
void bear(QPainter& p, const QRectF& box, const QColor& fur, bool bow)
{
    Unit unit(p, box, 100, 110);
    // Outline and muzzle are derived from the fur colour, which lets one painter serve the brown
    // bear and the light teddy without further parameters.
    const QColor edge = darker(fur, 190), muzzle = lighter(fur, 160);
    p.setPen(outlinePen(edge, 2.5));
    p.setBrush(glossy(QRectF(18, 50, 64, 58), fur));
    // The feet come before the body so that its lower edge overlaps them. Feet, body and arms
    // share one gradient box and are therefore shaded as a single figure.
    for (qreal x : {30.0, 70.0})
        p.drawEllipse(QPointF(x, 100), 12, 8);           // feet
    p.drawEllipse(QRectF(20, 50, 60, 54));               // body
    p.drawPath(ellipsePath(QPointF(20, 70), 8, 13, 25)); // arms
    p.drawPath(ellipsePath(QPointF(80, 70), 8, 13, -25));
    p.setBrush(muzzle);
    p.drawEllipse(QRectF(34, 66, 32, 30)); // belly
    p.setBrush(fur);
    // The ears must be painted before the head, which covers their inner edges. Their light
    // centres follow after it, together with the muzzle.
    p.drawEllipse(QPointF(27, 12), 10, 10); // ears
    p.drawEllipse(QPointF(73, 12), 10, 10);
    p.setBrush(roundGlow(QPointF(50, 32), 26, fur));
    p.drawEllipse(QPointF(50, 32), 26, 24);
    p.setBrush(muzzle);
    p.drawEllipse(QPointF(27, 12), 5, 5);
    p.drawEllipse(QPointF(73, 12), 5, 5);
    p.drawEllipse(QPointF(50, 41), 12, 9);
    eye(p, QPointF(40, 28), 3.5, false);
    eye(p, QPointF(60, 28), 3.5, false);
    p.setBrush(QColor(40, 30, 25));
    p.drawPath(ellipsePath(QPointF(50, 37), 5, 3.5));
    p.setPen(outlinePen(QColor(40, 30, 25), 1.8));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock.
    // Starting at 200 and sweeping 140 degrees ends at 340, which is the lower part of the ellipse
    // and so a smile.
    p.drawArc(QRectF(43, 38, 14, 9), 200 * 16, 140 * 16);
    // The bow is painted last because it lies over both chin and chest. Its two triangles meet at
    // (50, 56), and the small knot then hides the points where they touch.
    if (bow) {
        p.setPen(outlinePen(QColor(150, 10, 30), 1.5));
        p.setBrush(QColor(230, 30, 60));
        p.drawPolygon(QPolygonF() << QPointF(50, 56) << QPointF(36, 49) << QPointF(36, 63));
        p.drawPolygon(QPolygonF() << QPointF(50, 56) << QPointF(64, 49) << QPointF(64, 63));
        p.drawEllipse(QPointF(50, 56), 4, 4);
    }
}

void chick(QPainter& p, const QRectF& box, bool facingRight = true)
{
    // The chick is drawn only once, looking right; the last argument asks Unit for the mirrored
    // figure. Coordinates below therefore need no second set for the other direction.
    Unit unit(p, box, 100, 100, !facingRight);
    const QColor yellow(255, 210, 30), edge(215, 145, 0);
    p.setPen(outlinePen(QColor(235, 120, 0), 3));
    // The legs begin at y 86, inside the body that ends at 89, and are painted first so that the
    // body covers their upper ends.
    p.drawLine(QPointF(42, 86), QPointF(40, 97));
    p.drawLine(QPointF(56, 86), QPointF(58, 97));
    p.drawLine(QPointF(40, 97), QPointF(33, 98));
    p.drawLine(QPointF(58, 97), QPointF(65, 98));
    p.setPen(outlinePen(edge, 2));
    p.setBrush(roundGlow(QPointF(46, 64), 30, yellow));
    p.drawPath(ellipsePath(QPointF(47, 64), 31, 25));
    p.setBrush(roundGlow(QPointF(64, 34), 20, yellow));
    p.drawEllipse(QPointF(64, 34), 20, 19);
    // a tuft on the head and a little wing
    p.setBrush(yellow);
    p.drawPath(ellipsePath(QPointF(60, 14), 3, 7, -20));
    p.drawPath(ellipsePath(QPointF(66, 13), 3, 7, 15));
    p.setBrush(darker(yellow, 112));
    p.drawPath(ellipsePath(QPointF(38, 64), 15, 10, -20));
    p.setBrush(QColor(255, 130, 0));
    p.setPen(outlinePen(QColor(200, 90, 0), 1.5));
    p.drawPolygon(QPolygonF() << QPointF(81, 31) << QPointF(96, 37) << QPointF(81, 42));
    eye(p, QPointF(70, 29), 3.4, false);
    // The cheek has no outline and an alpha of 110 out of 255, so the yellow of the head shows
    // through and it reads as a blush, not as a spot.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 80, 110));
    p.drawEllipse(QPointF(68, 41), 4.5, 3.5);
}

void aeroplane(QPainter& p, const QRectF& box, const QColor& colour)
{
    Unit unit(p, box, 100, 60);
    const QColor edge = darker(colour, 170);
    p.setPen(outlinePen(edge, 1.8));
    // Fin and near wing are painted before the fuselage and reach into it: the wing starts at y 34
    // while the fuselage spans 24 to 40. Its outline then runs unbroken over their roots.
    p.setBrush(darker(colour, 115));
    p.drawPolygon(QPolygonF() << QPointF(12, 28) << QPointF(6, 6) << QPointF(18, 6) << QPointF(30, 28));    // fin
    p.drawPolygon(QPolygonF() << QPointF(44, 34) << QPointF(58, 34) << QPointF(40, 58) << QPointF(30, 58)); // wing
    QPainterPath body;
    // The corner radius of 8 is half the height of 16, which makes both ends of the fuselage full
    // half circles. A change of height needs a matching radius.
    body.addRoundedRect(QRectF(6, 24, 88, 16), 8, 8);
    p.setBrush(glossy(QRectF(6, 24, 88, 16), colour));
    p.drawPath(body);
    p.setBrush(QColor(150, 210, 255));
    p.setPen(outlinePen(QColor(40, 80, 140), 1));
    // Four windows with centres at x 36, 46, 56 and 66. Their pen and brush stay set for the
    // cockpit that follows.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(36 + i * 10, 30), 2.8, 2.8);
    p.drawPolygon(QPolygonF() << QPointF(82, 26) << QPointF(90, 28) << QPointF(92, 32) << QPointF(82, 32)); // cockpit
    p.setPen(outlinePen(edge, 1.8));
    p.setBrush(darker(colour, 115));
    p.drawPolygon(QPolygonF() << QPointF(46, 30) << QPointF(56, 30) << QPointF(48, 14) << QPointF(42, 14)); // far wing
}

void tomato(QPainter& p, const QRectF& box)
{
    Unit unit(p, box, 100, 100);
    const QColor red(230, 40, 30);
    p.setPen(outlinePen(darker(red, 170), 2.5));
    p.setBrush(roundGlow(QPointF(50, 56), 44, red));
    p.drawPath(ellipsePath(QPointF(50, 56), 44, 38));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 130));
    p.drawPath(ellipsePath(QPointF(32, 44), 7, 11, 30));
    p.setPen(outlinePen(QColor(30, 110, 30), 1.5));
    p.setBrush(QColor(60, 160, 50));
    // This local name hides the paint function star() for the rest of the tomato, so that function
    // cannot be called here without qualifying it.
    QPolygonF star;
    // Ten corners, 36 degrees apart, alternate between radius 17 and radius 5 and so give five
    // points. Since y grows downwards, the start at minus 90 degrees is the top. The factors 1.3
    // and 0.6 flatten the leaf star: the first corner lands at (50, 11.8).
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 ? 5 : 17;
        star << QPointF(50 + std::cos(a) * r * 1.3, 22 + std::sin(a) * r * 0.6);
    }
    p.drawPolygon(star);
    p.setPen(outlinePen(QColor(40, 120, 30), 4));
    p.drawLine(QPointF(50, 20), QPointF(52, 8));
}

void watermelon(QPainter& p, const QRectF& box)
{
    Unit unit(p, box, 100, 80);
    // One path serves as filling, as clip for the stripes and as outline, so the three cannot
    // drift apart when the melon's shape is changed.
    const QPainterPath shape = ellipsePath(QPointF(50, 42), 46, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(roundGlow(QPointF(50, 42), 46, QColor(90, 180, 60)));
    p.drawPath(shape);
    // The clip cuts off the stripes where they run past the rind. It has to be undone again before
    // the outline and the stalk, which lie partly or wholly outside it.
    p.save();
    p.setClipPath(shape);
    p.setPen(outlinePen(QColor(20, 90, 30), 6));
    p.setBrush(Qt::NoBrush);
    for (int i = -2; i <= 2; ++i) {
        QPainterPath stripe;
        stripe.moveTo(50 + i * 18, 4);
        // Each stripe is a zigzag of eight points, shifted by turns 4 to the left and 4 to the
        // right. Its distance from the middle shrinks by a twentieth for each row away from row 4,
        // which bends the stripe like the rind. For i = 2, row 0 lies at x 74.8 and row 4 at x 82.
        for (int y = 0; y < 8; ++y)
            stripe.lineTo(50 + i * 18 * (1 - std::abs(y - 4) * 0.05) + (y % 2 ? 4 : -4), 12 + y * 9);
        p.drawPath(stripe);
    }
    p.restore();
    p.setPen(outlinePen(QColor(20, 80, 25), 2));
    // restore() has brought back the green brush from before the stripes. Without clearing it,
    // drawing the outline would fill the melon again and cover them.
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.setPen(outlinePen(QColor(110, 80, 30), 2.5));
    p.drawArc(QRectF(46, 2, 12, 10), 0, 180 * 16);
}

void cabbage(QPainter& p, const QRectF& box)
{
    Unit unit(p, box, 100, 90);
    const QColor outer(70, 160, 60), inner(170, 220, 120), edge(40, 110, 40);
    p.setPen(outlinePen(edge, 2));
    // The two outer leaves go first, turned by 30 degrees to either side, and the round head is
    // painted over their inner halves.
    p.setBrush(glossy(QRectF(0, 20, 100, 70), outer));
    p.drawPath(ellipsePath(QPointF(22, 58), 21, 26, -30));
    p.drawPath(ellipsePath(QPointF(78, 58), 21, 26, 30));
    p.setBrush(roundGlow(QPointF(50, 50), 36, inner));
    p.drawEllipse(QPointF(50, 50), 34, 34);
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(darker(inner, 140), 1.8));
    // The first arc runs from 30 to 150 degrees and curves over the top of the head; the second,
    // from 200 to 340, curves along the bottom of a smaller circle. Together with the lines below
    // they suggest folded leaves.
    p.drawArc(QRectF(24, 24, 52, 52), 30 * 16, 120 * 16);
    p.drawArc(QRectF(34, 30, 32, 32), 200 * 16, 140 * 16);
    p.drawLine(QPointF(50, 84), QPointF(50, 56));
    p.drawLine(QPointF(50, 70), QPointF(38, 60));
    p.drawLine(QPointF(50, 70), QPointF(62, 60));
}

void football(QPainter& p, const QRectF& box)
{
    Unit unit(p, box, 100, 100);
    const QPointF c(50, 50);
    const QPainterPath round = ellipsePath(c, 46, 46);
    p.setPen(Qt::NoPen);
    // The focal point at (36, 34) moves the white spot to the upper left of the centre. It must
    // stay inside the circle of radius 46; here it is about 21 from the centre.
    QRadialGradient g(c, 46, QPointF(36, 34));
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(200, 205, 215));
    p.setBrush(g);
    p.drawPath(round);
    // The outer pentagons have their centres at distance 44 and a radius of 14, so they reach to
    // 58, past the ball's edge at 46. The clip trims them to the ball.
    p.save();
    p.setClipPath(round);
    p.setBrush(QColor(30, 30, 35));
    // Paints a regular pentagon around m with the painter's current brush and no outline. With
    // turn 0 one corner points straight up, and turn is in radians.
    auto pentagon = [&](const QPointF& m, qreal r, qreal turn) {
        QPolygonF poly;
        for (int i = 0; i < 5; ++i) {
            const double a = -std::numbers::pi / 2 + turn + i * 2 * std::numbers::pi / 5;
            poly << m + QPointF(std::cos(a) * r, std::sin(a) * r);
        }
        p.drawPolygon(poly);
    };
    pentagon(c, 15, 0);
    for (int i = 0; i < 5; ++i) {
        // The five directions start at -54 degrees, between two corners of the middle pentagon,
        // and step by 72. As the outer pentagons are turned by 36 degrees, each has a corner
        // pointing outwards and a flat side facing a flat side of the middle one.
        const double a = -std::numbers::pi / 2 + std::numbers::pi / 5 + i * 2 * std::numbers::pi / 5;
        pentagon(c + QPointF(std::cos(a) * 44, std::sin(a) * 44), 14, std::numbers::pi / 5);
    }
    p.restore();
    p.setPen(outlinePen(QColor(30, 30, 35), 2));
    // The gradient brush is back after restore(), so it is switched off here; otherwise the
    // outline would paint over the pentagons.
    p.setBrush(Qt::NoBrush);
    p.drawPath(round);
}

void stemmedFlower(QPainter& p, const QRectF& box, const QColor& petals)
{
    Unit unit(p, box, 40, 90);
    p.setPen(outlinePen(QColor(40, 130, 40), 3));
    // The stem starts at y 30, near the middle of the blossom at y 20, because the blossom is
    // painted last and covers the upper end.
    p.drawLine(QPointF(20, 30), QPointF(20, 88));
    leaf(p, QPointF(20, 66), 16, -35);
    flower(p, QPointF(20, 20), 17, petals);
}

// ------------------------------------------------------------ verdict animals

void dolphin(QPainter& p, const QRectF& box)
{
    Unit unit(p, box, 120, 90);
    const QColor blue(60, 140, 220), edge(20, 70, 140), belly(225, 240, 255);
    // splash of water
    p.setPen(outlinePen(QColor(40, 130, 220), 1.5));
    p.setBrush(QColor(130, 200, 255));
    QPainterPath water;
    water.moveTo(0, 84);
    // Six waves of 20 units fill the width of 120. The control point at y 76 only pulls the curve
    // upwards: the crest itself is at y 80, halfway between control point and ends.
    for (int i = 0; i < 6; ++i)
        water.quadTo(i * 20 + 10, 76, i * 20 + 20, 84);
    water.lineTo(120, 90);
    water.lineTo(0, 90);
    water.closeSubpath();
    p.drawPath(water);
    // an arched body leaping to the right
    QPainterPath body;
    // The outline runs along the back from the tail to the snout and returns along the belly. The
    // start at (14, 70) and the end at (26, 76) leave a short edge where the tail joins.
    body.moveTo(14, 70);
    body.cubicTo(22, 28, 62, 12, 96, 26);
    body.cubicTo(104, 29, 112, 32, 116, 36); // snout
    body.cubicTo(110, 40, 102, 40, 96, 40);
    body.cubicTo(66, 36, 38, 50, 26, 76);
    body.closeSubpath();
    QPainterPath tail;
    tail.moveTo(18, 70);
    tail.lineTo(4, 66);
    tail.lineTo(14, 78);
    tail.lineTo(14, 90);
    tail.lineTo(24, 76);
    tail.closeSubpath();
    QPainterPath fin;
    fin.moveTo(52, 22);
    fin.quadTo(50, 6, 38, 4);
    fin.quadTo(48, 16, 42, 28);
    fin.closeSubpath();
    p.setPen(outlinePen(edge, 2));
    p.setBrush(darker(blue, 115));
    // Fin and tail are painted first and reach under the body, so their bases disappear behind its
    // outline.
    p.drawPath(fin);
    p.drawPath(tail);
    p.setBrush(glossy(QRectF(14, 14, 102, 62), blue));
    // The forehead is merged into the body before drawing. Painted as a separate ellipse, it would
    // leave its own outline across the head.
    p.drawPath(body.united(ellipsePath(QPointF(92, 30), 11, 9))); // a round forehead
    p.setPen(Qt::NoPen);
    p.setBrush(belly);
    QPainterPath under;
    under.moveTo(30, 66);
    under.cubicTo(42, 46, 66, 36, 96, 38);
    under.cubicTo(70, 42, 48, 52, 34, 70);
    under.closeSubpath();
    p.drawPath(under);
    p.setPen(outlinePen(edge, 1.6));
    p.setBrush(darker(blue, 120));
    p.drawPath(ellipsePath(QPointF(64, 44), 8, 4, 35)); // flipper
    eye(p, QPointF(91, 28), 3, false);
    QPainterPath smile;
    smile.moveTo(99, 37);
    smile.quadTo(106, 41, 114, 36);
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(edge, 1.8));
    p.drawPath(smile);
}

void eagle(QPainter& p, const QRectF& box)
{
    Unit unit(p, box, 100, 110);
    const QColor brown(120, 75, 40), edge(70, 40, 15), yellow(255, 200, 30);
    // branch and claws
    branch(p, QPointF(4, 104), QPointF(96, 100), 7);
    p.setPen(outlinePen(QColor(230, 160, 0), 3));
    for (qreal x : {42.0, 58.0})
        p.drawLine(QPointF(x, 88), QPointF(x, 99));
    // folded wings and body
    p.setPen(outlinePen(edge, 2));
    // The wings get a darker brown than the body painted over them, so they read as folded behind
    // it. The body ends at y 94 and also hides the tops of the legs, which start at 88.
    p.setBrush(glossy(QRectF(16, 40, 68, 58), darker(brown, 115)));
    p.drawPath(ellipsePath(QPointF(28, 68), 14, 28, 15));
    p.drawPath(ellipsePath(QPointF(72, 68), 14, 28, -15));
    p.setBrush(glossy(QRectF(26, 36, 48, 58), brown));
    p.drawPath(ellipsePath(QPointF(50, 66), 22, 28));
    p.setPen(outlinePen(darker(brown, 130), 1.4));
    for (int i = 0; i < 3; ++i)
        p.drawArc(QRectF(40, 60 + i * 8, 20, 8), 200 * 16, 140 * 16);
    // white head with a yellow hooked beak
    p.setPen(outlinePen(QColor(150, 150, 160), 2));
    p.setBrush(roundGlow(QPointF(50, 28), 20, QColor(250, 250, 252)));
    p.drawPath(ellipsePath(QPointF(50, 28), 19, 18));
    QPainterPath beak;
    // The upper edge swings out past the tip and comes back to (66, 42), which makes the hook. The
    // short edge to (64, 36) forms its inner side.
    beak.moveTo(56, 26);
    beak.cubicTo(70, 24, 74, 34, 66, 42);
    beak.lineTo(64, 36);
    beak.cubicTo(60, 36, 57, 34, 56, 32);
    beak.closeSubpath();
    p.setPen(outlinePen(QColor(190, 130, 0), 1.5));
    p.setBrush(yellow);
    p.drawPath(beak);
    eye(p, QPointF(48, 24), 3, false);
    p.setPen(outlinePen(QColor(60, 60, 70), 2));
    p.drawLine(QPointF(42, 18), QPointF(53, 20)); // a frowning brow
}

void verdict(QPainter& p, int W, int H, const QRectF& creature, const std::function<void(const QRectF&)>& draw,
             const QRectF& bubble, const QPointF& tail, const QString& word, const QColor& ink)
{
    // Creature, bubble and tail are fractions of the picture, not pixels. For the chick, {0, 0.3,
    // 0.34, 0.7} in 390 by 173 gives a box at (0, 51.9), 132.6 wide and 121.1 high. The bubble
    // follows the creature and lies on top where the two boxes overlap, as they do for the
    // dolphin.
    draw(QRectF(creature.x() * W, creature.y() * H, creature.width() * W, creature.height() * H));
    BubbleLook look;
    look.ink = ink;
    speechBubble(p, QRectF(bubble.x() * W, bubble.y() * H, bubble.width() * W, bubble.height() * H),
                 QPointF(tail.x() * W, tail.y() * H), word, look);
}

// ------------------------------------------------------------ cups

void goldBowl(QPainter& p, qreal top, qreal bottom)
{
    // Expects a painter already fitted to a drawing 57 wide: the bowl is symmetric about x 28.5,
    // and only its top and bottom are free. The foot below it is left to the caller.
    const QColor gold(245, 190, 30), edge(160, 110, 10);
    p.setPen(outlinePen(edge, 1.5));
    p.setBrush(glossy(QRectF(10, top, 37, bottom - top), gold));
    QPainterPath bowl;
    bowl.moveTo(10, top);
    bowl.lineTo(47, top);
    bowl.cubicTo(47, bottom - 10, 40, bottom - 2, 28.5, bottom);
    bowl.cubicTo(17, bottom - 2, 10, bottom - 10, 10, top);
    p.drawPath(bowl);
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(edge, 3));
    // The handles take 45 percent of the bowl's height and so grow with it: 15.75 for a bowl from
    // 5 to 40, 18.45 for one from 5 to 46.
    const qreal h = (bottom - top) * 0.45;
    // From 90 degrees a half turn gives the left half of the ellipse; the next line starts at 270
    // for the right half.
    p.drawArc(QRectF(1, top + 3, 14, h), 90 * 16, 180 * 16);
    p.drawArc(QRectF(42, top + 3, 14, h), 270 * 16, 180 * 16);
}

// A gold cup on a red base.
void cupOnRedBase(QPainter& p, int W, int H)
{
    Unit unit(p, QRectF(0, 0, W, H), 57, 75);
    goldBowl(p, 5, 40);
    p.setPen(outlinePen(QColor(160, 110, 10), 1.5));
    p.setBrush(QColor(245, 190, 30));
    // The parts stack without gaps: bowl to y 40, stem to 52, upper block to 61, lower block to
    // 73. If one moves, those below it must follow.
    p.drawRect(QRectF(25, 40, 7, 12));
    p.setPen(outlinePen(QColor(120, 10, 20), 1.5));
    // One gradient box covers both red blocks, so the shading runs on from the upper to the lower
    // block.
    p.setBrush(glossy(QRectF(10, 52, 37, 21), QColor(210, 30, 40)));
    p.drawRect(QRectF(14, 52, 29, 9));
    p.drawRect(QRectF(9, 61, 39, 12));
    star(p, QPointF(28.5, 19), 7, QColor(255, 245, 180));
}

// A gold cup with a round medallion on its bowl.
void cupWithMedallion(QPainter& p, int W, int H)
{
    Unit unit(p, QRectF(0, 0, W, H), 57, 89);
    goldBowl(p, 5, 46);
    p.setPen(outlinePen(QColor(160, 110, 10), 1.5));
    p.setBrush(QColor(245, 190, 30));
    // The stack here is bowl to y 46, stem to 64, a narrow plate to 72 and the wide foot to 86.
    p.drawRect(QRectF(25, 46, 7, 18));
    p.drawRoundedRect(QRectF(14, 64, 29, 8), 2, 2);
    p.drawRoundedRect(QRectF(9, 72, 39, 14), 3, 3);
    p.setPen(outlinePen(QColor(30, 60, 150), 1.5));
    p.setBrush(roundGlow(QPointF(28.5, 22), 11, QColor(60, 120, 230)));
    p.drawEllipse(QPointF(28.5, 22), 10, 10);
    star(p, QPointF(28.5, 22), 6.5, QColor(255, 225, 60));
}

} // namespace

// The size equals the drawing space in cupOnRedBase, so one unit is one pixel and the line widths
// come out as written. The medallion cup below follows the same rule with 57 by 89.
PICTURE("course/cup_red_base", 57, 75, Png)
{
    cupOnRedBase(p, W, H);
}
PICTURE("course/cup_medallion", 57, 89, Png)
{
    cupWithMedallion(p, W, H);
}
PICTURE("course/duckling_walking", 43, 53, Png)
{
    // Moving the centre to the origin, turning and moving back makes the duckling lean about its
    // middle. Without the two moves it would swing about the top left corner and shift sideways.
    p.translate(W / 2.0, H / 2.0);
    p.rotate(6); // leaning into the step
    p.translate(-W / 2.0, -H / 2.0);
    // The box leaves 6 pixels free at the top, 2 at the bottom and 1 at each side, as room for the
    // corners that the turn pushes outwards.
    duckling(p, QRectF(1, 6, W - 2, H - 8));
}

// Builds the two lists of groups, then registers the pictures that depend on a number from 1 to
// 10, and last those that depend on the edition.
REGISTER_ASSETS
{
    // Things to count, picture k showing k of them.
    struct Group {
        // The position in a list fixes the number of things: entry k - 1 is drawn with k of them.
        // Reordering entries changes the counts, and width, height and rows have to suit that
        // count.
        int w, h, rows;
        // The item index lets a painter vary colour or pose within one group.
        std::function<void(QPainter&, const QRectF&, int)> one; // draws item i into a cell
    };
    const auto pad = [](const QRectF& c, qreal f) {
        // Takes the fraction f from every side, so 0.05 leaves 90 percent of the cell's width and
        // height. The painters capture this helper by copy.
        return c.adjusted(c.width() * f, c.height() * f, -c.width() * f, -c.height() * f);
    };
    const Group counted[] = {
        {177, 191, 1, [=](QPainter& p, const QRectF& c, int) { rooster(p, pad(c, 0.02)); }},
        {198, 113, 1, [=](QPainter& p, const QRectF& c, int) { bear(p, pad(c, 0.04), QColor(150, 95, 50), false); }},
        {283, 85, 1,
         [=](QPainter& p, const QRectF& c, int i) {
             rabbit(p, pad(c, 0.04), i == 1 ? QColor(200, 170, 140) : QColor(230, 230, 235));
         }},
        {124, 113, 2,
         [=](QPainter& p, const QRectF& c, int i) { ball(p, pad(c, 0.05), bright(i * 3), bright(i * 3 + 5)); }},
        {454, 113, 1, [=](QPainter& p, const QRectF& c, int) { chick(p, pad(c, 0.04)); }},
        {141, 200, 3, [=](QPainter& p, const QRectF& c, int i) { aeroplane(p, pad(c, 0.03), bright(i * 2 + 4)); }},
        {302, 151, 2, [=](QPainter& p, const QRectF& c, int) { tomato(p, pad(c, 0.04)); }},
        {283, 174, 2, [=](QPainter& p, const QRectF& c, int) { pear(p, pad(c, 0.04), QColor(150, 200, 50)); }},
        {198, 198, 3, [=](QPainter& p, const QRectF& c, int i) { bee(p, pad(c, 0.03), i % 2 == 0); }},
        {369, 172, 2, [=](QPainter& p, const QRectF& c, int) { apple(p, pad(c, 0.04)); }},
    };
    // The groups to choose from, group k holding k things.
    const Group chosen[] = {
        {65, 79, 1, [=](QPainter& p, const QRectF& c, int) { bear(p, pad(c, 0.02), QColor(215, 155, 85), true); }},
        {176, 74, 1, [=](QPainter& p, const QRectF& c, int) { rabbit(p, pad(c, 0.03)); }},
        {134, 137, 2,
         [=](QPainter& p, const QRectF& c, int i) {
             dog(p, pad(c, 0.03), i == 1 ? QColor(210, 160, 90) : QColor(160, 105, 55), i != 2);
         }},
        {156, 130, 2, [=](QPainter& p, const QRectF& c, int) { watermelon(p, pad(c, 0.04)); }},
        {187, 88, 2,
         [=](QPainter& p, const QRectF& c, int i) { bird(p, pad(c, 0.04), QColor(135, 150, 175), i % 2 == 0); }},
        {146, 87, 2, [=](QPainter& p, const QRectF& c, int) { apple(p, pad(c, 0.04), QColor(200, 30, 40)); }},
        {148, 125, 2, [=](QPainter& p, const QRectF& c, int i) { balloon(p, pad(c, 0.02), bright(i * 3 + 1)); }},
        {242, 107, 2, [=](QPainter& p, const QRectF& c, int) { cabbage(p, pad(c, 0.03)); }},
        {142, 142, 3, [=](QPainter& p, const QRectF& c, int) { football(p, pad(c, 0.05)); }},
        {298, 66, 1, [=](QPainter& p, const QRectF& c, int i) { stemmedFlower(p, c, bright(i * 2 + 7)); }},
    };
    // A group to choose from acts on a click: a screen reader names it by its things, one word
    // for each, so that a pupil who cannot see them counts them as well.
    static const char* const thingWords[10][4] = {
        // in the order of texts: tk, uz, ru, kz
        {"aýyjyk", "ayiqcha", "мишка", "аюшық"},
        {"towşan", "quyon", "кролик", "қоян"},
        {"it", "it", "собака", "ит"},
        {"garpyz", "tarvuz", "арбуз", "қарбыз"},
        {"kepderi", "kaptar", "голубь", "көгершін"},
        {"alma", "olma", "яблоко", "алма"},
        {"şar", "shar", "шарик", "шар"},
        {"kelem", "karam", "капуста", "қырыққабат"},
        {"top", "to'p", "мяч", "доп"},
        {"gül", "gul", "цветок", "гүл"},
    };
    for (int k = 1; k <= 10; ++k) {
        // Both lists are walked together, so k = 3 registers things_3 with the rabbits at 283 by
        // 85 and group_3 with the dogs at 134 by 137. The arrays turn into pointers in the pairs,
        // which gives both pairs the same type.
        for (const auto& [list, stem] : {std::pair{counted, "things"}, std::pair{chosen, "group"}}) {
            const Group& g = list[k - 1];
            const bool chosenGroup = list == chosen;
            // A pointer to the row of four words. It stays valid inside the lambda because
            // thingWords is static; the group beside it is local and is therefore captured as a
            // copy.
            const auto words = thingWords[k - 1];
            addPicture(QStringLiteral("course/%1_%2").arg(QLatin1String(stem)).arg(k), g.w, g.h, Png,
                       [g, k, chosenGroup, words](QPainter& p, int W, int H) {
                           const std::vector<QRectF> cells = groupCells(QRectF(0, 0, W, H), k, g.rows);
                           for (size_t i = 0; i < cells.size(); ++i)
                               g.one(p, cells[i], int(i));
                           // Only the groups to choose from get a spoken name. The word is
                           // repeated k times with commas: three dogs are read in Russian as
                           // "собака, собака, собака", so the name never states the number itself.
                           if (chosenGroup)
                               for (int l = 0; l < 4; ++l)
                                   spokenAs(QString::fromLatin1(texts[l].code),
                                            QStringList(k, u(words[l])).join(QStringLiteral(", ")));
                       });
        }
        // The number 10 has two digits and gets a wider, lower picture, 170 by 176 in place of 135
        // by 200.
        addPicture(QStringLiteral("course/numeral_%1").arg(k), k == 10 ? 170 : 135, k == 10 ? 176 : 200, Png,
                   [k](QPainter& p, int W, int H) {
                       digit(p, QRectF(4, 4, W - 8, H - 8), QString::number(k), bright(k * 4));
                   });
    }

    for (const CountingTexts& t : texts) {
        const QString code = QLatin1String(t.code);
        // Green ink marks the word for right and red the word for wrong. The tail's point at (0.3,
        // 0.5) lies within the chick's box, which ends at 0.34, so the bubble points at the bird.
        addPicture("course/verdict_chick_right_" + code, 390, 173, Png, [&t](QPainter& p, int W, int H) {
            verdict(
                p, W, H, {0, 0.3, 0.34, 0.7}, [&p](const QRectF& b) { chick(p, b); }, {0.36, 0.03, 0.62, 0.55},
                {0.3, 0.5}, u(t.right), QColor(20, 150, 40));
        });
        // The dolphin is wide, so its bubble stands above it: it ends at 0.38 of the height while
        // the creature's box starts at 0.32. The slight overlap relies on the bubble being painted
        // second.
        addPicture("course/verdict_dolphin_right_" + code, 311, 232, Png, [&t](QPainter& p, int W, int H) {
            verdict(
                p, W, H, {0, 0.32, 0.72, 0.68}, [&p](const QRectF& b) { dolphin(p, b); }, {0.3, 0.02, 0.68, 0.36},
                {0.52, 0.5}, u(t.right), QColor(20, 150, 40));
        });
        addPicture("course/verdict_eagle_wrong_" + code, 283, 227, Png, [&t](QPainter& p, int W, int H) {
            // the eagle stands at the left and its bubble at the right, clear of a title at its left
            verdict(
                p, W, H, {0, 0.28, 0.5, 0.72}, [&p](const QRectF& b) { eagle(p, b); }, {0.46, 0.02, 0.53, 0.38},
                {0.38, 0.5}, u(t.wrong), QColor(225, 30, 30));
        });
        // Both titles use the same caption; the number goes into the file name and in front of the
        // words. It is captured by value because the loop variable ends with each pass.
        for (int n : {1, 2})
            addPicture(QStringLiteral("course/title_count%1_%2").arg(n).arg(code), 517, 65, Png,
                       [&t, n](QPainter& p, int W, int H) {
                           lettering(p, QRectF(3, 3, W - 6, H - 6), QStringLiteral("%1. ").arg(n) + u(t.counting),
                                     QColor(20, 70, 220));
                       });
        addPicture("course/title_fill_" + code, 709, 85, Png, [&t](QPainter& p, int W, int H) {
            lettering(p, QRectF(4, 4, W - 8, H - 8), u(t.fill), QColor(230, 80, 20));
        });
        // The two banners share size, margin and colour, so one can replace the other on the
        // screen; only the words differ.
        addPicture("course/banner_up_" + code, 850, 85, Png, [&t](QPainter& p, int W, int H) {
            lettering(p, QRectF(4, 4, W - 8, H - 8), u(t.countUp), QColor(30, 160, 40));
        });
        addPicture("course/banner_down_" + code, 850, 85, Png, [&t](QPainter& p, int W, int H) {
            lettering(p, QRectF(4, 4, W - 8, H - 8), u(t.countDown), QColor(30, 160, 40));
        });
    }
}
