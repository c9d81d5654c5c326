// Pictures of the addition exercises: the coloured digits that choose an operand, the dot cards,
// the fish of the picture sums, the big bird, the headings of the worked examples, the titles
// of the table and of the make-ten wheel, and the clownfish and shark that say right or wrong.
// The subtraction screens take the digits, the fish, the bird, the example heading, and the
// clownfish and shark as well.
#include "assetgen.h"
#include "paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

using namespace assetgen;
using namespace paint;

namespace {

struct AdditionTexts {
    const char* code;
    const char* right;
    const char* wrong;
    const char* example; // the heading over a solved example
    const char* table;   // the title of the addition table
    const char* makeTen; // the instruction over the make-ten wheel
    int makeTenWidth;
};

const AdditionTexts texts[] = {
    {"tk", "Dogry", "Ýalňyş", "Nusga :", "Goşmak jedweli", "Öýjükleri dolduryň: jemi 10 bolsun", 907},
    {"uz", "To'g'ri", "Noto'g'ri", "Namuna :", "Qo'shish jadvali", "Katakchalarni to'ldiring: yig'indi 10 bo'lsin",
     935},
    {"ru", "Правильно", "Неправильно", "Образец :", "Таблица сложения", "Заполни клетки так, чтобы получилось 10", 907},
    {"kz", "Дұрыс", "Қате", "Үлгі :", "Қосу кестесі", "Ұяшықтарды толтыр: қосындысы 10 болсын", 907},
};

QPen pen(const QColor& c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Glossy outlined words filling a picture, as the titles of the exercise screens are drawn;
// rightMargin keeps them clear of a window edge that cuts the picture off.
void glossyWords(QPainter& p, int W, int H, const QString& text, const QColor& colour, qreal outline,
                 int rightMargin = 3)
{
    TextStyle s;
    s.glossyLetters = true;
    s.letterColours = {colour};
    s.outline = darker(colour, 260);
    s.outlineWidth = outline;
    s.shadow = true;
    s.minSqueeze = 0.7;
    fitText(p, QRectF(3, 3, W - 3 - rightMargin, H - 6), text, s);
}

// ---------------------------------------------------------------- dot cards

// A card with n dots laid out as on a die (n = 1 to 6).
void dotCard(QPainter& p, int W, int H, int n, const QColor& dot)
{
    p.fillRect(QRect(0, 0, W, H), QColor(255, 250, 228));
    const QRectF card(1.5, 1.5, W - 3, H - 3);
    p.setPen(pen(darker(dot, 140), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, W * 0.16, H * 0.16);
    // places on a 3 x 3 grid: 0 1 2 / 3 4 5 / 6 7 8
    static const std::vector<int> layouts[] = {
        {4}, {2, 6}, {2, 4, 6}, {0, 2, 6, 8}, {0, 2, 4, 6, 8}, {0, 2, 3, 5, 6, 8},
    };
    const qreal step = W * 0.29, r = W * 0.105;
    const QPointF centre(W / 2.0, H / 2.0);
    for (int place : layouts[n - 1]) {
        const QPointF c = centre + QPointF((place % 3 - 1) * step, (place / 3 - 1) * step);
        QRadialGradient g(c, r, c - QPointF(r * 0.35, r * 0.4));
        g.setColorAt(0, lighter(dot, 170));
        g.setColorAt(0.7, dot);
        g.setColorAt(1, darker(dot, 130));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
}

// ---------------------------------------------------------------- fish of the picture sums

// Paints over the body of a paint::fish drawn in box, clipped to the body, in the fish's own
// units (100 x 60, facing right).
template <class Paint>
void onFishBody(QPainter& p, const QRectF& box, Paint paint)
{
    Unit unit(p, box, 100, 60);
    QPainterPath body;
    body.addEllipse(QPointF(54, 31), 38, 21);
    p.setClipPath(body);
    paint();
}

// A band across a fish's body, curved like its stripes, about x.
void band(QPainter& p, qreal x)
{
    QPainterPath b;
    b.moveTo(x - 4, 6);
    b.quadTo(x - 10, 31, x - 4, 58);
    b.lineTo(x + 5, 58);
    b.quadTo(x - 1, 31, x + 5, 6);
    b.closeSubpath();
    p.drawPath(b);
}

// Six different fish, each facing right, told apart by colour and pattern.
struct SumFish {
    int height;
    QColor body;
    int pattern; // 0 stripes only, 1 spots, 2 a band of the second colour
    QColor second;
};

const SumFish sumFishes[] = {
    {52, QColor(255, 130, 20), 0, {}},
    {48, QColor(250, 200, 20), 1, QColor(240, 110, 20)},
    {62, QColor(40, 150, 235), 2, QColor(255, 240, 90)},
    {59, QColor(60, 185, 80), 1, QColor(255, 250, 200)},
    {44, QColor(235, 70, 140), 2, QColor(255, 255, 255)},
    {43, QColor(150, 80, 215), 1, QColor(255, 210, 80)},
};

void sumFish(QPainter& p, int W, int H, const SumFish& f)
{
    const QRectF box(1, 1, W - 2, H - 2);
    fish(p, box, f.body);
    if (f.pattern == 0)
        return;
    onFishBody(p, box, [&] {
        p.setPen(Qt::NoPen);
        p.setBrush(f.second);
        if (f.pattern == 2)
            band(p, 65);
        else
            for (const QPointF c : {QPointF(36, 24), QPointF(48, 40), QPointF(30, 38), QPointF(62, 22)})
                p.drawEllipse(c, 3.6, 3.6);
    });
}

// ---------------------------------------------------------------- the big bird

// A round little bird sitting on a leafy twig, with a flower beside it.
void bigBird(QPainter& p, int W, int H)
{
    Unit unit(p, QRectF(0, 0, W, H), 142, 186);
    branch(p, QPointF(2, 152), QPointF(140, 140), 7);
    leaf(p, QPointF(24, 150), 20, 120);
    leaf(p, QPointF(110, 143), 22, 70);
    leaf(p, QPointF(128, 141), 18, -40);
    flower(p, QPointF(14, 136), 11, bright(7));
    bird(p, QRectF(0, 36, 142, 114), QColor(250, 150, 40), false);
    // a note that it sings
    p.setPen(pen(QColor(60, 90, 200), 2.5));
    p.drawLine(QPointF(24, 10), QPointF(24, 32));
    p.drawLine(QPointF(24, 10), QPointF(36, 6));
    p.drawLine(QPointF(36, 6), QPointF(36, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 90, 200));
    p.drawEllipse(QPointF(20, 33), 5, 4);
    p.drawEllipse(QPointF(32, 27), 5, 4);
}

// ---------------------------------------------------------------- verdict sea creatures

// A speech bubble beside the speaker at its left, saying the word in its colour.
void sideBubble(QPainter& p, const QRectF& box, const QString& word, const QColor& colour)
{
    BubbleLook look;
    look.ink = colour;
    speechBubble(p, box, QPointF(box.left() - 16, box.center().y() + box.height() * 0.2), word, look);
}

// A clownfish: an orange fish with three white bands edged in black.
void clownfish(QPainter& p, const QRectF& box)
{
    fish(p, box, QColor(255, 120, 10));
    onFishBody(p, box, [&] {
        p.setPen(pen(QColor(30, 30, 30), 1.6));
        p.setBrush(Qt::white);
        for (qreal x : {32.0, 50.0, 66.0})
            band(p, x);
    });
}

// A friendly grey shark with a puzzled look.
void shark(QPainter& p, const QRectF& box)
{
    Unit unit(p, box, 130, 60);
    const QColor grey(120, 140, 165), edge(50, 60, 80);
    p.setPen(pen(edge, 2));
    p.setBrush(darker(grey, 115));
    QPainterPath tail;
    tail.moveTo(24, 32);
    tail.lineTo(2, 6);
    tail.quadTo(12, 30, 4, 54);
    tail.closeSubpath();
    p.drawPath(tail);
    QPainterPath fin;
    fin.moveTo(52, 16);
    fin.lineTo(66, -2);
    fin.quadTo(70, 10, 76, 16);
    fin.closeSubpath();
    p.drawPath(fin);
    QPainterPath body;
    body.moveTo(20, 32);
    body.cubicTo(40, 8, 100, 6, 128, 30);
    body.cubicTo(110, 50, 50, 56, 20, 32);
    p.setBrush(glossy(QRectF(20, 8, 108, 46), grey));
    p.drawPath(body);
    QPainterPath belly;
    belly.moveTo(40, 40);
    belly.cubicTo(70, 50, 105, 46, 124, 34);
    belly.cubicTo(100, 52, 60, 54, 40, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 244, 248));
    p.drawPath(belly);
    p.setPen(pen(edge, 1.5));
    p.setBrush(darker(grey, 120));
    QPainterPath side;
    side.moveTo(72, 38);
    side.lineTo(64, 52);
    side.lineTo(82, 42);
    p.drawPath(side);
    for (qreal x : {92.0, 96.0, 100.0})
        p.drawLine(QPointF(x, 27), QPointF(x - 2, 35)); // gills
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(110, 23), 4.2, 4.2);
    p.setBrush(QColor(25, 25, 35));
    p.drawEllipse(QPointF(111, 23.5), 2.4, 2.4);
    p.setPen(pen(edge, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(106, 17), QPointF(114, 15)); // a raised brow
    QPainterPath mouth;
    mouth.moveTo(112, 37);
    mouth.quadTo(117, 34, 122, 37);
    mouth.quadTo(125, 39, 127, 35);
    p.drawPath(mouth);
}

void verdictClownfish(QPainter& p, int W, int H, const QString& word)
{
    clownfish(p, QRectF(2, 8, 132, H - 16));
    sideBubble(p, QRectF(156, 8, W - 160, H - 22), word, QColor(20, 150, 40));
}

void verdictShark(QPainter& p, int W, int H, const QString& word)
{
    shark(p, QRectF(2, 10, 160, H - 20));
    sideBubble(p, QRectF(182, 8, W - 186, H - 22), word, QColor(220, 30, 30));
}

// The sizes of the coloured digits that choose an operand, 1 to 10.
const QSize pickDigitSizes[] = {{34, 51}, {34, 51}, {33, 49}, {35, 52}, {34, 51},
                                {33, 50}, {28, 43}, {33, 50}, {34, 50}, {57, 43}};

} // namespace

PICTURE("course/bird_big", 142, 186, Png)
{
    bigBird(p, W, H);
}

PICTURE("course/digit6_yellow", 45, 45, Png)
{
    digit(p, QRectF(1, 1, W - 2, H - 2), QStringLiteral("6"), QColor(255, 205, 0));
}

REGISTER_ASSETS
{
    for (int n = 1; n <= 10; ++n) {
        const QSize size = pickDigitSizes[n - 1];
        addPicture(QStringLiteral("course/pick_digit%1").arg(n), size.width(), size.height(), Png,
                   [n](QPainter& p, int W, int H) {
                       digit(p, QRectF(0.5, 0.5, W - 1, H - 1), QString::number(n), bright(n - 1));
                   });
    }
    for (int n = 1; n <= 6; ++n)
        addPicture(QStringLiteral("course/dots_blue_%1").arg(n), 51, 51, Jpeg,
                   [n](QPainter& p, int W, int H) { dotCard(p, W, H, n, QColor(30, 90, 220)); });
    for (int n = 1; n <= 4; ++n)
        addPicture(QStringLiteral("course/dots_red_%1").arg(n), 51, 51, Jpeg,
                   [n](QPainter& p, int W, int H) { dotCard(p, W, H, n, QColor(225, 30, 40)); });
    for (int k = 0; k < 6; ++k)
        addPicture(QStringLiteral("course/sumfish%1").arg(k + 1), 85, sumFishes[k].height, Png,
                   [k](QPainter& p, int W, int H) { sumFish(p, W, H, sumFishes[k]); });

    for (const AdditionTexts& t : texts) {
        const QString code = QLatin1String(t.code);
        addPicture("course/example_" + code, 170, 43, Png, [&t](QPainter& p, int W, int H) {
            glossyWords(p, W, H, u(t.example), QColor(20, 70, 220), 1.2, 8);
        });
        addPicture("course/title_addtable_" + code, 510, 71, Png,
                   [&t](QPainter& p, int W, int H) { glossyWords(p, W, H, u(t.table), QColor(20, 160, 40), 2); });
        addPicture("course/title_maketen_" + code, t.makeTenWidth, 71, Png,
                   [&t](QPainter& p, int W, int H) { glossyWords(p, W, H, u(t.makeTen), QColor(220, 30, 200), 2); });
        addPicture("course/verdict_clownfish_" + code, 369, 94, Png,
                   [&t](QPainter& p, int W, int H) { verdictClownfish(p, W, H, u(t.right)); });
        addPicture("course/verdict_shark_" + code, 378, 94, Png,
                   [&t](QPainter& p, int W, int H) { verdictShark(p, W, H, u(t.wrong)); });
    }
    // the clownfish and the shark of the Russian subtraction screen speak in Latin letters
    addPicture("course/verdict_clownfish_latin", 369, 94, Png,
               [](QPainter& p, int W, int H) { verdictClownfish(p, W, H, QStringLiteral("DURIS")); });
    addPicture("course/verdict_shark_latin", 378, 94, Png,
               [](QPainter& p, int W, int H) { verdictShark(p, W, H, QStringLiteral("NADURIS")); });
}
