// Pictures of the rebus screens: the row digits and scene markers, the parts of the house,
// the school and the landscape, and the tiles of the autumn, winter, spring and summer
// paintings. Each scene is drawn in the screen's own pixel coordinates, and every part keeps
// only its own piece, cut at the place where the screen shows it (rebus_scenes.h), so the
// parts fit together there. The title pictures are the rebus menu's; the marks are the course's.
#include "assetgen.h"
#include "frame/geometry.h"
#include "paint.h"
#include "puzzles/rebus/rebus_scenes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

using namespace assetgen;
using namespace paint;

namespace {

using Scene = std::function<void(QPainter&)>;
using frame::px;
using puzzle::ScenePart;

// A part of a scene: the picture at (left, top) twips shows the scene's pixels there.
void part(const QString& name, int leftTw, int topTw, int w, int h, Scene scene)
{
    // The lambda captures by value, so it holds its own copy of the offsets and the scene and does
    // not depend on this call's arguments. The width and height it is handed go unused, because a
    // scene is drawn at fixed screen coordinates.
    addPicture(name, w, h, Png, [=](QPainter& p, int, int) {
        // Shifting by the negative position moves the scene pixel at (px(leftTw), px(topTw)) to
        // the picture's origin. What lies outside the w by h picture is cut off, so a scene may
        // draw more than its part shows.
        p.translate(-px(leftTw), -px(topTw));
        scene(p);
    });
}

// Takes name, place and size from the scene table. Mind the units: left and top are twips and are
// converted in the other overload, while width and height are passed on as pixels.
void part(const ScenePart& s, Scene scene)
{
    part(QString::fromLatin1(s.picture), s.left, s.top, s.width, s.height, std::move(scene));
}

// The six tiles of a painting.
void tiles(const char* stem, const puzzle::Tiles& t, Scene scene)
{
    // Tile rectangles are wholly in twips, so here the size goes through px as well. The tiles are
    // named from 1, and each gets the whole scene, which is therefore painted six times. A
    // painting must come out the same every time, or shapes crossing a tile's edge would not meet.
    for (int k = 0; k < 6; ++k)
        part(QStringLiteral("rebus/%1%2").arg(QLatin1String(stem)).arg(k + 1), t[k].x(), t[k].y(), px(t[k].width()),
             px(t[k].height()), scene);
}

// Round caps and joins hide the corners where strokes meet, as in limbs and branches. They also
// lengthen a line by half the pen's width at both ends.
QPen pen(const QColor& c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Sets pen and brush for a filled shape with an edge in a darker tone of the fill. The painter
// keeps both afterwards, so several shapes can follow one call, and code that needs another pen or
// brush has to set it again.
void outlined(QPainter& p, const QColor& fill, qreal w = 1.5)
{
    p.setPen(pen(darker(fill, 170), w));
    p.setBrush(fill);
}

// A child seen from the front, feet at (x, y), h pixels tall; arms up or out.
void child(QPainter& p, qreal x, qreal y, qreal h, const QColor& coat, const QColor& hat, bool armsUp = false,
           bool scarf = false)
{
    // The body is measured in tenths of the height, from the feet upwards, so a child keeps its
    // proportions at any size. With h = 50 one unit is 5 pixels, the head's centre is 41 above the
    // feet and the hat's top 50.5.
    const qreal u = h / 10;
    // Legs and arms are drawn before the coat, which then covers their upper ends: the legs start
    // 3 units up, just above the hem at 2.6, and the arms start inside the shoulders.
    p.setPen(pen(QColor(60, 50, 70), u * 0.9));
    p.drawLine(QPointF(x - u * 0.8, y - u * 3), QPointF(x - u * 1.1, y));
    p.drawLine(QPointF(x + u * 0.8, y - u * 3), QPointF(x + u * 1.1, y));
    p.setPen(pen(coat.darker(130), u * 0.9));
    // Both poses start at the shoulders, 6.3 units up. Raised hands end 8.8 units up and 2.4 to
    // the side, lowered ones 4.2 up and 2.8 to the side; this matters when something is placed in
    // a child's reach.
    if (armsUp) {
        p.drawLine(QPointF(x - u * 1.2, y - u * 6.3), QPointF(x - u * 2.4, y - u * 8.8));
        p.drawLine(QPointF(x + u * 1.2, y - u * 6.3), QPointF(x + u * 2.4, y - u * 8.8));
    } else {
        p.drawLine(QPointF(x - u * 1.2, y - u * 6.3), QPointF(x - u * 2.8, y - u * 4.2));
        p.drawLine(QPointF(x + u * 1.2, y - u * 6.3), QPointF(x + u * 2.8, y - u * 4.2));
    }
    outlined(p, coat, u * 0.3);
    QPainterPath body;
    body.moveTo(x - u * 1.3, y - u * 6.8);
    body.lineTo(x + u * 1.3, y - u * 6.8);
    body.lineTo(x + u * 1.9, y - u * 2.6);
    body.lineTo(x - u * 1.9, y - u * 2.6);
    body.closeSubpath();
    p.drawPath(body);
    // The scarf spans 7.1 to 6.4 units above the feet. It comes after the coat and before the
    // head, whose chin reaches down to 6.7, so the chin overlaps it.
    if (scarf) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 40, 40));
        p.drawRect(QRectF(x - u * 1.3, y - u * 7.1, u * 2.6, u * 0.7));
    }
    const QColor skin(245, 205, 165);
    outlined(p, skin, u * 0.25);
    p.drawEllipse(QPointF(x, y - u * 8.2), u * 1.5, u * 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(QPointF(x - u * 0.5, y - u * 8.3), u * 0.2, u * 0.2);
    p.drawEllipse(QPointF(x + u * 0.5, y - u * 8.3), u * 0.2, u * 0.2);
    p.setPen(pen(QColor(180, 60, 50), u * 0.2));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. From
    // 200 degrees over 140 more is the lower side of the ellipse, which makes a smile.
    p.drawArc(QRectF(x - u * 0.6, y - u * 8.2, u * 1.2, u * 0.8), 200 * 16, 140 * 16);
    outlined(p, hat, u * 0.25);
    // The chord from 0 to 180 degrees is the upper half of its box, so the hat has a flat brim 8.7
    // units up, just above the eyes.
    p.drawChord(QRectF(x - u * 1.6, y - u * 10.1, u * 3.2, u * 2.8), 0, 180 * 16);
}

// Scatters count white dots over the area with a small generator of its own. The same seed gives
// the same dots, which the winter painting relies on, since it is painted anew for each tile and
// its flakes must match across the cuts.
void snowflakes(QPainter& p, const QRectF& area, int count, unsigned seed)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int i = 0; i < count; ++i) {
        // Unsigned arithmetic wraps on overflow, which the generator relies on. The low eight bits
        // are dropped because they repeat with short periods in this kind of generator, and the
        // remainder becomes a fraction from 0 to 0.999. One flake takes two steps, first across
        // and then down.
        seed = seed * 1103515245u + 12345u;
        const qreal fx = (seed >> 8) % 1000 / 1000.0;
        seed = seed * 1103515245u + 12345u;
        const qreal fy = (seed >> 8) % 1000 / 1000.0;
        p.drawEllipse(QPointF(area.left() + fx * area.width(), area.top() + fy * area.height()), 1.4, 1.4);
    }
}

// Draws a pointed leaf centred on c, 2r long and 0.7r wide: a quadratic curve reaches half the
// height of its control point. With r = 5 that is 10 by 3.5 pixels. Save and restore keep the
// turn, the pen and the brush from the caller.
void leafShape(QPainter& p, const QPointF& c, qreal r, qreal angle, const QColor& colour)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    outlined(p, colour, 0.8);
    QPainterPath l;
    l.moveTo(-r, 0);
    l.quadTo(0, -r * 0.7, r, 0);
    l.quadTo(0, r * 0.7, -r, 0);
    p.drawPath(l);
    p.restore();
}

// Grows a tree by recursion: a branch draws itself and then two shorter ones from its tip. Depth 5
// gives 1 + 2 + 4 + 8 + 16 = 31 strokes. The lambda is held in a std::function so that it can call
// itself by name.
void bareTree(QPainter& p, const QPointF& foot, qreal h)
{
    const QColor bark(110, 75, 50);
    std::function<void(QPointF, qreal, qreal, int)> grow = [&](QPointF from, qreal len, qreal angle, int depth) {
        const qreal a = angle * std::numbers::pi / 180;
        // The angle is measured from straight up, positive to the right. Since y grows downwards,
        // the cosine is negated to make the tree rise.
        const QPointF to = from + QPointF(std::sin(a), -std::cos(a)) * len;
        p.setPen(pen(bark, std::max(1.0, depth * 1.6)));
        p.drawLine(from, to);
        if (depth > 1) {
            // The two forks turn by different angles, 28 degrees left and 24 right, so the crown
            // is not symmetrical. Lengths shrink by 0.7 a level: for h = 150 the trunk is 57
            // pixels and the next branches are 39.9.
            grow(to, len * 0.7, angle - 28, depth - 1);
            grow(to, len * 0.7, angle + 24, depth - 1);
        }
    };
    // The starting depth also sets the thickness, 1.6 pixels a level, so the trunk is 8 wide and
    // the last twigs 1.6. One more level would double the number of twigs.
    grow(foot, h * 0.38, 0, 5);
}

// ------------------------------------------------------------------ house

void house(QPainter& p)
{
    // wall 651..911 x 179..357: bricks above a stone plinth, steps before the door
    QLinearGradient wallFill(0, 179, 0, 335);
    wallFill.setColorAt(0, QColor(250, 214, 150));
    wallFill.setColorAt(1, QColor(236, 186, 120));
    p.setPen(pen(QColor(150, 100, 60), 2));
    p.setBrush(wallFill);
    p.drawRect(QRectF(652, 180, 258, 156));
    p.setPen(pen(QColor(215, 160, 100), 1));
    // Courses are 12 high and bricks 24 long, and odd rows shift by 12, half a brick, so the
    // joints alternate. The last course starts at y = 328 and would end at 340; the minimum stops
    // its joints at the plinth, 335.
    for (int y = 196, row = 0; y < 335; y += 12, ++row) {
        p.drawLine(QPointF(653, y), QPointF(909, y));
        for (int x = 660 + (row % 2) * 12; x < 909; x += 24)
            p.drawLine(QPointF(x, y), QPointF(x, std::min(y + 12, 335)));
    }
    outlined(p, QColor(150, 145, 140), 1.5);
    p.drawRect(QRectF(652, 335, 258, 21));
    p.setPen(pen(QColor(120, 115, 110), 1));
    for (int x = 672; x < 910; x += 26)
        p.drawLine(QPointF(x, 336), QPointF(x, 355));
    // The two steps go over the plinth and share the door's centre, x = 836.5. The door is a
    // picture of its own, so moving it means moving the steps here too.
    outlined(p, QColor(200, 195, 185), 1.5);
    p.drawRect(QRectF(797, 334, 79, 11));
    p.drawRect(QRectF(789, 345, 95, 11));
}

void roof(QPainter& p)
{
    QPainterPath r;
    r.moveTo(633, 193);
    r.lineTo(927, 193);
    r.lineTo(888, 145);
    r.lineTo(672, 145);
    r.closeSubpath();
    QLinearGradient g(0, 145, 0, 193);
    g.setColorAt(0, QColor(225, 70, 50));
    g.setColorAt(1, QColor(170, 40, 30));
    p.setPen(pen(QColor(110, 25, 20), 2));
    p.setBrush(g);
    p.drawPath(r);
    p.setPen(pen(QColor(130, 30, 25), 1));
    for (int y = 157; y < 193; y += 12) {
        // t runs from 0 at the ridge to 1 at the eaves, and the eaves stand out 39 pixels on both
        // sides. At y = 157 t is 0.25, so that line is 9.75 pixels longer at each end and meets
        // the sloping edge.
        const qreal t = (y - 145) / 48.0;
        p.drawLine(QPointF(672 - 39 * t, y), QPointF(888 + 39 * t, y));
    }
}

void window(QPainter& p)
{
    outlined(p, Qt::white, 1.5);
    p.drawRect(QRectF(681, 209, 53, 52));
    QLinearGradient glass(0, 213, 0, 257);
    glass.setColorAt(0, QColor(190, 230, 255));
    glass.setColorAt(1, QColor(100, 170, 230));
    p.setBrush(glass);
    p.setPen(pen(QColor(90, 120, 150), 1));
    p.drawRect(QRectF(685, 213, 45, 44));
    // The glazing bars are drawn after the glass, so they lie on it. The cross bar sits at 232, a
    // little above the middle of the pane at 235, which makes the upper lights smaller.
    p.setPen(pen(Qt::white, 3));
    p.drawLine(QPointF(707.5, 213), QPointF(707.5, 257));
    p.drawLine(QPointF(685, 232), QPointF(730, 232));
    outlined(p, QColor(235, 235, 235), 1);
    p.drawRect(QRectF(680, 261, 55, 7));
}

void door(QPainter& p)
{
    QLinearGradient g(805, 0, 868, 0);
    g.setColorAt(0, QColor(150, 90, 45));
    g.setColorAt(1, QColor(115, 65, 30));
    p.setPen(pen(QColor(80, 45, 20), 2));
    p.setBrush(g);
    p.drawRect(QRectF(806, 233, 61, 100));
    p.setPen(pen(QColor(90, 50, 25), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(813, 242, 47, 36));
    p.drawRect(QRectF(813, 286, 47, 38));
    // The knob sits in the band between the two panels, which end at 278 and begin again at 286,
    // close to the door's right edge.
    outlined(p, QColor(250, 210, 60), 1);
    p.drawEllipse(QPointF(857, 283), 3.2, 3.2);
}

void fence(QPainter& p)
{
    // grass along the bottom
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 180, 70));
    p.drawRect(QRectF(424, 345, 227, 12));
    const QColor wood(200, 150, 90);
    outlined(p, darker(wood, 110), 1.2);
    p.drawRect(QRectF(424, 280, 227, 8));
    p.drawRect(QRectF(424, 322, 227, 8));
    // Pickets are 12 wide and stand 17 apart; the condition drops one that would pass the fence's
    // right edge at 651. The last starts at x = 630, making 13. They come after the rails and so
    // stand in front of them.
    for (qreal x = 426; x + 12 <= 651; x += 17) {
        QPainterPath picket;
        picket.moveTo(x, 350);
        picket.lineTo(x, 262);
        picket.lineTo(x + 6, 253);
        picket.lineTo(x + 12, 262);
        picket.lineTo(x + 12, 350);
        picket.closeSubpath();
        outlined(p, wood, 1.2);
        p.drawPath(picket);
    }
    p.setPen(pen(QColor(50, 140, 50), 1.2));
    for (qreal x = 426; x < 650; x += 5)
        p.drawLine(QPointF(x, 357), QPointF(x + 2, 348 + std::fmod(x * 7, 5)));
}

void appleTree(QPainter& p)
{
    outlined(p, QColor(130, 85, 45), 1.5);
    p.drawRect(QRectF(532, 196, 14, 68));
    QPainterPath crown;
    crown.addEllipse(QPointF(539, 160), 30, 28);
    crown.addEllipse(QPointF(518, 182), 16, 15);
    crown.addEllipse(QPointF(560, 182), 14, 15);
    crown.addEllipse(QPointF(539, 192), 20, 12);
    // Winding fill has to be set before the path is simplified: under the default odd-even rule
    // the overlaps of the ellipses would count as holes. Simplifying then merges them into one
    // outline, so the pen draws no lines inside the crown.
    crown.setFillRule(Qt::WindingFill);
    crown = crown.simplified();
    QLinearGradient g(0, 130, 0, 205);
    g.setColorAt(0, QColor(110, 200, 90));
    g.setColorAt(1, QColor(40, 140, 50));
    p.setPen(pen(QColor(30, 100, 40), 1.5));
    p.setBrush(g);
    p.drawPath(crown);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 35, 40));
    for (QPointF a : {QPointF(520, 150), QPointF(556, 146), QPointF(542, 176), QPointF(514, 186), QPointF(566, 185)})
        p.drawEllipse(a, 3.5, 3.5);
}

// ------------------------------------------------------------------ school

void schoolWall(QPainter& p)
{
    QLinearGradient g(0, 131, 0, 331);
    g.setColorAt(0, QColor(255, 236, 180));
    g.setColorAt(1, QColor(245, 210, 140));
    p.setPen(pen(QColor(170, 120, 60), 2));
    p.setBrush(g);
    p.drawRect(QRectF(449, 132, 353, 199));
    p.setPen(pen(QColor(230, 190, 120), 1));
    for (int y = 140; y < 331; y += 10)
        p.drawLine(QPointF(450, y), QPointF(801, y));
    // Plinth first, then the steps over it. The steps are centred on x = 662, as is the door in
    // schoolDoor, which is cut into a separate picture.
    outlined(p, QColor(160, 130, 110), 1.5);
    p.drawRect(QRectF(449, 331, 353, 19));
    outlined(p, QColor(205, 200, 190), 1.5);
    p.drawRect(QRectF(612, 331, 100, 10));
    p.drawRect(QRectF(604, 341, 116, 9));
}

void schoolRoof(QPainter& p)
{
    QPainterPath r;
    r.moveTo(452, 131);
    r.lineTo(800, 131);
    r.lineTo(784, 105);
    r.lineTo(468, 105);
    r.closeSubpath();
    QLinearGradient g(0, 105, 0, 131);
    g.setColorAt(0, QColor(120, 130, 150));
    g.setColorAt(1, QColor(70, 80, 100));
    p.setPen(pen(QColor(40, 45, 60), 1.5));
    p.setBrush(g);
    p.drawPath(r);
}

void schoolWindows(QPainter& p)
{
    // Draws one window with its upper left corner at (x, y). The glass gradient is built from y
    // because gradient points are painter coordinates; a shared one would shade the two rows of
    // windows differently.
    const auto pane = [&p](qreal x, qreal y) {
        outlined(p, Qt::white, 1.2);
        p.drawRect(QRectF(x, y, 46, 50));
        QLinearGradient glass(0, y, 0, y + 50);
        glass.setColorAt(0, QColor(200, 235, 255));
        glass.setColorAt(1, QColor(110, 175, 230));
        p.setBrush(glass);
        p.setPen(pen(QColor(90, 120, 150), 1));
        p.drawRect(QRectF(x + 3, y + 3, 40, 44));
        p.setPen(pen(Qt::white, 2.5));
        p.drawLine(QPointF(x + 23, y + 3), QPointF(x + 23, y + 47));
        p.drawLine(QPointF(x + 3, y + 20), QPointF(x + 43, y + 20));
    };
    for (int i = 0; i < 5; ++i)
        pane(468 + 68 * i, 150);
    // The lower row has three windows, leaving the wall free between 582 and 730 for the door,
    // which spans 622 to 702.
    for (int x : {468, 536, 730})
        pane(x, 238);
}

void schoolDoor(QPainter& p)
{
    outlined(p, QColor(90, 60, 40), 2);
    p.drawRect(QRectF(622, 225, 80, 106));
    for (int i = 0; i < 2; ++i) {
        // The leaves start at 626 and 664 and are 34 wide, so 4 pixels of the frame show between
        // them. Brush and pen are set anew in both passes because the knob at the end of the loop
        // changes them.
        const qreal x = 626 + i * 38;
        QLinearGradient g(x, 0, x + 34, 0);
        g.setColorAt(0, QColor(60, 140, 110));
        g.setColorAt(1, QColor(35, 105, 80));
        p.setBrush(g);
        p.setPen(pen(QColor(25, 70, 55), 1.2));
        p.drawRect(QRectF(x, 229, 34, 100));
        p.setBrush(QColor(190, 230, 250));
        p.drawRect(QRectF(x + 6, 236, 22, 34));
        outlined(p, QColor(250, 210, 60), 1);
        // The knobs sit beside the joint in the middle: at x = 655 on the left leaf and 669 on the
        // right one.
        p.drawEllipse(QPointF(i ? x + 5 : x + 29, 285), 2.5, 2.5);
    }
}

void trafficLight(QPainter& p)
{
    outlined(p, QColor(90, 90, 95), 1);
    p.drawRect(QRectF(867, 288, 8, 98));
    p.drawRect(QRectF(862, 382, 18, 5));
    outlined(p, QColor(40, 40, 45), 1.5);
    p.drawRoundedRect(QRectF(857, 234, 28, 56), 5, 5);
    const QColor lights[] = {QColor(235, 30, 30), QColor(250, 200, 0), QColor(40, 200, 60)};
    for (int i = 0; i < 3; ++i) {
        // The gradient's centre lies 2 pixels left of the lamp's centre and 3 above it, so the
        // lamps look lit from the upper left. The two formulas share the step of 17 and have to
        // change together.
        QRadialGradient g(QPointF(869, 242 + 17 * i), 8);
        g.setColorAt(0, lighter(lights[i], 160));
        g.setColorAt(1, lights[i]);
        p.setBrush(g);
        p.setPen(pen(darker(lights[i]), 1));
        p.drawEllipse(QPointF(871, 245 + 17 * i), 6.5, 6.5);
    }
}

// Paints the street from back to front and puts the edition's word on the board. The word is the
// sole difference between editions; everything else stays at fixed places.
void street(QPainter& p, const QString& word)
{
    // pavement, kerb, road with its middle line and a zebra crossing, the school's board
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 205, 210));
    p.drawRect(QRectF(416, 351, 500, 34));
    p.setPen(pen(QColor(170, 170, 178), 1));
    for (int x = 430; x < 916; x += 28)
        p.drawLine(QPointF(x, 352), QPointF(x, 384));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 155));
    p.drawRect(QRectF(416, 383, 500, 4));
    p.setBrush(QColor(80, 82, 90));
    p.drawRect(QRectF(416, 387, 500, 52));
    p.setBrush(Qt::white);
    // The dashes are 20 long and 36 apart. The last one ends at x = 764, which keeps the middle
    // line clear of the crossing that begins at 812.
    for (int x = 420; x < 780; x += 36)
        p.drawRect(QRectF(x, 411, 20, 3));
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(812, 390 + i * 10, 84, 6));
    outlined(p, QColor(120, 120, 125), 1);
    p.drawRect(QRectF(436, 370, 4, 15));
    p.drawRect(QRectF(540, 370, 4, 15));
    outlined(p, QColor(30, 90, 200), 1.5);
    // The board comes after its posts and hides their tops, which begin at 370 while the board
    // reaches down to 373.
    p.drawRoundedRect(QRectF(424, 353, 132, 20), 3, 3);
    TextStyle s;
    s.fill = QColor(Qt::white);
    // Letters may narrow to 70 per cent of their width, so a long word can stay taller in the 124
    // by 16 box than it could at full width.
    s.minSqueeze = 0.7;
    fitText(p, QRectF(428, 355, 124, 16), word, s);
}

// ------------------------------------------------------------------ landscape

qreal hillTop(qreal x)
{
    // Height of the hills' edge at x, two waves added together. It stays between 242 and 274, as
    // the waves add at most 10 + 6 to either side of 258; at x = 416 it is 252. The meadow uses it
    // both for its outline and for placing flowers, so the two agree.
    return 258 - 10 * std::sin((x - 416) / 55.0) - 6 * std::cos((x - 416) / 23.0);
}

void meadow(QPainter& p)
{
    QPainterPath hills;
    hills.moveTo(416, 408);
    for (qreal x = 416; x <= 926; x += 2)
        hills.lineTo(x, hillTop(x));
    hills.lineTo(926, 408);
    hills.closeSubpath();
    QLinearGradient g(0, 245, 0, 408);
    g.setColorAt(0, QColor(140, 210, 90));
    g.setColorAt(1, QColor(60, 160, 60));
    p.setPen(pen(QColor(50, 130, 50), 1.5));
    p.setBrush(g);
    p.drawPath(hills);
    // the path from the front up into the hills
    QPainterPath path;
    path.moveTo(620, 408);
    path.cubicTo(640, 360, 740, 340, 700, 300);
    path.cubicTo(690, 285, 720, 275, 735, 266);
    path.lineTo(742, 268);
    path.cubicTo(730, 280, 705, 292, 716, 302);
    path.cubicTo(760, 345, 690, 370, 690, 408);
    path.closeSubpath();
    p.setPen(pen(QColor(170, 130, 80), 1));
    p.setBrush(QColor(225, 195, 140));
    p.drawPath(path);
    // A fixed seed makes the flowers stand in the same places on each run. It takes 60 tries, with
    // x from 420 to 919 and y from 14 to 143 pixels below the hills' edge.
    unsigned seed = 7;
    const QColor colours[] = {QColor(240, 60, 60), QColor(255, 220, 0), QColor(250, 250, 250), QColor(200, 90, 230)};
    for (int i = 0; i < 60; ++i) {
        seed = seed * 1103515245u + 12345u;
        const qreal x = 420 + (seed >> 8) % 500;
        seed = seed * 1103515245u + 12345u;
        const qreal y = hillTop(x) + 14 + (seed >> 8) % 130;
        // Skips places too near the bottom and those around the path, in effect x from 631 to 749
        // below y = 262. A skipped try is not repeated, so fewer than 60 flowers may appear.
        if (y > 402 || (x > 610 && x < 760 && y > 262 && y < 408 && std::abs(x - 690) < 60))
            continue;
        flower(p, QPointF(x, y), 3.2, colours[i % 4]);
    }
}

void mountains(QPainter& p)
{
    // The order is from back to front: the middle mountain is the highest and comes last,
    // overlapping the flanks of the other two. The fields are the x of the peak, the y of the peak
    // and half the width at the foot.
    const struct {
        qreal peak, top, half;
        QColor c;
    } peaks[] = {{510, 150, 95, QColor(120, 130, 175)},
                 {800, 160, 92, QColor(110, 120, 165)},
                 {650, 137, 120, QColor(135, 140, 190)}};
    for (const auto& m : peaks) {
        QPainterPath hill;
        hill.moveTo(m.peak - m.half, 284);
        hill.lineTo(m.peak, m.top);
        hill.lineTo(m.peak + m.half, 284);
        hill.closeSubpath();
        QLinearGradient g(0, m.top, 0, 284);
        g.setColorAt(0, lighter(m.c, 120));
        g.setColorAt(1, m.c);
        p.setPen(pen(darker(m.c, 140), 1.5));
        p.setBrush(g);
        p.drawPath(hill);
        // Taking the same share of height and half width puts the snow's lower corners exactly on
        // the slopes. For the middle mountain d is 147 * 0.3 = 44.1 and w is 36. The points
        // between them make the ragged lower edge.
        const qreal d = (284 - m.top) * 0.3, w = m.half * 0.3;
        QPainterPath snow;
        snow.moveTo(m.peak, m.top);
        snow.lineTo(m.peak + w, m.top + d);
        snow.lineTo(m.peak + w * 0.4, m.top + d * 0.8);
        snow.lineTo(m.peak, m.top + d * 1.05);
        snow.lineTo(m.peak - w * 0.45, m.top + d * 0.8);
        snow.lineTo(m.peak - w, m.top + d);
        snow.closeSubpath();
        p.setPen(pen(QColor(200, 210, 230), 1));
        p.setBrush(Qt::white);
        p.drawPath(snow);
    }
}

// Unlike the figures of paint.h, the bird has a fixed size: the box gives just its centre. It
// spans about 35 by 28 pixels, which fits the 39 by 35 pictures; a larger box would not enlarge
// it.
void swallow(QPainter& p, const QRectF& box, bool facingRight)
{
    p.save();
    p.translate(box.center());
    // The bird is drawn facing right, and a negative x scale mirrors it about the box's centre.
    // The save and restore around it keep the mirroring from later drawing.
    p.scale(facingRight ? 1 : -1, 1);
    const QColor navy(30, 40, 90);
    QPainterPath wings;
    wings.moveTo(-2, 0);
    wings.quadTo(-6, -12, -12, -16);
    wings.quadTo(0, -10, 4, -1);
    wings.quadTo(8, -12, 17, -14);
    wings.quadTo(10, -4, 6, 3);
    wings.closeSubpath();
    p.setPen(pen(navy, 1));
    p.setBrush(navy);
    p.drawPath(wings);
    QPainterPath tail;
    tail.moveTo(-6, 2);
    tail.lineTo(-18, 12);
    tail.lineTo(-11, 4);
    tail.lineTo(-17, 3);
    tail.closeSubpath();
    p.drawPath(tail);
    p.drawEllipse(QPointF(1, 2), 9, 4.5);
    p.drawEllipse(QPointF(11, 0), 4.2, 4);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(2, 4), 6, 2.2);
    p.setBrush(QColor(220, 60, 40));
    p.drawEllipse(QPointF(13, 2), 1.8, 1.5);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(12, -1), 0.9, 0.9);
    p.restore();
}

void rainbowArc(QPainter& p)
{
    const QColor bands[] = {QColor(230, 30, 30),  QColor(250, 140, 0), QColor(250, 225, 0), QColor(60, 190, 60),
                            QColor(40, 150, 240), QColor(60, 60, 200), QColor(150, 60, 200)};
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
        // Radii shrink by 7.5 while the pen is 7.8 wide, so neighbouring bands overlap a little
        // and no background shows between them. The innermost radius is 67. Flat caps end the
        // bands on the line y = 226.
        const qreal r = 112 - i * 7.5;
        p.setPen(QPen(bands[i], 7.8, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(QRectF(533 - r, 226 - r, 2 * r, 2 * r), 0, 180 * 16);
    }
}

// ------------------------------------------------------------------ paintings

void frameAround(QPainter& p, const QRectF& r)
{
    // A pen is centred on its line, so insetting by 3.5, half its width, puts the wooden band on
    // the outer 7 pixels of r. The gold line at 6 covers pixels 5 to 7, the band's inner edge. The
    // paintings call this last to cover what runs into the border.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 95, 35), 7));
    p.drawRect(r.adjusted(3.5, 3.5, -3.5, -3.5));
    p.setPen(QPen(QColor(230, 180, 80), 2));
    p.drawRect(r.adjusted(6, 6, -6, -6));
}

void skyAndGround(QPainter& p, const QRectF& r, qreal horizon, QColor skyTop, QColor skyLow, QColor groundTop,
                  QColor groundLow)
{
    // Fills r with two gradients that meet at the horizon, which must lie between r's top and
    // bottom. It covers what was there, so it has to come first in a painting; it leaves the pen
    // and brush alone.
    QLinearGradient sky(0, r.top(), 0, horizon);
    sky.setColorAt(0, skyTop);
    sky.setColorAt(1, skyLow);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), horizon - r.top()), sky);
    QLinearGradient ground(0, horizon, 0, r.bottom());
    ground.setColorAt(0, groundTop);
    ground.setColorAt(1, groundLow);
    p.fillRect(QRectF(r.left(), horizon, r.width(), r.bottom() - horizon), ground);
}

// The autumn painting over (584, 96) to (836, 410): a maple by a lake, a birch, leaves falling,
// birds flying south.
void autumn(QPainter& p)
{
    const QRectF r(584, 96, 252, 314);
    skyAndGround(p, r, 300, QColor(150, 200, 240), QColor(250, 225, 170), QColor(210, 170, 70), QColor(160, 110, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 120, 70));
    QPainterPath hills;
    hills.moveTo(584, 300);
    hills.cubicTo(630, 255, 680, 275, 720, 262);
    hills.cubicTo(770, 250, 810, 270, 836, 262);
    hills.lineTo(836, 300);
    hills.closeSubpath();
    p.drawPath(hills);
    p.setBrush(QColor(90, 150, 210));
    p.drawEllipse(QRectF(600, 305, 130, 34));
    p.setPen(pen(QColor(60, 40, 60), 1.5));
    // Distant birds are two strokes rising from a low middle point, since a smaller y is higher
    // up.
    for (QPointF b : {QPointF(640, 140), QPointF(660, 150), QPointF(620, 152)}) {
        p.drawLine(b, b + QPointF(-6, -4));
        p.drawLine(b, b + QPointF(6, -4));
    }
    // birch
    outlined(p, QColor(245, 245, 240), 1);
    p.drawRect(QRectF(626, 190, 8, 120));
    p.setPen(pen(Qt::black, 2));
    for (int y = 200; y < 305; y += 17)
        p.drawLine(QPointF(627, y), QPointF(631, y + 2));
    // Sine and cosine with unrelated steps spread the leaves within 22 pixels across and 30 down
    // around (630, 205). They look random, yet they depend on i alone, so the leaves match in all
    // six tiles.
    for (int i = 0; i < 22; ++i)
        leafShape(p, QPointF(630 + 22 * std::sin(i * 1.7), 205 + 30 * std::cos(i * 2.3)), 5, i * 40,
                  i % 2 ? QColor(250, 210, 30) : QColor(240, 180, 20));
    // maple
    outlined(p, QColor(120, 75, 40), 1.5);
    QPainterPath trunk;
    trunk.moveTo(752, 380);
    trunk.lineTo(758, 230);
    trunk.lineTo(772, 230);
    trunk.lineTo(780, 380);
    trunk.closeSubpath();
    p.drawPath(trunk);
    p.setPen(pen(QColor(120, 75, 40), 5));
    p.drawLine(QPointF(764, 260), QPointF(730, 215));
    p.drawLine(QPointF(768, 250), QPointF(805, 205));
    const QColor autumnColours[] = {QColor(235, 90, 30), QColor(250, 190, 30), QColor(210, 50, 40),
                                    QColor(245, 140, 20)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
        p.setBrush(autumnColours[i % 4]);
        p.drawEllipse(QPointF(765 + 45 * std::sin(i * 2.1), 195 + 32 * std::cos(i * 1.3)), 22, 18);
    }
    // The remainders scatter falling leaves over 225 by 140 pixels without a random generator. For
    // i = 3, 291 mod 225 is 66 and 159 mod 140 is 19, giving (666, 269). They come after the trees
    // and so fall in front of them.
    for (int i = 0; i < 26; ++i)
        leafShape(p, QPointF(600 + std::fmod(i * 97.0, 225), 250 + std::fmod(i * 53.0, 140)), 5, i * 33,
                  autumnColours[i % 4]);
    frameAround(p, r);
}

// The winter painting over (576, 96) to (830, 410): sledging down a hill, skiing, skating on a
// pond by a bare tree, building a snowman.
void winter(QPainter& p)
{
    const QRectF r(576, 96, 253, 313);
    skyAndGround(p, r, 230, QColor(150, 180, 225), QColor(215, 230, 245), QColor(245, 250, 255), QColor(220, 232, 245));
    QPainterPath hill;
    hill.moveTo(576, 190);
    hill.cubicTo(620, 180, 660, 220, 720, 250);
    hill.lineTo(576, 260);
    hill.closeSubpath();
    p.setPen(pen(QColor(190, 205, 225), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(hill);
    // sledge on the hill
    p.save();
    p.translate(640, 214);
    // A positive turn is clockwise on the screen, so the sledge tilts down to the right along the
    // slope. The transformation is undone before the child is drawn, who therefore stays upright,
    // with the feet 6 pixels above the sledge's origin.
    p.rotate(22);
    p.setPen(pen(QColor(120, 60, 30), 2));
    p.drawLine(QPointF(-16, 4), QPointF(14, 4));
    p.drawArc(QRectF(10, -2, 8, 8), 270 * 16, 180 * 16);
    outlined(p, QColor(200, 60, 50), 1);
    p.drawRect(QRectF(-14, -2, 26, 5));
    p.restore();
    child(p, 640, 208, 30, QColor(230, 60, 50), QColor(40, 90, 200), true, true);
    // skier
    p.setPen(pen(QColor(40, 40, 40), 2));
    p.drawLine(QPointF(748, 270), QPointF(800, 262));
    p.drawLine(QPointF(752, 274), QPointF(804, 266));
    p.setPen(pen(QColor(90, 90, 90), 1.2));
    p.drawLine(QPointF(762, 245), QPointF(754, 270));
    p.drawLine(QPointF(792, 245), QPointF(800, 266));
    child(p, 776, 268, 40, QColor(40, 160, 90), QColor(230, 50, 120), false, true);
    // bare tree and the frozen pond
    bareTree(p, QPointF(805, 330), 150);
    p.setPen(pen(QColor(150, 190, 220), 1.5));
    p.setBrush(QColor(190, 225, 245));
    p.drawEllipse(QRectF(712, 335, 112, 50));
    p.setPen(pen(Qt::white, 1.5));
    p.drawArc(QRectF(735, 345, 60, 25), 30 * 16, 120 * 16);
    child(p, 765, 362, 42, QColor(130, 60, 200), QColor(250, 200, 0), true, true);
    // snowman and its builder
    outlined(p, Qt::white, 1.5);
    // The snowman is built from the bottom up, so that the outline of an upper ball lies over the
    // one below it.
    p.drawEllipse(QPointF(620, 372), 22, 20);
    p.drawEllipse(QPointF(620, 338), 16, 15);
    p.drawEllipse(QPointF(620, 312), 11, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (QPointF e : {QPointF(616, 309), QPointF(624, 309), QPointF(620, 334), QPointF(620, 344)})
        p.drawEllipse(e, 1.6, 1.6);
    p.setBrush(QColor(250, 130, 0));
    p.drawPolygon(QPolygonF{QPointF(620, 312), QPointF(633, 315), QPointF(620, 316)});
    outlined(p, QColor(230, 40, 40), 1);
    p.drawRect(QRectF(611, 292, 18, 8));
    child(p, 672, 390, 44, QColor(250, 150, 20), QColor(40, 120, 220), false, true);
    // The snow comes after the figures, so that it falls in front of them, and before the frame,
    // which covers flakes at the border.
    snowflakes(p, r, 70, 3);
    frameAround(p, r);
}

// The spring painting over (576, 88) to (828, 404): children hang a birdhouse on a tree,
// birds come back, a meltwater stream runs between snowdrops.
void spring(QPainter& p)
{
    const QRectF r(576, 88, 250, 315);
    skyAndGround(p, r, 260, QColor(120, 190, 245), QColor(210, 235, 250), QColor(160, 210, 110), QColor(110, 170, 70));
    sun(p, QRectF(770, 96, 50, 50), true);
    // the tree with the birdhouse
    outlined(p, QColor(120, 80, 45), 1.5);
    p.drawRect(QRectF(622, 150, 16, 170));
    p.setPen(pen(QColor(120, 80, 45), 4));
    p.drawLine(QPointF(630, 180), QPointF(596, 130));
    p.drawLine(QPointF(630, 170), QPointF(672, 122));
    p.drawLine(QPointF(630, 160), QPointF(632, 104));
    // Remainders spread the buds over 80 by 50 pixels around the bare limbs: i = 3 gives (631,
    // 127). No randomness, so the tiles agree.
    for (int i = 0; i < 18; ++i)
        leafShape(p, QPointF(600 + std::fmod(i * 37.0, 80), 108 + std::fmod(i * 23.0, 50)), 4, i * 45,
                  QColor(120, 200, 80));
    outlined(p, QColor(200, 120, 60), 1.2);
    p.drawRect(QRectF(618, 196, 24, 26));
    outlined(p, QColor(180, 40, 40), 1.2);
    p.drawPolygon(QPolygonF{QPointF(614, 198), QPointF(630, 184), QPointF(646, 198)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 30, 20));
    p.drawEllipse(QPointF(630, 207), 4, 4);
    // ladder, a child on it and a friend holding it
    p.setPen(pen(QColor(150, 100, 50), 2.5));
    p.drawLine(QPointF(658, 320), QPointF(646, 212));
    p.drawLine(QPointF(676, 320), QPointF(664, 212));
    // The rails move 12 pixels sideways over a height of 108, one in nine, and the rungs follow
    // the same slope. Dividing by 9.0 keeps the fraction, which an integer division would lose.
    for (int y = 226; y < 320; y += 16)
        p.drawLine(QPointF(648 + (y - 212) / 9.0, y), QPointF(666 + (y - 212) / 9.0, y));
    // With h = 50 and the arms up, the left hand comes to (652, 218), beside the birdhouse, whose
    // box ends at x = 642. Moving either means adjusting the other.
    child(p, 664, 262, 50, QColor(240, 90, 40), QColor(40, 90, 200), true);
    child(p, 700, 326, 52, QColor(60, 120, 220), QColor(240, 200, 30));
    // birds
    bird(p, QRectF(720, 150, 30, 24), QColor(70, 130, 220), false);
    bird(p, QRectF(760, 175, 26, 21), QColor(230, 90, 60), false);
    p.setPen(pen(QColor(50, 50, 70), 1.5));
    for (QPointF b : {QPointF(700, 120), QPointF(722, 110)}) {
        p.drawLine(b, b + QPointF(-6, -4));
        p.drawLine(b, b + QPointF(6, -4));
    }
    // snow left in the shade and the stream with snowdrops
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(580, 300, 50, 16));
    p.drawEllipse(QRectF(770, 270, 50, 14));
    // The stream is one closed outline: down the left bank, across at the bottom and back up the
    // right bank. The frame later covers its lower end.
    QPainterPath stream;
    stream.moveTo(740, 262);
    stream.cubicTo(760, 300, 660, 330, 700, 360);
    stream.cubicTo(730, 380, 680, 395, 670, 404);
    stream.lineTo(700, 404);
    stream.cubicTo(715, 392, 760, 380, 725, 355);
    stream.cubicTo(690, 330, 790, 300, 752, 262);
    stream.closeSubpath();
    p.setPen(pen(QColor(70, 140, 210), 1));
    p.setBrush(QColor(120, 190, 245));
    p.drawPath(stream);
    for (QPointF s : {QPointF(600, 350), QPointF(615, 372), QPointF(640, 360), QPointF(760, 345), QPointF(785, 368),
                      QPointF(800, 340), QPointF(650, 390), QPointF(790, 392)}) {
        // The pen is set again for each stem because outlined replaces it for the blossom.
        p.setPen(pen(QColor(60, 150, 60), 1.2));
        p.drawLine(s, s + QPointF(0, 12));
        outlined(p, Qt::white, 0.8);
        p.drawEllipse(s + QPointF(2, 1), 3, 4.5);
    }
    frameAround(p, r);
}

// The summer painting over (560, 96) to (812, 412): a smiling sun, a big tree, children
// playing ball and in a sandbox.
void summer(QPainter& p)
{
    const QRectF r(560, 96, 252, 315);
    skyAndGround(p, r, 250, QColor(80, 170, 245), QColor(190, 230, 255), QColor(120, 210, 90), QColor(60, 160, 60));
    sun(p, QRectF(572, 106, 64, 64), true);
    cloud(p, QRectF(650, 116, 60, 34));
    // big tree
    outlined(p, QColor(125, 80, 40), 1.5);
    p.drawRect(QRectF(744, 200, 20, 120));
    QPainterPath crown;
    crown.addEllipse(QPointF(754, 170), 48, 44);
    crown.addEllipse(QPointF(718, 205), 26, 22);
    crown.addEllipse(QPointF(790, 205), 22, 22);
    // As for the apple tree, winding fill and simplifying turn the three ellipses into one crown
    // without inner lines.
    crown.setFillRule(Qt::WindingFill);
    crown = crown.simplified();
    QLinearGradient g(0, 120, 0, 230);
    g.setColorAt(0, QColor(110, 200, 80));
    g.setColorAt(1, QColor(40, 140, 50));
    p.setPen(pen(QColor(30, 100, 40), 1.5));
    p.setBrush(g);
    p.drawPath(crown);
    // ball game
    child(p, 610, 300, 52, QColor(230, 50, 60), QColor(250, 210, 0), true);
    child(p, 690, 305, 50, QColor(40, 110, 220), QColor(60, 180, 80), true);
    // The third argument is the focal point, where the gradient starts. Lying up and to the left
    // of the centre, it gives the ball a shine there. The ball hangs at x = 650, midway between
    // the two players.
    QRadialGradient ball(QPointF(648, 228), 10, QPointF(645, 225));
    ball.setColorAt(0, QColor(255, 240, 120));
    ball.setColorAt(1, QColor(250, 120, 20));
    p.setBrush(ball);
    p.setPen(pen(QColor(180, 70, 10), 1));
    p.drawEllipse(QPointF(650, 232), 9, 9);
    // sandbox with a child, bucket and spade
    outlined(p, QColor(180, 110, 50), 1.5);
    p.drawRect(QRectF(600, 360, 150, 38));
    // The sand is inset within the wooden box, so the border stays visible. The pen switched off
    // here also applies to the heap drawn next.
    p.setBrush(QColor(245, 215, 140));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(606, 364, 138, 30));
    p.setBrush(QColor(235, 200, 120));
    p.drawEllipse(QRectF(640, 360, 40, 16));
    child(p, 700, 386, 40, QColor(250, 140, 200), QColor(255, 255, 255));
    outlined(p, QColor(40, 170, 220), 1);
    p.drawPolygon(QPolygonF{QPointF(628, 372), QPointF(642, 372), QPointF(639, 388), QPointF(631, 388)});
    p.setPen(pen(QColor(220, 50, 50), 2));
    p.drawLine(QPointF(660, 372), QPointF(672, 388));
    // For i = 4 the remainders are 244 mod 230 = 14 and 116 mod 80 = 36, which puts the flower at
    // (586, 298). The colour follows the same index.
    for (int i = 0; i < 12; ++i)
        flower(p, QPointF(572 + std::fmod(i * 61.0, 230), 262 + std::fmod(i * 29.0, 80)), 3.5, bright(i));
    frameAround(p, r);
}

// An edition's code, which goes into the picture's name, and the word painted on its street board.
struct StreetWord {
    const char *code, *word;
};
// One street picture is made per entry. The same words stand in the school column of the puzzle
// menu's table, so a change of wording concerns both places.
const StreetWord schoolWords[] = {{"tk", "Mekdep"}, {"qq", "Mektep"}, {"kz", "Мектеп"}, {"ru", "Школа"}};

} // namespace

// Row numbers and scene markers: the digit 1 in two sizes, the digits 2 to 6 shared by both.
PICTURE("rebus/row1", 28, 42, Png)
{
    digit(p, QRectF(1, 1, W - 2, H - 2), QStringLiteral("1"), bright(0));
}
PICTURE("rebus/marker1", 31, 47, Png)
{
    digit(p, QRectF(1, 1, W - 2, H - 2), QStringLiteral("1"), bright(0));
}

// Registers the pictures that depend on a loop, a table or a scene. The scenes are passed as
// functions and painted through the translation set up in part.
REGISTER_ASSETS
{
    for (int k = 2; k <= 6; ++k)
        addPicture(QStringLiteral("rebus/digit%1").arg(k), 31, 46, Png, [k](QPainter& p, int W, int H) {
            // Colours continue from the digit 1, which uses palette index 0: digit 2 takes index 1
            // and digit 6 index 5.
            digit(p, QRectF(1, 1, W - 2, H - 2), QString::number(k), bright(k - 1));
        });

    part(puzzle::houseWall, house);
    part(puzzle::houseRoof, roof);
    part(puzzle::houseWindow, window);
    part(puzzle::houseDoor, door);
    part(puzzle::houseFence, fence);
    part(puzzle::houseTree, appleTree);

    part(puzzle::schoolWall, schoolWall);
    part(puzzle::schoolRoof, schoolRoof);
    part(puzzle::schoolWindows, schoolWindows);
    part(puzzle::schoolDoor, schoolDoor);
    part(puzzle::trafficLight, trafficLight);
    for (const StreetWord& s : schoolWords) {
        // The converted word is captured by value, so the picture's function owns its text and
        // does not refer to the loop.
        const QString word = u(s.word);
        const ScenePart& at = puzzle::street;
        // The table's name holds an @ where the edition goes: for the code tk it becomes _tk. The
        // name differs by edition while place and size are shared, hence the overload with
        // separate arguments.
        part(QString::fromLatin1(at.picture).replace(u'@', QStringLiteral("_") + QLatin1String(s.code)), at.left,
             at.top, at.width, at.height, [word](QPainter& p) { street(p, word); });
    }

    tiles("autumn", puzzle::autumnTiles, autumn);
    tiles("winter", puzzle::winterTiles, winter);
    tiles("spring", puzzle::springTiles, spring);
    tiles("summer", puzzle::summerTiles, summer);

    part(puzzle::sunAndClouds, [](QPainter& p) {
        // The sun comes first, so that the clouds cover its edges: it spans x from 800 to 888,
        // while the cloud boxes reach in to 814 from the left and from 852 on the right.
        sun(p, QRectF(800, 82, 88, 88), true);
        cloud(p, QRectF(730, 118, 84, 50));
        cloud(p, QRectF(852, 142, 68, 44));
    });
    part(puzzle::mountains, mountains);
    part(puzzle::meadow, meadow);
    part(puzzle::treeA, [](QPainter& p) { tree(p, QRectF(440, 208, 113, 174)); });
    part(puzzle::treeB, [](QPainter& p) { tree(p, QRectF(800, 208, 113, 165)); });
    part(puzzle::rainbow, rainbowArc);
    addPicture("rebus/swallow_left", 39, 35, Png,
               [](QPainter& p, int W, int H) { swallow(p, QRectF(0, 0, W, H), false); });
    addPicture("rebus/swallow_right", 39, 35, Png,
               [](QPainter& p, int W, int H) { swallow(p, QRectF(0, 0, W, H), true); });
}
