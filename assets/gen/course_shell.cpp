// Pictures of the course shell: the start page, the three backgrounds, the
// menu header, chapter bars, topic menu pictures, decorations and icons.
#include "assetgen.h"
#include "paint.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

using namespace assetgen;
using namespace paint;

namespace {

// Paints the frame around the exercises and registers it by name, partly once for the whole
// program and partly once per edition. PICTURE blocks hold the pictures without edition texts, or
// with spoken labels only. The others are functions that take their words as arguments, and the
// registration at the end calls them for every row of the text table. Words of different length
// are fitted to fixed boxes, and decorations beside a title are placed from the rectangle the
// fitting returns. The lambdas refer to the table's rows, which therefore have to stay static.
struct CourseTexts {
    const char* code;
    const char* title;
    const char* heading; // independent work
    // Entry n - 1 belongs to chapter n; the number in front of the words is part of the text, so
    // the two must be kept in step.
    const char* chapters[6];
    const char* motto;    // '|' breaks the line
    // Split by linesOf before drawing, as are motto and subTable. In other fields the bar would be
    // drawn as a character.
    const char* addTable; // '|' breaks the line
    const char* subTable;
    const char* worksheet;
    // start page
    const char* about;
    const char* audience;
    const char* booksHeading;
    const char* books[2];
    const char* reviewersHeading;
    const char* reviewers[2];
};

// The values are matched to the fields by position alone. Nearly all fields are plain strings, so
// two swapped lines still compile and show up only as wrong words in a picture.
const CourseTexts texts[] = {
    {"tk",
     "Kelvora",
     "Özbaşdak iş",
     {"1. Zatlaryň sany", "2. Sanlaryň tertibi", "3. Deňeşdirmek", "4. Goşmak", "5. Aýyrmak", "6. Test"},
     "Oýlan,|tap!",
     "Goşmak|tablisasy",
     "Aýyrmak|tablisasy",
     "Tabşyryk",
     "Bu programma birinji synpyň okuwçylaryna matematikany öwrenmäge kömek edýär: "
     "zatlary sanamak, sanlaryň tertibi, sanlary deňeşdirmek, on çäginde goşmak we aýyrmak.",
     "Programmadan okuwçylar, mugallymlar we ene-atalar mekdepde hem öýde peýdalanyp bilerler. "
     "Her gönükmede mysallar täzeden saýlanýar, jogaplar bolsa şol wagtyň özünde barlanýar.",
     "Kitaplar:",
     {"1. Matematika. Birinji synp üçin okuw kitaby", "2. Matematika boýunça iş depderi"},
     "Syn berenler:",
     {"Synçy A — mugallym", "Synçy B — usulyýetçi"}},
    {"uz",
     "Kelvora",
     "Mustaqil ish",
     {"1. Narsalar soni", "2. Sonlarni tartiblash", "3. Taqqoslash", "4. Qo'shish", "5. Ayirish", "6. Test"},
     "O'yla,|top!",
     "Qo'shish|jadvali",
     "Ayirish|jadvali",
     "Topshiriq",
     "Bu dastur birinchi sinf o'quvchilariga matematikani o'rganishda yordam beradi: "
     "narsalarni sanash, sonlar tartibi, sonlarni taqqoslash, o'n ichida qo'shish va ayirish.",
     "Dasturdan o'quvchilar, o'qituvchilar va ota-onalar maktabda ham, uyda ham foydalanishlari "
     "mumkin. Har bir mashqda misollar yangidan tanlanadi, javoblar esa darhol tekshiriladi.",
     "Kitoblar:",
     {"1. Matematika. 1-sinf uchun darslik", "2. Matematikadan ish daftari"},
     "Taqrizchilar:",
     {"Taqrizchi A — o'qituvchi", "Taqrizchi B — metodist"}},
    {"ru",
     "Келвора",
     "Самостоятельная работа",
     {"1. Счёт предметов", "2. Порядок чисел", "3. Сравнение", "4. Сложение", "5. Вычитание", "6. Тест"},
     "Думай,|решай!",
     "Таблица|сложения",
     "Таблица|вычитания",
     "Задание",
     "Эта программа помогает ученикам первого класса изучать математику: счёт предметов, "
     "порядок чисел, сравнение чисел, сложение и вычитание в пределах десяти.",
     "Программой могут пользоваться ученики, учителя и родители в школе и дома. "
     "В каждом упражнении примеры выбираются заново, а ответы проверяются сразу.",
     "Книги:",
     {"1. Математика. Учебник для 1 класса", "2. Рабочая тетрадь по математике"},
     "Рецензенты:",
     {"Рецензент А — учитель", "Рецензент Б — методист"}},
    {"kz",
     "Келвора",
     "Өзіндік жұмыс",
     {"1. Заттар саны", "2. Сандар реті", "3. Салыстыру", "4. Қосу", "5. Азайту", "6. Тест"},
     "Ойлан,|тап!",
     "Қосу|кестесі",
     "Азайту|кестесі",
     "Тапсырма",
     "Бұл бағдарлама бірінші сынып оқушыларына математиканы үйренуге көмектеседі: "
     "заттарды санау, сандар реті, сандарды салыстыру, он көлемінде қосу және азайту.",
     "Бағдарламаны оқушылар, мұғалімдер және ата-аналар мектепте де, үйде де пайдалана алады. "
     "Әр жаттығуда мысалдар жаңадан таңдалады, ал жауаптар бірден тексеріледі.",
     "Кітаптар:",
     {"1. Математика. 1-сынып оқулығы", "2. Математикадан жұмыс дәптері"},
     "Пікір жазғандар:",
     {"Пікір жазушы А — мұғалім", "Пікір жазушы Б — әдіскер"}},
};

// "Таблица|сложения" becomes two lines, and a text without a bar stays one. Empty parts are kept,
// so a bar at the end would add an empty line.
QStringList linesOf(const char* text)
{
    return u(text).split(QLatin1Char('|'));
}

// Builds names such as course/intro_tk from a stem and an edition code. Both are read as Latin-1,
// so they have to stay plain ASCII.
QString name(const char* stem, const char* code)
{
    return QStringLiteral("course/%1_%2").arg(QLatin1String(stem), QLatin1String(code));
}

const QColor ink(30, 40, 90); // dark outline of coloured letters

// The common base of the many-coloured headings. It returns a copy, to which callers add a shadow,
// a size limit or a squeeze; firstColour lets neighbouring pictures start with different colours.
TextStyle colouredLetters(int firstColour, qreal outlineWidth)
{
    TextStyle s;
    s.letterColours = rainbow(11, firstColour);
    s.glossyLetters = true;
    s.outline = ink;
    s.outlineWidth = outlineWidth;
    return s;
}

// ------------------------------------------------------------ start page

void introPage(QPainter& p, int W, int H, const CourseTexts& t)
{
    p.fillRect(QRect(0, 0, W, H), Qt::white);
    // The window shows the top left 959 x 539 pixels; the buttons sit from y 472.
    const QColor blue(25, 70, 200);
    const QColor green(20, 135, 50);
    // The frame ends at x 941 and y 454. That keeps it inside the visible 959 by 539 pixels and
    // above the buttons, although the picture itself is larger.
    const QRectF page(18, 14, 923, 440);
    p.setPen(QPen(QColor(120, 190, 250), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(page, 22, 22);
    p.setPen(QPen(QColor(140, 210, 140), 1.5, Qt::DashLine));
    p.drawRoundedRect(page.adjusted(8, 8, -8, -8), 16, 16);

    TextStyle title;
    title.fill = blue;
    title.glossyLetters = true;
    title.outline = QColor(10, 35, 120);
    title.outlineWidth = 1.5;
    title.shadow = true;
    title.maxPixelSize = 64;
    // The stars are placed from the rectangle the title really takes up, 40 pixels beyond each
    // end, so they keep their distance for short and long titles alike.
    const QRectF used = fitText(p, QRectF(200, 26, 560, 64), u(t.title), title);
    star(p, QPointF(used.left() - 40, 58), 22, bright(2));
    star(p, QPointF(used.right() + 40, 58), 22, bright(2));

    const QFont body = font(DejaVu, 21, false);
    // y is a running position: each paragraph adds the height it needed plus a gap, so a longer
    // text pushes down what follows. The row of sums stays at y 396, so the texts and both lists
    // have to end above it.
    qreal y = 106;
    y += paragraph(p, QRectF(56, y, 850, 140), u(t.about), body, green) + 14;
    y += paragraph(p, QRectF(56, y, 850, 140), u(t.audience), body, blue) + 22;

    const QFont head = font(DejaVu, 21, true);
    const QFont item = font(DejaVu, 18, false);
    // Each column starts at the shared y but advances its own copy, so a long entry on the left
    // does not move the right column. The items are indented by 16 and end at x 482, before the
    // second column at 500.
    auto column = [&](qreal x, const char* heading, const char* const* items) {
        qreal cy = y;
        cy += paragraph(p, QRectF(x, cy, 420, 40), u(heading), head, blue) + 6;
        // The limit of 2 is the length of books and reviewers. Both arrive here as bare pointers,
        // so a longer list needs a change here too.
        for (int i = 0; i < 2; ++i)
            cy += paragraph(p, QRectF(x + 16, cy, 410, 60), u(items[i]), item, green) + 4;
    };
    column(56, t.booksHeading, t.books);
    column(500, t.reviewersHeading, t.reviewers);

    // a row of little sums along the bottom of the frame
    const char* const sums[] = {"1", "+", "2", "=", "3"};
    // The five signs stand 34 pixels apart in boxes 30 wide, from x 400 to 566. digit() is given a
    // string, so it can draw the plus and equals signs as well.
    for (int i = 0; i < 5; ++i)
        digit(p, QRectF(400 + i * 34, 396, 30, 46), QString::fromLatin1(sums[i]), bright(i * 2));
    flower(p, QPointF(52, 420), 16, bright(7));
    flower(p, QPointF(906, 420), 16, bright(6));
}

// ------------------------------------------------------------ backgrounds

PICTURE("course/squared", 984, 770, Jpeg)
{
    p.fillRect(QRect(0, 0, W, H), QColor(253, 253, 250));
    // With smoothing off, the lines one pixel wide stay sharp; smoothed, they could spread over
    // two pixels and turn pale.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(188, 214, 240), 1));
    // Lines at 10, 30 and so on up to 970 give squares of 20 pixels, with half a square left at
    // the start of each direction.
    for (int x = 10; x < W; x += 20)
        p.drawLine(x, 0, x, H);
    for (int y = 10; y < H; y += 20)
        p.drawLine(0, y, W, y);
}

PICTURE("course/landscape", 992, 567, Jpeg)
{
    // The gradient ends at y 360; below that Qt goes on with its last colour. The fill covers the
    // whole picture, which a JPEG needs since it has no transparency.
    QLinearGradient sky(0, 0, 0, 360);
    sky.setColorAt(0, QColor(95, 175, 250));
    sky.setColorAt(1, QColor(205, 236, 255));
    p.fillRect(QRect(0, 0, W, H), sky);
    sun(p, QRectF(820, 18, 130, 130), false);
    cloud(p, QRectF(60, 40, 170, 100));
    cloud(p, QRectF(560, 70, 140, 84));
    cloud(p, QRectF(330, 20, 110, 66));

    // Turns a ridge line into a hill that fills everything below it down to the picture's bottom
    // edge. Hills are painted from far to near, so the later one covers the foot of the earlier
    // one.
    auto hill = [&](const QPolygonF& ridge, const QColor& top, const QColor& bottom) {
        QPainterPath path;
        path.moveTo(ridge.first());
        // After the first point the ridge is read in pairs: a control point, then the point where
        // the curve arrives. It needs an odd number of points, here 7 and 5; a single point left
        // over would be skipped. The curve is pulled towards the control points but does not pass
        // through them.
        for (int i = 1; i + 1 < ridge.size(); i += 2)
            path.quadTo(ridge[i], ridge[i + 1]);
        path.lineTo(W, H);
        path.lineTo(0, H);
        path.closeSubpath();
        QLinearGradient g(0, 250, 0, H);
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p.setPen(QPen(bottom.darker(115), 2));
        p.setBrush(g);
        p.drawPath(path);
    };
    hill(QPolygonF{{0, 300}, {160, 200}, {330, 290}, {520, 370}, {700, 270}, {860, 200}, {992, 280}},
         QColor(150, 215, 120), QColor(90, 170, 80));
    hill(QPolygonF{{0, 360}, {250, 290}, {480, 350}, {700, 400}, {992, 330}}, QColor(110, 200, 80),
         QColor(50, 140, 50));
    // The trees come after both hills, so they stand in front of them and are not cut by the
    // nearer slope.
    tree(p, QRectF(120, 250, 50, 84));
    tree(p, QRectF(170, 268, 42, 70));
    tree(p, QRectF(760, 240, 48, 80));
    tree(p, QRectF(880, 275, 40, 66));

    // the lake in front
    QPainterPath lake;
    // The shore starts and ends at y 440 and rises to about 423 in the middle. Everything painted
    // earlier disappears below it.
    lake.moveTo(0, 440);
    lake.cubicTo(250, 415, 700, 420, 992, 440);
    lake.lineTo(W, H);
    lake.lineTo(0, H);
    lake.closeSubpath();
    QLinearGradient water(0, 420, 0, H);
    water.setColorAt(0, QColor(110, 195, 250));
    water.setColorAt(1, QColor(30, 110, 210));
    p.setPen(QPen(QColor(70, 150, 80), 3));
    p.setBrush(water);
    p.drawPath(lake);
    // Ripples only near the far shore: counter headings and decoration rows stand on the
    // water below y 476, and words read on calm water.
    p.setPen(QPen(QColor(255, 255, 255, 150), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The two rows lie at y 452 and 469. The curves swing only 2.5 pixels up and down, half the
    // offset of their control points, so even the lower row stays above y 476.
    for (int row = 0; row < 2; ++row) {
        const qreal y = 452 + row * 17;
        for (int k = 0; k < 7; ++k) {
            // The second row is shifted by 70, half the spacing of 140, so the waves do not stand
            // one below the other.
            const qreal x = 30 + k * 140 + (row % 2) * 70;
            QPainterPath wave;
            wave.moveTo(x, y);
            wave.quadTo(x + 12, y - 5, x + 24, y);
            wave.quadTo(x + 36, y + 5, x + 48, y);
            p.drawPath(wave);
        }
    }
    // flowers on the shore
    for (int k = 0; k < 9; ++k)
        flower(p, QPointF(40 + k * 110 + (k % 2) * 30, 402 + (k % 3) * 8), 10, bright(k * 3));

    balloon(p, QRectF(250, 90, 54, 96), bright(0));
    balloon(p, QRectF(300, 120, 48, 86), bright(2));
    balloon(p, QRectF(455, 80, 52, 94), bright(4));
    balloon(p, QRectF(690, 150, 46, 84), bright(6));
}

PICTURE("course/notebook", 1303, 589, Jpeg)
{
    p.fillRect(QRect(0, 0, W, H), QColor(200, 175, 140)); // the desk beneath
    const QRectF sheet(28, 6, W - 40, H - 12);
    p.setPen(Qt::NoPen);
    // The half-transparent shadow is moved by 5 pixels and painted before the sheet, so only a
    // strip along the right and bottom edges remains visible.
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRect(sheet.translated(5, 5));
    p.setBrush(QColor(254, 254, 248));
    p.drawRect(sheet);
    // The clip keeps the ruling on the paper, since its loops run over the full picture. Saving
    // also brings smoothing back afterwards, which the round holes and wires of the spiral need.
    p.save();
    p.setClipRect(sheet);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(185, 212, 238), 1));
    // The upright lines begin at x 100, so the strip with the spiral has only horizontal ones. The
    // red margin follows after the grid and lies on top of it.
    for (int x = 100; x < W; x += 22)
        p.drawLine(x, 0, x, H);
    for (int y = 16; y < H; y += 22)
        p.drawLine(0, y, W, y);
    p.setPen(QPen(QColor(230, 60, 60), 2));
    p.drawLine(110, 0, 110, H);
    p.restore();
    // the spiral: holes in the sheet and wire loops over its edge
    for (int y = 24; y < H - 10; y += 34) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 80, 70));
        p.drawEllipse(QPointF(52, y + 6), 5.5, 5.5);
        // The gradient is made anew for each loop because it is given in picture coordinates. A
        // single one would shade only the loop at its own height.
        QLinearGradient wire(0, y, 0, y + 12);
        wire.setColorAt(0, QColor(235, 235, 240));
        wire.setColorAt(0.5, QColor(150, 150, 160));
        wire.setColorAt(1, QColor(95, 95, 105));
        QPainterPath loop;
        // The wire starts in the centre of the hole at x 52, crosses the sheet's edge at x 28 and
        // ends on the desk at x 16. It is painted after the hole, so it seems to come out of it.
        loop.moveTo(52, y + 6);
        loop.cubicTo(40, y - 4, 14, y - 2, 16, y + 8);
        p.setPen(QPen(QBrush(wire), 4.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(loop);
    }
}

// ------------------------------------------------------------ menu header

PICTURE("course/badge", 130, 130, Png)
{
    const QPointF c(W / 2.0, H / 2.0);
    // The focal point lies 20 to the left and 24 above the centre, well within the radius of 62,
    // and puts the light spot at the upper left.
    QRadialGradient g(c, 62, c - QPointF(20, 24));
    g.setColorAt(0, QColor(150, 235, 120));
    g.setColorAt(0.65, QColor(40, 170, 50));
    g.setColorAt(1, QColor(20, 120, 35));
    p.setPen(QPen(QColor(15, 90, 25), 3));
    p.setBrush(g);
    // A radius of 62 and half the pen's width reach 63.5 pixels from the centre, just inside the
    // 65 available.
    p.drawEllipse(c, 62, 62);
    p.setPen(QPen(QColor(255, 255, 255, 200), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 54, 54);
    TextStyle s;
    s.letterColours = {QColor(235, 25, 30)};
    s.glossyLetters = true;
    s.outline = Qt::white;
    s.outlineWidth = 4;
    s.shadow = true;
    fitText(p, QRectF(30, 18, 70, 94), QStringLiteral("1"), s);
}

void banner(QPainter& p, int W, int H, const QString& title)
{
    TextStyle s;
    s.letterColours = {QColor(230, 20, 30)};
    s.glossyLetters = true;
    s.outline = QColor(120, 0, 10);
    s.outlineWidth = 2;
    s.shadow = true;
    // The 80 pixels kept free at each side are room for the stars. A title that fills its box
    // still leaves the star centres 46 pixels from the picture's edge, with a radius of 18.
    const QRectF used = fitText(p, QRectF(80, 2, W - 160, H - 4), title, s);
    star(p, QPointF(used.left() - 34, H / 2.0), 18, bright(2));
    star(p, QPointF(used.right() + 34, H / 2.0), 18, bright(2));
}

// ------------------------------------------------------------ chapter menu

void chapterBar(QPainter& p, int W, int H, int chapter, const QString& text)
{
    // The chapter is counted from 1 and must not exceed 6, the number of tones. It also selects
    // the first letter colour, so neighbouring bars differ in both.
    const QColor tones[] = {bright(1), bright(3), bright(4), bright(7), bright(6), bright(2)};
    bar(p, QRectF(0, 0, W, H), tones[chapter - 1]);
    TextStyle s = colouredLetters(chapter * 2, 1.6);
    s.shadow = true;
    // Without this limit a short name such as "6. Test" would be fitted much larger than the long
    // ones, and the bars would look uneven as a column.
    s.maxPixelSize = 44;
    fitText(p, QRectF(14, 6, W - 28, H - 12), text, s);
}

// The chapter menu's heading: one line above the blue rule, which crosses the picture 78
// pixels from its top, and the first chapter bar just below it.
void headingPicture(QPainter& p, int W, int, const QString& words)
{
    TextStyle s = colouredLetters(4, 1.6);
    s.shadow = true;
    s.minSqueeze = 0.8; // long words grow taller in narrower letters
    // The box ends at y 72, which leaves 6 pixels above the rule at 78. It comes from that rule
    // and not from the picture's height, so that parameter has no name.
    fitText(p, QRectF(4, 4, W - 8, 68), words, s);
}

// The chapter menu's puzzle picture: the chapter bars cover it from 208 pixels to the right,
// so the card and its words end before them.
void puzzlePicture(QPainter& p, int, int H, const QStringList& motto)
{
    // The card runs from x 3 to 203. The picture itself is wider, but its right part stays empty.
    const qreal visible = 208;
    const QRectF card(3, 3, visible - 8, H - 6);
    QLinearGradient g(card.topLeft(), card.bottomLeft());
    g.setColorAt(0, QColor(255, 252, 215));
    g.setColorAt(1, QColor(255, 232, 160));
    p.setPen(QPen(QColor(245, 150, 20), 4));
    p.setBrush(g);
    p.drawRoundedRect(card, 26, 26);
    // The step is 10 pixels shorter than a piece, so neighbours overlap as if interlocked. Three
    // pieces take 64 + 2 * 54 = 172 pixels; centred on x 103 they start at 17 and end at 189.
    const qreal piece = 64, step = 54;
    const qreal first = card.center().x() - (piece + 2 * step) / 2;
    puzzlePiece(p, QRectF(first, 16, piece, piece), bright(0));
    puzzlePiece(p, QRectF(first + step, 16, piece, piece), bright(4));
    puzzlePiece(p, QRectF(first + 2 * step, 16, piece, piece), bright(3));
    TextStyle s = colouredLetters(5, 2);
    s.shadow = true;
    // The motto's box starts at y 90, below the pieces, which end at 80.
    fitLines(p, card.adjusted(9, 87, -9, -11), motto, s, 0.2);
}

// The music switch of the chapter menu.
PICTURE("course/speaker", 57, 46, Png)
{
    speaker(p, QRectF(0, 0, W, H), false);
    // The labels cover five languages, with qq beside the four editions of the text table, so they
    // are written out here and not taken from it.
    spokenAs({{"tk", "Saz"}, {"uz", "Musiqa"}, {"ru", "Музыка"}, {"kz", "Музыка"}, {"qq", "Muzıka"}});
}

PICTURE("course/speaker_off", 57, 46, Png)
{
    speaker(p, QRectF(0, 0, W, H), true);
    spokenAs({{"tk", "Sazy öçür"},
              {"uz", "Musiqani o'chirish"},
              {"ru", "Выключить музыку"},
              {"kz", "Музыканы өшіру"},
              {"qq", "Muzıkanı óshiriw"}});
}

PICTURE("course/birds", 137, 117, Png)
{
    // Branch, leaves and birds are painted in this order so that the birds sit in front. The
    // branch rises from y 104 to 80, and the bottoms of the birds' boxes, 103 and 84, follow that
    // slope; moving a bird along it means changing its height too.
    branch(p, QPointF(2, 104), QPointF(134, 80), 7);
    leaf(p, QPointF(30, 99), 22, 140);
    leaf(p, QPointF(70, 93), 20, 60);
    leaf(p, QPointF(110, 85), 22, -130);
    leaf(p, QPointF(124, 82), 18, 30);
    bird(p, QRectF(4, 40, 70, 63), QColor(40, 130, 230), true);
    bird(p, QRectF(66, 24, 66, 60), QColor(230, 50, 50), false);
}

PICTURE("course/birds_small", 128, 118, Png)
{
    // Here the branch falls to the right, from y 86 to 104, so the right bird's box ends lower, at
    // 98 against 88.
    branch(p, QPointF(4, 86), QPointF(126, 104), 6);
    leaf(p, QPointF(20, 88), 20, 130);
    leaf(p, QPointF(96, 100), 20, 70);
    leaf(p, QPointF(118, 103), 16, -40);
    bird(p, QRectF(2, 30, 64, 58), QColor(250, 170, 0), true);
    bird(p, QRectF(60, 38, 62, 60), QColor(40, 170, 80), false);
}

PICTURE("course/bird_small", 60, 48, Png)
{
    bird(p, QRectF(0, 0, W, H), QColor(40, 130, 230), true);
}

PICTURE("course/author", 189, 252, Jpeg)
{
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, QColor(180, 220, 255));
    g.setColorAt(1, QColor(240, 248, 255));
    p.fillRect(QRect(0, 0, W, H), g);
    // The box reaches exactly to the bottom edge, so the figure is set against the picture's
    // border with 22 pixels of sky above it.
    figure(p, QRectF(4, 22, W - 8, H - 22),
           FigureLook{QColor(240, 200, 160), QColor(90, 60, 40), QColor(50, 110, 190), Qt::white, true});
}

// ------------------------------------------------------------ topic menus

void tablePicture(QPainter& p, int W, int H, bool addition, const QStringList& words)
{
    const QRectF card(2, 2, W - 4, H - 4);
    const QColor tone = addition ? bright(3) : bright(5);
    p.setPen(QPen(tone, 3));
    p.setBrush(QColor(255, 255, 245));
    p.drawRoundedRect(card, 14, 14);
    // a little table: the sign in the corner, numbers along the edges
    const QRectF grid(10, 25, 69, 79);
    // The grid of 69 by 79 pixels is cut into thirds, which gives cells of 23 by about 26 pixels.
    const qreal cw = grid.width() / 3, ch = grid.height() / 3;
    // Every inner cell is the sum or difference of its row's and column's edge numbers: 2 + 2 = 4
    // at the lower right of one table, 4 - 2 = 2 in the other. The subtraction rows start at 3 and
    // 4 so that no result reaches zero or goes below. Change an edge number and its results must
    // change with it.
    const QString cells[3][3] = {
        {addition ? QStringLiteral("+") : QStringLiteral("−"), QStringLiteral("1"), QStringLiteral("2")},
        {addition ? QStringLiteral("1") : QStringLiteral("3"), addition ? QStringLiteral("2") : QStringLiteral("2"),
         addition ? QStringLiteral("3") : QStringLiteral("1")},
        {addition ? QStringLiteral("2") : QStringLiteral("4"), addition ? QStringLiteral("3") : QStringLiteral("3"),
         addition ? QStringLiteral("4") : QStringLiteral("2")},
    };
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const QRectF cell(grid.left() + c * cw, grid.top() + r * ch, cw, ch);
            // The first row and first column hold the numbers to calculate with. They get a tinted
            // ground, which sets them apart from the results on white.
            const bool edge = r == 0 || c == 0;
            p.setPen(QPen(darker(tone, 130), 1.5));
            p.setBrush(edge ? lighter(tone, 175) : QColor(Qt::white));
            p.drawRect(cell);
            TextStyle s;
            s.fill = (r == 0 && c == 0) ? bright(0) : (edge ? darker(tone, 150) : bright(5));
            // Keeps all signs and numbers of the small table at a similar size.
            s.maxPixelSize = 19;
            fitText(p, cell.adjusted(4, 4, -4, -4), cells[r][c], s);
        }
    }
    TextStyle s = colouredLetters(addition ? 0 : 6, 1.3);
    // The words begin at x 84, clear of the grid that ends at 79, and leave 6 pixels at the right.
    fitLines(p, QRectF(84, 10, W - 90, H - 20), words, s, 0.3);
}

void worksheetPicture(QPainter& p, int W, int H, const QString& word)
{
    bar(p, QRectF(0, 0, W, H), bright(4));
    // a sheet with lines and a pencil on it
    const QRectF sheet(12, 7, 32, 43);
    p.setPen(QPen(QColor(120, 130, 150), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setPen(QPen(QColor(120, 170, 230), 1.5));
    // Four lines at y 16, 24, 32 and 40, each 5 pixels short of the sheet's sides.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(sheet.left() + 5, sheet.top() + 9 + i * 8),
                   QPointF(sheet.right() - 5, sheet.top() + 9 + i * 8));
    p.save();
    // The pencil is drawn lying along the x axis, with the rubber from -5 to 0, the shaft to 30
    // and the point to 39, and is then moved and turned clockwise. The point ends near (71, 44).
    p.translate(46, 14);
    p.rotate(50);
    p.setPen(QPen(QColor(120, 80, 30), 1));
    p.setBrush(QColor(255, 190, 0));
    p.drawRect(QRectF(0, -3.5, 30, 7));
    p.setBrush(QColor(245, 215, 170));
    p.drawPolygon(QPolygonF{{30, -3.5}, {39, 0}, {30, 3.5}});
    p.setBrush(QColor(240, 120, 150));
    p.drawRect(QRectF(-5, -3.5, 5, 7));
    // Without this the word below would be moved and turned along with the pencil.
    p.restore();
    TextStyle s = colouredLetters(0, 1.4);
    s.shadow = true;
    s.maxPixelSize = 40;
    fitText(p, QRectF(66, 6, W - 76, H - 12), word, s);
}

PICTURE("course/digit10_small", 57, 59, Png)
{
    digit(p, QRectF(1, 1, W - 2, H - 2), QStringLiteral("10"), bright(9));
}

// decorations of the topic menus' bottom rows
PICTURE("course/fish_small", 70, 45, Png)
{
    // The decorations pass the whole picture as the box, without a margin, so changing a picture's
    // size scales its drawing.
    fish(p, QRectF(0, 0, W, H), bright(1));
}
PICTURE("course/fish_small_blue", 70, 45, Png)
{
    fish(p, QRectF(0, 0, W, H), bright(4), false);
}
PICTURE("course/duck", 80, 70, Png)
{
    duck(p, QRectF(0, 0, W, H));
}
PICTURE("course/duckling", 60, 54, Png)
{
    duckling(p, QRectF(0, 0, W, H));
}
PICTURE("course/rabbit", 64, 70, Png)
{
    rabbit(p, QRectF(0, 0, W, H));
}
PICTURE("course/bee", 70, 56, Png)
{
    bee(p, QRectF(0, 0, W, H));
}
PICTURE("course/parrot", 52, 70, Png)
{
    parrot(p, QRectF(0, 0, W, H));
}
PICTURE("course/sun_small", 70, 70, Png)
{
    sun(p, QRectF(0, 0, W, H));
}
PICTURE("course/apple_small", 60, 60, Png)
{
    apple(p, QRectF(0, 0, W, H));
}

// ------------------------------------------------------------ per edition

REGISTER_ASSETS
{
    for (const CourseTexts& t : texts) {
        // The picture has the same size as the squared background, while introPage keeps its
        // content within the part that the window shows.
        addPicture(name("intro", t.code), 984, 770, Png, [&t](QPainter& p, int W, int H) { introPage(p, W, H, t); });
        addPicture(name("banner", t.code), 517, 65, Png,
                   [&t](QPainter& p, int W, int H) { banner(p, W, H, u(t.title)); });
        addPicture(name("heading", t.code), 340, 85, Png,
                   [&t](QPainter& p, int W, int H) { headingPicture(p, W, H, u(t.heading)); });
        // n runs over the six entries of chapters and is captured by value, since the loop
        // variable is gone when its pass ends. The name has a number as well as a code, so name()
        // does not fit here.
        for (int n = 1; n <= 6; ++n) {
            addPicture(QStringLiteral("course/chapter%1_%2").arg(n).arg(QLatin1String(t.code)), 517, 65, Png,
                       [&t, n](QPainter& p, int W, int H) { chapterBar(p, W, H, n, u(t.chapters[n - 1])); });
        }
        addPicture(name("puzzle", t.code), 227, 227, Png,
                   [&t](QPainter& p, int W, int H) { puzzlePicture(p, W, H, linesOf(t.motto)); });
        // The flag picks sign, numbers and colours, and it has to agree with the words passed
        // beside it: true goes with addTable, false with subTable.
        addPicture(name("table_add", t.code), 230, 129, Png,
                   [&t](QPainter& p, int W, int H) { tablePicture(p, W, H, true, linesOf(t.addTable)); });
        addPicture(name("table_sub", t.code), 230, 129, Png,
                   [&t](QPainter& p, int W, int H) { tablePicture(p, W, H, false, linesOf(t.subTable)); });
        addPicture(name("worksheet", t.code), 227, 57, Png,
                   [&t](QPainter& p, int W, int H) { worksheetPicture(p, W, H, u(t.worksheet)); });
    }
    // The title in the Karakalpak spelling.
    addPicture(QStringLiteral("course/banner_qq"), 517, 65, Png,
               [](QPainter& p, int W, int H) { banner(p, W, H, QStringLiteral("Kelvora")); });

    for (int n = 1; n <= 10; ++n) {
        // All ten digits share one size, so they line up in a row, and the 10 has to fit the same
        // width as a single digit. Its name, digit10, differs from the lower digit10_small above.
        addPicture(QStringLiteral("course/digit%1").arg(n), 57, 85, Png, [n](QPainter& p, int W, int H) {
            digit(p, QRectF(1, 1, W - 2, H - 2), QString::number(n), bright(n - 1));
        });
    }
}

} // namespace
