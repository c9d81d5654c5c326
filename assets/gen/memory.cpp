// Pictures of the memory training screens, the magic squares and the largest-and-smallest
// screen: the title banners in each edition's words, the three shapes of the figure memory
// and the heading of the right counts. The faces, the wrong-count heading and the squared
// paper are the course's; the sun and the cloud of the grid memory are the gymnastics
// screens'.
#include "assetgen.h"
#include "edition_texts.h"
#include "paint.h"

#include <QLinearGradient>

using namespace assetgen;
using namespace paint;

namespace {

QPen pen(const QColor& c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

const QColor titleBlue(25, 80, 225);
const QColor titleGreen(20, 150, 40);

// A screen title in one colour: glossy letters with a dark outline and a soft shadow, a small
// star at either end of the words.
void titleWords(QPainter& p, int W, int H, const QString& text, const QColor& colour, int cutLeft, int cutRight)
{
    TextStyle s;
    s.family = DejaVu;
    s.letterColours = {colour};
    s.glossyLetters = true;
    s.outline = darker(colour, 260);
    s.outlineWidth = 1.8;
    s.shadow = true;
    s.minSqueeze = 0.8;
    const qreal r = H * 0.2;
    const QRectF used =
        fitText(p, QRectF(cutLeft + 2.6 * r + 4, 3, W - cutLeft - cutRight - 5.2 * r - 8, H - 6), text, s);
    star(p, QPointF(used.left() - 1.5 * r, H / 2.0), r, bright(2));
    star(p, QPointF(used.right() + 1.5 * r, H / 2.0), r, bright(2));
}

struct Title {
    const char* name;
    int width, height;
    const char* screen; // whose window caption the title repeats
    QColor colour;
    // Pixels at either end that some screen shows outside its window: the words keep clear.
    int cutLeft = 0, cutRight = 0;
};

// The memory banner shows the section menu's caption, the square and extremes titles their
// screen's.
const Title titles[] = {
    {"memory/banner_tk", 839, 68, "Form16", titleBlue, 48, 31}, {"memory/banner_qq", 624, 71, "Form16", titleGreen},
    {"memory/banner_kz", 624, 71, "Form16", titleGreen},        {"memory/banner_ru", 680, 71, "Form16", titleBlue},
    {"square/title_tk", 425, 71, "Form9", titleGreen},          {"square/title_qq", 425, 71, "Form9", titleGreen},
    {"square/title_kz", 482, 71, "Form9", titleGreen},          {"square/title_ru", 517, 65, "Form9", titleGreen},
    {"extremes/title_tk", 567, 71, "Form11", titleGreen},       {"extremes/title_qq", 567, 71, "Form11", titleGreen},
    {"extremes/title_kz", 567, 71, "Form11", titleGreen},       {"extremes/title_ru", 794, 71, "Form11", titleGreen},
};

// The language code at the end of a picture name.
QByteArray codeOf(const char* name)
{
    return QByteArray(name).right(2);
}

void shapeStyle(QPainter& p, const QRectF& box, const QColor& colour)
{
    p.setPen(pen(darker(colour, 170), 2));
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, lighter(colour, 160));
    g.setColorAt(1, colour);
    p.setBrush(g);
}

} // namespace

// The figure memory's shapes: a pink disc, a blue square and a green triangle.
PICTURE("memory/circle", 49, 45, Png)
{
    const qreal d = std::min(W, H) - 3;
    const QRectF box((W - d) / 2, (H - d) / 2, d, d);
    shapeStyle(p, box, QColor(240, 80, 170));
    p.drawEllipse(box);
    spokenAs({{"tk", "Tegelek"}, {"uz", "Doira"}, {"ru", "Круг"}, {"kz", "Дөңгелек"}, {"qq", "Dóńgelek"}});
}

PICTURE("memory/square", 48, 46, Png)
{
    const qreal d = std::min(W, H) - 4;
    const QRectF box((W - d) / 2, (H - d) / 2, d, d);
    shapeStyle(p, box, QColor(40, 110, 235));
    p.drawRoundedRect(box, 2, 2);
    spokenAs({{"tk", "Kwadrat"}, {"uz", "Kvadrat"}, {"ru", "Квадрат"}, {"kz", "Шаршы"}, {"qq", "Kvadrat"}});
}

PICTURE("memory/triangle", 49, 47, Png)
{
    const QRectF box(2, 2, W - 4, H - 4);
    shapeStyle(p, box, QColor(40, 175, 50));
    p.drawPolygon(QPolygonF{{box.center().x(), box.top()}, box.bottomRight(), box.bottomLeft()});
    spokenAs(
        {{"tk", "Üçburçluk"}, {"uz", "Uchburchak"}, {"ru", "Треугольник"}, {"kz", "Үшбұрыш"}, {"qq", "Úshmúyesh"}});
}

// The heading of the right counts on the Turkmen largest-and-smallest screen.
PICTURE("extremes/heading_right", 227, 43, Png)
{
    TextStyle s;
    s.fill = QColor(20, 60, 230);
    s.outline = darker(QColor(20, 60, 230), 200);
    s.outlineWidth = 0.8;
    s.minSqueeze = 0.7;
    // the words of the other editions' heading label
    fitText(p, QRectF(2, 3, W - 4, H - 6), editionText("puzzle", "tk", "Form11", "Label7"), s);
}

REGISTER_ASSETS
{
    for (const Title& t : titles)
        addPicture(u(t.name), t.width, t.height, Png, [&t](QPainter& p, int W, int H) {
            titleWords(p, W, H, editionText("puzzle", codeOf(t.name).constData(), t.screen), t.colour, t.cutLeft,
                       t.cutRight);
        });
}
