#include "exercise_screen.h"

#include "controls.h"

using namespace frame;

namespace exercise {

QStringList namesWithRole(const Design& d, const QString& role, int group)
{
    QStringList names;
    for (const Ctl& c : d.controls)
        if (c.role == role && (group < 0 || c.group == group))
            names << c.name;
    return names;
}

QString nameWithRole(const Design& d, const QString& role, int group)
{
    const QStringList names = namesWithRole(d, role, group);
    return names.isEmpty() ? QString() : names.first();
}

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

// ---------------------------------------------------------------- counting screens

ExerciseButtons CountingScreen::buttonsOf(const Design& d)
{
    ExerciseButtons b{nameWithRole(d, role::start),
                      nameWithRole(d, role::again),
                      nameWithRole(d, role::check),
                      nameWithRole(d, role::back),
                      {},
                      nameWithRole(d, role::clear)};
    if (const Ctl* back = d.row(b.back))
        b.backTo = back->target;
    return b;
}

CounterPanel CountingScreen::panelOf(const Design& d)
{
    return {nameWithRole(d, role::countRight), nameWithRole(d, role::countWrong), nameWithRole(d, role::countTotal)};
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
    hideStepButton(buttons().start);
}

void CountingScreen::hideStepButton(const QString& button)
{
    setVisible(*this, button, false);
    QWidget* box = find(firstAnswer());
    if (box && box->isVisible() && box->isEnabled())
        box->setFocus(Qt::OtherFocusReason);
}

void CountingScreen::clearCounts()
{
    panel().blank(*this);
    counts().reset();
}

// ---------------------------------------------------------------- single answer

SingleAnswerScreen::Parts SingleAnswerScreen::partsOf(const Design& d) const
{
    Parts p;
    p.buttons = buttonsOf(d);
    p.answer = nameWithRole(d, role::answer);
    for (const Ctl& c : d.controls)
        if (c.role == role::digit)
            p.digits.push_back({c.name, int(valueOfText(c.text))});
    p.marks = {nameWithRole(d, role::markRight), nameWithRole(d, role::markWrong)};
    p.verdict = {nameWithRole(d, role::verdictRight), nameWithRole(d, role::verdictWrong)};
    p.panel = panelOf(d);
    return p;
}

QStringList SingleAnswerScreen::editionKeys() const
{
    return {QStringLiteral("RightSound"), QStringLiteral("WrongSound"), partsOf(design()).emptyMessage};
}

void SingleAnswerScreen::wire()
{
    parts_ = partsOf(design());
    CountingScreen::wire();
    for (const DigitButton& k : parts().digits)
        onClick(k.button, [this, n = k.number] { writeDigit(n); });
}

void SingleAnswerScreen::writeDigit(int number)
{
    setTextIn(*this, parts().answer, QString::number(number));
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

MultiBoxScreen::Parts MultiBoxScreen::partsOf(const Design& d) const
{
    Parts p;
    p.buttons = buttonsOf(d);
    p.panel = panelOf(d);
    p.requiredBoxes = namesWithRole(d, role::answer);
    int groups = 0;
    for (const Ctl& c : d.controls)
        if (c.role == role::answer)
            groups = std::max(groups, c.group + 1);
    p.column.heading = nameWithRole(d, role::correctHeading);
    for (int g = 0; g < groups; ++g) {
        Group group{namesWithRole(d, role::answer, g),
                    {nameWithRole(d, role::markRight, g), nameWithRole(d, role::markWrong, g)},
                    {nameWithRole(d, role::trophy, g)},
                    nameWithRole(d, role::correct, g)};
        p.column.rows << group.correct;
        p.groups.push_back(std::move(group));
    }
    return p;
}

QString MultiBoxScreen::firstAnswer() const
{
    return parts().requiredBoxes.value(0);
}

void MultiBoxScreen::wire()
{
    parts_ = partsOf(design());
    CountingScreen::wire();
}

void MultiBoxScreen::hideFeedback()
{
    for (const Group& g : parts().groups) {
        g.marks.hide(*this);
        g.trophy.hide(*this);
    }
    parts().column.hide(*this);
}

void MultiBoxScreen::showFeedback(int group, bool isRight)
{
    const Group& g = parts().groups[size_t(group)];
    g.marks.show(*this, isRight);
    setVisible(*this, g.trophy.picture, isRight);
}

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
    for (int g = 0; g < int(p.groups.size()); ++g) {
        if (!isJudged(g)) {
            verdicts.push_back(true);
            continue;
        }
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
