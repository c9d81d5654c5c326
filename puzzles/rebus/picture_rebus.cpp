/*
 * Turns the few values of a RebusLayout into the two things a sheet needs: the design with its
 * controls and the parts that say how rows are drawn, judged and rewarded. Both sides derive
 * control names from the row number through the same helpers, and places() decides for both which
 * place of a row is open. PictureRebus asks the derived screen for its layout and keeps the
 * results. Season screens first pass through seasonRebus(), which completes their layout.
 */
#include "picture_rebus.h"

#include <map>

using namespace frame;

namespace puzzle {

namespace {
QString n(const char* stem, int k)
{
    return QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(k);
}

// The three places of row k (1 to 6), left to right.
QStringList places(int k)
{
    // Row 3 gives Combo3, Label5, Label6, read as box, operator, number, equals, number. The
    // position in the list is also the column on the screen.
    const QString first = n("Label", 2 * k - 1), second = n("Label", 2 * k), box = n("Combo", k);
    if (k <= 2)
        return {first, second, box};
    if (k <= 4)
        return {box, first, second};
    return {first, box, second};
}

// The sign lines of row k: horizontal and vertical stroke of the operator, upper and lower
// stroke of the equals sign. A minus has no vertical stroke.
struct RowLines {
    QString horizontal, vertical, upper, lower;
};
RowLines linesOf(int k)
{
    // Four lines per row, so row 2 starts at Line5. Row 1 has its vertical stroke second and the
    // upper equals stroke third; in the other rows these two are swapped, as in Line5, Line7,
    // Line6, Line8.
    const int b = 4 * (k - 1);
    if (k == 1)
        return {n("Line", 1), n("Line", 2), n("Line", 3), n("Line", 4)};
    return {n("Line", b + 1), n("Line", b + 3), n("Line", b + 2), n("Line", b + 4)};
}
} // namespace

Ctl partMarker(int row, int left, int top)
{
    return picture(n("Image", row), left, top, row == 1 ? QStringLiteral("rebus/marker1") : n("rebus/digit", row));
}

Design rebusDesign(const RebusLayout& l)
{
    Design d{form().withPicture("course/squared"), {}};
    auto& c = d.controls;
    const auto top = [&l](int k) { return l.t1 + 840 * (k - 1); };
    const int column[3] = {l.a, l.a + 1560, l.a + 3120};

    // The box's index in places() picks its column: 2 in row 1, so a + 3120, and 0 in row 3, so a.
    for (int k = 1; k <= 6; ++k)
        c.push_back(numberBox(n("Combo", k), column[places(k).indexOf(n("Combo", k))], top(k)));
    c.push_back(button("Command2", l.checkLeft, l.buttonTop, 2055, 615));
    c.push_back(button("Command1", l.againLeft, l.buttonTop, 2055, 615));
    c.push_back(button("Command3", l.backLeft, l.buttonTop, 2055, 615));

    for (const Ctl& s : l.scene)
        c.push_back(s);
    for (int k = 1; k <= 6; ++k) {
        const Ctl right = picture(n("Image", 18 + k), l.markLeft, top(k) + l.markDown, "course/tick");
        const Ctl wrong = picture(n("Image", 24 + k), l.markLeft, top(k) + l.markDown, "course/question_small");
        c.push_back(l.rightMarkFirst ? right : wrong);
        c.push_back(l.rightMarkFirst ? wrong : right);
    }
    c.push_back(picture("Image13", l.rowNumberLeft, top(1), "rebus/row1"));
    for (int k = 2; k <= 6; ++k)
        c.push_back(picture(n("Image", 12 + k), l.rowNumberLeft, top(k) - 120, n("rebus/digit", k)));
    for (int k = 1; k <= 6; ++k) {
        const QStringList p = places(k);
        for (int i = 0; i < 3; ++i)
            if (p[i].startsWith("Label"))
                c.push_back(numberLabel(p[i], column[i], top(k)));
        const RowLines lines = linesOf(k);
        // The operator at a + 1080 falls between columns 1 and 2, the equals sign at a + 2640
        // between columns 2 and 3. For a minus the vertical name goes unused.
        for (const Ctl& s : l.op == '+' ? plusSign(lines.horizontal, lines.vertical, l.a + 1080, top(k))
                                        : minusSign(lines.horizontal, l.a + 1080, top(k)))
            c.push_back(s);
        for (const Ctl& s : equalsSign(lines.upper, lines.lower, l.a + 2640, top(k)))
            c.push_back(s);
    }
    c.push_back(picture("Image31", l.title.x(), l.title.y(), "puzzle/title_rebus@"));
    return d;
}

PictureSheet::Parts rebusParts(char op)
{
    PictureSheet::Parts p;
    p.backTo = QStringLiteral("Form4");
    for (int k = 1; k <= 6; ++k) {
        SheetRow row;
        row.op = op;
        row.terms = places(k);
        row.box = n("Combo", k);
        row.marks = {n("Image", 18 + k), n("Image", 24 + k)};
        row.rewards = {n("Image", 6 + k)};
        row.marker = n("Image", k);
        p.rows.push_back(row);
    }
    // The conditions keep every open place's answer within the boxes' list.
    const auto sumAbove10 = [](const std::vector<int>& v) { return v[0] + v[1] > 10; };
    const auto firstAbove = [](const std::vector<int>& v) { return v[0] > v[1]; };
    const auto firstBelow = [](const std::vector<int>& v) { return v[0] < v[1]; };
    for (int k = 1; k <= 6; ++k) {
        // Only the two labels are drawn; the box's answer follows from them. In row 3 of an
        // addition, box + 4 = 9 gives 5, while 9 and 4 would give -5 and are rejected. In row 3 of
        // a subtraction, box - 4 = 3 needs 7, so there the sum is limited to 10. std::function
        // gives both branches of the choice one type, which two lambdas do not have.
        DrawGroup g{{n("Label", 2 * k - 1), n("Label", 2 * k)}, {}};
        if (op == '+')
            g.rejects = k <= 2 ? std::function(sumAbove10) : std::function(firstAbove);
        else
            g.rejects = (k == 3 || k == 4) ? std::function(sumAbove10) : std::function(firstBelow);
        p.groups.push_back(g);
    }
    p.redraw = op == '+' ? Redraw::Whole : Redraw::Tail;
    return p;
}

RebusLayout seasonRebus(SeasonLayout s)
{
    s.rows.op = '-';
    s.rows.beepOnAgain = true;
    // All markers go in before the first tile. In a single loop tile 1 would lie above marker 2
    // and could hide it.
    for (int k = 1; k <= 6; ++k)
        s.rows.scene.push_back(partMarker(k, s.markers[k - 1].x(), s.markers[k - 1].y()));
    for (int k = 1; k <= 6; ++k)
        s.rows.scene.push_back(tilePicture(n("Image", 6 + k), s.picture, s.tiles, k));
    return s.rows;
}

const Design& PictureRebus::design() const
{
    // Shared by all rebus screens, hence the name in the key beside the language. References to
    // map entries stay valid when others are added, so a returned design is not disturbed by a
    // later one.
    static std::map<std::pair<QString, Lang>, Design> made;
    const std::pair<QString, Lang> key{name(), program().edition().lang};
    auto it = made.find(key);
    if (it == made.end())
        it = made.emplace(key, rebusDesign(layout(key.second))).first;
    return it->second;
}

const PictureSheet::Parts& PictureRebus::parts() const
{
    // Made on first use, since a base constructor could not reach the derived layout().
    if (!parts_) {
        const RebusLayout l = layout(program().edition().lang);
        parts_ = rebusParts(l.op);
        parts_->beepOnAgain = l.beepOnAgain;
    }
    return *parts_;
}

} // namespace puzzle
