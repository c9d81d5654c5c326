// Pictures of the puzzle program's menus: the title banners, the five section bars of
// the main menu, the section titles, the figure word, the place pictures and the
// decorations (sun, swan, ducks, ducklings). The digits and the birds are the course's.
// The title phrase, the section titles and the section bars repeat window captions and draw
// the captions' own words.
#include "assetgen.h"
#include "edition_texts.h"
#include "paint.h"

#include <QLinearGradient>
#include <QPainterPath>

using namespace assetgen;
using namespace paint;

namespace {

struct PuzzleTexts {
    const char* code;
    const char* banner;  // the course program's name
    bool titlePhrase;    // the edition shows its main menu's caption as a title phrase
    const char* numbers; // the word for numbers, which the first section bar adds to its target's caption
    const char* figures; // the word on the figure memory entry
    const char* region;  // place pictures: neutral words only
    const char* city;
    const char* school;
};

const PuzzleTexts texts[] = {
    {"tk", "Kelvora", false, "sanlar", "Şekiller", "Welaýat we etrap", "Şäher", "Mekdep"},
    {"qq", "Kelvora", true, "sanlar", "Figuralar", "Walayat hám rayon", "Qala", "Mektep"},
    {"kz", "Келвора", true, "сандар", "Фигуралар", "Облыс және аудан", "Қала", "Мектеп"},
    {"ru", "Келвора", true, "число", "Фигуры", "Область и район", "Город", "Школа"},
};

// The screens that the main menu's bars 1 to 5 open.
const char* const barTargets[] = {"Form11", "Form16", "Form4", "Form27", "Form26"};

// A window caption of the edition's puzzle program.
QString caption(const PuzzleTexts& t, const char* screen)
{
    return editionText("puzzle", t.code, screen);
}

// The words of a section bar: its number, a point and its target's caption.
QString barWords(const PuzzleTexts& t, int k)
{
    if (k == 0)
        return QStringLiteral("1. %1 %2").arg(caption(t, barTargets[0]), u(t.numbers));
    return QStringLiteral("%1. %2").arg(k + 1).arg(caption(t, barTargets[k]));
}

QString name(const char* stem, const char* code)
{
    return QStringLiteral("puzzle/%1_%2").arg(QLatin1String(stem), QLatin1String(code));
}

bool bigBanner(const PuzzleTexts& t)
{
    return QLatin1String(t.code) == QLatin1String("kz") || QLatin1String(t.code) == QLatin1String("ru");
}

// A soft light plate behind words, so that they read well on the landscape.
void plate(QPainter& p, const QRectF& box)
{
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 220), 2));
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(box.adjusted(1, 1, -1, -1), box.height() / 2.6, box.height() / 2.6);
    p.restore();
}

void bannerPicture(QPainter& p, int W, int H, const QString& title)
{
    TextStyle s;
    s.family = DejaVu;
    s.letterColours = {QColor(230, 20, 30)};
    s.glossyLetters = true;
    s.outline = QColor(120, 0, 10);
    s.outlineWidth = 2;
    s.shadow = true;
    const qreal r = H * 0.28;
    const QRectF used = fitText(p, QRectF(2.4 * r + 8, 2, W - 4.8 * r - 16, H - 4), title, s);
    star(p, QPointF(used.left() - 1.6 * r, H / 2.0), r, bright(2));
    star(p, QPointF(used.right() + 1.6 * r, H / 2.0), r, bright(2));
}

// A section bar: the number, a point and the title in one colour, on a light plate that
// ends with the words.
void sectionBar(QPainter& p, int W, int H, const QString& text, const QColor& colour)
{
    TextStyle s;
    s.family = DejaVu;
    s.letterColours = {colour};
    s.glossyLetters = true;
    s.outline = Qt::white;
    s.outlineWidth = 2.5;
    s.shadow = true;
    s.align = Qt::AlignLeft | Qt::AlignVCenter;
    s.minSqueeze = 0.8;
    s.maxPixelSize = H * 0.72;
    // measure first, then draw the plate under the words
    QImage scratch(W, H, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter sp(&scratch);
    // the bar may stand far right in some editions: keep the words in the window
    const QRectF box(14, 3, W - 110, H - 6);
    const QRectF used = fitText(sp, box, text, s);
    sp.end();
    plate(p, QRectF(2, 1, std::min<qreal>(W - 2, used.right() + 14), H - 2));
    fitText(p, box, text, s);
}

// A section title: the words in changing bright colours, `right` pixels at the right end
// left free where the picture stands too far right to be seen whole.
void sectionTitle(QPainter& p, int W, int H, const QString& text, int firstColour, int right = 0)
{
    TextStyle s;
    s.family = DejaVu;
    s.letterColours = rainbow(12, firstColour);
    s.glossyLetters = true;
    s.outline = QColor(30, 40, 90);
    s.outlineWidth = 1.8;
    s.shadow = true;
    s.minSqueeze = 0.85;
    fitText(p, QRectF(4, 3, W - 8 - right, H - 6), text, s);
}

// The figure memory entry: a circle, a square and a triangle with the word, above it
// on a tall picture and beside it on a low one.
void figureWord(QPainter& p, int W, int H, const QString& word)
{
    const bool low = H < 60;
    const qreal side = low ? H * 0.55 : std::min<qreal>(H * 0.58, 40);
    const qreal gap = low ? 3 : side * 0.3;
    const qreal top = low ? (H - side) / 2 : 3;
    const qreal row = 3 * side + 2 * gap;
    const qreal left = low ? 4 : (W - row) / 2;
    p.setPen(QPen(QColor(30, 40, 90), 2));
    p.setBrush(glossy(QRectF(left, top, side, side), bright(0)));
    p.drawEllipse(QRectF(left, top, side, side));
    const QRectF sq(left + side + gap, top, side, side);
    p.setBrush(glossy(sq, bright(5)));
    p.drawRect(sq.adjusted(2, 2, -2, -2));
    const qreal tx = left + 2 * (side + gap);
    p.setBrush(glossy(QRectF(tx, top, side, side), bright(3)));
    p.drawPolygon(QPolygonF{{tx + side / 2, top}, {tx + side, top + side}, {tx, top + side}});
    TextStyle s;
    s.family = DejaVu;
    s.letterColours = rainbow(10, 4);
    s.glossyLetters = true;
    s.outline = QColor(30, 40, 90);
    s.outlineWidth = 1.4;
    s.minSqueeze = 0.8;
    const QRectF box = low ? QRectF(left + row + 4, 3, W - left - row - 6, H - 6)
                           : QRectF(2, top + side + 2, W - 4, H - side - top - 4);
    fitText(p, box, word, s);
}

// Yellow words of a place picture, in its upper part: the author line of the main menu
// begins where the school picture's last four pixel rows are.
void placeWords(QPainter& p, int W, int H, const QString& text)
{
    TextStyle s;
    s.family = DejaVu;
    s.fill = QColor(255, 240, 0);
    s.outline = QColor(90, 60, 0);
    s.outlineWidth = 1.5;
    s.minSqueeze = 0.85;
    fitText(p, QRectF(2, 1, W - 4, H - 7), text, s);
}

// The memory title's right end that stays free: the title stands 144 to 160 pixels from the
// window's left edge in these editions (at 0 in the Turkmen one), and the header's badge
// begins 800 pixels from it.
int memoryTitleFree(const PuzzleTexts& t)
{
    return QLatin1String(t.code) == QLatin1String("tk") ? 100 : 210;
}

} // namespace

// ------------------------------------------------------------ decorations

// The smiling sun of the menus' top left corner (the first frame of its little dance).
PICTURE("puzzle/sun", 85, 88, Png)
{
    sun(p, QRectF(0, 1, W, W));
}

PICTURE("puzzle/swan", 79, 51, Png)
{
    Unit unit(p, QRectF(0, 0, W, H), 79, 51);
    // water
    QLinearGradient wg(0, 42, 0, 51);
    wg.setColorAt(0, QColor(120, 200, 255));
    wg.setColorAt(1, QColor(40, 130, 220));
    p.setPen(Qt::NoPen);
    p.setBrush(wg);
    QPainterPath water;
    water.moveTo(0, 46);
    for (int i = 0; i < 6; ++i)
        water.quadTo(i * 13 + 6.5, 42, i * 13 + 13, 46);
    water.lineTo(79, 51);
    water.lineTo(0, 51);
    water.closeSubpath();
    p.drawPath(water);

    const QPen edge(QColor(120, 125, 150), 1.4);
    // body with the tail lifted at the back (left)
    QPainterPath body;
    body.moveTo(4, 28);
    body.quadTo(14, 33, 20, 30);
    body.cubicTo(34, 26, 52, 28, 58, 34);
    body.quadTo(60, 44, 44, 46);
    body.lineTo(22, 46);
    body.quadTo(8, 44, 4, 28);
    body.closeSubpath();
    QLinearGradient bg(0, 26, 0, 46);
    bg.setColorAt(0, Qt::white);
    bg.setColorAt(1, QColor(215, 220, 235));
    p.setPen(edge);
    p.setBrush(bg);
    p.drawPath(body);
    // folded wing
    QPainterPath wing;
    wing.moveTo(22, 33);
    wing.cubicTo(32, 27, 46, 30, 50, 38);
    wing.cubicTo(40, 42, 28, 41, 22, 33);
    p.setBrush(QColor(238, 240, 248));
    p.drawPath(wing);
    // the long curved neck
    QPainterPath neck;
    neck.moveTo(52, 33);
    neck.cubicTo(62, 24, 52, 14, 58, 7);
    neck.cubicTo(61, 3, 68, 3, 69, 8);
    p.setPen(QPen(QColor(120, 125, 150), 7.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(neck);
    p.setPen(QPen(Qt::white, 5.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(neck);
    // head, black knob, orange beak
    p.setPen(edge);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(66, 7), 4.6, 4.2);
    p.setPen(QPen(QColor(170, 70, 0), 0.8));
    p.setBrush(QColor(255, 120, 0));
    p.drawPolygon(QPolygonF{{69, 5.5}, {78, 9.5}, {69, 10}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QPointF(69.5, 7.5), 1.8, 2.4);
    p.drawEllipse(QPointF(66.2, 5.8), 1.0, 1.0);
}

PICTURE("puzzle/duck", 79, 54, Png)
{
    duck(p, QRectF(0, 0, W, H));
}

PICTURE("puzzle/duck_small", 57, 39, Png)
{
    duck(p, QRectF(0, 0, W, H));
}

PICTURE("puzzle/duckling", 46, 35, Png)
{
    duckling(p, QRectF(0, 0, W, H));
}

PICTURE("puzzle/duckling_left", 46, 35, Png)
{
    duckling(p, QRectF(0, 0, W, H), false);
}

// ------------------------------------------------------------ per edition

REGISTER_ASSETS
{
    // magenta, blue, violet, dark teal and red
    static const QColor barColours[] = {QColor(220, 0, 200), QColor(20, 60, 230), QColor(130, 40, 210),
                                        QColor(0, 120, 110), QColor(230, 20, 20)};
    static const int barWidths[] = {646, 839, 517, 517, 517};
    static const int barHeights[] = {65, 68, 65, 65, 65};
    for (const PuzzleTexts& t : texts) {
        const bool big = bigBanner(t);
        addPicture(name("banner", t.code), big ? 709 : 517, big ? 85 : 65, Png,
                   [&t](QPainter& p, int W, int H) { bannerPicture(p, W, H, u(t.banner)); });
        if (t.titlePhrase)
            addPicture(name("phrase", t.code), big ? 567 : 517, big ? 71 : 65, Png,
                       [&t](QPainter& p, int W, int H) { sectionTitle(p, W, H, caption(t, "Form12"), 0); });
        for (int k = 0; k < 5; ++k)
            addPicture(QStringLiteral("puzzle/bar%1_%2").arg(k + 1).arg(QLatin1String(t.code)), barWidths[k],
                       barHeights[k], Png,
                       [&t, k](QPainter& p, int W, int H) { sectionBar(p, W, H, barWords(t, k), barColours[k]); });
        addPicture(name("title_rebus", t.code), 425, 71, Png,
                   [&t](QPainter& p, int W, int H) { sectionTitle(p, W, H, caption(t, "Form4"), 2); });
        addPicture(name("title_memory", t.code), 839, 68, Png, [&t](QPainter& p, int W, int H) {
            sectionTitle(p, W, H, caption(t, "Form16"), 4, memoryTitleFree(t));
        });
        addPicture(name("title_square", t.code), 425, 71, Png,
                   [&t](QPainter& p, int W, int H) { sectionTitle(p, W, H, caption(t, "Form26"), 6); });
        addPicture(name("title_gymnastics", t.code), 567, 71, Png,
                   [&t](QPainter& p, int W, int H) { sectionTitle(p, W, H, caption(t, "Form27"), 8); });
        addPicture(name("figures", t.code), 198, big ? 43 : 71, Png,
                   [&t](QPainter& p, int W, int H) { figureWord(p, W, H, u(t.figures)); });
        addPicture(name("region", t.code), 425, 28, Png,
                   [&t](QPainter& p, int W, int H) { placeWords(p, W, H, u(t.region)); });
        addPicture(name("city", t.code), 170, 28, Png,
                   [&t](QPainter& p, int W, int H) { placeWords(p, W, H, u(t.city)); });
        addPicture(name("school", t.code), 170, 28, Png,
                   [&t](QPainter& p, int W, int H) { placeWords(p, W, H, u(t.school)); });
    }
}
