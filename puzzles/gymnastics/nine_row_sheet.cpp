/*
 * Turns one sheet's NineRowLayout into the two things the screen runs on: a Design with the placed
 * controls, and a Parts with the rules for drawing and judging the nine rows. Both are built from
 * the same rowPlans and rowMarks tables, so the control names the rules refer to are the ones the
 * design creates. A sheet's layout() calls the helpers at the end for its buttons, branch, leaves
 * and apples before it returns. Designs are kept per sheet name and language, the rules per sheet
 * object.
 */
#include "nine_row_sheet.h"

#include "branch_parts.h"
#include "exercise_rows.h"

#include <map>

using namespace frame;

namespace puzzle {

namespace {
// Joins stem and number, for control names and picture paths alike: n("Combo", 3) gives Combo3,
// n("gym/leaf", 3) gives gym/leaf3.
QString n(const char* stem, int k)
{
    return QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(k);
}

// One row of the sheet: its cells left to right with their lefts from the origin, and the
// names of its sign strokes (plus: horizontal, vertical; minus: horizontal; equals: upper,
// lower).
struct RowPlan {
    SheetRow::Kind kind;
    // 0 where the row has no operator of its own, as in row 7, which only compares two numbers.
    char op;
    QStringList cells;
    // Runs parallel to cells; a row of three cells leaves the fourth entry 0, and it is never
    // read.
    std::array<int, 4> lefts;
    QStringList opStrokes, equalsStrokes;
};

// clang-format off
const std::array<RowPlan, 9> rowPlans{{
    //  kind                   op   cells                                    lefts from the origin     operator strokes      equals strokes
    {SheetRow::Kind::FillIn, '+', {"Label10", "Label11", "Combo1"},            {0, 1560, 3120},       {"Line1", "Line2"},   {"Line3", "Line4"}},
    {SheetRow::Kind::FillIn, '+', {"Combo2", "Label12", "Label13"},            {0, 1560, 3120},       {"Line12", "Line11"}, {"Line10", "Line9"}},
    {SheetRow::Kind::FillIn, '+', {"Label14", "Combo3", "Label15"},            {0, 1560, 3120},       {"Line20", "Line19"}, {"Line18", "Line17"}},
    {SheetRow::Kind::FillIn, '-', {"Label16", "Label17", "Combo4"},            {0, 1560, 3120},       {"Line5"},            {"Line6", "Line7"}},
    {SheetRow::Kind::FillIn, '-', {"Combo5", "Label18", "Label19"},            {0, 1560, 3120},       {"Line14"},           {"Line13", "Line8"}},
    {SheetRow::Kind::FillIn, '-', {"Label20", "Combo6", "Label21"},            {0, 1560, 3120},       {"Line21"},           {"Line16", "Line15"}},
    {SheetRow::Kind::Sign,   0,   {"Label22", "Combo7", "Label23"},            {0, 1080, 2160},       {},                   {}},
    {SheetRow::Kind::Sign,   '+', {"Label24", "Label25", "Combo8", "Label26"}, {0, 1320, 2400, 3480}, {"Line23", "Line22"}, {}},
    {SheetRow::Kind::Sign,   '-', {"Label27", "Label28", "Combo9", "Label29"}, {0, 1320, 2400, 3480}, {"Line24"},           {}},
}};
// clang-format on

// The marks of row r (1 to 9): RightMark, WrongMark.
const std::array<exercise::MarkPair, 9> rowMarks{{
    {"Image11", "Image12"},
    {"Image13", "Image14"},
    {"Image15", "Image16"},
    {"Image17", "Image18"},
    {"Image19", "Image21"},
    {"Image20", "Image23"},
    {"Image22", "Image25"},
    {"Image24", "Image26"},
    {"Image27", "Image28"},
}};

Design nineRowDesign(const NineRowLayout& l)
{
    // Rows stand 720 twips apart: with down = 240, row 1 is at 1200 and row 9 at 6960.
    const auto top = [&l](int r) { return 960 + 720 * (r - 1) + l.down; };
    const auto isBox = [](const QString& c) { return c.startsWith(QLatin1String("Combo")); };
    Design d{form().withPicture("course/squared"), {}};
    auto& c = d.controls;

    // the boxes and buttons in their tab order
    int tab = 0;
    const auto buttonAt = [&l](const QString& name) {
        // Any name other than Command1 and Command2 takes the back button's place.
        const QPoint at = name == "Command1" ? l.again : name == "Command2" ? l.check : l.back;
        return button(name, at.x(), at.y(), l.buttonWidth, 615);
    };
    for (const QString& b : l.buttonsBefore)
        c.push_back(buttonAt(b).tabIndex(tab++));
    for (int r = 1; r <= 9; ++r) {
        const RowPlan& row = rowPlans[size_t(r - 1)];
        const QString box = n("Combo", r);
        // The box must be among its own row's cells, since indexOf would give -1 otherwise. In row
        // 8 Combo8 is cell 2, so with x0 = 1200 it stands at 1200 + 2400 = 3600.
        const int left = l.x0 + row.lefts[size_t(row.cells.indexOf(box))];
        c.push_back((r <= 6 ? numberBox(box, left, top(r)) : signBox(box, left, top(r))).tabIndex(tab++));
    }
    for (const QString& b : l.buttonsAfter)
        c.push_back(buttonAt(b).tabIndex(tab++));

    c.insert(c.end(), l.scene.begin(), l.scene.end());

    for (int r = 1; r <= 9; ++r) {
        const exercise::MarkPair& m = rowMarks[size_t(r - 1)];
        for (const Ctl& mark : exercise::ticks(m.right, m.wrong, l.x0 + 4440, top(r) + (r == 1 ? 120 : 0)))
            c.push_back(mark);
    }
    for (int r = 1; r <= 9; ++r) {
        // The row numbers use Label30 to Label38, following on from the cells' Label10 to Label29.
        c.push_back(label(n("Label", 29 + r), l.x0 - 600, top(r), 375, 495, QString::number(r))
                        .color(0x00FF0000)
                        .font(18, true)
                        .clear()
                        .centred());
        const RowPlan& row = rowPlans[size_t(r - 1)];
        for (int i = 0; i < row.cells.size(); ++i)
            if (!isBox(row.cells[i]))
                c.push_back(numberLabel(row.cells[i], l.x0 + row.lefts[size_t(i)], top(r)));
        // the operator between the first two cells, the equals sign before the last
        const int opLeft = l.x0 + (r <= 6 ? 1080 : 960);
        // The number of strokes chooses the sign: two make a plus, one a minus, and row 7 with
        // none gets nothing.
        const auto sign = row.opStrokes.size() == 2   ? plusSign(row.opStrokes[0], row.opStrokes[1], opLeft, top(r))
                          : row.opStrokes.size() == 1 ? minusSign(row.opStrokes[0], opLeft, top(r))
                                                      : std::vector<Ctl>{};
        c.insert(c.end(), sign.begin(), sign.end());
        if (!row.equalsStrokes.isEmpty())
            for (const Ctl& s : equalsSign(row.equalsStrokes[0], row.equalsStrokes[1], l.x0 + 2640, top(r)))
                c.push_back(s);
    }
    return d;
}
} // namespace

const Design& NineRowSheet::design() const
{
    // All nine-row sheets share this map, so the key needs the sheet's name as well as the
    // language. Adding to a std::map leaves its elements in place, so references handed out
    // earlier stay valid.
    static std::map<std::pair<QString, Lang>, Design> made;
    const std::pair<QString, Lang> key{name(), program().edition().lang};
    auto it = made.find(key);
    if (it == made.end())
        it = made.emplace(key, nineRowDesign(layout(key.second))).first;
    return it->second;
}

const PictureSheet::Parts& NineRowSheet::parts() const
{
    if (parts_)
        return *parts_;
    const NineRowLayout l = layout(program().edition().lang);
    Parts p;
    p.backTo = QStringLiteral("Form27");
    p.redraw = Redraw::Tail;
    p.emptyMessage.clear();
    for (int r = 1; r <= 9; ++r) {
        const RowPlan& plan = rowPlans[size_t(r - 1)];
        SheetRow row;
        row.kind = plan.kind;
        row.op = plan.op;
        row.box = n("Combo", r);
        row.terms = plan.cells;
        // A fill-in row keeps its box among the terms, which shows where the unknown stands: row 2
        // gives Combo2, Label12, Label13. A sign row keeps just its numbers: row 8 gives Label24,
        // Label25, Label26.
        if (plan.kind == SheetRow::Kind::Sign)
            row.terms.removeAll(row.box);
        row.marks = rowMarks[size_t(r - 1)];
        row.rewards = {l.rewards[size_t(r - 1)]};
        row.marker = l.counterparts[size_t(r - 1)];
        p.rows.push_back(row);
    }
    // Eight groups, each rejected where an answer would leave the boxes' list; a rejected
    // group and every later one are drawn again. Label22, Label23, Label26 and Label29 are
    // never tested.
    const auto sumAbove10 = [](const std::vector<int>& v) { return v[0] + v[1] > 10; };
    // For the missing addend in rows 2 and 3: 7 and 4 are rejected because the answer would be -3,
    // while equal numbers pass and give 0.
    const auto firstAbove = [](const std::vector<int>& v) { return v[0] > v[1]; };
    const auto firstBelow = [](const std::vector<int>& v) { return v[0] < v[1]; };
    // The tests read the first two values, so the order of names within a group matters: row 6
    // lists Label20 before Label21 because its answer is the first minus the second.
    p.groups = {
        {{"Label10", "Label11"}, sumAbove10},                       // A: row 1
        {{"Label12", "Label13"}, firstAbove},                       // B: row 2
        {{"Label14", "Label15"}, firstAbove},                       // C: row 3
        {{"Label16", "Label17"}, firstBelow},                       // D: row 4
        {{"Label18", "Label19"}, sumAbove10},                       // E: row 5
        {{"Label20", "Label21", "Label22", "Label23"}, firstBelow}, // F: rows 6 and 7
        {{"Label24", "Label25", "Label26"}, sumAbove10},            // G: row 8
        {{"Label27", "Label28", "Label29"}, firstBelow},            // H: row 9
    };
    parts_ = p;
    return *parts_;
}

void stackButtons(NineRowLayout& l, int left, Lang lang)
{
    const bool karakalpak = lang == Lang::Karakalpak;
    const int top = karakalpak ? 5400 : 5520;
    // The left passed in is ignored for this edition.
    if (karakalpak)
        left = 12000;
    l.again = {left, top};
    l.check = {left, top + 840};
    l.back = {left, top + 1680};
    l.buttonWidth = karakalpak ? 1935 : 2055;
}

Ctl bareBranch(int shift)
{
    // The shift moves only sideways: -360 puts the branch at 8520, still at top 1560.
    return picture("Image1", branch::spring.x() + shift, branch::spring.y(), "gym/branch");
}

Rows leaves(int shift)
{
    Rows rows;
    for (int r = 1; r <= 9; ++r) {
        const QRect& leaf = branch::leaves[size_t(r - 1)];
        rows.push_back(picture(n("Image", r + 1), leaf.x() + shift, leaf.y(), n("gym/leaf", r)));
    }
    return rows;
}

Rows treeApples()
{
    Rows rows;
    for (int r = 1; r <= 9; ++r) {
        const QPoint& at = branch::apples[size_t(r - 1)];
        // Takes no shift, unlike the leaves, because the apples' places are already those of the
        // moved branch.
        rows.push_back(picture(n("Image", 28 + r), at.x(), at.y(), r <= 5 ? "gym/apple" : "gym/apple_mirror"));
    }
    return rows;
}

} // namespace puzzle
