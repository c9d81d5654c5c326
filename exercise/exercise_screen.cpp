/*
 * Runs the exercise screens: it collects their parts from the design by role, connects the buttons
 * and carries an example from drawing to verdict. A new example clears the old feedback and
 * unlocks the check button; a check stops at an empty box, otherwise shows the verdicts and
 * updates the counts. The single-answer screen judges one box, while the several-box screen judges
 * group by group. Both collect their parts during wiring, and loading, drawing and checking all
 * read those parts, so wiring must come first.
 */
#include "exercise_screen.h"

#include "controls.h"

#include <limits>

using namespace frame;

namespace exercise {

QStringList namesWithRole(const Design& d, const QString& role, int group)
{
    QStringList names;
    // A negative group matches rows of every group; the names keep the order of the design rows.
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
    // The first empty box ends the search, so one message appears however many boxes are empty.
    for (const QString& box : boxes)
        if (textIn(*this, box).isEmpty()) {
            message(editionText(messageKey));
            return true;
        }
    return false;
}

void ExerciseScreen::playVerdictSound(bool isRight)
{
    sendMediaCommand(QStringLiteral("play ") +
                     editionText(isRight ? QStringLiteral("RightSound") : QStringLiteral("WrongSound")));
}

void ExerciseScreen::beep() const
{
    // On a platform without a beeper the call does nothing.
    if (Beeper* b = program().platform().beeper)
        b->beep();
}

// ---------------------------------------------------------------- counting screens

ExerciseButtons ScoringScreen::buttonsOf(const Design& d)
{
    ExerciseButtons b{nameWithRole(d, role::start),
                      nameWithRole(d, role::again),
                      nameWithRole(d, role::check),
                      nameWithRole(d, role::back),
                      {},
                      nameWithRole(d, role::clear)};
    // Without a back row the target stays empty.
    if (const Ctl* back = d.row(b.back))
        b.backTo = back->target;
    return b;
}

CounterPanel ScoringScreen::panelOf(const Design& d)
{
    return {nameWithRole(d, role::countRight), nameWithRole(d, role::countWrong), nameWithRole(d, role::countTotal)};
}

OperandChooser ScoringScreen::chooserOf(const Design& d)
{
    OperandChooser c;
    // A chooser row's group is the number it chooses, not an index of answer groups.
    for (const Ctl& row : d.controls)
        if (row.role == role::chooser)
            c.choices.push_back({row.name, row.group});
    c.operands = namesWithRole(d, role::operand);
    c.drawn = namesWithRole(d, role::drawn);
    return c;
}

void ScoringScreen::load()
{
    // The check button stays locked after loading until an example is drawn, so nothing can be
    // judged or counted before that.
    counts().reset();
    hideFeedback();
    checkLock().lock(*this);
}

void ScoringScreen::wire()
{
    const ExerciseButtons& b = buttons();
    // Start and clear are optional and are connected only if the design has them; again, check and
    // back are connected without a test.
    if (!b.start.isEmpty())
        onClick(b.start, [this] { startExample(); });
    onClick(b.again, [this] { newExample(); });
    onClick(b.check, [this] { check(); });
    onClick(b.back, [this] { switchTo(buttons().backTo, SwitchMode::Close); });
    if (!b.clear.isEmpty())
        onClick(b.clear, [this] { clearCounts(); });
    // The number is captured by value because the loop's reference is gone by the time the button
    // is pressed.
    for (const OperandChooser::Choice& c : chooser().choices)
        onClick(c.control, [this, n = c.number] { chooseOperand(n); });
}

void ScoringScreen::startExample()
{
    // The again button is shown before the start button is hidden, and hiding comes last because
    // it also moves the focus to the first answer box.
    newExample();
    setVisible(*this, buttons().again, true);
    hideStepButton(buttons().start);
}

void ScoringScreen::chooseOperand(int number)
{
    const OperandChooser& c = chooser();
    if (c.beeps)
        beep();
    // The check button is locked only if the choice was accepted and the chooser asks for the
    // lock.
    if (c.choose(*this, number) && c.locksCheck)
        checkLock().lock(*this);
}

void ScoringScreen::hideStepButton(const QString& button)
{
    setVisible(*this, button, false);
    // The focus moves only to a box that exists and can take input; otherwise it is left alone.
    QWidget* box = find(firstAnswer());
    if (box && box->isVisible() && box->isEnabled())
        box->setFocus(Qt::OtherFocusReason);
}

void ScoringScreen::clearCounts()
{
    // The counters are blanked rather than set to show 0; the next check that refreshes the panel
    // fills them again.
    panel().blank(*this);
    counts().reset();
}

// ---------------------------------------------------------------- single answer

SingleAnswerScreen::Parts SingleAnswerScreen::partsOf(const Design& d) const
{
    Parts p;
    p.buttons = buttonsOf(d);
    p.answer = nameWithRole(d, role::answer);
    // The caption decides what a key writes: a key captioned "10" writes 10, whatever its control
    // is called.
    for (const Ctl& c : d.controls)
        if (c.role == role::digit)
            p.digits.push_back({c.name, int(valueOfText(c.text))});
    p.marks = {nameWithRole(d, role::markRight), nameWithRole(d, role::markWrong)};
    p.verdict = {nameWithRole(d, role::verdictRight), nameWithRole(d, role::verdictWrong)};
    p.panel = panelOf(d);
    p.chooser = chooserOf(d);
    return p;
}

QStringList SingleAnswerScreen::editionKeys() const
{
    // The parts are built afresh from the design, so the keys can be asked for before wiring has
    // filled the stored parts.
    return {QStringLiteral("RightSound"), QStringLiteral("WrongSound"), partsOf(design()).emptyMessage};
}

void SingleAnswerScreen::wire()
{
    // The parts are stored first because the shared wiring reads the buttons and the chooser.
    parts_ = partsOf(design());
    ScoringScreen::wire();
    for (const DigitButton& k : parts().digits)
        onClick(k.button, [this, n = k.number] { writeDigit(n); });
}

void SingleAnswerScreen::writeDigit(int number)
{
    // A digit key replaces the whole answer instead of appending: pressing 1 and then 2 leaves 2.
    setTextIn(*this, parts().answer, QString::number(number));
}

void SingleAnswerScreen::hideFeedback()
{
    parts().marks.hide(*this);
    parts().verdict.hide(*this);
}

void SingleAnswerScreen::newExample()
{
    // Unlocking comes last, when the new numbers are in place and the old answer and marks are
    // gone.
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
    // The lock keeps one example from being counted twice; drawing a new example releases it.
    checkLock().lock(*this);
}

// ---------------------------------------------------------------- several boxes

MultiBoxScreen::Parts MultiBoxScreen::partsOf(const Design& d) const
{
    Parts p;
    p.buttons = buttonsOf(d);
    p.panel = panelOf(d);
    p.chooser = chooserOf(d);
    p.requiredBoxes = namesWithRole(d, role::answer);
    // The highest group number sets the size: answer boxes in groups 0, 1 and 3 give four groups,
    // with group 2 left without boxes. Answer rows without a group add nothing.
    int groups = 0;
    for (const Ctl& c : d.controls)
        if (c.role == role::answer)
            groups = std::max(groups, c.group + 1);
    p.column.heading = nameWithRole(d, role::correctHeading);
    // one pass over the rows: a group's boxes, and the first row of each of its other parts
    p.groups.resize(size_t(groups));
    const auto first = [](QString& part, const Ctl& c) {
        if (part.isEmpty())
            part = c.name;
    };
    for (const Ctl& c : d.controls) {
        // Rows outside the range are skipped, which keeps the index below valid; a mark or trophy
        // whose group has no place among the answer groups is dropped.
        if (c.group < 0 || c.group >= groups)
            continue;
        Group& g = p.groups[size_t(c.group)];
        if (c.role == role::answer)
            g.boxes << c.name;
        else if (c.role == role::markRight)
            first(g.marks.right, c);
        else if (c.role == role::markWrong)
            first(g.marks.wrong, c);
        else if (c.role == role::trophy)
            first(g.trophy.picture, c);
        else if (c.role == role::correct)
            first(g.correct, c);
    }
    // One entry is added per group, even an empty name, so that a position in the column equals
    // the group number.
    for (const Group& g : p.groups)
        p.column.rows << g.correct;
    return p;
}

QString MultiBoxScreen::firstAnswer() const
{
    return parts().requiredBoxes.value(0);
}

void MultiBoxScreen::wire()
{
    parts_ = partsOf(design());
    ScoringScreen::wire();
}

void MultiBoxScreen::load()
{
    // The shared loading calls the virtual hideFeedback, which already hides the column in its
    // usual way; hideAll follows it on loading only.
    ScoringScreen::load();
    parts().column.hideAll(*this);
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
    // A trophy appears only for a right group, and a wrong verdict hides one that was showing.
    setVisible(*this, g.trophy.picture, isRight);
}

void MultiBoxScreen::newExample()
{
    // the boxes are emptied first, so a draw may fill some of them (given cells)
    emptyBoxes();
    NumberDraw draw = newDraw();
    drawExample(draw);
    hideFeedback();
    checkLock().unlock(*this);
}

void MultiBoxScreen::emptyBoxes()
{
    for (const QString& box : parts().requiredBoxes)
        setTextIn(*this, box, {});
}

void MultiBoxScreen::newAttempt()
{
    // Unlike a new example, this draws nothing: the numbers stay, the boxes and the panel are
    // emptied, and the counts themselves are not reset here.
    hideFeedback();
    emptyBoxes();
    panel().blank(*this);
    checkLock().unlock(*this);
}

double MultiBoxScreen::result(int) const
{
    // NaN equals no number, so a group without a result of its own can never be judged right by
    // the default comparison.
    return std::numeric_limits<double>::quiet_NaN();
}

bool MultiBoxScreen::groupIsRight(int group) const
{
    // Only the first box of the group is compared; a group judged on several boxes needs its own
    // override.
    return answerIn(parts().groups[size_t(group)].boxes.value(0)) == result(group);
}

void MultiBoxScreen::afterJudgement(const std::vector<bool>& verdicts)
{
    if (parts().column.heading.isEmpty())
        return;
    std::vector<std::optional<double>> wrong;
    // The list keeps one entry per group: verdicts right, wrong, right with a result of 12 for
    // group 1 give nothing, 12, nothing.
    for (size_t g = 0; g < verdicts.size(); ++g)
        wrong.push_back(verdicts[g] ? std::nullopt : std::optional<double>(result(int(g))));
    parts().column.show(*this, wrong);
}

void MultiBoxScreen::check()
{
    const Parts& p = parts();
    if (emptyBoxStops(p.requiredBoxes, p.emptyMessage))
        return;
    // This hook runs only once all required boxes are filled, and before the first group is
    // judged.
    beforeJudgement();
    std::vector<bool> verdicts;
    for (int g = 0; g < int(p.groups.size()); ++g) {
        // A group that is not judged is entered as right, which keeps the verdicts in step with
        // the group numbers and its correct answer out of the column. It gets no mark and is not
        // counted.
        if (!isJudged(g)) {
            verdicts.push_back(true);
            continue;
        }
        const bool right = groupIsRight(g);
        verdicts.push_back(right);
        showFeedback(g, right);
        count(right);
    }
    // The column needs the complete list of verdicts, and the panel is refreshed once, after every
    // judged group has been counted.
    afterJudgement(verdicts);
    refreshPanel();
    lockAfterCheck();
}

} // namespace exercise
