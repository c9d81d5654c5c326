/*
 * Carries out the changes that the pieces make to a screen's controls. The pieces hold names and
 * settings, not widgets: each call looks its controls up again through part(), then reads or
 * writes text, visibility, enabled state or back colour. What they show lives in the controls
 * themselves, so the counter total and a kept value are read back from label text.
 */
#include "pieces.h"

#include "controls.h"
#include "geometry.h"
#include "value_of_text.h"

#include <QPalette>

using namespace frame;

namespace exercise {

namespace {
// A part that a screen does not have is named by the empty text and left alone.
QWidget* part(const Screen& s, const QString& control)
{
    return control.isEmpty() ? nullptr : s.control(control);
}
} // namespace

QString textIn(const Screen& s, const QString& control)
{
    // A null part fails each qobject_cast in turn, so an unnamed control, like one of another
    // type, reads as empty text.
    QWidget* w = part(s, control);
    if (auto* t = qobject_cast<TextBox*>(w))
        return t->text();
    if (auto* c = qobject_cast<AnswerBox*>(w))
        return c->text();
    if (auto* l = qobject_cast<Label*>(w))
        return l->caption();
    if (auto* b = qobject_cast<Button*>(w))
        return b->text();
    return {};
}

void setTextIn(const Screen& s, const QString& control, const QString& text)
{
    // There is no branch for Button, although textIn reads its text: writing to a button changes
    // nothing.
    QWidget* w = part(s, control);
    if (auto* t = qobject_cast<TextBox*>(w))
        t->setText(text);
    else if (auto* c = qobject_cast<AnswerBox*>(w))
        c->setText(text);
    else if (auto* l = qobject_cast<Label*>(w))
        l->setCaption(text);
}

void setVisible(const Screen& s, const QString& control, bool visible)
{
    if (QWidget* w = part(s, control))
        w->setVisible(visible);
}

void setEnabled(const Screen& s, const QString& control, bool enabled)
{
    if (QWidget* w = part(s, control))
        w->setEnabled(enabled);
}

void PicturePair::hide(const Screen& s) const
{
    setVisible(s, right, false);
    setVisible(s, wrong, false);
}

void PicturePair::show(const Screen& s, bool isRight) const
{
    setVisible(s, isRight ? wrong : right, false);
    setVisible(s, isRight ? right : wrong, true);
}

void CounterPanel::blank(const Screen& s) const
{
    for (const QString& l : {right, wrong, total})
        if (!l.isEmpty())
            setTextIn(s, l, {});
}

void CounterPanel::refresh(const Screen& s, const AnswerCounts& counts) const
{
    setTextIn(s, right, QString::number(counts.right));
    setTextIn(s, wrong, QString::number(counts.wrong));
    // Needs both labels written first: with 7 right and 3 wrong, the texts "7" and "3" are read
    // back and add up to 10.
    if (!total.isEmpty())
        setTextIn(s, total, decimalText(valueOfText(textIn(s, wrong)) + valueOfText(textIn(s, right))));
}

namespace {
void setBack(QWidget* w, quint32 colour)
{
    if (!w)
        return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, bgr(colour));
    w->setPalette(pal);
}
} // namespace

void CellVerdictColour::mark(const Screen& s, const QString& box, bool isRight) const
{
    setBack(part(s, box), isRight ? right : wrong);
}

void CellVerdictColour::markWrongOnly(const Screen& s, const QString& box, bool isRight) const
{
    // A right box keeps whatever colour it had, so an earlier wrong colour lasts until clear() or
    // mark() replaces it.
    if (!isRight)
        setBack(part(s, box), wrong);
}

void CellVerdictColour::clear(const Screen& s, const QString& box) const
{
    setBack(part(s, box), cleared);
}

void CorrectAnswerColumn::hide(const Screen& s) const
{
    if (!headingStays)
        setVisible(s, heading, false);
    for (const QString& r : rows)
        setVisible(s, r, false);
}

void CorrectAnswerColumn::hideAll(const Screen& s) const
{
    // hide() skips the heading when headingStays is set, so it is hidden here first.
    setVisible(s, heading, false);
    hide(s);
}

void CorrectAnswerColumn::show(const Screen& s, const std::vector<std::optional<double>>& wrongResults) const
{
    bool anyWrong = false;
    // Stops at the end of the shorter list. For {nothing, 12} the second label gets 12 and the
    // heading appears; the first label is not touched, so an old result there goes away only
    // through hide().
    for (size_t i = 0; i < wrongResults.size() && i < size_t(rows.size()); ++i)
        if (wrongResults[i]) {
            anyWrong = true;
            setTextIn(s, rows[int(i)], decimalText(*wrongResults[i]));
            setVisible(s, rows[int(i)], true);
        }
    if (anyWrong)
        setVisible(s, heading, true);
}

void HiddenValueLabel::keep(const Screen& s, double value) const
{
    setTextIn(s, label, decimalText(value));
}

double HiddenValueLabel::read(const Screen& s) const
{
    return valueOfText(textIn(s, label));
}

void GivenCell::fill(const Screen& s, const QString& box, double value) const
{
    setTextIn(s, box, decimalText(value));
    setEnabled(s, box, false);
    setBack(part(s, box), colour);
    // the given number reads as clearly as a typed one, though the box takes no input
    if (QWidget* w = part(s, box)) {
        // Only the Disabled colour group changes, so open() need not undo it: an enabled box does
        // not use that group.
        QPalette pal = w->palette();
        pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Active, QPalette::Text));
        w->setPalette(pal);
    }
}

void GivenCell::open(const Screen& s, const QString& box, quint32 openColour) const
{
    setTextIn(s, box, {});
    setEnabled(s, box, true);
    setBack(part(s, box), openColour);
}

bool OperandChooser::choose(const Screen& s, int number) const
{
    for (const QString& l : operands)
        setTextIn(s, l, QString::number(number));
    for (const QString& l : drawn)
        setTextIn(s, l, {});
    // Tells whether the screen names drawn labels, not whether they held text: a second choice in
    // a row also returns true.
    return !drawn.isEmpty();
}

} // namespace exercise
