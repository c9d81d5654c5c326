// Pictures of the test and the worksheets: the objects to count, the grade digits, the teacher's
// signature, the grade heading, the test's title banner and the worksheet headings, each in the
// edition's words.
#include "assetgen.h"
#include "paint.h"

#include <QPainterPath>

using namespace assetgen;
using namespace paint;

namespace {

struct AssessmentTexts {
    const char* code;
    const char* title;       // chapter number and the test's title
    const char* subtraction; // worksheet headings
    const char* comparison;
};

const AssessmentTexts texts[] = {
    {"tk", "6. Barlag işi", "Aýyrmak", "Deňeşdirmek"},
    {"uz", "6. Nazorat ishi", "Ayirish", "Taqqoslash"},
    {"ru", "6. Контрольная работа", "Вычитание", "Сравнение"},
    {"kz", "6. Бақылау жұмысы", "Азайту", "Салыстыру"},
};

// The grade heading: the Turkmen edition shares the Uzbek word.
const std::pair<const char*, const char*> gradeWords[] = {
    {"uz", "Bahosi"},
    {"ru", "Оценка"},
    {"kz", "Бағасы"},
};

// ------------------------------------------------------------ objects to count

// One object of the picture of n objects, drawn in its cell.
void countObject(QPainter& p, const QRectF& cell, int n, int i)
{
    const qreal side = std::min(cell.width(), cell.height());
    const QRectF square(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side);
    switch (n) {
    case 1: sun(p, square.adjusted(1, 1, -1, -1)); break;
    case 2: apple(p, square.adjusted(2, 2, -2, -2)); break;
    case 3: pear(p, square.adjusted(1, 1, -1, -1)); break;
    case 4: balloon(p, cell.adjusted(3, 0, -3, 0), bright(i * 2)); break;
    case 5: fish(p, cell.adjusted(1, 6, -1, -6), bright(4), true); break;
    case 6: star(p, square.center(), side * 0.46, bright(2)); break;
    case 7: flower(p, square.center(), side * 0.36, bright(7 + i % 2)); break;
    case 8: duckling(p, cell.adjusted(1, 4, -1, -4)); break;
    case 9: bee(p, cell.adjusted(1, 6, -1, -6)); break;
    default: bird(p, cell.adjusted(1, 4, -1, -4), bright(5 + i % 2 * 5), true); break;
    }
}

// n like objects in a row. The answer box stands 296 pixels right of the picture's left edge, so
// the row keeps left of it.
void countPicture(QPainter& p, int W, int H, int n)
{
    const qreal width = std::min<qreal>(W, 292);
    const qreal cw = width / n;
    for (int i = 0; i < n; ++i)
        countObject(p, QRectF(i * cw, 0, cw, H), n, i);
}

// ------------------------------------------------------------ grade box

void signature(QPainter& p, int W, int H)
{
    // a quick pen scribble: a loop, a run of waves, and a stroke under it, stretched to the width
    p.scale(W / 85.0, H / 28.0);
    QPainterPath pen;
    pen.moveTo(4, 20);
    pen.cubicTo(8, 2, 18, 2, 14, 14);
    pen.cubicTo(11, 24, 22, 22, 26, 12);
    pen.cubicTo(29, 6, 31, 18, 36, 14);
    pen.cubicTo(40, 9, 42, 18, 47, 13);
    pen.cubicTo(51, 8, 53, 18, 58, 13);
    pen.cubicTo(62, 8, 63, 17, 68, 11);
    pen.cubicTo(70, 6, 74, 8, 72, 16);
    pen.moveTo(6, 24);
    pen.cubicTo(30, 21, 60, 21, 82, 19);
    p.setPen(QPen(QColor(215, 20, 30), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pen);
}

// The heading stands over the grade box, which the window's right edge comes close to: the word
// keeps to the part of the picture above the box.
void gradeHeading(QPainter& p, int H, const QString& word)
{
    TextStyle s;
    s.letterColours = {QColor(225, 25, 30)};
    s.glossyLetters = true;
    s.outline = QColor(120, 0, 10);
    s.outlineWidth = 1.5;
    s.shadow = true;
    s.minSqueeze = 0.7;
    fitText(p, QRectF(36, 6, 160, H - 12), word, s);
}

// ------------------------------------------------------------ titles

void testTitle(QPainter& p, int W, int H, const QString& title)
{
    bar(p, QRectF(0, 0, W, H), bright(2));
    TextStyle s;
    s.letterColours = rainbow(20, 5);
    s.glossyLetters = true;
    s.outline = QColor(30, 40, 90);
    s.outlineWidth = 1.6;
    s.shadow = true;
    s.maxPixelSize = 44;
    s.minSqueeze = 0.75;
    const QRectF used = fitText(p, QRectF(60, 6, W - 120, H - 12), title, s);
    star(p, QPointF(used.left() - 26, H / 2.0), 15, bright(0));
    star(p, QPointF(used.right() + 26, H / 2.0), 15, bright(0));
}

// The word of a worksheet heading in the part of the picture given.
void sheetHeading(QPainter& p, const QRectF& box, const QString& word, const QColor& colour)
{
    TextStyle s;
    s.glossyLetters = true;
    s.letterColours = {colour};
    s.outline = darker(colour, 250);
    s.outlineWidth = 2;
    s.shadow = true;
    s.minSqueeze = 0.7;
    fitText(p, box, word, s);
}

} // namespace

PICTURE("course/signature", 85, 28, Png)
{
    signature(p, W, H);
}
PICTURE("course/signature_wide", 142, 28, Png)
{
    signature(p, W, H);
}

REGISTER_ASSETS
{
    // from 79x42 for one object to 319x47 for ten
    for (int n = 1; n <= 10; ++n)
        addPicture(QStringLiteral("course/count_%1").arg(n), 79 + (n - 1) * 240 / 9, 42 + (n - 1) * 5 / 9, Png,
                   [n](QPainter& p, int W, int H) { countPicture(p, W, H, n); });

    const std::pair<int, QColor> grades[] = {
        {5, QColor(30, 80, 230)}, {4, QColor(215, 30, 190)}, {3, QColor(255, 140, 0)}, {2, QColor(225, 25, 30)}};
    for (const auto& [g, colour] : grades)
        addPicture(QStringLiteral("course/grade%1").arg(g), 57, 85, Png, [g, colour](QPainter& p, int W, int H) {
            digit(p, QRectF(1, 1, W - 2, H - 2), QString::number(g), colour);
        });

    for (const auto& [code, word] : gradeWords)
        addPicture(QStringLiteral("course/grade_heading_%1").arg(QLatin1String(code)), 227, 57, Png,
                   [word](QPainter& p, int, int H) { gradeHeading(p, H, u(word)); });

    for (const AssessmentTexts& t : texts) {
        const QString code = QLatin1String(t.code);
        addPicture("course/test_title_" + code, 517, 65, Png,
                   [&t](QPainter& p, int W, int H) { testTitle(p, W, H, u(t.title)); });
        // the subtraction heading stands right of the window's middle: its word keeps to the
        // picture's left part, so that it shows in the middle of the window
        addPicture("course/sheet_sub_" + code, 510, 71, Png, [&t](QPainter& p, int, int H) {
            sheetHeading(p, QRectF(4, 4, 312, H - 8), u(t.subtraction), QColor(30, 160, 50));
        });
        addPicture("course/sheet_cmp_" + code, 517, 65, Png, [&t](QPainter& p, int W, int H) {
            sheetHeading(p, QRectF(4, 4, W - 8, H - 8), u(t.comparison), QColor(20, 70, 220));
        });
    }
}
