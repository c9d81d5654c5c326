// Pictures of the comparison screens: the balloon, apple and pear groups, the sun and the dark
// cloud, the pink bird, the dog, cat and bee with each edition's word, the title and the
// «Nusga :» sign of the worked examples, and the fish of the comparison board.
#include "assetgen.h"
#include "paint.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

using namespace assetgen;
using namespace paint;

namespace {

// Holds one edition's words and title size, from which the registration block at the end makes
// that edition's five pictures. The code ends up in the picture names, and the words are turned
// from UTF-8 into a QString only when a picture is painted. Groups, sun, cloud, pink bird and fish
// carry no words, so they are registered once for all editions.
struct ComparisonTexts {
    const char* code;
    // Kept apart from right and wrong because the spelling can differ: the Russian clouds are in
    // capitals, while its other words have only a capital first letter.
    const char* dogWord; // the dog's and the cat's clouds
    const char* catWord;
    const char* right; // the edition's words for right and wrong
    // The bee's bubble takes this word, not catWord.
    const char* wrong;
    const char* title;
    const char* sample;
    // The title's canvas differs by edition, from 283 x 71 to 709 x 85 pixels, and the lettering
    // is fitted 3 pixels inside it.
    int titleWidth, titleHeight;
};

// Values follow the order of the fields above. The paint functions keep references to these rows
// after registration, so the table must have static storage, and each code must be unique or two
// editions would register the same picture names.
const ComparisonTexts texts[] = {
    {"tk", "Dogry", "Ýalňyş", "Dogry", "Ýalňyş", "Deňeşdirmek", "Nusga :", 517, 65},
    {"uz", "To'g'ri", "Noto'g'ri", "To'g'ri", "Noto'g'ri", "Taqqoslash", "Namuna :", 709, 85},
    {"ru", "ПРАВИЛЬНО", "НЕПРАВИЛЬНО", "Правильно", "Неправильно", "Сравнение", "Образец :", 283, 71},
    {"kz", "Дұрыс", "Қате", "Дұрыс", "Қате", "Салыстыру", "Үлгі :", 283, 71},
};

// ------------------------------------------------------------ groups

// k balloons in two rows, the upper row holding the larger half.
void balloonGroup(QPainter& p, int W, int H, int k)
{
    // Five colours for up to ten balloons: the index wraps, so the sixth balloon (i = 5) is blue
    // again and no colour appears more than twice.
    static const QColor colours[] = {QColor(40, 110, 230), QColor(230, 40, 40), QColor(150, 60, 210),
                                     QColor(40, 170, 60), QColor(250, 205, 20)};
    const std::vector<QRectF> cells = groupCells(QRectF(0, 0, W, H), k, 2);
    for (size_t i = 0; i < cells.size(); ++i)
        balloon(p, cells[i].adjusted(1, 1, -1, -1), colours[i % 5]);
}

void appleGroup(QPainter& p, int W, int H, int k)
{
    for (const QRectF& cell : groupCells(QRectF(0, 0, W, H), k, 2))
        apple(p, cell.adjusted(2, 4, -2, -4));
}

void pearGroup(QPainter& p, int W, int H, int k)
{
    for (const QRectF& cell : groupCells(QRectF(0, 0, W, H), k, 2))
        pear(p, cell.adjusted(2, 3, -2, -3), QColor(250, 210, 40));
}

// ------------------------------------------------------------ sun, cloud, bird

// A smiling sun with brown and yellow rays taking turns.
void smilingSun(QPainter& p, int W, int H)
{
    // All coordinates below are on a 100 x 100 grid with the sun's centre at (50, 50).
    Unit unit(p, QRectF(0, 0, W, H), 100, 100);
    const QPointF c(50, 50);
    for (int i = 0; i < 16; ++i) {
        // Sixteen rays stand 22.5 degrees apart. Even ones are brown and reach 49 units, just
        // short of the grid's edge at 50; odd ones are yellow and reach 42.
        const double a = i * std::numbers::pi / 8;
        const bool brown = i % 2 == 0;
        const double reach = brown ? 49 : 42, w = brown ? 0.13 : 0.16;
        QPolygonF ray;
        // Each ray is a triangle: two base points 28 units from the centre, turned w radians to
        // either side of the angle, and a tip at the full reach. For i = 0 the tip is at (99, 50).
        ray << c + QPointF(std::cos(a - w) * 28, std::sin(a - w) * 28)
            << c + QPointF(std::cos(a) * reach, std::sin(a) * reach)
            << c + QPointF(std::cos(a + w) * 28, std::sin(a + w) * 28);
        p.setPen(outlinePen(brown ? QColor(110, 60, 20) : QColor(220, 160, 0), 1.2));
        p.setBrush(brown ? QColor(160, 95, 35) : QColor(255, 215, 30));
        p.drawPolygon(ray);
    }
    // Comes after the rays to lie over their inner ends: its box extends 32 units from the centre,
    // past the 28 where the rays begin.
    sun(p, QRectF(18, 18, 64, 64), true);
}

void darkCloud(QPainter& p, int W, int H)
{
    Unit unit(p, QRectF(0, 0, W, H), 227, 88);
    QPainterPath path = ellipsePath(QPointF(60, 50), 40, 28);
    // The puffs are merged into one path so that the yellow pen follows only the outer contour.
    // Drawn one by one, each ellipse would show its own outline inside the cloud.
    path = path.united(ellipsePath(QPointF(105, 36), 44, 32));
    path = path.united(ellipsePath(QPointF(155, 40), 40, 30));
    path = path.united(ellipsePath(QPointF(190, 56), 30, 24));
    path = path.united(ellipsePath(QPointF(35, 62), 28, 20));
    QPainterPath base;
    // Closes the gaps under the puffs with a flat bottom at y = 82. A corner radius of 15 is half
    // the height, so the ends are fully round.
    base.addRoundedRect(QRectF(20, 52, 190, 30), 15, 15);
    path = path.united(base);
    QLinearGradient g(0, 4, 0, 84);
    g.setColorAt(0, QColor(120, 124, 136));
    g.setColorAt(1, QColor(62, 64, 74));
    p.setPen(outlinePen(QColor(255, 205, 30), 4));
    p.setBrush(g);
    p.drawPath(path);
    p.setPen(outlinePen(QColor(150, 155, 168), 2));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree: this starts at 40 degrees and sweeps 100,
    // giving a highlight over the top of a puff.
    p.drawArc(QRectF(78, 14, 40, 26), 40 * 16, 100 * 16);
    p.drawArc(QRectF(136, 20, 34, 22), 40 * 16, 100 * 16);
}

// A round pink bird standing on thin legs, with a long yellow beak and a little crest.
void pinkBird(QPainter& p, int W, int H)
{
    Unit unit(p, QRectF(0, 0, W, H), 100, 131);
    const QColor pink(245, 120, 175), edge(185, 55, 115), beakYellow(255, 200, 20);
    p.setPen(outlinePen(QColor(230, 120, 30), 3));
    // The legs go first because their upper ends at y = 106 must vanish under the body, whose
    // lowest point is y = 110.
    p.drawLine(QPointF(40, 106), QPointF(36, 127));
    p.drawLine(QPointF(54, 106), QPointF(57, 127));
    p.drawLine(QPointF(36, 127), QPointF(28, 129));
    p.drawLine(QPointF(57, 127), QPointF(65, 129));
    // tail feathers
    p.setPen(outlinePen(edge, 1.8));
    p.setBrush(QColor(150, 70, 200));
    p.drawPath(ellipsePath(QPointF(14, 78), 14, 6, 30));
    p.setBrush(QColor(255, 170, 60));
    p.drawPath(ellipsePath(QPointF(14, 88), 13, 5.5, 10));
    // body, belly and wing
    p.setBrush(glossy(QRectF(16, 50, 64, 62), pink));
    p.drawPath(ellipsePath(QPointF(46, 82), 30, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 235));
    p.drawPath(ellipsePath(QPointF(54, 90), 16, 15));
    p.setPen(outlinePen(edge, 1.8));
    p.setBrush(darker(pink, 118));
    p.drawPath(ellipsePath(QPointF(33, 80), 13, 19, 20));
    // crest and head
    p.setBrush(QColor(150, 70, 200));
    // The three feathers fan out at -25, -3 and 19 degrees, each a little higher than the one
    // before. They are drawn before the head, which hides their lower ends.
    for (int i = 0; i < 3; ++i)
        p.drawPath(ellipsePath(QPointF(44 + i * 7, 18 - i), 3.5, 9, -25 + i * 22));
    // The focal point lies up and left of the centre, so the light spot sits there and the ball
    // looks lit from that side.
    QRadialGradient head(QPointF(50, 40), 24, QPointF(42, 32));
    head.setColorAt(0, lighter(pink, 170));
    head.setColorAt(1, pink);
    p.setBrush(head);
    p.drawEllipse(QPointF(52, 40), 21, 20);
    // the long yellow beak
    QPainterPath beak;
    // The beak starts at x = 68, inside the head's right edge at 73, so it has to follow the head
    // to look attached.
    beak.moveTo(68, 36);
    beak.quadTo(90, 40, 99, 56);
    beak.quadTo(86, 50, 68, 48);
    beak.closeSubpath();
    p.setPen(outlinePen(QColor(200, 140, 0), 1.6));
    p.setBrush(glossy(QRectF(68, 36, 31, 20), beakYellow));
    p.drawPath(beak);
    eye(p, QPointF(58, 34), 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 90, 120, 120));
    p.drawEllipse(QPointF(46, 48), 5, 3.5);
}

// ------------------------------------------------------------ verdict animals

// An orange tabby cat sitting, looking up at its speech cloud.
void cat(QPainter& p, const QRectF& box)
{
    Unit unit(p, box, 100, 110);
    const QColor fur(250, 150, 40), edge(165, 80, 10), stripe(215, 105, 20), cream(255, 232, 200);
    // tail curling round the right side
    QPainterPath tail;
    tail.moveTo(70, 96);
    tail.cubicTo(96, 96, 98, 66, 86, 56);
    p.setBrush(Qt::NoBrush);
    // The same curve is stroked twice: 11 units in the edge colour, then 8 in fur, which leaves an
    // outline 1.5 units wide on each side. Swapping the two strokes would hide the fur.
    p.setPen(outlinePen(edge, 11));
    p.drawPath(tail);
    p.setPen(outlinePen(fur, 8));
    p.drawPath(tail);
    // body and legs
    p.setPen(outlinePen(edge, 2));
    p.setBrush(glossy(QRectF(26, 52, 50, 56), fur));
    p.drawPath(ellipsePath(QPointF(50, 80), 25, 27));
    p.setBrush(cream);
    p.drawPath(ellipsePath(QPointF(50, 84), 13, 18));
    p.setBrush(fur);
    for (qreal x : {40.0, 60.0})
        p.drawRoundedRect(QRectF(x - 6, 84, 12, 22), 6, 6);
    p.setBrush(cream);
    p.drawPath(ellipsePath(QPointF(40, 106), 7.5, 4));
    p.drawPath(ellipsePath(QPointF(60, 106), 7.5, 4));
    // ears and head
    p.setBrush(fur);
    QPolygonF left, right;
    // The ears' base corners fall inside the head ellipse drawn further down, so the head covers
    // the joins. The pink inner ears must also stay ahead of it.
    left << QPointF(28, 28) << QPointF(26, 2) << QPointF(48, 16);
    right << QPointF(72, 28) << QPointF(74, 2) << QPointF(52, 16);
    p.drawPolygon(left);
    p.drawPolygon(right);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 170, 180));
    p.drawPolygon(QPolygonF() << QPointF(31, 22) << QPointF(30, 8) << QPointF(42, 16));
    p.drawPolygon(QPolygonF() << QPointF(69, 22) << QPointF(70, 8) << QPointF(58, 16));
    p.setPen(outlinePen(edge, 2));
    p.setBrush(glossy(QRectF(24, 10, 52, 46), fur));
    p.drawPath(ellipsePath(QPointF(50, 34), 26, 22));
    // stripes on the forehead and the body
    p.setPen(outlinePen(stripe, 2.5));
    // The outer stripes lean away from the middle: the one at x = 44 ends at 42.8, the one at 56
    // ends at 57.2, and the one at 50 stays upright.
    for (qreal x : {44.0, 50.0, 56.0})
        p.drawLine(QPointF(x, 14), QPointF(x + (x - 50) * 0.2, 21));
    for (qreal y : {66.0, 74.0})
        p.drawLine(QPointF(27, y), QPointF(35, y + 2));
    p.setBrush(cream);
    p.setPen(Qt::NoPen);
    p.drawPath(ellipsePath(QPointF(50, 43), 12, 8));
    // eyes looking up, nose, whiskers, a small round mouth
    for (qreal x : {39.0, 61.0}) {
        p.setBrush(QColor(140, 200, 60));
        p.setPen(outlinePen(edge, 1));
        p.drawPath(ellipsePath(QPointF(x, 31), 5.5, 6.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(25, 25, 30));
        // The pupil's centre is 2 units above that of the iris, which makes the cat look up.
        p.drawPath(ellipsePath(QPointF(x + 0.5, 29), 2.2, 4));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x - 1, 27.5), 1.2, 1.2);
    }
    p.setBrush(QColor(240, 100, 120));
    p.drawPolygon(QPolygonF() << QPointF(46.5, 39) << QPointF(53.5, 39) << QPointF(50, 43));
    p.setPen(outlinePen(QColor(90, 50, 20), 1));
    // The sign mirrors the whiskers about x = 50, so both sides run from 8 to 26 units off the
    // middle.
    for (int side : {-1, 1}) {
        p.drawLine(QPointF(50 + side * 8, 43), QPointF(50 + side * 26, 40));
        p.drawLine(QPointF(50 + side * 8, 45), QPointF(50 + side * 26, 47));
    }
    p.setPen(outlinePen(QColor(120, 50, 30), 1.5));
    p.setBrush(QColor(200, 70, 70));
    p.drawEllipse(QPointF(50, 48), 2.5, 2);
}

// The clouds of the dog and the cat keep to the middle band of their pictures, where the sign
// keys and the clear button of the two-number comparison do not cover them.
void verdictDog(QPainter& p, int W, int H, const QString& word)
{
    dog(p, QRectF(0, H * 0.26, W * 0.44, H * 0.74));
    BubbleLook look;
    look.fill = QColor(255, 225, 50);
    look.edge = QColor(190, 140, 0);
    look.ink = QColor(20, 140, 40);
    look.cloudy = true;
    // Boxes are fractions of the canvas. At 369 x 218 the cloud spans about x 159 to 362, and the
    // point given for the speaker, about (133, 109), lies left of it within the dog's box.
    speechBubble(p, QRectF(W * 0.43, H * 0.19, W * 0.55, H * 0.5), QPointF(W * 0.36, H * 0.5), word, look);
}

void verdictCat(QPainter& p, int W, int H, const QString& word)
{
    // Mirrors the dog's layout: the cat takes the right side, its cloud the left, and the
    // speaker's point lies right of the cloud.
    cat(p, QRectF(W * 0.55, H * 0.3, W * 0.45, H * 0.7));
    BubbleLook look;
    look.fill = QColor(70, 74, 92);
    look.edge = QColor(35, 36, 48);
    look.ink = QColor(255, 120, 105);
    look.cloudy = true;
    speechBubble(p, QRectF(3, H * 0.2, W * 0.55, H * 0.5), QPointF(W * 0.64, H * 0.46), word, look);
}

void verdictBee(QPainter& p, int W, int H, const QString& word)
{
    bee(p, QRectF(W * 0.5, H * 0.42, W * 0.5, H * 0.58), false);
    BubbleLook look;
    look.ink = QColor(225, 30, 30);
    // The bubble ends at 4 + 0.38 H, about y = 76 of 189, just above the bee's box, which starts
    // near 79.
    speechBubble(p, QRectF(3, 4, W * 0.74, H * 0.38), QPointF(W * 0.62, H * 0.56), word, look);
}

} // namespace

PICTURE("course/sun_smiling", 142, 146, Png)
{
    smilingSun(p, W, H);
}
PICTURE("course/cloud_dark", 227, 88, Png)
{
    darkCloud(p, W, H);
}
PICTURE("course/bird_pink", 142, 186, Png)
{
    pinkBird(p, W, H);
}
// the fish swimming in the water band of the comparison board
PICTURE("course/fish_water_a", 85, 51, Png)
{
    fish(p, QRectF(2, 2, W - 4, H - 4), QColor(255, 140, 20));
}
PICTURE("course/fish_water_b", 85, 51, Png)
{
    fish(p, QRectF(2, 2, W - 4, H - 4), QColor(60, 150, 240), false);
}

// Runs during static initialisation, so it may only use data that is ready by then; the table of
// words holds just literals and numbers. The size arrays have one entry for each k from 1 to 10,
// read at k - 1.
REGISTER_ASSETS
{
    static const int balloonWidths[] = {39, 39, 80, 80, 123, 123, 164, 164, 198, 198};
    static const int appleWidths[] = {53, 53, 112, 112, 173, 173, 235, 302, 302, 302};
    static const int pearWidths[] = {50, 50, 106, 106, 163, 163, 224, 302, 302, 302};
    static const int pearHeights[] = {139, 139, 140, 140, 140, 140, 140, 150, 150, 150};
    for (int k = 1; k <= 10; ++k) {
        addPicture(QStringLiteral("course/balloons_%1").arg(k), balloonWidths[k - 1], k >= 9 ? 101 : 102, Png,
                   [k](QPainter& p, int W, int H) { balloonGroup(p, W, H, k); });
        // The canvas grows with the count until eight: seven apples get 235 x 141, eight to ten
        // share 302 x 150.
        addPicture(QStringLiteral("course/apples_%1").arg(k), appleWidths[k - 1], k >= 8 ? 150 : 141, Png,
                   [k](QPainter& p, int W, int H) { appleGroup(p, W, H, k); });
        addPicture(QStringLiteral("course/pears_%1").arg(k), pearWidths[k - 1], pearHeights[k - 1], Png,
                   [k](QPainter& p, int W, int H) { pearGroup(p, W, H, k); });
    }
    for (const ComparisonTexts& t : texts) {
        // The codes are plain ASCII, so Latin-1 is enough here, while the words need u().
        const QString code = QLatin1String(t.code);
        addPicture("course/verdict_dog_right_" + code, 369, 218, Png,
                   [&t](QPainter& p, int W, int H) { verdictDog(p, W, H, u(t.dogWord)); });
        addPicture("course/verdict_cat_wrong_" + code, 383, 227, Png,
                   [&t](QPainter& p, int W, int H) { verdictCat(p, W, H, u(t.catWord)); });
        addPicture("course/verdict_bee_wrong_" + code, 302, 189, Png,
                   [&t](QPainter& p, int W, int H) { verdictBee(p, W, H, u(t.wrong)); });
        // Capturing the row by reference is sound because it belongs to the static table, not to
        // the loop.
        addPicture("course/title_cmp_" + code, t.titleWidth, t.titleHeight, Png, [&t](QPainter& p, int W, int H) {
            lettering(p, QRectF(3, 3, W - 6, H - 6), u(t.title), QColor(20, 70, 220));
        });
        addPicture("course/sample_" + code, 170, 43, Png, [&t](QPainter& p, int W, int H) {
            lettering(p, QRectF(2, 2, W - 4, H - 4), u(t.sample), QColor(230, 80, 20));
        });
    }
}
