// Shared drawing helpers of the generator: fonts, fitted and coloured text,
// bright digits, and a small zoo of friendly figures that every area reuses.
//
// Figures take a box and draw themselves centred in it at the largest size
// that keeps their proportions; the box's aspect decides only the margin.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>

#include <vector>

namespace paint {

// Font families that the generator loads from the bundled font files.
inline const QString Sans = QStringLiteral("Liberation Sans");
inline const QString Serif = QStringLiteral("Liberation Serif");
inline const QString DejaVu = QStringLiteral("DejaVu Sans");

// Loads the bundled fonts; stops the generator if one is missing.
void loadFonts();

QFont font(const QString& family, qreal pixelSize, bool bold = true);

// A palette of bright, clearly different colours for children's pictures.
QColor bright(int index);
// Lighter and darker companions of a colour, for gradients and outlines.
QColor lighter(const QColor& c, int percent = 150);
QColor darker(const QColor& c, int percent = 160);
// A top-to-bottom gradient from a light tint of `c` to `c`.
QBrush glossy(const QRectF& box, const QColor& c);

struct TextStyle {
    QString family = Sans;
    bool bold = true;
    QBrush fill = QColor(Qt::black);
    // Each letter in turn takes the next colour (blanks skipped); overrides fill.
    std::vector<QColor> letterColours;
    // Each letter gets a light-to-full gradient of its own colour.
    bool glossyLetters = false;
    QColor outline = Qt::transparent;
    qreal outlineWidth = 0; // in pixels of the picture
    bool shadow = false;    // soft drop shadow down-right
    Qt::Alignment align = Qt::AlignCenter;
    // Letters may be narrowed down to this fraction of their width to fill the box.
    qreal minSqueeze = 1.0;
    qreal maxPixelSize = 0; // 0: no limit
};

// Draws one line of text as large as fits inside box (outline included).
// Returns the rectangle that the letters cover.
QRectF fitText(QPainter& p, const QRectF& box, const QString& text, const TextStyle& style);

// Several lines, all at the size at which the longest fits (each line centred
// on its own within the box as the style's horizontal alignment says).
void fitLines(QPainter& p, const QRectF& box, const QStringList& lines, const TextStyle& style, qreal lineGap = 0.15);

// A wrapped paragraph in a plain font; returns the height used.
qreal paragraph(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
                Qt::Alignment align = Qt::AlignLeft);

// A thick, glossy, outlined number (one or more digits) filling the box.
void digit(QPainter& p, const QRectF& box, const QString& digits, const QColor& colour);

// Letters in changing bright colours starting at palette index `first`.
std::vector<QColor> rainbow(int count, int first = 0);

enum class Mood { Happy, Sad };

void face(QPainter& p, const QRectF& box, Mood mood, const QColor& skin = QColor(255, 214, 40));
void sun(QPainter& p, const QRectF& box, bool withFace = true);
void cloud(QPainter& p, const QRectF& box);
void bird(QPainter& p, const QRectF& box, const QColor& body, bool facingRight = true);
void branch(QPainter& p, const QPointF& from, const QPointF& to, qreal thickness);
void leaf(QPainter& p, const QPointF& base, qreal length, qreal angleDegrees,
          const QColor& colour = QColor(70, 170, 60));
void fish(QPainter& p, const QRectF& box, const QColor& body, bool facingRight = true);
void duck(QPainter& p, const QRectF& box, bool facingRight = true);
void duckling(QPainter& p, const QRectF& box, bool facingRight = true);
void rabbit(QPainter& p, const QRectF& box, const QColor& fur = QColor(225, 225, 230));
void bee(QPainter& p, const QRectF& box, bool facingRight = true);
void parrot(QPainter& p, const QRectF& box, bool facingRight = true);
void apple(QPainter& p, const QRectF& box, const QColor& colour = QColor(225, 30, 40));
void pear(QPainter& p, const QRectF& box, const QColor& colour = QColor(190, 210, 50));
void balloon(QPainter& p, const QRectF& box, const QColor& colour);
void flower(QPainter& p, const QPointF& centre, qreal radius, const QColor& petals);
void star(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour);
void tree(QPainter& p, const QRectF& box);
// A simple friendly person seen from the front, head and shoulders.
struct FigureLook {
    QColor skin = QColor(240, 200, 160);
    QColor hair = QColor(110, 70, 40);
    QColor shirt = QColor(60, 120, 210);
    QColor collar = Qt::white;
    bool glasses = false;
};
void figure(QPainter& p, const QRectF& box, const FigureLook& look = {});
void puzzlePiece(QPainter& p, const QRectF& box, const QColor& colour);
void speaker(QPainter& p, const QRectF& box, bool crossedOut);
// A check mark and a question mark, e.g. for the marks beside answers.
void tick(QPainter& p, const QRectF& box, const QColor& colour = QColor(30, 170, 50));
void questionMark(QPainter& p, const QRectF& box, const QColor& colour = QColor(230, 20, 20));

// A rounded "bar" background as used behind menu titles.
void bar(QPainter& p, const QRectF& box, const QColor& colour);

// Runs the drawing in a coordinate system where the rectangle (0, 0, w, h)
// is fitted into box, centred, keeping its proportions.
class Unit {
public:
    Unit(QPainter& p, const QRectF& box, qreal w, qreal h, bool mirror = false);
    ~Unit();
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

private:
    QPainter& m_p;
};

// ---------------------------------------------------------------- drawing parts of the figures
// A round-capped, round-joined pen.
QPen outlinePen(const QColor& c, qreal width);
// An ellipse around c, turned by rotate degrees.
QPainterPath ellipsePath(const QPointF& c, qreal rx, qreal ry, qreal rotate = 0);
// A friendly eye: a dark pupil with a glint, on a white ball unless white is false.
void eye(QPainter& p, const QPointF& c, qreal r, bool white = true);
// A round shine of a colour, lit from the upper left.
QBrush roundGlow(const QPointF& c, qreal r, const QColor& colour);

// ---------------------------------------------------------------- speech, titles, dog
// A speech bubble (rounded, or puffed like a cloud) with one word fitted inside, its tail
// pointing at tailTip; the word is drawn in ink with a darker outline.
struct BubbleLook {
    QColor fill = Qt::white;
    QColor edge = QColor(60, 60, 60);
    QColor ink = QColor(20, 150, 40);
    bool cloudy = false;
};
void speechBubble(QPainter& p, const QRectF& box, const QPointF& tailTip, const QString& word, const BubbleLook& look);
// A title or banner line: glossy letters of one colour with a dark outline and a soft shadow.
void lettering(QPainter& p, const QRectF& box, const QString& text, const QColor& colour);
// Places for count objects in rows, the upper rows holding the larger share and each row
// centred: 7 in two rows gives 4 above 3.
std::vector<QRectF> groupCells(const QRectF& box, int count, int rows);
// A shaggy dog sitting and looking at the viewer.
void dog(QPainter& p, const QRectF& box, const QColor& fur = QColor(160, 105, 55), bool facingRight = true);

// ---------------------------------------------------------------- toys
// A shiny ball of six segments in two colours and yellow.
void ball(QPainter& p, const QRectF& box, const QColor& a, const QColor& b);

} // namespace paint
