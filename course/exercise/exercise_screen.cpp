/*
 * Runs the shared cycle of the exercise screens: load clears the counts and locks the check, a
 * draw unlocks it, and a check judges, counts, plays sounds and updates the counter labels. One
 * class judges a single answer box, the other a set of groups whose verdicts are gathered in one
 * pass. Screens supply the draw and the judgement through hooks, while control names come from
 * parts().
 */
#include "exercise_screen.h"

#include "controls.h"

using namespace frame;

namespace course {

QString ExerciseScreen::editionText(const QString& key) const
{
    return program().edition().textOr(name(), key, {});
}

// Stops at the first empty box, so one message appears however many are empty. True tells the
// caller to leave before anything is judged or counted.
bool ExerciseScreen::emptyBoxStops(const QStringList& boxes, const QString& messageKey)
{
    for (const QString& box : boxes)
        if (textIn(*this, box).isEmpty()) {
            message(editionText(messageKey));
            return true;
        }
    return false;
}

void ExerciseScreen::playVerdictSound(bool isRight)
{
    mci(QStringLiteral("play ") + editionText(isRight ? QStringLiteral("RightSound") : QStringLiteral("WrongSound")));
}

void ExerciseScreen::beep() const
{
    // The platform may have no beeper; the call then does nothing.
    if (Beeper* b = program().platform().beeper)
        b->beep();
}

void ExerciseScreen::wireDigitButtons(const std::vector<DigitButton>& keys, const QString& box)
{
    // Box and number are captured by value because the handler runs long after this loop has
    // ended. A click replaces the whole text of the box, so digits do not add up to longer
    // numbers.
    for (const DigitButton& k : keys)
        onClick(k.button, [this, box, n = k.number] { setTextIn(*this, box, QString::number(n)); });
}

// ---------------------------------------------------------------- single answer

void SingleAnswerScreen::load()
{
    counts().reset();
    hideFeedback();
    checkLock().lock(*this);
}

void SingleAnswerScreen::wire()
{
    const Parts& p = parts();
    // Start and clear are optional, marked by an empty name; again, check and back are wired
    // without a test.
    if (!p.buttons.start.isEmpty())
        onClick(p.buttons.start, [this] { startExample(); });
    onClick(p.buttons.again, [this] { newExample(); });
    onClick(p.buttons.check, [this] { check(); });
    onClick(p.buttons.back, [this] { switchTo(parts().buttons.backTo, SwitchMode::Close); });
    if (!p.buttons.clear.isEmpty())
        onClick(p.buttons.clear, [this] { clearCounts(); });
    wireDigitButtons(p.digits, p.answer);
}

void SingleAnswerScreen::hideFeedback()
{
    parts().marks.hide(*this);
    parts().verdict.hide(*this);
}

void SingleAnswerScreen::newExample()
{
    NumberDraw draw = newDraw();
    drawExample(draw);
    setTextIn(*this, parts().answer, {});
    hideFeedback();
    checkLock().unlock(*this);
}

void SingleAnswerScreen::startExample()
{
    newExample();
    setVisible(*this, parts().buttons.start, false);
}

void SingleAnswerScreen::check()
{
    const Parts& p = parts();
    if (emptyBoxStops({p.answer}, p.emptyMessage))
        return;
    const bool right = answerIsRight();
    p.marks.show(*this, right);
    p.verdict.show(*this, right);
    // Count before the panel is refreshed, or the labels would lag one answer behind.
    counts().add(right);
    playVerdictSound(right);
    p.panel.refresh(*this, counts());
    checkLock().lock(*this);
}

void SingleAnswerScreen::clearCounts()
{
    parts().panel.blank(*this);
    counts().reset();
}

// ---------------------------------------------------------------- several boxes

void MultiBoxScreen::load()
{
    counts().reset();
    hideFeedback();
    // The check stays locked until a draw. A screen whose task is fixed, such as Form6, unlocks it
    // after calling this.
    checkLock().lock(*this);
}

void MultiBoxScreen::wire()
{
    const Parts& p = parts();
    if (!p.buttons.start.isEmpty())
        onClick(p.buttons.start, [this] { startExample(); });
    onClick(p.buttons.again, [this] { newExample(); });
    onClick(p.buttons.check, [this] { check(); });
    onClick(p.buttons.back, [this] { switchTo(parts().buttons.backTo, SwitchMode::Close); });
    if (!p.buttons.clear.isEmpty())
        onClick(p.buttons.clear, [this] { clearCounts(); });
}

void MultiBoxScreen::newExample()
{
    // Unlike the single-answer version, this does not empty the boxes itself, so drawExample must
    // prepare them, as NumberOrder does by opening each one first.
    NumberDraw draw = newDraw();
    drawExample(draw);
    hideFeedback();
    checkLock().unlock(*this);
}

void MultiBoxScreen::startExample()
{
    newExample();
    // Later draws come from again, which calls newExample directly.
    setVisible(*this, parts().buttons.start, false);
}

void MultiBoxScreen::check()
{
    const Parts& p = parts();
    if (emptyBoxStops(p.requiredBoxes, p.emptyMessage))
        return;
    beforeJudgement();
    std::vector<bool> verdicts;
    for (int g = 0; g < p.groups; ++g) {
        const bool right = groupIsRight(g);
        verdicts.push_back(right);
        showFeedback(g, right);
        count(right);
    }
    afterJudgement(verdicts);
    refreshPanel();
    lockAfterCheck();
}

// Zeroes the counts as well as blanking the labels; blanking alone would let the old totals return
// at the next refresh.
void MultiBoxScreen::clearCounts()
{
    parts().panel.blank(*this);
    counts().reset();
}

} // namespace course
