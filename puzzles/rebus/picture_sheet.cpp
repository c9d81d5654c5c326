/*
 * Runs an exercise sheet from its parts(): loading hides the scene and locks the check button,
 * again draws numbers and unlocks it, and check judges the rows and shows the verdict. The state
 * lives in the controls themselves, so rowIsRight reads labels and boxes back instead of
 * remembering what was drawn. drawGroups holds its numbers in memory until they pass, then fills
 * the labels. The sign and box helpers below build controls for a sheet's design.
 */
#include "picture_sheet.h"

#include "sign_answer.h"
#include "value_of_text.h"

using namespace frame;
using exercise::setTextIn;
using exercise::setVisible;
using exercise::textIn;

namespace puzzle {

bool rowIsRight(const Screen& s, const SheetRow& row)
{
    // Numbers in labels read by ValueOfText; in the box, a text without a digit is no number.
    const auto value = [&s, &row](const QString& c) {
        // The answer box is recognised by its name, so a FillIn row has to list row.box among its
        // terms for the typed text to count.
        return c == row.box ? exercise::answerValue(textIn(s, c)) : exercise::valueOfText(textIn(s, c));
    };
    // Whatever is not '-' adds, so an op of 0 in a FillIn row would add as well.
    const auto combine = [&row](double a, double b) { return row.op == '-' ? a - b : a + b; };
    if (row.kind == SheetRow::Kind::FillIn)
        return combine(value(row.terms[0]), value(row.terms[1])) == value(row.terms[2]);
    // With an op the terms are left, left, right; without one they are left, right, and back() is
    // the right value in both. Terms reading 3, 4, 5 with '+' compare 7 with 5.
    const double left = row.op ? combine(value(row.terms[0]), value(row.terms[1])) : value(row.terms[0]);
    return exercise::signAnswer(textIn(s, row.box), left, value(row.terms.back()));
}

void drawGroups(const Screen& s, exercise::NumberDraw& draw, const std::vector<DrawGroup>& groups, Redraw rule)
{
    std::vector<std::vector<int>> numbers(groups.size());
    const auto drawGroup = [&](size_t g) {
        // A repeated draw must start empty, or the new numbers would be appended after the
        // rejected ones.
        numbers[g].clear();
        for (int i = 0; i < groups[g].labels.size(); ++i)
            numbers[g].push_back(draw.oneToTen());
    };
    // A group without a condition always passes; testing the function first matters because
    // calling an empty std::function throws.
    const auto rejected = [&](size_t g) { return groups[g].rejects && groups[g].rejects(numbers[g]); };

    if (rule == Redraw::EachGroup) {
        for (size_t g = 0; g < groups.size(); ++g)
            do
                drawGroup(g);
            while (rejected(g));
    } else {
        // Index of the first group to draw in the next round; 0 makes the first round draw them
        // all.
        size_t from = 0;
        for (;;) {
            for (size_t g = from; g < groups.size(); ++g)
                drawGroup(g);
            // Finds the first rejected group; reaching groups.size() means all passed, which an
            // empty list does at once.
            size_t failed = 0;
            while (failed < groups.size() && !rejected(failed))
                ++failed;
            if (failed == groups.size())
                break;
            // With three groups and the second rejected, Tail sets from to 1 and redraws the
            // second and third; Whole sets it to 0 and redraws all three.
            from = rule == Redraw::Tail ? failed : 0;
        }
    }
    // Labels are written after the loops, so no rejected draw reaches the screen.
    for (size_t g = 0; g < groups.size(); ++g)
        for (int i = 0; i < groups[g].labels.size(); ++i)
            setTextIn(s, groups[g].labels[i], QString::number(numbers[g][size_t(i)]));
}

Ctl signStroke(const QString& name, int x1, int y1, int x2, int y2)
{
    return line(name, x1, y1, x2, y2, 0x00FF0000).thick(3);
}

std::vector<Ctl> plusSign(const QString& horizontal, const QString& vertical, int x, int top)
{
    // The strokes cross at their midpoints: x 1000 and top 500 put the centre at (1120, 740).
    return {signStroke(horizontal, x, top + 240, x + 240, top + 240),
            signStroke(vertical, x + 120, top + 120, x + 120, top + 360)};
}

std::vector<Ctl> minusSign(const QString& horizontal, int x, int top)
{
    return {signStroke(horizontal, x, top + 240, x + 240, top + 240)};
}

std::vector<Ctl> equalsSign(const QString& upper, const QString& lower, int x, int top)
{
    return {signStroke(upper, x, top + 240, x + 240, top + 240), signStroke(lower, x, top + 360, x + 240, top + 360)};
}

Ctl numberLabel(const QString& name, int left, int top)
{
    return label(name, left, top, 855, 570).backColor(0x00C0FFC0).boxed().centred().font(18);
}

Ctl numberBox(const QString& name, int left, int top)
{
    return answerBox(name, left, top, 855, 555, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})
        .backColor(0x0080FFFF)
        .font(18);
}

Ctl signBox(const QString& name, int left, int top)
{
    return answerBox(name, left, top, 855, 555, {"<", ">", "="}).backColor(0x0080FFFF).font(18);
}

QStringList PictureSheet::namesUsed() const
{
    const Parts& p = parts();
    QStringList names{p.again, p.check, p.back};
    for (const SheetRow& row : p.rows) {
        // A FillIn row's box is also one of its terms, so its name appears twice in the list.
        names << row.terms << row.box << row.marks.right << row.marks.wrong << row.rewards;
        if (!row.marker.isEmpty())
            names << row.marker;
    }
    for (const DrawGroup& g : p.groups)
        names << g.labels;
    return names << p.alsoHidden;
}

QStringList PictureSheet::editionKeys() const
{
    if (parts().emptyMessage.isEmpty())
        return {};
    return {parts().emptyMessage};
}

void PictureSheet::wire()
{
    const Parts& p = parts();
    onClick(p.again, [this] { again(); });
    onClick(p.check, [this] { check(); });
    // The handler asks parts() again at the click instead of capturing the local reference.
    onClick(p.back, [this] { switchTo(parts().backTo, SwitchMode::Close); });
}

void PictureSheet::load()
{
    resetScene();
    exercise::CheckLock{parts().check}.lock(*this);
}

void PictureSheet::resetScene() const
{
    for (const SheetRow& row : parts().rows) {
        row.marks.hide(*this);
        for (const QString& r : row.rewards)
            setVisible(*this, r, false);
        if (!row.marker.isEmpty())
            setVisible(*this, row.marker, true);
    }
    for (const QString& c : parts().alsoHidden)
        setVisible(*this, c, false);
}

void PictureSheet::again()
{
    const Parts& p = parts();
    if (p.beepOnAgain)
        beep();
    exercise::NumberDraw draw = newDraw();
    drawGroups(*this, draw, p.groups, p.redraw);
    for (const SheetRow& row : p.rows)
        setTextIn(*this, row.box, {});
    resetScene();
    // Unlocking comes last, once the numbers are drawn and the old answers and verdicts are gone.
    exercise::CheckLock{p.check}.unlock(*this);
}

void PictureSheet::check()
{
    const Parts& p = parts();
    QStringList boxes;
    for (const SheetRow& row : p.rows)
        boxes << row.box;
    // Either guard returns before any mark changes, so an earlier verdict stays in view. In the
    // silent branch a box holding just a blank is not empty and goes on to be judged.
    if (p.emptyMessage.isEmpty()) {
        for (const QString& b : boxes)
            if (textIn(*this, b).isEmpty())
                return;
    } else if (emptyBoxStops(boxes, p.emptyMessage)) {
        return;
    }
    // Verdicts are collected in row order before anything is shown, so index k means the same row
    // in both loops below.
    std::vector<bool> right;
    for (const SheetRow& row : p.rows)
        right.push_back(rowIsRight(*this, row));
    // every row's mark first, then the scene
    for (size_t k = 0; k < p.rows.size(); ++k)
        p.rows[k].marks.show(*this, right[k]);
    for (size_t k = 0; k < p.rows.size(); ++k)
        showReward(p.rows[k], right[k]);
    // Once locked, the sheet needs another again() before it can be judged; without the lock,
    // corrected answers can be checked against the same numbers.
    if (p.lockAfterCheck)
        exercise::CheckLock{p.check}.lock(*this);
}

void PictureSheet::showReward(const SheetRow& row, bool right) const
{
    for (const QString& r : row.rewards)
        setVisible(*this, r, right);
    if (!row.marker.isEmpty())
        setVisible(*this, row.marker, !right);
}

} // namespace puzzle
