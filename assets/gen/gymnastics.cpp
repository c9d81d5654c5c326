// Pictures of the mental gymnastics screens: the flower to colour in and its nine parts, the
// branch with its nine leaves and the apples of the season sheets, the hands showing one to
// five fingers, the smiling sun and the dark cloud, and the titles in each edition's words.
// The flower and the branch are each drawn once in the screen's own pixel coordinates and cut
// into their parts by the rectangles the screens use, so the parts meet where they are shown.
#include "assetgen.h"
#include "edition_texts.h"
#include "frame/geometry.h"
#include "paint.h"
#include "puzzles/gymnastics/branch_parts.h"
#include "puzzles/gymnastics/flower_parts.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

using namespace assetgen;
using namespace paint;
using frame::px;

namespace {

QPen pen(const QColor& c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath ellipse(const QPointF& c, qreal rx, qreal ry, qreal degrees = 0)
{
    QPainterPath e;
    e.addEllipse(QPointF(0, 0), rx, ry);
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(degrees);
    return t.map(e);
}

// A pixel rectangle of a twips rectangle, relative to a twips origin.
QRectF pxRel(const QRect& r, const QPoint& origin)
{
    return QRectF(px(r.x()) - px(origin.x()), px(r.y()) - px(origin.y()), px(r.width()), px(r.height()));
}

// A leaf filling a box: from `base` to `tip`, both given as fractions of the box, bulging to
// either side; the box may stretch it. Returns the outline path.
QPainterPath leafIn(const QRectF& box, QPointF base, QPointF tip, qreal bulge = 0.3)
{
    const auto at = [&box](QPointF f) {
        return QPointF(box.left() + f.x() * box.width(), box.top() + f.y() * box.height());
    };
    const QPointF d = tip - base;
    const QPointF n(-d.y(), d.x());
    const QPointF mid = (base + tip) / 2;
    QPainterPath l;
    l.moveTo(at(base));
    l.quadTo(at(mid + n * bulge), at(tip));
    l.quadTo(at(mid - n * bulge), at(base));
    return l;
}

// ------------------------------------------------------------------ flower

// The flower in the outline picture's own pixels: nine regions that do not overlap, each
// inside the rectangle of its part, in row order.
struct Flower {
    std::array<QPainterPath, 9> regions;
    std::array<QRectF, 9> boxes; // the parts' rectangles
    QPointF centre;
    QLineF leafRibs[2];
};

// The longest petal, as an ellipse of width ratio k pointing from the flower's centre through
// the middle of its box, that keeps a margin inside the box.
QPainterPath petal(const QRectF& box, const QPointF& centre, qreal k = 0.7)
{
    const QPointF c = box.center();
    const qreal a = std::atan2(c.y() - centre.y(), c.x() - centre.x());
    const qreal cs = std::cos(a), sn = std::sin(a);
    const qreal ex = std::sqrt(cs * cs + k * k * sn * sn), ey = std::sqrt(sn * sn + k * k * cs * cs);
    const qreal m = 1.5;
    const qreal r = std::min((box.width() / 2 - m) / ex, (box.height() / 2 - m) / ey);
    return ellipse(c, r, r * k, a * 180 / std::numbers::pi);
}

const Flower& flowerShape()
{
    // One per drawing thread: a path keeps lazily computed data (its bounds) in storage that its
    // copies share, so two threads must not draw the same path at once.
    static thread_local const Flower f = [] {
        Flower f;
        const QPoint origin = puzzle::flower::outline.topLeft();
        for (int i = 0; i < 9; ++i)
            f.boxes[size_t(i)] = pxRel(puzzle::flower::parts[size_t(i)], origin);
        const QRectF centreBox = f.boxes[5];
        f.centre = centreBox.center();
        const qreal r = std::min(centreBox.width(), centreBox.height()) / 2 - 1.5;
        QPainterPath centre;
        centre.addEllipse(f.centre, r, r);
        f.regions[5] = centre;
        QPainterPath head = centre;
        // The two lower petals widen towards the middle and meet over the top of the stem,
        // which starts a little below the centre.
        const QRectF stemBox = f.boxes[6];
        const qreal middle = stemBox.center().x(), stemTop = stemBox.top() + 1;
        const QPointF c = f.centre;
        const QPolygonF bridges[2] = {
            {{c, c + QPointF(-17.5, 29), c + QPointF(-10.5, 52), QPointF(middle, stemTop), QPointF(middle, c.y())}},
            {{c, c + QPointF(17.5, 28), c + QPointF(13.5, 50), QPointF(middle, stemTop), QPointF(middle, c.y())}},
        };
        for (int i = 0; i < 5; ++i) {
            QPainterPath shape = petal(f.boxes[size_t(i)], f.centre);
            if (i == 0 || i == 4) {
                QPainterPath bridge;
                bridge.addPolygon(bridges[i / 4]);
                shape = shape.united(bridge);
            }
            f.regions[size_t(i)] = shape.subtracted(head);
            head = head.united(f.regions[size_t(i)]);
        }
        QPainterPath stem;
        stem.addRoundedRect(QRectF(stemBox.left() + 2, stemTop - 4, stemBox.width() - 4, stemBox.height() - 2), 4, 4);
        f.regions[6] = stem.subtracted(head);
        // The left leaf grows up to the left from the stem, the right one up to the right.
        const QRectF left = f.boxes[7].adjusted(1, 1, -1, -1), right = f.boxes[8].adjusted(1, 1, -1, -1);
        f.regions[7] = leafIn(left, {0.98, 0.93}, {0.02, 0.04}, 0.28).subtracted(stem);
        f.regions[8] = leafIn(right, {0.04, 0.86}, {0.98, 0.04}, 0.28).subtracted(stem);
        const auto at = [](const QRectF& b, qreal x, qreal y) {
            return QPointF(b.left() + x * b.width(), b.top() + y * b.height());
        };
        f.leafRibs[0] = QLineF(at(left, 0.85, 0.8), at(left, 0.1, 0.12));
        f.leafRibs[1] = QLineF(at(right, 0.18, 0.74), at(right, 0.9, 0.12));
        return f;
    }();
    return f;
}

const QColor flowerLine(70, 70, 80);

const std::array<QColor, 9> flowerColours{
    QColor(240, 70, 80),  QColor(255, 160, 40), QColor(250, 110, 180), QColor(185, 135, 240), QColor(110, 200, 245),
    QColor(255, 205, 40), QColor(70, 165, 60),  QColor(80, 180, 70),   QColor(95, 190, 65),
};

void flowerRegion(QPainter& p, int i, bool coloured)
{
    const Flower& f = flowerShape();
    const QPainterPath& region = f.regions[size_t(i)];
    if (coloured) {
        const QColor c = flowerColours[size_t(i)];
        QRadialGradient g(i < 6 ? f.centre : region.boundingRect().center(),
                          std::max(region.boundingRect().width(), region.boundingRect().height()) * 0.9);
        g.setColorAt(0, lighter(c, 135));
        g.setColorAt(1, c);
        p.setBrush(g);
    } else {
        p.setBrush(Qt::white);
    }
    p.setPen(pen(flowerLine, 2));
    p.drawPath(region);
    if (!coloured)
        return;
    p.save();
    p.setClipPath(region);
    p.setPen(pen(darker(flowerColours[size_t(i)], 130), 1.2));
    if (i < 5) { // a vein along the petal
        const QPointF tip = f.boxes[size_t(i)].center() + (f.boxes[size_t(i)].center() - f.centre) * 0.45;
        p.drawLine(QLineF(f.centre, tip));
    } else if (i == 5) { // seeds
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 120, 20));
        for (int k = 0; k < 12; ++k) {
            const qreal a = k * std::numbers::pi / 6, rr = (k % 2 ? 10 : 19);
            p.drawEllipse(f.centre + QPointF(std::cos(a) * rr, std::sin(a) * rr), 2.2, 2.2);
        }
        p.drawEllipse(f.centre, 3, 3);
    } else if (i >= 7) {
        p.drawLine(f.leafRibs[i - 7]);
    }
    p.restore();
}

PICTURE("gym/flower_outline", 237, 358, Png)
{
    for (int i = 0; i < 9; ++i)
        flowerRegion(p, i, false);
}

REGISTER_ASSETS
{
    for (int i = 0; i < 9; ++i) {
        const QRectF box = pxRel(puzzle::flower::parts[size_t(i)], puzzle::flower::outline.topLeft());
        addPicture(QStringLiteral("gym/flower_part%1").arg(i + 1), int(box.width()), int(box.height()), Png,
                   [i, box](QPainter& p, int, int) {
                       p.translate(-box.topLeft());
                       flowerRegion(p, i, true);
                   });
    }
}

// ------------------------------------------------------------------ branch

// The branch in the spring sheet's pixels: a trunk rising from the bottom, a twig to each
// leaf's base. Leaf r's base and tip are fractions of its box.
struct LeafPlan {
    QPointF base, tip;
};
const std::array<LeafPlan, 9> leafPlans{{
    {{0.96, 0.9}, {0.03, 0.06}},
    {{0.96, 0.9}, {0.03, 0.08}},
    {{0.96, 0.9}, {0.04, 0.06}},
    {{0.96, 0.92}, {0.05, 0.04}},
    {{0.5, 0.97}, {0.45, 0.03}},
    {{0.04, 0.9}, {0.97, 0.08}},
    {{0.04, 0.88}, {0.97, 0.1}},
    {{0.04, 0.88}, {0.97, 0.1}},
    {{0.04, 0.9}, {0.97, 0.08}},
}};

QRectF leafBox(int i)
{
    return pxRel(puzzle::branch::leaves[size_t(i)], {0, 0});
}

QPointF leafBase(int i)
{
    const QRectF b = leafBox(i);
    const QPointF f = leafPlans[size_t(i)].base;
    return {b.left() + f.x() * b.width(), b.top() + f.y() * b.height()};
}

// A tapering limb from a to b, widths wa and wb, bending by `bend` pixels to its left, with
// a round end at b.
QPainterPath limb(QPointF a, QPointF b, qreal wa, qreal wb, qreal bend)
{
    const QLineF l(a, b);
    const QPointF n = QPointF(-l.dy(), l.dx()) / l.length();
    const QPointF mid = (a + b) / 2 + n * bend;
    QPainterPath path;
    path.moveTo(a + n * wa / 2);
    path.quadTo(mid + n * (wa + wb) / 4, b + n * wb / 2);
    path.lineTo(b - n * wb / 2);
    path.quadTo(mid - n * (wa + wb) / 4, a - n * wa / 2);
    path.closeSubpath();
    QPainterPath end;
    end.addEllipse(b, wb / 2, wb / 2);
    return path.united(end);
}

// The trunk's centre at height y: a gentle S from the bottom to the top.
QPointF trunkAt(qreal y)
{
    const qreal t = (546 - y) / 436.0;
    return {630 + 7 * std::sin(t * std::numbers::pi * 1.4), y};
}

void bareBranch(QPainter& p)
{
    QPainterPath wood;
    const qreal bottom = 545, top = 116;
    for (int k = 0; k < 12; ++k) {
        const qreal y0 = bottom - (bottom - top) * k / 12.0, y1 = bottom - (bottom - top) * (k + 1) / 12.0;
        const qreal w0 = 15 - 10 * k / 12.0, w1 = 15 - 10 * (k + 1) / 12.0;
        wood = wood.united(limb(trunkAt(y0), trunkAt(y1), w0, w1, 0));
    }
    // Each twig leaves the trunk a little below its leaf's base.
    const std::array<qreal, 9> from{430, 350, 265, 175, 130, 215, 320, 400, 480};
    for (int i = 0; i < 9; ++i) {
        const QPointF b = leafBase(i);
        const QPointF a = trunkAt(from[size_t(i)]);
        wood = wood.united(limb(a, b, i == 4 ? 5 : 6, 2.6, (i < 4 ? -1 : 1) * 4));
    }
    const QColor bark(125, 82, 45);
    QLinearGradient g(600, 0, 660, 0);
    g.setColorAt(0, lighter(bark, 125));
    g.setColorAt(1, darker(bark, 115));
    p.setPen(pen(darker(bark, 170), 1.4));
    p.setBrush(g);
    p.drawPath(wood);
    // buds at the twig ends, waiting for their leaves
    p.setPen(pen(QColor(90, 110, 40), 0.8));
    p.setBrush(QColor(150, 175, 70));
    for (int i = 0; i < 9; ++i)
        p.drawEllipse(leafBase(i), 2.6, 2.6);
}

void leafPicture(QPainter& p, int i)
{
    const QRectF box = leafBox(i).adjusted(1, 1, -1, -1);
    const LeafPlan& plan = leafPlans[size_t(i)];
    const QPainterPath l = leafIn(box, plan.base, plan.tip, 0.27);
    const QColor c = i % 2 ? QColor(80, 180, 60) : QColor(60, 160, 55);
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, lighter(c, 140));
    g.setColorAt(1, c);
    p.setPen(pen(darker(c, 170), 1.4));
    p.setBrush(g);
    p.drawPath(l);
    const auto at = [&box](QPointF f) {
        return QPointF(box.left() + f.x() * box.width(), box.top() + f.y() * box.height());
    };
    p.setPen(pen(darker(c, 140), 1.1));
    const QPointF b = at(plan.base), t = at(plan.tip);
    p.drawLine(b + (t - b) * 0.05, b + (t - b) * 0.85);
    for (int k = 1; k <= 3; ++k) { // side veins
        const QPointF on = b + (t - b) * (0.2 * k + 0.05);
        const QPointF d = (t - b) * 0.12;
        const QPointF n(-d.y(), d.x());
        p.drawLine(on, on + d + n);
        p.drawLine(on, on + d - n);
    }
}

PICTURE("gym/branch", 98, 442, Png)
{
    p.translate(-px(puzzle::branch::spring.x()), -px(puzzle::branch::spring.y()));
    bareBranch(p);
}

REGISTER_ASSETS
{
    for (int i = 0; i < 9; ++i) {
        const QRectF box = leafBox(i);
        addPicture(QStringLiteral("gym/leaf%1").arg(i + 1), int(box.width()), int(box.height()), Png,
                   [i, box](QPainter& p, int, int) {
                       p.translate(-box.topLeft());
                       leafPicture(p, i);
                   });
    }
}

PICTURE("gym/apple", 49, 47, Png)
{
    apple(p, QRectF(0, 0, W, H));
}

PICTURE("gym/apple_mirror", 49, 47, Png)
{
    p.translate(W, 0);
    p.scale(-1, 1);
    apple(p, QRectF(0, 0, W, H));
}

// ------------------------------------------------------------------ hands

// A hand with `fingers` fingers raised (1 to 4: index finger first, the thumb folded over the
// palm; 5: the thumb stands out too), the thumb on the left, a sleeve at the wrist.
void hand(QPainter& p, int W, int H, int fingers, const QColor& sleeve)
{
    const qreal s = H / 142.0;
    const qreal palmW = 58 * s, palmH = 56 * s;
    const qreal palmR = W - 6 * s, palmL = palmR - palmW;
    const qreal sleeveTop = H - 24 * s;
    const qreal palmTop = sleeveTop - palmH + 4 * s;
    const QColor skin(255, 212, 172), edge(200, 130, 90);

    QPainterPath body;
    body.addRoundedRect(QRectF(palmL, palmTop, palmW, palmH + 6 * s), 16 * s, 16 * s);
    const qreal slot = palmW / 4, fingerW = slot - 1.6 * s;
    const std::array<qreal, 4> lengths{53, 60, 55, 44};
    for (int k = 0; k < 4; ++k) {
        const qreal x = palmL + slot * k + (slot - fingerW) / 2;
        const bool up = k < fingers;
        const qreal len = (up ? lengths[size_t(k)] : 9) * s;
        QPainterPath f;
        f.addRoundedRect(QRectF(x, palmTop - len, fingerW, len + 14 * s), fingerW / 2, fingerW / 2);
        body = body.united(f);
    }
    if (fingers == 5) {
        QPainterPath thumb = limb(QPointF(palmL + 12 * s, palmTop + 38 * s), QPointF(palmL - 34 * s, palmTop - 4 * s),
                                  22 * s, 14 * s, -3 * s);
        body = body.united(thumb);
    }
    QLinearGradient g(palmL, 0, palmR, 0);
    g.setColorAt(0, skin);
    g.setColorAt(1, darker(skin, 112));
    p.setPen(pen(edge, 1.6 * s));
    p.setBrush(g);
    p.drawPath(body);

    // the bent knuckles of the folded fingers and a crease across the palm
    p.setPen(pen(darker(skin, 125), 1.1 * s));
    for (int k = fingers; k < 4; ++k) {
        const qreal x = palmL + slot * k + slot / 2;
        p.drawArc(QRectF(x - fingerW / 2.6, palmTop + 1 * s, fingerW / 1.3, 8 * s), 200 * 16, 140 * 16);
    }
    p.drawArc(QRectF(palmL + 10 * s, palmTop + 14 * s, palmW - 14 * s, 18 * s), 200 * 16, 120 * 16);
    if (fingers < 5) { // the folded thumb lies across the palm
        const QPainterPath thumb = limb(QPointF(palmL + 2 * s, palmTop + 44 * s),
                                        QPointF(palmL + 30 * s, palmTop + 26 * s), 18 * s, 14 * s, 2 * s);
        p.setPen(pen(edge, 1.4 * s));
        p.setBrush(skin);
        p.drawPath(thumb);
    }
    // the sleeve
    QPainterPath cuff;
    cuff.addRoundedRect(QRectF(palmL - 5 * s, sleeveTop, palmW + 10 * s, H - sleeveTop - 1), 6 * s, 6 * s);
    p.setPen(pen(darker(sleeve, 160), 1.4 * s));
    p.setBrush(glossy(cuff.boundingRect(), sleeve));
    p.drawPath(cuff);
    p.setPen(pen(lighter(sleeve, 150), 1.6 * s));
    p.drawLine(QPointF(palmL - 2 * s, sleeveTop + 6 * s), QPointF(palmL + palmW + 2 * s, sleeveTop + 6 * s));
}

REGISTER_ASSETS
{
    static const int widths[5] = {78, 83, 85, 91, 135};
    static const int heights[5] = {136, 140, 143, 142, 140};
    for (int n = 1; n <= 5; ++n) {
        const int w = widths[n - 1], h = heights[n - 1];
        // The left hand holds its thumb out to the left, the right hand to the right.
        addPicture(QStringLiteral("gym/hand%1").arg(n), w, h, Png,
                   [n](QPainter& p, int W, int H) { hand(p, W, H, n, QColor(60, 120, 220)); });
        addPicture(QStringLiteral("gym/hand%1_mirror").arg(n), w, h, Png, [n](QPainter& p, int W, int H) {
            p.translate(W, 0);
            p.scale(-1, 1);
            hand(p, W, H, n, QColor(230, 70, 60));
        });
    }
}

// ------------------------------------------------------------------ sun and cloud

// The verdict of a whole task (also on the memory screens): a smiling sun, a dark cloud.

PICTURE("puzzle/verdict_sun", 142, 146, Png)
{
    sun(p, QRectF(0, 0, W, H));
}

PICTURE("puzzle/verdict_cloud", 227, 88, Png)
{
    const qreal s = H / 88.0;
    QPainterPath c = ellipse(QPointF(W * 0.25, 40 * s), W * 0.14, 20 * s);
    c = c.united(ellipse(QPointF(W * 0.45, 28 * s), W * 0.17, 25 * s));
    c = c.united(ellipse(QPointF(W * 0.66, 32 * s), W * 0.15, 23 * s));
    c = c.united(ellipse(QPointF(W * 0.82, 44 * s), W * 0.11, 17 * s));
    QPainterPath base;
    base.addRoundedRect(QRectF(W * 0.1, 38 * s, W * 0.82, 24 * s), 12 * s, 12 * s);
    c = c.united(base);
    // rain drops below
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 150, 230));
    for (int k = 0; k < 6; ++k) {
        const qreal x = W * (0.2 + 0.12 * k), y = (k % 2 ? 72 : 68) * s;
        QPainterPath drop;
        drop.moveTo(x, y - 6 * s);
        drop.quadTo(x + 4 * s, y + 2 * s, x, y + 5 * s);
        drop.quadTo(x - 4 * s, y + 2 * s, x, y - 6 * s);
        p.drawPath(drop);
    }
    QLinearGradient g(0, 3 * s, 0, 62 * s);
    g.setColorAt(0, QColor(140, 148, 165));
    g.setColorAt(1, QColor(80, 86, 104));
    p.setPen(pen(QColor(55, 60, 75), 2 * s));
    p.setBrush(g);
    p.drawPath(c);
    // a glum face
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(35, 38, 50));
    p.drawEllipse(QPointF(W * 0.43, 36 * s), 3 * s, 3.5 * s);
    p.drawEllipse(QPointF(W * 0.55, 36 * s), 3 * s, 3.5 * s);
    p.setPen(pen(QColor(35, 38, 50), 2.2 * s));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(W * 0.445, 45 * s, W * 0.09, 10 * s), 20 * 16, 140 * 16);
}

// ------------------------------------------------------------------ titles

// The tasks' titles. The sheets' names and the finger sum's title are their windows' captions.
struct Titles {
    const char* code;
    const char* odd;
    const char* even;
    const char* pyramid;
    const char* extra;
};

const Titles titles[] = {
    {"tk", "Najubut sanlary doldurarsynyz", "Jubut sanlary doldurarsynyz", "Pirampdyan doldurarsynyz",
     "Artyk sanlaryn agtaryp taparsynyz"},
    {"qq", "Taq sanlardi toltiriw", "Jup sanlardi toltiriw", "Piramidani toltiriw", "Artiqsha sandi tabiw"},
    {"kz", "Так сандарды толтырын", "Жуп сандарды толтырын", "Пирамиданы толтырын", "Артыкша санды табу"},
    {"ru", "Заполните нечётные числа", "Заполните чётные числа", "Заполните пирамиду", "Найдите лишнее число"},
};

// A sheet's name in green letters, on a light grey field or on the page itself.
void sheetTitle(QPainter& p, int W, int H, const QString& words, bool field)
{
    if (field) {
        p.setPen(pen(QColor(185, 190, 195), 1.5));
        p.setBrush(QColor(228, 231, 234));
        p.drawRoundedRect(QRectF(1, 1, W - 2, H - 2), H * 0.25, H * 0.25);
    }
    TextStyle t;
    t.fill = glossy(QRectF(0, 0, W, H), QColor(30, 150, 50));
    t.outline = QColor(10, 80, 25);
    t.outlineWidth = 1.5;
    t.shadow = true;
    t.minSqueeze = 0.8;
    fitText(p, QRectF(W * 0.08, H * 0.1, W * 0.84, H * 0.8), words, t);
}

// A task in blue letters on the page, filling the picture or the part of it given.
void taskTitle(QPainter& p, const QRectF& box, const QString& words)
{
    TextStyle t;
    t.fill = glossy(box, QColor(30, 70, 220));
    t.outline = QColor(255, 255, 255);
    t.outlineWidth = 1.5;
    t.shadow = true;
    t.minSqueeze = 0.75;
    fitText(p, box.adjusted(2, 2, -2, -2), words, t);
}

// The Karakalpak task of the extra number stands on the landscape, 252, 32 pixels into its
// window, where the landscape's first cloud covers the picture from 88 to 179 pixels across
// and its second rises into the lower right from 44 pixels down: the words keep to the free
// sky right of the one and above the other.
const QRectF extraSkyQq(182, 0, 272, 42);

REGISTER_ASSETS
{
    for (const Titles& t : titles) {
        const QString code = QLatin1String(t.code);
        const auto name = [&code](const char* stem) {
            return QStringLiteral("gym/%1_%2").arg(QLatin1String(stem), code);
        };
        const auto sheet = [&t](const char* screen, bool field) {
            return [code = t.code, screen, field](QPainter& p, int W, int H) {
                sheetTitle(p, W, H, editionText("puzzle", code, screen), field);
            };
        };
        const auto task = [](const char* words, std::optional<QRectF> part = {}) {
            return
                [words, part](QPainter& p, int W, int H) { taskTitle(p, part.value_or(QRectF(0, 0, W, H)), u(words)); };
        };
        const auto caption = [&t](const char* screen) {
            return [code = t.code, screen](QPainter& p, int W, int H) {
                taskTitle(p, QRectF(0, 0, W, H), editionText("puzzle", code, screen));
            };
        };
        const bool tk = code == QLatin1String("tk"), qq = code == QLatin1String("qq"), ru = code == QLatin1String("ru");
        addPicture(name("title_flower"), 198, 71, Png, sheet("Form19", true));
        addPicture(name("title_spring"), tk ? 227 : 198, 71, Png, sheet("Form23", false));
        addPicture(name("title_summer"), 198, 71, Png, sheet("Form24", false));
        addPicture(name("title_autumn"), 198, 71, Png, sheet("Form25", false));
        addPicture(name("title_odd"), qq ? 302 : 369, qq ? 38 : 43, Png, task(t.odd));
        addPicture(name("title_even"), qq ? 302 : 369, qq ? 38 : 43, Png, task(t.even));
        addPicture(name("title_pyramid"), tk ? 529 : 454, 57, Png, task(t.pyramid));
        const std::optional<QRectF> extraPart = qq ? std::optional(extraSkyQq) : std::nullopt;
        addPicture(name("title_extra"), tk ? 756 : ru ? 510 : 454, 57, Png, task(t.extra, extraPart));
        addPicture(name("title_fingers"), ru ? 567 : 529, 57, Png, caption("Form29"));
    }
}

} // namespace
