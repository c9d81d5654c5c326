/*
 * Draws text, colours and cartoon figures as vector shapes, so one piece of drawing code serves a
 * painter at any scale. Text is built as letter paths at one reference size, scaled into a box,
 * then painted as shadow, outline and fill; the fitting functions also report the words for the
 * picture's spoken name. Figures with a design grid of their own open a Unit, which maps that grid
 * onto the caller's box and puts the painter back when it goes out of scope. Within a figure later
 * parts cover earlier ones, so the order of the drawing calls is part of the design. The fonts
 * must be loaded before text is drawn.
 */
#include "paint.h"

#include "assetgen.h"
#include "assetgen_config.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace paint {

// Registers each font file of the '|' separated list, then checks that the three families used
// here exist. Both failures end the process with status 1, because Qt would otherwise put another
// font in place of a missing family and the pictures would come out wrong without an error. Needs
// a running QGuiApplication.
void loadFonts()
{
    const QStringList files = assetgen::u(ASSETGEN_FONT_FILES).split(QLatin1Char('|'));
    for (const QString& file : files) {
        if (QFontDatabase::addApplicationFont(file) < 0) {
            std::fprintf(stderr, "assetgen: cannot load font %s\n", qPrintable(file));
            std::exit(1);
        }
    }
    for (const QString& family : {Sans, Serif, DejaVu}) {
        if (!QFontDatabase::families().contains(family)) {
            std::fprintf(stderr, "assetgen: font family %s missing\n", qPrintable(family));
            std::exit(1);
        }
    }
}

QFont font(const QString& family, qreal pixelSize, bool bold)
{
    QFont f(family);
    // QFont takes whole pixel sizes above zero, so the size is rounded and held at 1 or more: 0.3
    // becomes 1 and 12.6 becomes 13.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setKerning(true);
    return f;
}

// Wraps the index round the palette in both directions, so callers can count on without knowing
// its length. The second addition and remainder are for negative numbers, whose C++ remainder is
// negative: with 11 colours, -1 % 11 is -1, and (-1 + 11) % 11 gives 10, the lime at the end.
// Index 11 is red again.
QColor bright(int index)
{
    static const QColor palette[] = {
        QColor(230, 30, 40),  // red
        QColor(255, 135, 0),  // orange
        QColor(240, 190, 0),  // golden yellow
        QColor(40, 170, 60),  // green
        QColor(0, 150, 230),  // sky blue
        QColor(50, 70, 210),  // blue
        QColor(150, 60, 210), // purple
        QColor(235, 40, 150), // pink
        QColor(0, 165, 150),  // teal
        QColor(200, 85, 25),  // brown orange
        QColor(120, 190, 20), // lime
    };
    constexpr int count = int(std::size(palette));
    return palette[((index % count) + count) % count];
}

// Moves each channel towards full by (percent - 100) / 100 of the way left: at 160 a channel of 0
// becomes 0.6 and one of 0.5 becomes 0.8. 100 or less leaves the colour as it is, 200 or more
// gives white. Alpha is kept.
QColor lighter(const QColor& c, int percent)
{
    // Mix towards white so that saturated colours really get lighter.
    const qreal t = std::clamp((percent - 100) / 100.0, 0.0, 1.0);
    return QColor::fromRgbF(c.redF() + (1 - c.redF()) * t, c.greenF() + (1 - c.greenF()) * t,
                            c.blueF() + (1 - c.blueF()) * t, c.alphaF());
}

// Leaves the work to Qt, which divides the brightness by percent / 100, so 200 halves it. The
// scale differs from that of lighter(): there is no clamp here, and a value below 100 would
// brighten the colour.
QColor darker(const QColor& c, int percent)
{
    return c.darker(percent);
}

// The gradient is fixed to the box in painter coordinates and not to the shape that is filled
// later. Pass the bounds of the shape, or of a larger group that should share one run of light, or
// the shading lands in the wrong place.
QBrush glossy(const QRectF& box, const QColor& c)
{
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0.0, lighter(c, 165));
    g.setColorAt(0.55, c);
    g.setColorAt(1.0, darker(c, 125));
    return QBrush(g);
}

// Takes count palette colours in a row from first on; past the end of the palette they repeat, and
// a count of zero or less gives an empty list.
std::vector<QColor> rainbow(int count, int first)
{
    std::vector<QColor> colours;
    for (int i = 0; i < count; ++i)
        colours.push_back(bright(first + i));
    return colours;
}

namespace {

// Large enough for smooth outlines. Scale factors are relative to it, so a wanted pixel size
// divided by it gives the largest allowed scale: 40 pixels is 0.4.
constexpr qreal reference = 100.0; // pixel size at which text paths are built

// One line of text in two forms from the same origin: the whole line for the shadow, outline and
// single fill, and separate letters for fills that change from letter to letter. Both must take
// the same transform, or the fills slip out of their outlines.
struct Letters {
    QPainterPath all;
    std::vector<QPainterPath> each; // blanks left out
};

Letters buildLetters(const QString& text, const QFont& kerned)
{
    // Without kerning each letter stands where the whole line puts it, so a letter's fill and
    // the line's outline meet also in pairs such as "Ta".
    QFont f = kerned;
    f.setKerning(false);
    Letters out;
    out.all.addText(0, 0, f, text);
    // Measured after kerning is switched off, so that these advances agree with the whole-line
    // path built just above.
    const QFontMetricsF fm(f);
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace())
            continue;
        int len = 1;
        // A character beyond the basic plane takes two QChars; split in half, neither part would
        // draw as the right glyph.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            len = 2;
        // Keep a following combining mark with its letter.
        while (i + len < text.size() && text.at(i + len).category() == QChar::Mark_NonSpacing)
            ++len;
        QPainterPath letter;
        // The width of all the text before the letter is its place on the line. Measuring the
        // prefix in one go follows the layout of the whole line, where adding up single letters
        // could drift from it.
        letter.addText(fm.horizontalAdvance(text.left(i)), 0, f, text.mid(i, len));
        out.each.push_back(letter);
        // The loop adds one itself, so just the extra QChars are skipped here: a letter with one
        // combining mark has len 2 and moves on by 1 + 1.
        i += len - 1;
    }
    return out;
}

// Paints from back to front: shadow, outline, then fill, which hides the inner half of the
// outline. The colour index belongs to the caller and is moved on here, so several lines can share
// one run of colours.
void drawLetters(QPainter& p, const Letters& letters, const QTransform& t, const TextStyle& s, int& colourIndex)
{
    p.save();
    // The path is transformed, not the painter, so pen widths and shadow offset stay in the
    // caller's units. With a scaled painter, squeezed text would get an outline thinner at the
    // sides than at top and bottom.
    const QPainterPath all = t.map(letters.all);
    if (s.shadow) {
        // The offset grows with the outline so that the shadow shows beyond it: an outline of 1.8
        // gives 1.8 * 0.8 + 0.8 = 2.24, and no outline gives 1. innerBox() reserves room by the
        // same formula, so change both together.
        const qreal off = std::max(1.0, s.outlineWidth * 0.8 + 0.8);
        QPainterPath shadow = all.translated(off, off);
        p.setPen(s.outlineWidth > 0
                     ? QPen(QColor(0, 0, 0, 70), s.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                     : Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawPath(shadow);
    }
    if (s.outlineWidth > 0 && s.outline.alpha() > 0) {
        // A stroke is centred on the path and the fill covers its inner half, so a pen of twice
        // the width leaves outlineWidth visible around the letter.
        p.strokePath(all, QPen(s.outline, s.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    p.setPen(Qt::NoPen);
    // With neither letter colours nor gloss the whole line is filled at once, so a gradient in
    // s.fill runs across all of it. Otherwise the letters are filled one by one, and without
    // letter colours the plain colour of s.fill is used.
    if (s.letterColours.empty() && !s.glossyLetters) {
        p.fillPath(all, s.fill);
    } else {
        for (const QPainterPath& raw : letters.each) {
            const QPainterPath letter = t.map(raw);
            QColor c = s.letterColours.empty() ? s.fill.color()
                                               : s.letterColours[size_t(colourIndex) % s.letterColours.size()];
            // Counts drawn letters. Blanks have no entry in the list, so a space does not use up a
            // colour: in "ab c" the c takes the third one.
            ++colourIndex;
            if (s.glossyLetters)
                p.fillPath(letter, glossy(letter.boundingRect(), c));
            else
                p.fillPath(letter, c);
        }
    }
    p.restore();
}

// The room left for the bare letters. The margin is the outline plus the shadow's offset, 1.8 +
// 2.24 = 4.04 for a shadowed outline of 1.8. It is taken off all four sides, although the shadow
// falls to the lower right, so that centred letters stay centred. A box too small for the margins
// comes out with a negative size, which fitText() checks for.
QRectF innerBox(const QRectF& box, const TextStyle& s)
{
    const qreal m = s.outlineWidth + (s.shadow ? std::max(1.0, s.outlineWidth * 0.8 + 0.8) : 0);
    return box.adjusted(m, m, -m, -m);
}

} // namespace

// Scales one line to fill the box, narrowing the letters a little before making them lower.
// Returns the rectangle of the letters without outline and shadow, so that callers can place
// things beside them, or an empty one when there is nothing to draw or no room. The words are
// reported for the spoken name even then.
QRectF fitText(QPainter& p, const QRectF& box, const QString& text, const TextStyle& style)
{
    assetgen::wordsDrawn(text);
    const QFont f = font(style.family, reference, style.bold);
    const Letters letters = buildLetters(text, f);
    const QRectF br = letters.all.boundingRect();
    const QRectF avail = innerBox(box, style);
    if (br.isEmpty() || avail.width() <= 0 || avail.height() <= 0)
        return {};
    const qreal fitX = avail.width() / br.width();
    const qreal fitY = avail.height() / br.height();
    // The height may exceed what the width allows, but only until the letters are squeezed to
    // minSqueeze. With minSqueeze 0.8, fitX 0.4 and fitY 0.5, sy is min(0.5, 0.4 / 0.8) = 0.5 and
    // sx is 0.4, so the full height is kept. With fitX 0.25, sy falls to 0.3125 and sx is 0.25,
    // again a ratio of 0.8.
    qreal sy = std::min(fitY, fitX / std::clamp(style.minSqueeze, 0.1, 1.0));
    if (style.maxPixelSize > 0)
        sy = std::min(sy, style.maxPixelSize / reference);
    // Never wider than high in scale: short words keep their natural shape and leave room at the
    // sides instead of being stretched.
    const qreal sx = std::min(fitX, sy);
    const QSizeF size(br.width() * sx, br.height() * sy);
    qreal x = avail.left() + (avail.width() - size.width()) / 2;
    if (style.align & Qt::AlignLeft)
        x = avail.left();
    else if (style.align & Qt::AlignRight)
        x = avail.right() - size.width();
    qreal y = avail.top() + (avail.height() - size.height()) / 2;
    if (style.align & Qt::AlignTop)
        y = avail.top();
    else if (style.align & Qt::AlignBottom)
        y = avail.bottom() - size.height();
    QTransform t;
    // A text path starts at the baseline origin, so its ink rarely begins at (0, 0). Taking off
    // the scaled left and top of its bounds puts the top left corner of the ink exactly at (x, y).
    // The scale set next acts on the path first, which is why the offsets are multiplied by it
    // here.
    t.translate(x - br.left() * sx, y - br.top() * sy);
    t.scale(sx, sy);
    int colourIndex = 0;
    drawLetters(p, letters, t, style, colourIndex);
    return QRectF(QPointF(x, y), size);
}

// Draws several lines with one common scale, so that the longest line or the height of the block
// decides the size of all of them. There is no squeezing, so minSqueeze plays no part. An empty
// string among the lines still takes up its row. The lines are reported for the spoken name as one
// phrase.
void fitLines(QPainter& p, const QRectF& box, const QStringList& lines, const TextStyle& style, qreal lineGap)
{
    assetgen::wordsDrawn(lines.join(QLatin1Char(' ')));
    const QFont f = font(style.family, reference, style.bold);
    const QFontMetricsF fm(f);
    std::vector<Letters> built;
    qreal widest = 0;
    for (const QString& line : lines) {
        built.push_back(buildLetters(line, f));
        // The right edge counts from the origin and not from the first ink, because rows are
        // placed by their origin below; using the width of the bounds would lose the gap before
        // the first letter.
        widest = std::max(widest, built.back().all.boundingRect().right());
    }
    // Rows are measured by cap height and descent so that the block looks centred.
    const qreal capTop = -fm.capHeight();
    const qreal rowHeight = fm.capHeight() + fm.descent() * 0.6;
    const qreal pitch = rowHeight * (1 + lineGap);
    // The gap lies between rows and not after the last one. With a row height of 80, a lineGap of
    // 0.25 and three lines, the pitch is 100 and the block is 100 * 2 + 80 = 280.
    const qreal blockHeight = pitch * (lines.size() - 1) + rowHeight;
    const QRectF avail = innerBox(box, style);
    qreal s = std::min(avail.width() / widest, avail.height() / blockHeight);
    if (style.maxPixelSize > 0)
        s = std::min(s, style.maxPixelSize / reference);
    qreal top = avail.top() + (avail.height() - blockHeight * s) / 2;
    if (style.align & Qt::AlignTop)
        top = avail.top();
    // Set once for the whole block, so the second line goes on with the colour after the last
    // letter of the first.
    int colourIndex = 0;
    for (size_t i = 0; i < built.size(); ++i) {
        const QRectF br = built[i].all.boundingRect();
        const qreal w = br.right() * s;
        qreal x = avail.left() + (avail.width() - w) / 2;
        if (style.align & Qt::AlignLeft)
            x = avail.left();
        else if (style.align & Qt::AlignRight)
            x = avail.right() - w;
        // capTop is negative, so taking it off moves down by the cap height: the tops of the first
        // row's capitals touch the top of the block. The sum is in reference units and is scaled
        // as a whole.
        const qreal baseline = top + (pitch * qreal(i) - capTop) * s;
        QTransform t;
        t.translate(x, baseline);
        t.scale(s, s);
        drawLetters(p, built[i], t, style, colourIndex);
    }
}

// Wraps ordinary text at the font's own size, with no fitting, and returns the height it took so
// that a caller can place the next thing below. Unlike the fitting functions it does not report
// its words, so they do not get into the picture's spoken name by themselves.
qreal paragraph(QPainter& p, const QRectF& box, const QString& text, const QFont& f, const QColor& colour,
                Qt::Alignment align)
{
    p.save();
    p.setFont(f);
    p.setPen(colour);
    QRectF used;
    p.drawText(box, int(align | Qt::TextWordWrap), text, &used);
    p.restore();
    return used.height();
}

// The outline follows the shorter side of the box, 5.5 percent of it but at least 1: a box of 60
// by 40 gets 2.2. Below a height of 30 the shadow is left out, which gives its room back to the
// digits.
void digit(QPainter& p, const QRectF& box, const QString& digits, const QColor& colour)
{
    TextStyle s;
    s.family = Sans;
    s.letterColours = {colour};
    s.glossyLetters = true;
    s.outline = darker(colour, 260);
    s.outlineWidth = std::max(1.0, std::min(box.width(), box.height()) * 0.055);
    s.shadow = box.height() >= 30;
    s.minSqueeze = 0.62;
    fitText(p, box, digits, s);
}

// ---------------------------------------------------------------- figures

Unit::Unit(QPainter& p, const QRectF& box, qreal w, qreal h, bool mirror) : m_p(p)
{
    // Saves the painter for the destructor to restore. Anything saved between the two must be
    // restored before the Unit ends, or the destructor undoes the wrong state.
    p.save();
    // One factor for both directions keeps the proportions. A grid of 100 by 80 in a box of 200 by
    // 80 gets min(2, 1) = 1 and sits in the middle, with 50 free on either side.
    const qreal s = std::min(box.width() / w, box.height() / h);
    p.translate(box.center());
    // The origin is at the centre of the box at this point, so a negative x factor flips the
    // drawing in place. Scaling before the move to the centre would throw the mirrored figure out
    // of its box.
    p.scale(mirror ? -s : s, s);
    p.translate(-w / 2, -h / 2);
}

// Drops the transform, pen, brush and clip set since the constructor. That is why figures may
// leave the painter in any state and return early.
Unit::~Unit()
{
    m_p.restore();
}

// Round joins keep thick outlines from growing spikes at sharp corners such as ray tips, tails and
// beaks. The width is in the painter's current units, so inside a Unit it grows and shrinks with
// the figure.
QPen outlinePen(const QColor& c, qreal width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The angle is in degrees, clockwise on the screen, about the ellipse's own centre. QTransform
// applies the last call first: the centre is moved to the origin, turned there and moved back.
QPainterPath ellipsePath(const QPointF& c, qreal rx, qreal ry, qreal rotate)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    if (rotate == 0)
        return path;
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(rotate);
    t.translate(-c.x(), -c.y());
    return t.map(path);
}

// c and r are those of the pupil; the white around it reaches 1.7 * r. The highlight sits at the
// upper left, and a mirrored Unit flips it with the rest. Pen and brush are left changed, without
// a pen and with a white brush, so callers must set both again before they draw on.
void eye(QPainter& p, const QPointF& c, qreal r, bool white)
{
    p.setPen(Qt::NoPen);
    if (white) {
        p.setBrush(Qt::white);
        p.drawEllipse(c, r * 1.7, r * 1.7);
    }
    p.setBrush(QColor(25, 25, 35));
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.4), r * 0.38, r * 0.38);
}

// The bright spot is moved to the upper left of the centre by about 0.53 of the radius, which
// stays inside the circle and makes a flat disc look like a ball. As with glossy(), the gradient
// is tied to painter coordinates.
QBrush roundGlow(const QPointF& c, qreal r, const QColor& colour)
{
    QRadialGradient g(c, r, c - QPointF(r * 0.35, r * 0.4));
    g.setColorAt(0.0, lighter(colour, 175));
    g.setColorAt(0.6, colour);
    g.setColorAt(1.0, darker(colour, 125));
    return QBrush(g);
}

// Any mood but Happy gets the downturned mouth and no cheeks. y grows downwards, so the smile's
// control point at 88 pulls the middle of the curve down to (60 + 2 * 88 + 60) / 4 = 74, while the
// other mouth arches up to 66 from ends at 76.
void face(QPainter& p, const QRectF& box, Mood mood, const QColor& skin)
{
    Unit u(p, box, 100, 100);
    p.setPen(outlinePen(darker(skin, 200), 3));
    p.setBrush(roundGlow(QPointF(50, 50), 46, skin));
    p.drawEllipse(QPointF(50, 50), 45, 45);
    eye(p, QPointF(35, 40), 6, false);
    eye(p, QPointF(65, 40), 6, false);
    QPainterPath mouth;
    if (mood == Mood::Happy) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 120, 120, 110));
        p.drawEllipse(QPointF(24, 58), 8, 6);
        p.drawEllipse(QPointF(76, 58), 8, 6);
        mouth.moveTo(28, 60);
        mouth.quadTo(50, 88, 72, 60);
    } else {
        mouth.moveTo(30, 76);
        mouth.quadTo(50, 56, 70, 76);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(QColor(120, 40, 20), 5));
    p.drawPath(mouth);
}

void sun(QPainter& p, const QRectF& box, bool withFace)
{
    Unit u(p, box, 100, 100);
    const QPointF c(50, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 160, 0));
    // Twelve rays 30 degrees apart. Their bases lie at radius 30, under the disc of radius 31
    // drawn afterwards, so no gap shows; their tips at 49 stay just inside the grid of 100.
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        const double w = 0.17;
        QPolygonF ray;
        ray << c + QPointF(std::cos(a - w) * 30, std::sin(a - w) * 30)
            << c + QPointF(std::cos(a) * 49, std::sin(a) * 49)
            << c + QPointF(std::cos(a + w) * 30, std::sin(a + w) * 30);
        p.drawPolygon(ray);
    }
    QRadialGradient g(c, 32, c - QPointF(10, 10));
    g.setColorAt(0, QColor(255, 250, 150));
    g.setColorAt(0.7, QColor(255, 215, 0));
    g.setColorAt(1, QColor(255, 170, 0));
    p.setBrush(g);
    p.setPen(outlinePen(QColor(235, 140, 0), 2));
    p.drawEllipse(c, 31, 31);
    if (!withFace)
        return;
    eye(p, QPointF(40, 44), 3.5, false);
    eye(p, QPointF(60, 44), 3.5, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 80, 120));
    p.drawEllipse(QPointF(33, 56), 5, 4);
    p.drawEllipse(QPointF(67, 56), 5, 4);
    QPainterPath mouth;
    mouth.moveTo(39, 57);
    mouth.quadTo(50, 70, 61, 57);
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(QColor(170, 70, 0), 3.5));
    p.drawPath(mouth);
}

// The puffs and the flat base are united into one path before drawing, so the outline runs round
// the cloud only. Drawn one by one, each puff would show its edge inside the cloud.
void cloud(QPainter& p, const QRectF& box)
{
    Unit u(p, box, 100, 60);
    QPainterPath path = ellipsePath(QPointF(28, 36), 18, 16);
    path = path.united(ellipsePath(QPointF(50, 26), 22, 20));
    path = path.united(ellipsePath(QPointF(72, 35), 19, 17));
    QPainterPath base;
    base.addRoundedRect(QRectF(12, 32, 76, 22), 11, 11);
    path = path.united(base);
    QLinearGradient g(0, 6, 0, 56);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(220, 232, 248));
    p.setPen(outlinePen(QColor(170, 190, 220), 1.5));
    p.setBrush(g);
    p.drawPath(path);
}

// Grows from base along the given angle: 0 points right, and negative angles turn upwards. The
// control points at 0.38 of the length give a half width of 0.19, because a quadratic curve goes
// half way to its control point, and the gradient from -0.2 to 0.2 just covers that.
void leaf(QPainter& p, const QPointF& base, qreal length, qreal angleDegrees, const QColor& colour)
{
    p.save();
    p.translate(base);
    p.rotate(angleDegrees);
    QPainterPath path;
    path.moveTo(0, 0);
    path.quadTo(length * 0.5, -length * 0.38, length, 0);
    path.quadTo(length * 0.5, length * 0.38, 0, 0);
    QLinearGradient g(0, -length * 0.2, 0, length * 0.2);
    g.setColorAt(0, lighter(colour, 140));
    g.setColorAt(1, darker(colour, 120));
    p.setPen(outlinePen(darker(colour, 160), std::max(0.6, length * 0.04)));
    p.setBrush(g);
    p.drawPath(path);
    p.drawLine(QPointF(length * 0.1, 0), QPointF(length * 0.85, 0));
    p.restore();
}

// The same line three times: a dark stroke 2 wider than the bark, which leaves a rim of 1 on each
// side, the bark itself, and a thin light streak moved up by a fifth of the thickness.
void branch(QPainter& p, const QPointF& from, const QPointF& to, qreal thickness)
{
    p.save();
    const QColor bark(125, 78, 38);
    p.setPen(QPen(darker(bark, 140), thickness + 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(bark, thickness, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(lighter(bark, 140), thickness * 0.25, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from + QPointF(0, -thickness * 0.2), to + QPointF(0, -thickness * 0.2));
    p.restore();
}

// Designed facing right and mirrored by the Unit for the other way. Legs and tail come first so
// that the body covers their inner ends; head, wing and beak then lie on top of the body.
void bird(QPainter& p, const QRectF& box, const QColor& body, bool facingRight)
{
    Unit u(p, box, 100, 80, !facingRight);
    const QColor edge = darker(body, 170);
    // legs
    p.setPen(outlinePen(QColor(235, 130, 0), 3));
    p.drawLine(QPointF(40, 62), QPointF(38, 77));
    p.drawLine(QPointF(52, 62), QPointF(52, 77));
    // tail
    QPainterPath tail;
    tail.moveTo(28, 42);
    tail.lineTo(3, 28);
    tail.lineTo(9, 47);
    tail.lineTo(3, 62);
    tail.lineTo(30, 54);
    tail.closeSubpath();
    p.setPen(outlinePen(edge, 2));
    p.setBrush(darker(body, 125));
    p.drawPath(tail);
    // body and head
    p.setBrush(glossy(QRectF(18, 20, 60, 50), body));
    p.drawPath(ellipsePath(QPointF(45, 47), 27, 19, -8));
    p.setBrush(lighter(body, 175));
    p.setPen(Qt::NoPen);
    p.drawPath(ellipsePath(QPointF(52, 55), 16, 9, -8));
    p.setPen(outlinePen(edge, 2));
    p.setBrush(roundGlow(QPointF(70, 29), 16, body));
    p.drawEllipse(QPointF(70, 29), 16, 16);
    // wing
    p.setBrush(darker(body, 125));
    p.drawPath(ellipsePath(QPointF(40, 44), 17, 10, -18));
    // beak
    QPolygonF beak;
    beak << QPointF(84, 24) << QPointF(99, 30) << QPointF(84, 36);
    p.setBrush(QColor(255, 165, 0));
    p.setPen(outlinePen(QColor(200, 110, 0), 1.5));
    p.drawPolygon(beak);
    eye(p, QPointF(75, 25), 3.2);
}

void fish(QPainter& p, const QRectF& box, const QColor& body, bool facingRight)
{
    Unit u(p, box, 100, 60, !facingRight);
    const QColor edge = darker(body, 170);
    p.setPen(outlinePen(edge, 2));
    p.setBrush(darker(body, 115));
    QPainterPath tail;
    tail.moveTo(24, 30);
    tail.lineTo(2, 9);
    tail.quadTo(9, 30, 2, 51);
    tail.closeSubpath();
    p.drawPath(tail);
    QPainterPath fin;
    fin.moveTo(38, 12);
    fin.quadTo(52, -1, 68, 11);
    fin.closeSubpath();
    p.drawPath(fin);
    const QPainterPath shape = ellipsePath(QPointF(54, 31), 38, 21);
    p.setBrush(glossy(QRectF(16, 10, 76, 42), body));
    p.drawPath(shape);
    // stripes
    p.save();
    // The stripes are longer than the body is high and are cut to its outline. The clip sits
    // between a save and a restore, as it would otherwise also cut the mouth and other parts drawn
    // later.
    p.setClipPath(shape);
    p.setPen(outlinePen(lighter(body, 160), 4));
    for (qreal x : {44.0, 56.0}) {
        QPainterPath s;
        s.moveTo(x, 8);
        s.quadTo(x - 8, 31, x, 54);
        p.drawPath(s);
    }
    p.restore();
    // side fin
    p.setPen(outlinePen(edge, 1.5));
    p.setBrush(darker(body, 120));
    p.drawPath(ellipsePath(QPointF(60, 38), 8, 4.5, 30));
    eye(p, QPointF(77, 24), 3.6);
    p.setPen(outlinePen(edge, 2));
    p.setBrush(Qt::NoBrush);
    // QPainter counts arc angles in sixteenths of a degree, anticlockwise from the right. From 200
    // over 120 degrees the arc passes 270, the bottom, and so reads as a smile.
    p.drawArc(QRectF(82, 30, 9, 7), 200 * 16, 120 * 16);
}

void duck(QPainter& p, const QRectF& box, bool facingRight)
{
    Unit u(p, box, 100, 90, !facingRight);
    // water
    QPainterPath water;
    water.moveTo(0, 80);
    // Five waves of 20 units each, crests half way between 80 and the control point at 74, that is
    // at 77. The water is drawn first, so the duck's body sits in front of it.
    for (int i = 0; i < 5; ++i)
        water.quadTo(i * 20 + 10, 74, i * 20 + 20, 80);
    water.lineTo(100, 90);
    water.lineTo(0, 90);
    water.closeSubpath();
    QLinearGradient wg(0, 74, 0, 90);
    wg.setColorAt(0, QColor(120, 200, 255));
    wg.setColorAt(1, QColor(40, 130, 220));
    p.setPen(Qt::NoPen);
    p.setBrush(wg);
    p.drawPath(water);

    const QColor white(250, 250, 252);
    const QColor edge(120, 125, 150);
    QPainterPath bodyPath = ellipsePath(QPointF(46, 62), 36, 18);
    QPainterPath tail;
    tail.moveTo(14, 56);
    tail.lineTo(3, 40);
    tail.lineTo(24, 50);
    tail.closeSubpath();
    bodyPath = bodyPath.united(tail);
    QLinearGradient bg(0, 40, 0, 80);
    bg.setColorAt(0, Qt::white);
    bg.setColorAt(1, QColor(215, 220, 235));
    p.setPen(outlinePen(edge, 2));
    p.setBrush(bg);
    // Drawn before the body, which then covers the lower end of the neck.
    p.drawPath(ellipsePath(QPointF(67, 45), 9, 15)); // neck
    p.drawPath(bodyPath);
    QPainterPath wing;
    wing.moveTo(62, 56);
    wing.cubicTo(52, 47, 32, 48, 20, 54);
    wing.cubicTo(32, 68, 54, 68, 62, 56);
    p.setPen(outlinePen(QColor(170, 175, 195), 1.5));
    p.setBrush(QColor(228, 231, 242));
    p.drawPath(wing);
    p.setPen(outlinePen(edge, 2));
    // head
    p.setBrush(roundGlow(QPointF(70, 28), 16, white));
    p.drawEllipse(QPointF(70, 28), 15, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    // A patch without outline over the place where head and neck meet: it hides the stretch of the
    // head's edge that would cut across the neck.
    p.drawEllipse(QPointF(67, 40), 7, 6);
    // beak
    p.setPen(outlinePen(QColor(205, 100, 0), 1.5));
    p.setBrush(QColor(255, 150, 20));
    QPainterPath beak;
    beak.moveTo(82, 27);
    beak.quadTo(99, 26, 98, 33);
    beak.quadTo(90, 38, 82, 35);
    beak.closeSubpath();
    p.drawPath(beak);
    eye(p, QPointF(74, 24), 2.8, false);
}

// Body and tail tuft form one path so that no edge shows between them. The head, a circle of
// radius 19 on a body 42 high, comes after the body and hides where they join.
void duckling(QPainter& p, const QRectF& box, bool facingRight)
{
    Unit u(p, box, 100, 90, !facingRight);
    const QColor yellow(255, 215, 30);
    const QColor edge(215, 150, 0);
    // feet
    p.setPen(outlinePen(QColor(220, 110, 0), 1.5));
    p.setBrush(QColor(255, 140, 0));
    p.drawPath(ellipsePath(QPointF(40, 85), 9, 4));
    p.drawPath(ellipsePath(QPointF(58, 85), 9, 4));
    // body with a tuft of a tail
    QPainterPath body = ellipsePath(QPointF(46, 62), 31, 21);
    QPainterPath tail;
    tail.moveTo(18, 56);
    tail.lineTo(8, 44);
    tail.lineTo(24, 48);
    tail.closeSubpath();
    body = body.united(tail);
    p.setPen(outlinePen(edge, 2));
    p.setBrush(glossy(QRectF(10, 40, 70, 45), yellow));
    p.drawPath(body);
    p.setBrush(darker(yellow, 110));
    p.drawPath(ellipsePath(QPointF(42, 60), 15, 9, -15));
    p.setBrush(roundGlow(QPointF(68, 32), 19, yellow));
    p.drawEllipse(QPointF(68, 32), 19, 19);
    // beak
    p.setPen(outlinePen(QColor(205, 100, 0), 1.5));
    p.setBrush(QColor(255, 130, 0));
    QPolygonF beak;
    beak << QPointF(84, 30) << QPointF(98, 35) << QPointF(84, 40);
    p.drawPolygon(beak);
    eye(p, QPointF(74, 27), 3.2, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 80, 110));
    p.drawEllipse(QPointF(70, 39), 4.5, 3.5);
}

void rabbit(QPainter& p, const QRectF& box, const QColor& fur)
{
    Unit u(p, box, 100, 110);
    const QColor edge(120, 120, 135);
    const QColor pink(255, 160, 180);
    p.setPen(outlinePen(edge, 2));
    // Both ears come from one set of numbers mirrored about x = 50. The turn of side * 10 degrees
    // leans each ear outwards, and the head drawn later covers their lower ends.
    for (int side : {-1, 1}) {
        const QPointF c(50 + side * 12, 24);
        p.setBrush(glossy(QRectF(c.x() - 8, 2, 16, 44), fur));
        p.drawPath(ellipsePath(c, 8, 22, side * 10));
        p.setPen(Qt::NoPen);
        p.setBrush(pink);
        p.drawPath(ellipsePath(c + QPointF(0, 2), 4, 15, side * 10));
        // The pink inner ear was drawn without a pen, so the edge pen is put back for the second
        // ear and, after the loop, for the body.
        p.setPen(outlinePen(edge, 2));
    }
    // body, feet, belly
    p.setBrush(glossy(QRectF(23, 58, 54, 50), fur));
    p.drawEllipse(QPointF(50, 82), 27, 23);
    p.drawEllipse(QPointF(34, 104), 12, 5);
    p.drawEllipse(QPointF(66, 104), 12, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(lighter(fur, 190));
    p.drawEllipse(QPointF(50, 86), 14, 14);
    // head
    p.setPen(outlinePen(edge, 2));
    p.setBrush(roundGlow(QPointF(50, 52), 22, fur));
    p.drawEllipse(QPointF(50, 52), 22, 20);
    eye(p, QPointF(42, 47), 3.6, false);
    eye(p, QPointF(58, 47), 3.6, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 150, 170, 120));
    p.drawEllipse(QPointF(35, 58), 5, 3.5);
    p.drawEllipse(QPointF(65, 58), 5, 3.5);
    p.setBrush(QColor(240, 100, 130));
    p.drawEllipse(QPointF(50, 56), 3.5, 2.6);
    p.setBrush(Qt::white);
    p.setPen(outlinePen(edge, 1));
    p.drawRect(QRectF(47, 62, 6, 5));
    p.setPen(outlinePen(QColor(110, 110, 120), 1));
    for (int side : {-1, 1}) {
        p.drawLine(QPointF(50 + side * 6, 58), QPointF(50 + side * 22, 55));
        p.drawLine(QPointF(50 + side * 6, 60), QPointF(50 + side * 22, 62));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(edge, 1.5));
    // Two lower half ellipses that meet at x = 50 under the nose make the split upper lip. They
    // touch the top of the tooth at y = 62.
    p.drawArc(QRectF(43, 56, 7, 6), 180 * 16, 180 * 16);
    p.drawArc(QRectF(50, 56, 7, 6), 180 * 16, 180 * 16);
}

void bee(QPainter& p, const QRectF& box, bool facingRight)
{
    Unit u(p, box, 100, 80, !facingRight);
    const QColor dark(40, 35, 30);
    // stinger
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    QPolygonF sting;
    sting << QPointF(8, 50) << QPointF(22, 44) << QPointF(22, 56);
    p.drawPolygon(sting);
    // body with stripes
    const QPainterPath body = ellipsePath(QPointF(46, 50), 28, 20);
    p.setBrush(glossy(QRectF(18, 30, 56, 40), QColor(255, 200, 0)));
    p.setPen(outlinePen(dark, 2.5));
    p.drawPath(body);
    p.save();
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    for (qreal x : {28.0, 44.0, 60.0})
        p.drawRect(QRectF(x, 25, 7, 50));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(dark, 2.5));
    // The stripes have painted over the inner half of the body's outline, so the outline is drawn
    // once more on top with no fill.
    p.drawPath(body);
    // head and antennae
    p.setPen(outlinePen(dark, 2));
    p.drawLine(QPointF(80, 36), QPointF(86, 16));
    p.drawLine(QPointF(73, 37), QPointF(70, 15));
    p.setBrush(dark);
    p.drawEllipse(QPointF(86, 15), 3, 3);
    p.drawEllipse(QPointF(70, 14), 3, 3);
    p.setBrush(roundGlow(QPointF(78, 48), 14, QColor(70, 60, 50)));
    p.drawEllipse(QPointF(78, 48), 14, 14);
    eye(p, QPointF(83, 44), 2.6);
    p.setPen(outlinePen(Qt::white, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(78, 48, 10, 7), 200 * 16, 140 * 16);
    // wings over the body
    p.setPen(outlinePen(QColor(110, 150, 200), 1.8));
    p.setBrush(QColor(210, 235, 255, 200));
    // The wings come last and are partly transparent, so the body shows through where they overlap
    // it.
    p.drawPath(ellipsePath(QPointF(40, 20), 13, 19, -25));
    p.drawPath(ellipsePath(QPointF(56, 19), 11, 17, 20));
}

void parrot(QPainter& p, const QRectF& box, bool facingRight)
{
    Unit u(p, box, 80, 110, !facingRight);
    const QColor red(225, 35, 40);
    const QColor edge = darker(red, 170);
    // perch
    p.setPen(QPen(QColor(125, 78, 38), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 84), QPointF(74, 84));
    // tail
    QPainterPath tail;
    tail.moveTo(30, 72);
    tail.lineTo(20, 108);
    tail.lineTo(30, 106);
    tail.lineTo(36, 108);
    tail.lineTo(44, 74);
    tail.closeSubpath();
    p.setPen(outlinePen(QColor(20, 60, 150), 1.5));
    p.setBrush(glossy(QRectF(20, 72, 24, 36), QColor(40, 90, 220)));
    p.drawPath(tail);
    // body
    p.setPen(outlinePen(edge, 2));
    p.setBrush(glossy(QRectF(20, 30, 40, 55), red));
    p.drawPath(ellipsePath(QPointF(41, 57), 19, 27, -12));
    // feet on the perch
    p.setPen(outlinePen(QColor(90, 90, 100), 3));
    p.drawLine(QPointF(38, 78), QPointF(36, 85));
    p.drawLine(QPointF(46, 78), QPointF(46, 85));
    // wing: green with a blue edge
    p.setPen(outlinePen(QColor(20, 110, 40), 1.5));
    p.setBrush(QColor(40, 90, 220));
    // The blue ellipse reaches further down than the green one painted over it next, and what
    // stays visible is the blue edge of the wing.
    p.drawPath(ellipsePath(QPointF(33, 66), 10, 18, -14));
    p.setBrush(glossy(QRectF(25, 42, 20, 30), QColor(40, 175, 70)));
    p.drawPath(ellipsePath(QPointF(35, 59), 10, 16, -14));
    // head
    p.setPen(outlinePen(edge, 2));
    p.setBrush(roundGlow(QPointF(48, 26), 17, red));
    p.drawEllipse(QPointF(48, 26), 17, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(ellipsePath(QPointF(55, 25), 8, 7));
    eye(p, QPointF(56, 24), 2.8, false);
    // hooked beak
    QPainterPath beak;
    beak.moveTo(61, 19);
    beak.cubicTo(74, 16, 79, 32, 68, 42);
    beak.lineTo(63, 34);
    beak.closeSubpath();
    p.setPen(outlinePen(QColor(150, 110, 30), 1.5));
    p.setBrush(QColor(250, 215, 90));
    p.drawPath(beak);
    p.setBrush(QColor(70, 70, 80));
    p.drawPath(ellipsePath(QPointF(63, 36), 4, 3));
}

// The stem is drawn first and starts just below the notch at (50, 30), so the fruit covers its
// lower end. The outline is four curves mirrored about x = 50 that return to the notch; the leaf
// comes last, over the stem.
void apple(QPainter& p, const QRectF& box, const QColor& colour)
{
    Unit u(p, box, 100, 100);
    QPainterPath body;
    body.moveTo(50, 30);
    body.cubicTo(30, 14, 4, 26, 8, 56);
    body.cubicTo(11, 84, 34, 99, 50, 91);
    body.cubicTo(66, 99, 89, 84, 92, 56);
    body.cubicTo(96, 26, 70, 14, 50, 30);
    p.setPen(QPen(QColor(105, 60, 25), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 32), QPointF(55, 6));
    QRadialGradient g(QPointF(50, 58), 50, QPointF(34, 42));
    g.setColorAt(0, lighter(colour, 170));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, darker(colour, 140));
    p.setPen(outlinePen(darker(colour, 170), 2.5));
    p.setBrush(g);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawPath(ellipsePath(QPointF(30, 46), 6, 10, 25));
    leaf(p, QPointF(54, 15), 30, -25);
}

// Built like the apple: stem, then body, then leaf. The light's centre is low at y = 75, in the
// wide part, so the narrow neck falls into the darker outer part of the gradient.
void pear(QPainter& p, const QRectF& box, const QColor& colour)
{
    Unit u(p, box, 100, 110);
    QPainterPath body;
    body.moveTo(50, 18);
    body.cubicTo(36, 18, 36, 42, 30, 52);
    body.cubicTo(14, 70, 18, 106, 50, 106);
    body.cubicTo(82, 106, 86, 70, 70, 52);
    body.cubicTo(64, 42, 64, 18, 50, 18);
    p.setPen(QPen(QColor(105, 60, 25), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 20), QPointF(54, 4));
    QRadialGradient g(QPointF(50, 75), 48, QPointF(38, 60));
    g.setColorAt(0, lighter(colour, 170));
    g.setColorAt(0.55, colour);
    g.setColorAt(1, darker(colour, 135));
    p.setPen(outlinePen(darker(colour, 180), 2.5));
    p.setBrush(g);
    p.drawPath(body);
    leaf(p, QPointF(53, 10), 26, -20);
}

// Painted from the bottom up: the knot covers the start of the string at y = 68, and the balloon,
// whose lowest point is 35 + 31 = 66, covers the knot's tip at 64.
void balloon(QPainter& p, const QRectF& box, const QColor& colour)
{
    Unit u(p, box, 60, 100);
    QPainterPath string;
    string.moveTo(30, 68);
    string.cubicTo(22, 78, 38, 88, 28, 100);
    p.setPen(outlinePen(QColor(110, 110, 110), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    QPolygonF knot;
    knot << QPointF(30, 64) << QPointF(25, 70) << QPointF(35, 70);
    p.setPen(Qt::NoPen);
    p.setBrush(darker(colour, 130));
    p.drawPolygon(knot);
    p.setPen(outlinePen(darker(colour, 150), 1.5));
    p.setBrush(roundGlow(QPointF(30, 35), 30, colour));
    p.drawPath(ellipsePath(QPointF(30, 35), 26, 31));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 140));
    p.drawPath(ellipsePath(QPointF(20, 22), 5, 9, 30));
}

// Petal centres lie at 0.55 of the radius and petals are 0.45 of it wide from the centre, so the
// flower reaches exactly the radius, plus half the pen. One gradient spans the whole flower, so
// the upper petals are lighter than the lower ones.
void flower(QPainter& p, const QPointF& centre, qreal radius, const QColor& petals)
{
    p.save();
    p.setPen(outlinePen(darker(petals, 150), std::max(0.6, radius * 0.06)));
    p.setBrush(glossy(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2), petals));
    for (int i = 0; i < 6; ++i) {
        const double a = i * std::numbers::pi / 3;
        p.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.55, radius * 0.45, radius * 0.45);
    }
    p.setBrush(QColor(255, 205, 0));
    p.drawEllipse(centre, radius * 0.38, radius * 0.38);
    p.restore();
}

// Ten corners 36 degrees apart, starting straight up, by turns at the full radius and at 0.45 of
// it: a radius of 20 puts the inner corners at 9. The pen adds half its width outside the given
// radius.
void star(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour)
{
    QPolygonF poly;
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = (i % 2 == 0) ? radius : radius * 0.45;
        poly << centre + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    p.save();
    p.setPen(outlinePen(darker(colour, 150), std::max(0.8, radius * 0.08)));
    p.setBrush(glossy(poly.boundingRect(), colour));
    p.drawPolygon(poly);
    p.restore();
}

// The trunk goes up to y = 55 and the crown comes down to 62, so drawing the crown second hides
// the top of the trunk.
void tree(QPainter& p, const QRectF& box)
{
    Unit u(p, box, 60, 100);
    p.setPen(outlinePen(QColor(90, 55, 25), 1.5));
    p.setBrush(QColor(140, 90, 45));
    p.drawRect(QRectF(25, 55, 10, 45));
    QPainterPath crown = ellipsePath(QPointF(30, 25), 20, 20);
    crown = crown.united(ellipsePath(QPointF(16, 42), 15, 14));
    crown = crown.united(ellipsePath(QPointF(44, 42), 15, 14));
    crown = crown.united(ellipsePath(QPointF(30, 50), 16, 12));
    p.setPen(outlinePen(QColor(30, 110, 40), 1.5));
    p.setBrush(glossy(QRectF(0, 5, 60, 60), QColor(60, 170, 60)));
    p.drawPath(crown);
}

// A head and shoulders portrait with colours from the look. Each part covers the end of the one
// before: the head hides the top of the neck and the inner halves of the ears, and the hair lies
// over the forehead. The body ends flat at the lower edge of the grid, as if cut by a frame.
void figure(QPainter& p, const QRectF& box, const FigureLook& look)
{
    Unit u(p, box, 100, 130);
    const QColor skinEdge = darker(look.skin, 150);
    // shoulders
    QPainterPath body;
    body.moveTo(6, 130);
    body.cubicTo(6, 96, 24, 88, 50, 88);
    body.cubicTo(76, 88, 94, 96, 94, 130);
    body.closeSubpath();
    p.setPen(outlinePen(darker(look.shirt, 160), 1.5));
    p.setBrush(glossy(QRectF(6, 88, 88, 42), look.shirt));
    p.drawPath(body);
    // neck and collar
    p.setPen(outlinePen(skinEdge, 1));
    p.setBrush(look.skin);
    p.drawRect(QRectF(42, 70, 16, 22));
    p.setPen(outlinePen(QColor(160, 160, 170), 1));
    p.setBrush(look.collar);
    QPolygonF left, right;
    left << QPointF(40, 88) << QPointF(50, 100) << QPointF(44, 106) << QPointF(34, 92);
    right << QPointF(60, 88) << QPointF(50, 100) << QPointF(56, 106) << QPointF(66, 92);
    p.drawPolygon(left);
    p.drawPolygon(right);
    // ears, head
    p.setPen(outlinePen(skinEdge, 1.2));
    p.setBrush(look.skin);
    p.drawEllipse(QPointF(26, 54), 5, 8);
    p.drawEllipse(QPointF(74, 54), 5, 8);
    QRadialGradient g(QPointF(50, 50), 30, QPointF(42, 42));
    g.setColorAt(0, lighter(look.skin, 130));
    g.setColorAt(1, look.skin);
    p.setBrush(g);
    p.drawPath(ellipsePath(QPointF(50, 52), 24, 28));
    // hair
    QPainterPath hair;
    hair.moveTo(25, 52);
    hair.cubicTo(20, 18, 42, 16, 50, 18);
    hair.cubicTo(64, 16, 82, 22, 75, 52);
    // From here the path runs back from right to left, higher than the ears, and forms the
    // hairline; the area between the two runs is the hair.
    hair.cubicTo(72, 38, 62, 32, 50, 35);
    hair.cubicTo(40, 31, 30, 38, 25, 52);
    p.setPen(outlinePen(darker(look.hair, 140), 1));
    p.setBrush(look.hair);
    p.drawPath(hair);
    // face
    eye(p, QPointF(41, 54), 2.8, false);
    eye(p, QPointF(59, 54), 2.8, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(darker(look.hair, 120), 1.6));
    p.drawArc(QRectF(35, 45, 12, 6), 30 * 16, 120 * 16);
    p.drawArc(QRectF(53, 45, 12, 6), 30 * 16, 120 * 16);
    // The brush is still empty from the eyebrows, so the lenses are just rims and the eyes drawn
    // before them stay visible.
    if (look.glasses) {
        p.setPen(outlinePen(QColor(60, 60, 70), 1.5));
        p.drawEllipse(QPointF(41, 54), 7, 6);
        p.drawEllipse(QPointF(59, 54), 7, 6);
        p.drawLine(QPointF(48, 54), QPointF(52, 54));
    }
    p.setPen(outlinePen(skinEdge, 1.5));
    p.drawArc(QRectF(46, 56, 8, 8), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 120, 80));
    p.drawEllipse(QPointF(35, 64), 5, 3.5);
    p.drawEllipse(QPointF(65, 64), 5, 3.5);
    QPainterPath mouth;
    mouth.moveTo(41, 68);
    mouth.quadTo(50, 76, 59, 68);
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(QColor(170, 60, 60), 2.2));
    p.drawPath(mouth);
}

void puzzlePiece(QPainter& p, const QRectF& box, const QColor& colour)
{
    Unit u(p, box, 100, 100);
    QPainterPath shape;
    shape.addRect(QRectF(16, 16, 66, 66));
    QPainterPath knobs;
    knobs.addEllipse(QPointF(88, 49), 11, 11);
    knobs.addEllipse(QPointF(49, 11), 11, 11);
    QPainterPath holes;
    holes.addEllipse(QPointF(17, 49), 10, 10);
    holes.addEllipse(QPointF(49, 82), 10, 10);
    // Uniting and subtracting before drawing gives a single outline that follows the knobs on the
    // right and top and the holes on the left and bottom. The knobs reach 99 and 0, so the piece
    // nearly fills the grid on those sides.
    shape = shape.united(knobs).subtracted(holes);
    p.setPen(outlinePen(darker(colour, 170), 3));
    p.setBrush(glossy(QRectF(0, 0, 100, 100), colour));
    p.drawPath(shape);
}

void speaker(QPainter& p, const QRectF& box, bool crossedOut)
{
    Unit u(p, box, 60, 48);
    const QColor body(60, 90, 170);
    QPolygonF cone;
    cone << QPointF(6, 16) << QPointF(16, 16) << QPointF(31, 4) << QPointF(31, 44) << QPointF(16, 32) << QPointF(6, 32);
    p.setPen(outlinePen(darker(body, 170), 2));
    p.setBrush(glossy(QRectF(6, 4, 26, 40), body));
    p.drawPolygon(cone);
    p.setPen(outlinePen(darker(body, 170), 1.5));
    p.drawLine(QPointF(16, 16), QPointF(16, 32));
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(QColor(40, 150, 240), 3.2));
    for (qreal r : {8.0, 15.0, 22.0})
        p.drawArc(QRectF(32 - r, 24 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    if (crossedOut) {
        // White goes first and is 3 wider than the red, which leaves a white rim of 1.5 on each
        // side and sets the cross off from the speaker. Both bars are drawn in one colour before
        // the next, so the rim of one bar does not cut the other where they cross.
        for (const QColor& c : {QColor(255, 255, 255), QColor(230, 20, 20)}) {
            const qreal w = c == Qt::white ? 8.5 : 5.5;
            p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(6, 5), QPointF(54, 43));
            p.drawLine(QPointF(54, 5), QPointF(6, 43));
        }
    }
}

void tick(QPainter& p, const QRectF& box, const QColor& colour)
{
    Unit u(p, box, 100, 100);
    QPainterPath path;
    path.moveTo(12, 55);
    path.lineTo(40, 84);
    path.lineTo(90, 16);
    p.setBrush(Qt::NoBrush);
    // The same stroke twice, 20 wide in dark and 14 wide in colour, leaves an edge of 3 all round.
    // The round ends add 10 to the path, and 90 + 10 = 100 just stays within the grid.
    p.setPen(outlinePen(darker(colour, 160), 20));
    p.drawPath(path);
    p.setPen(outlinePen(colour, 14));
    p.drawPath(path);
}

// Goes through fitText(), so the sign also counts as a word drawn for the picture's spoken name.
void questionMark(QPainter& p, const QRectF& box, const QColor& colour)
{
    TextStyle s;
    s.letterColours = {colour};
    s.glossyLetters = true;
    s.outline = darker(colour, 200);
    s.outlineWidth = std::max(1.0, box.height() * 0.04);
    fitText(p, box, QStringLiteral("?"), s);
}

void bar(QPainter& p, const QRectF& box, const QColor& colour)
{
    p.save();
    // The pen of 2.5 reaches 1.25 beyond the rectangle, so an inset of 1.5 keeps the outline
    // inside the box.
    const QRectF r = box.adjusted(1.5, 1.5, -1.5, -1.5);
    const qreal radius = r.height() * 0.35;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, lighter(colour, 185));
    g.setColorAt(0.5, lighter(colour, 160));
    g.setColorAt(1, lighter(colour, 125));
    p.setPen(outlinePen(colour, 2.5));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawRoundedRect(QRectF(r.left() + radius * 0.6, r.top() + 3, r.width() - radius * 1.2, r.height() * 0.3),
                      r.height() * 0.15, r.height() * 0.15);
    p.restore();
}

// ---------------------------------------------------------------- speech, titles, dog

void speechBubble(QPainter& p, const QRectF& box, const QPointF& tailTip, const QString& word, const BubbleLook& look)
{
    // Joins the bubble's body and tail into one outline, then fits the word into the part of the
    // body clear of that outline. The box holds the body alone; the tail may reach out of it to
    // tailTip.
    p.save();
    const qreal w = box.width(), h = box.height();
    const qreal radius = h * 0.4, pen = std::max(1.5, h * 0.035);
    QPainterPath body;
    if (look.cloudy) {
        body = ellipsePath(box.center(), w * 0.5, h * 0.5);
        // The number of steps between puffs follows the shape of the box: 200 by 100 gives int(200
        // / 42) = 4, so five puffs along the top and five along the bottom, from 0.12 to 0.88 of
        // the width. At least 3 steps keep a narrow bubble cloudy.
        const int across = std::max(3, int(w / (h * 0.42)));
        for (int i = 0; i <= across; ++i) {
            const qreal x = box.left() + w * (0.12 + 0.76 * i / across);
            body = body.united(ellipsePath(QPointF(x, box.top() + h * 0.16), h * 0.2, h * 0.17));
            body = body.united(ellipsePath(QPointF(x, box.bottom() - h * 0.16), h * 0.2, h * 0.17));
        }
        for (qreal x : {box.left() + h * 0.2, box.right() - h * 0.2})
            body = body.united(ellipsePath(QPointF(x, box.center().y()), h * 0.22, h * 0.3));
    } else {
        body.addRoundedRect(box, radius, radius);
    }
    // the tail: a wedge from inside the bubble to the tip
    const QPointF base(std::clamp(tailTip.x(), box.left() + w * 0.25, box.right() - w * 0.25),
                       std::clamp(tailTip.y(), box.top() + h * 0.3, box.bottom() - h * 0.3));
    // The root of the tail is the tip pulled into the middle part of the box: for a box of 200 by
    // 100 at the origin, a tip at (20, 140) gives the root (50, 70). The tail so starts inside the
    // bubble on whichever side it points to.
    const QPointF along = tailTip - base;
    // At least 1, because a tip inside that middle part is its own root and the division below
    // would be by zero; the tail then has no width and adds nothing.
    const qreal length = std::max(1.0, std::hypot(along.x(), along.y()));
    // At a right angle to the tail and 0.13 of the shorter side long, so the tail is twice that
    // wide at its root: 26 for a bubble 100 high and wider than that.
    const QPointF across = QPointF(-along.y(), along.x()) / length * std::min(w, h) * 0.13;
    QPainterPath tail;
    tail.moveTo(base + across);
    tail.lineTo(tailTip);
    tail.lineTo(base - across);
    tail.closeSubpath();
    body = body.united(tail);
    p.setPen(outlinePen(look.edge, pen));
    p.setBrush(look.fill);
    p.drawPath(body);
    // The word's box keeps its corners off the outline: inside the cloud's middle ellipse, or
    // clear of the rounded corners' arcs, with room for the outline's pen.
    qreal mx, my;
    if (look.cloudy) {
        const qreal margin = pen / 2 + 2;
        // A corner at 0.76 and 0.6 of the half axes lies at hypot(0.76, 0.6), about 0.968, of the
        // way to the ellipse. The factor shrinks the box until its corners keep the margin: at a
        // height of 100 the margin is 3.75, and fit is 0.925 / 0.968, about 0.955.
        const qreal fit = std::min(1.0, (1 - margin / (h / 2)) / std::hypot(0.76, 0.6));
        mx = w / 2 * (1 - 0.76 * fit);
        my = h / 2 * (1 - 0.6 * fit);
    } else {
        // At 45 degrees a rounded corner cuts in by radius * (1 - 1 / sqrt 2) on both axes. At a
        // height of 100 that is 40 * 0.293 = 11.7, and with half the pen and 2 spare it makes
        // about 15.5, more than the plain 14 percent of the height.
        const qreal clear = radius * (1 - 1 / std::numbers::sqrt2) + pen / 2 + 2;
        mx = std::max(w * 0.07, clear);
        my = std::max(h * 0.14, clear);
    }
    const QRectF inner = box.adjusted(mx, my, -mx, -my);
    TextStyle s;
    s.fill = glossy(inner, look.ink); // one gradient over the word keeps kerned letters in place
    s.outline = darker(look.ink, 230);
    s.outlineWidth = std::max(1.0, h * 0.025);
    s.minSqueeze = 0.6;
    fitText(p, inner, word, s);
    p.restore();
}

// The gradient spans the whole box and fitText() leaves the painter's coordinates alone, so the
// line is shaded as one piece. Text kept low by its width shows just the middle of the gradient.
void lettering(QPainter& p, const QRectF& box, const QString& text, const QColor& colour)
{
    TextStyle s;
    s.fill = glossy(box, colour);
    s.outline = darker(colour, 250);
    s.outlineWidth = std::max(1.0, box.height() * 0.03);
    s.shadow = true;
    s.minSqueeze = 0.65;
    fitText(p, box, text, s);
}

// Splits the box into equal cells and returns them row by row from the top, with shorter rows
// centred. Five items in two rows make three columns: a row of 3, then 2 moved right by half a
// cell. A count of 0 gives no cells, and rows below 1 count as 1.
std::vector<QRectF> groupCells(const QRectF& box, int count, int rows)
{
    std::vector<QRectF> cells;
    rows = std::max(1, rows);
    const int columns = (count + rows - 1) / rows;
    const qreal cw = box.width() / columns, rh = box.height() / rows;
    int left = count;
    for (int r = 0; r < rows && left > 0; ++r) {
        // Shares what is left among the rows still to come, rounded up, so row lengths differ by
        // one at most and the longer rows are on top: 7 in three rows gives 3, 2 and 2.
        const int inRow = (left + (rows - r) - 1) / (rows - r);
        const qreal x0 = box.left() + (columns - inRow) * cw / 2;
        for (int i = 0; i < inRow; ++i)
            cells.emplace_back(x0 + i * cw, box.top() + r * rh, cw, rh);
        left -= inRow;
    }
    return cells;
}

namespace {
// An ellipse with tufts of fur around its edge.
QPainterPath shaggy(const QPointF& c, qreal rx, qreal ry, int tufts, qreal tuft, qreal fromDeg = 0, qreal toDeg = 360)
{
    QPainterPath path = ellipsePath(c, rx, ry);
    for (int i = 0; i < tufts; ++i) {
        // Tufts sit in the middle of equal parts of the range: 6 from 180 to 360 stand at 195, 225
        // and so on to 345. The sine is added to y, which grows downwards, so these angles run
        // clockwise and 180 to 360 is the upper half, the reverse of QPainter's arc angles.
        const double a = (fromDeg + (toDeg - fromDeg) * (i + 0.5) / tufts) * std::numbers::pi / 180;
        path = path.united(ellipsePath(c + QPointF(std::cos(a) * rx, std::sin(a) * ry), tuft, tuft));
    }
    return path;
}
} // namespace

// Furry parts are built by shaggy(), with tufts just on the side that stays visible. The parts go
// from back to front: tail, body and haunch, chest, legs, ears, head, and at last the fringe and
// the snout's details.
void dog(QPainter& p, const QRectF& box, const QColor& fur, bool facingRight)
{
    Unit u(p, box, 100, 100, !facingRight);
    const QColor edge = darker(fur, 190), ear = darker(fur, 135), light = lighter(fur, 165);
    p.setPen(outlinePen(edge, 2));
    // a fluffy tail waving at the left
    p.setBrush(glossy(QRectF(4, 40, 24, 40), fur));
    p.drawPath(shaggy(QPointF(17, 62), 9, 15, 6, 4.5, 180, 360));
    // sitting body and haunch
    p.setBrush(glossy(QRectF(22, 44, 60, 54), fur));
    p.drawPath(shaggy(QPointF(48, 72), 25, 24, 12, 5));
    p.drawPath(shaggy(QPointF(34, 82), 14, 14, 7, 4, 90, 300));
    p.setBrush(light);
    p.drawPath(shaggy(QPointF(54, 70), 11, 15, 8, 3.5, 180, 360));
    // front legs and paws
    p.setBrush(fur);
    for (qreal x : {46.0, 64.0}) {
        p.drawRoundedRect(QRectF(x - 6, 72, 12, 22), 5, 5);
        p.setBrush(light);
        p.drawPath(ellipsePath(QPointF(x, 95), 8, 4.5));
        // The paw changed the brush, so the fur colour is put back for the second leg.
        p.setBrush(fur);
    }
    // head with floppy ears and a fringe over the eyes
    p.setBrush(ear);
    p.drawPath(shaggy(QPointF(36, 38), 7, 16, 6, 3.5, 90, 270).united(ellipsePath(QPointF(36, 38), 7, 16, 15)));
    p.drawPath(shaggy(QPointF(76, 38), 7, 16, 6, 3.5, -90, 90).united(ellipsePath(QPointF(76, 38), 7, 16, -15)));
    p.setBrush(roundGlow(QPointF(56, 30), 22, fur));
    p.drawPath(shaggy(QPointF(56, 31), 19, 18, 10, 4.5, 180, 360));
    p.setBrush(light);
    p.drawPath(ellipsePath(QPointF(58, 41), 12, 9));
    eye(p, QPointF(49, 29), 3.2);
    eye(p, QPointF(65, 29), 3.2);
    p.setPen(outlinePen(edge, 1.5));
    p.setBrush(darker(fur, 115));
    // Tufts from 0 to 180 degrees hang from the lower edge. They reach down to about y = 27 while
    // the white of the eyes starts near 23.6, so the fringe must come after the eyes to fall over
    // them.
    p.drawPath(shaggy(QPointF(57, 19), 13, 5, 7, 3.2, 0, 180));
    // nose, smile and tongue
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30));
    p.drawPath(ellipsePath(QPointF(58, 37), 4.5, 3.2));
    p.setBrush(QColor(240, 110, 130));
    p.drawPath(ellipsePath(QPointF(59, 48), 3.5, 4.5));
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(QColor(60, 35, 25), 1.6));
    QPainterPath mouth;
    mouth.moveTo(51, 43);
    // Both halves of the mouth meet at (58, 40) below the nose, so a single stroke draws the two
    // curves and the short line between them.
    mouth.quadTo(58, 49, 58, 40);
    mouth.quadTo(58, 49, 65, 43);
    p.drawPath(mouth);
}

// ---------------------------------------------------------------- toys

void ball(QPainter& p, const QRectF& box, const QColor& a, const QColor& b)
{
    Unit unit(p, box, 100, 100);
    const QPointF c(50, 50);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        // Going round from the right the six wedges are b, a, yellow, a, b, a: every second one is
        // a, and the yellow stands in for one of the three b wedges.
        p.setBrush(i % 2 ? a : (i == 2 ? QColor(255, 215, 20) : b));
        p.drawPie(QRectF(5, 5, 90, 90), i * 60 * 16, 60 * 16);
    }
    // A see-through layer over the flat wedges: a white glow at the upper left, clear half way out
    // and dark at the rim. It makes the disc look round without changing the wedge colours in the
    // middle.
    QRadialGradient g(c, 45, QPointF(34, 30));
    g.setColorAt(0, QColor(255, 255, 255, 150));
    g.setColorAt(0.5, QColor(255, 255, 255, 0));
    g.setColorAt(1, QColor(0, 0, 0, 60));
    p.setBrush(g);
    p.setPen(outlinePen(QColor(60, 60, 70), 2.5));
    p.drawEllipse(c, 45, 45);
    p.setBrush(Qt::white);
    p.setPen(outlinePen(QColor(60, 60, 70), 1.5));
    // The small white cap hides the point where the six wedges meet.
    p.drawEllipse(c, 8, 8);
}

} // namespace paint
