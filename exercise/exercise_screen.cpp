#include "exercise_screen.h"

#include "controls.h"

using namespace frame;

namespace exercise {

QString ExerciseScreen::editionText(const QString& key) const
{
    return program().edition().textOr(name(), key, {});
}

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
    if (Beeper* b = program().platform().beeper)
        b->beep();
}

void ExerciseScreen::wireDigitButtons(const std::vector<DigitButton>& keys, const QString& box)
{
    for (const DigitButton& k : keys)
        onClick(k.button, [this, box, n = k.number] { setTextIn(*this, box, QString::number(n)); });
}

void CountingScreen::load()
{
    counts().reset();
    hideFeedback();
    checkLock().lock(*this);
}

void CountingScreen::wire()
{
    const ExerciseButtons& b = buttons();
    if (!b.start.isEmpty())
        onClick(b.start, [this] { startExample(); });
    onClick(b.again, [this] { newExample(); });
    onClick(b.check, [this] { check(); });
    onClick(b.back, [this] { switchTo(buttons().backTo, SwitchMode::Close); });
    if (!b.clear.isEmpty())
        onClick(b.clear, [this] { clearCounts(); });
}

void CountingScreen::startExample()
{
    newExample();
    setVisible(*this, buttons().start, false);
}

void CountingScreen::clearCounts()
{
    panel().blank(*this);
    counts().reset();
}

// ---------------------------------------------------------------- single answer

void SingleAnswerScreen::wire()
{
    CountingScreen::wire();
    wireDigitButtons(parts().digits, parts().answer);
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

void SingleAnswerScreen::check()
{
    const Parts& p = parts();
    if (emptyBoxStops({p.answer}, p.emptyMessage))
        return;
    const bool right = answerIsRight();
    p.marks.show(*this, right);
    p.verdict.show(*this, right);
    counts().add(right);
    playVerdictSound(right);
    p.panel.refresh(*this, counts());
    checkLock().lock(*this);
}

// ---------------------------------------------------------------- several boxes

void MultiBoxScreen::newExample()
{
    NumberDraw draw = newDraw();
    drawExample(draw);
    hideFeedback();
    checkLock().unlock(*this);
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

} // namespace exercise
