// Pictures of the course exercise screens: counted fish, the question mark, the answer marks,
// the cups, the verdict animals with each edition's word, counter headings, titles and
// decorations.
#include "assetgen.h"
#include "edition_texts.h"
#include "paint.h"

#include <QPainterPath>

using namespace assetgen;
using namespace paint;

namespace {

// One language's words for the verdict bubbles and the addition title. The fields point at string
// literals, so nothing here owns or frees memory.
struct ExerciseTexts {
    const char* code;
    const char* right;
    const char* wrong;
    const char* addition;
};

// The paint functions registered below keep references to these rows, so the array has to live as
// long as they do; at namespace scope it does. A new row adds three pictures with no other change
// in this file, and its code becomes the end of their names.
const ExerciseTexts texts[] = {
    {"tk", "Dogry", "Ýalňyş", "Goşmak"},
    {"uz", "To'g'ri", "Noto'g'ri", "Qo'shish"},
    {"ru", "Правильно", "Неправильно", "Сложение"},
    {"kz", "Дұрыс", "Қате", "Қосу"},
};

// A striped fish facing right in a box.
void stripedFish(QPainter& p, const QRectF& box)
{
    fish(p, box, QColor(255, 150, 30));
    p.save();
    // The stripes thicken with the fish but stay at least 1.5 wide: a box 63 wide gives 63 / 22,
    // about 2.9. The save and restore around them keep this pen from reaching whatever is drawn
    // next.
    p.setPen(QPen(QColor(150, 60, 10), qMax(1.5, box.width() / 22), Qt::SolidLine, Qt::RoundCap));
    const qreal cy = box.center().y();
    for (qreal f : {0.42, 0.55}) {
        const qreal x = box.left() + box.width() * f;
        p.drawLine(QPointF(x, cy - box.height() * 0.22), QPointF(x, cy + box.height() * 0.22));
    }
    p.restore();
}

// k fish: one, or two rows with the upper row taking the odd one.
void fishGroup(QPainter& p, int W, int H, int k)
{
    // Rounding up gives the upper row the extra fish: k = 5 makes 3 columns, with fish 0 to 2
    // above and 3 and 4 below, starting again at column 0.
    const int columns = (k + 1) / 2;
    const int rows = k == 1 ? 1 : 2;
    const qreal cw = qreal(W) / columns, rh = qreal(H) / 2;
    for (int i = 0; i < k; ++i) {
        const int row = rows == 1 ? 0 : (i < columns ? 0 : 1);
        const int col = row == 0 ? i : i - columns;
        // A row is half the picture high even for a single fish, so starting a quarter of the way
        // down centres it: with H = 116 the row runs from 29 to 87.
        const qreal top = rows == 1 ? H / 4.0 : row * rh;
        stripedFish(p, QRectF(col * cw + 2, top + 4, cw - 4, rh - 8));
    }
}

// Paints from back to front in a space of 100 by 110 units. The order matters: the head covers the
// lower part of the ears and the top of the body, and the face has to come after the head.
void bear(QPainter& p, const QRectF& box)
{
    Unit unit(p, box, 100, 110);
    const QColor fur(150, 95, 50), edge(90, 55, 25), muzzle(225, 190, 150);
    p.setPen(QPen(edge, 2.5));
    p.setBrush(fur);
    p.drawEllipse(QRectF(18, 50, 64, 58)); // body
    p.drawEllipse(QRectF(14, 2, 22, 22));  // ears
    p.drawEllipse(QRectF(64, 2, 22, 22));
    p.drawEllipse(QRectF(18, 8, 64, 52)); // head
    p.setBrush(muzzle);
    p.drawEllipse(QRectF(36, 32, 28, 22));
    p.drawEllipse(QRectF(30, 70, 40, 34)); // belly
    p.setBrush(QColor(40, 30, 25));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(34, 24, 7, 8)); // eyes
    p.drawEllipse(QRectF(59, 24, 7, 8));
    p.drawEllipse(QRectF(45, 35, 10, 7)); // nose
    p.setPen(QPen(QColor(40, 30, 25), 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(42, 44, 16, 10), 200 * 16, 140 * 16); // a puzzled mouth
}

// The rabbit says its word from a bubble up right, its tail pointing down-left at the rabbit.
void verdictRabbit(QPainter& p, int W, int H, const QString& word)
{
    rabbit(p, QRectF(0, H * 0.2, W * 0.42, H * 0.8));
    const QRectF box(W * 0.42, 4, W * 0.56, H * 0.5);
    BubbleLook look;
    look.ink = QColor(20, 150, 40);
    // The tail's tip is worked out from the bubble's box, so it moves with the bubble. At 300 by
    // 159 the box spans x 126 to 294 and ends at y 83.5, which puts the tip near (145.6, 101.5).
    speechBubble(p, box, QPointF(box.left() + box.width() * 0.2 - 14, box.bottom() + 18), word, look);
}

// The bear's bubble stands up left, its tail pointing down-right at the bear.
void verdictBear(QPainter& p, int W, int H, const QString& word)
{
    bear(p, QRectF(W * 0.5, H * 0.35, W * 0.5, H * 0.65));
    const QRectF box(4, 6, W * 0.68, H * 0.32);
    BubbleLook look;
    look.ink = QColor(220, 30, 30);
    // Mirrors the rabbit's tail, measured from the right edge. At 283 by 209 the box ends at about
    // (196.4, 72.9), so the tip lands near (172, 90.9), inside the bear's box.
    speechBubble(p, box, QPointF(box.right() - box.width() * 0.2 + 14, box.bottom() + 18), word, look);
}

// The outline colour is derived from the fill, so a caller picks one colour for each heading.
void heading(QPainter& p, int W, int H, const QString& text, const QColor& colour)
{
    TextStyle s;
    s.fill = colour;
    s.outline = darker(colour, 200);
    s.outlineWidth = 0.8;
    s.minSqueeze = 0.7;
    fitText(p, QRectF(2, 3, W - 4, H - 6), text, s);
}

void title(QPainter& p, int W, int H, const QString& text)
{
    TextStyle s;
    s.glossyLetters = true;
    s.letterColours = {QColor(20, 70, 220)};
    s.outline = QColor(10, 30, 110);
    s.outlineWidth = 2;
    s.shadow = true;
    s.minSqueeze = 0.7;
    fitText(p, QRectF(4, 4, W - 8, H - 8), text, s);
}

// Coordinates are for a canvas of 57 by 75 and mirror each other about x = 28.5, so a change on
// one side needs its twin on the other.
void cup(QPainter& p, int W, int H)
{
    Unit unit(p, QRectF(0, 0, W, H), 57, 75);
    const QColor gold(245, 190, 30), edge(160, 110, 10);
    p.setPen(QPen(edge, 1.5));
    p.setBrush(glossy(QRectF(0, 0, 57, 75), gold));
    QPainterPath bowl;
    bowl.moveTo(10, 6);
    bowl.lineTo(47, 6);
    bowl.cubicTo(47, 32, 40, 42, 28.5, 44);
    bowl.cubicTo(17, 42, 10, 32, 10, 6);
    p.drawPath(bowl);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(edge, 3));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // Starting at 90 and sweeping 180 gives the left half of the ellipse; starting at 270 gives
    // the right half.
    p.drawArc(QRectF(1, 10, 14, 18), 90 * 16, 180 * 16); // handles
    p.drawArc(QRectF(42, 10, 14, 18), 270 * 16, 180 * 16);
    p.setPen(QPen(edge, 1.5));
    p.setBrush(gold);
    p.drawRect(QRectF(24, 44, 9, 14));              // stem
    p.drawRoundedRect(QRectF(13, 58, 31, 7), 2, 2); // foot
    p.drawRoundedRect(QRectF(9, 65, 39, 8), 2, 2);
    star(p, QPointF(28.5, 20), 7, QColor(255, 245, 180));
}

// Legs go first so that the body hides their upper ends. The neck starts inside the body and ends
// inside the head, which is painted over it, so neither joint shows a gap.
void flamingo(QPainter& p, int W, int H)
{
    Unit unit(p, QRectF(0, 0, W, H), 142, 186);
    const QColor pink(245, 120, 160), edge(190, 60, 100);
    p.setPen(QPen(QColor(200, 90, 110), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(70, 110), QPointF(72, 182)); // legs
    p.drawLine(QPointF(80, 110), QPointF(96, 140));
    p.drawLine(QPointF(96, 140), QPointF(78, 146));
    p.setPen(QPen(edge, 2));
    p.setBrush(pink);
    p.drawEllipse(QRectF(40, 70, 80, 46)); // body
    QPainterPath neck;
    neck.moveTo(50, 84);
    neck.cubicTo(20, 60, 60, 40, 40, 20);
    // The neck is an open curve drawn as one thick stroke. With a brush still set, Qt would also
    // fill the area between the curve and its chord.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pink, 9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(neck);
    p.setPen(QPen(edge, 2));
    p.setBrush(pink);
    p.drawEllipse(QRectF(30, 8, 22, 18)); // head
    p.setBrush(QColor(40, 40, 40));
    QPainterPath beak;
    beak.moveTo(30, 16);
    beak.lineTo(14, 28);
    beak.lineTo(32, 22);
    // The path is left open: the brush fills the whole triangle, but the pen leaves out the side
    // that lies against the head.
    p.drawPath(beak);
    p.drawEllipse(QRectF(40, 13, 4, 4));
}

} // namespace

PICTURE("course/question_red", 67, 116, Png)
{
    questionMark(p, QRectF(0, 0, W, H));
}
PICTURE("course/smile", 32, 32, Png)
{
    // The inset of one pixel on each side leaves a 30 by 30 box, with room for the edge of the
    // face.
    face(p, QRectF(1, 1, W - 2, H - 2), Mood::Happy);
}
PICTURE("course/sad", 32, 32, Png)
{
    face(p, QRectF(1, 1, W - 2, H - 2), Mood::Sad);
}
PICTURE("course/tick", 32, 32, Png)
{
    tick(p, QRectF(2, 2, W - 4, H - 4), Qt::black);
}
PICTURE("course/question_small", 28, 28, Png)
{
    questionMark(p, QRectF(0, 0, W, H));
}
PICTURE("course/cup", 57, 75, Png)
{
    cup(p, W, H);
}
PICTURE("course/cup_small", 43, 66, Png)
{
    cup(p, W, H);
}
PICTURE("course/bird_perched", 43, 57, Png)
{
    bird(p, QRectF(0, 0, W, H), QColor(60, 150, 230));
}
PICTURE("course/flamingo", 142, 186, Png)
{
    flamingo(p, W, H);
}
// Counter headings of the Turkmen edition: the words that the other editions show as the
// heading labels' captions.
PICTURE("course/heading_right_blue", 213, 43, Png)
{
    // The text is fetched each time the picture is painted. The yellow heading reads the same
    // label, so the two differ in colour alone.
    heading(p, W, H, editionText("course", "tk", "Form4", "Label5"), QColor(20, 60, 230));
}
PICTURE("course/heading_right_yellow", 213, 43, Png)
{
    heading(p, W, H, editionText("course", "tk", "Form4", "Label5"), QColor(255, 220, 0));
}
PICTURE("course/heading_wrong_red", 213, 43, Png)
{
    heading(p, W, H, editionText("course", "tk", "Form4", "Label7"), QColor(225, 20, 20));
}
PICTURE("course/heading_total_green", 213, 43, Png)
{
    // Both total headings share Label9, as the right-answer pair shares Label5.
    heading(p, W, H, editionText("course", "tk", "Form4", "Label9"), QColor(0, 160, 0));
}
PICTURE("course/heading_total_pink", 213, 43, Png)
{
    heading(p, W, H, editionText("course", "tk", "Form4", "Label9"), QColor(240, 90, 170));
}

// Registers the pictures whose names are built in loops: ten fish groups and three pictures for
// each language. Fish counts come in pairs of equal width because they need the same columns: 5
// and 6 both take 3 columns in 203 pixels, about 67.7 each. Raising the limit of k needs more
// entries in widths, or the index k - 1 runs past its end. Painting happens through the stored
// functions, so k is captured by value, since the loop variable is gone by then.
REGISTER_ASSETS
{
    static const int widths[] = {67, 67, 134, 134, 203, 203, 270, 270, 338, 338};
    for (int k = 1; k <= 10; ++k)
        addPicture(QStringLiteral("course/fish_%1").arg(k), widths[k - 1], 116, Png,
                   [k](QPainter& p, int W, int H) { fishGroup(p, W, H, k); });
    for (const ExerciseTexts& t : texts) {
        const QString code = QLatin1String(t.code);
        // Capturing t by reference is sound because it names an element of the texts array and not
        // a copy local to the loop.
        addPicture("course/verdict_rabbit_" + code, 300, 159, Png,
                   [&t](QPainter& p, int W, int H) { verdictRabbit(p, W, H, u(t.right)); });
        addPicture("course/verdict_bear_" + code, 283, 209, Png,
                   [&t](QPainter& p, int W, int H) { verdictBear(p, W, H, u(t.wrong)); });
        // The Russian title has its own size, 255 by 85 against 283 by 71, so title() has to lay
        // itself out from W and H.
        const bool russian = code == QLatin1String("ru");
        addPicture("course/title_add_" + code, russian ? 255 : 283, russian ? 85 : 71, Png,
                   [&t](QPainter& p, int W, int H) { title(p, W, H, u(t.addition)); });
    }
}
