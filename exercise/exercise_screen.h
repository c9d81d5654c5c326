// The exercise-screen pattern of the course: a screen draws an example into labels, the pupil
// answers, a check judges, shows marks and pictures, counts and refreshes the counter labels,
// and back returns to the topic menu.
//
// ExerciseScreen holds the helpers every exercise uses; ScoringScreen the flow that the course
// kinds share; SingleAnswerScreen and MultiBoxScreen hold the order of their checks. A screen
// writes its design with the rows of exercise_rows.h, whose roles name its parts, and overrides
// only the steps in which it differs (its draw, its judgement, a start that does less, a clear
// that blanks labels only, a check without a lock ...). See exercise/README.md.
#pragma once
#include "exercise_rows.h"
#include "number_draw.h"
#include "pieces.h"
#include "screen.h"
#include "value_of_text.h"

namespace exercise {

// The buttons every exercise screen has, by name.
struct ExerciseButtons {
    QString start;  // StartButton, lying on the again button; empty where a screen has none
    QString again;  // AgainButton
    QString check;  // CheckButton
    QString back;   // BackButton
    QString backTo; // the topic menu it returns to
    QString clear;  // ClearButton, where the screen has one
};

// The names of the design's rows that have a role, in the order of the rows; with a group,
// only the rows of that group.
QStringList namesWithRole(const frame::Design& d, const QString& role, int group = -1);
// The one row of a role, or the empty text where the design has none.
QString nameWithRole(const frame::Design& d, const QString& role, int group = -1);
// The marks of a group (the rows of mark.right and mark.wrong).
inline MarkPair marksOf(const frame::Design& d, int group)
{
    return {nameWithRole(d, role::markRight, group), nameWithRole(d, role::markWrong, group)};
}

class ExerciseScreen : public frame::Screen {
public:
    using Screen::Screen;

protected:
    AnswerCounts& counts() const { return answerCounts(program()); }
    // Reseeds the generator once; take the press's numbers from the returned draw.
    NumberDraw newDraw() const { return NumberDraw(program().platform()); }
    // Writes a drawn number into a label as decimal text.
    void writeNumber(const QString& label, int n) const { setTextIn(*this, label, QString::number(n)); }
    // ValueOfText of a caption or box text.
    double valueIn(const QString& control) const { return valueOfText(textIn(*this, control)); }
    // An answer box's number; a text without a digit is no number (answerValue).
    double answerIn(const QString& control) const { return answerValue(textIn(*this, control)); }
    // This screen's text of the edition for a key ("EnterNumberMessage", "RightSound").
    QString editionText(const QString& key) const;

    // EmptyBoxMessage: when any of the boxes holds exactly the empty text, the message of the
    // key and true; the handler then stops. A box holding a blank is not empty.
    bool emptyBoxStops(const QStringList& boxes, const QString& messageKey);
    // PlayVerdictSound: "play " + the edition's right or wrong sound file of this screen.
    void playVerdictSound(bool isRight);
    // SystemBeep.
    void beep() const;
};

// What both kinds of the course share: the counts reset at load, and the start, again,
// check, back and clear buttons.
class ScoringScreen : public ExerciseScreen {
public:
    using ExerciseScreen::ExerciseScreen;

    // The counter labels, for checks that look at every counting screen.
    const CounterPanel& counterPanel() const { return panel(); }
    // The counts that the counter labels show: the program's, unless the screen counts each
    // check on its own.
    virtual AnswerCounts shownCounts() const { return counts(); }

protected:
    // The screen's buttons and counter panel, from its design.
    virtual const ExerciseButtons& buttons() const = 0;
    virtual const CounterPanel& panel() const = 0;
    virtual const OperandChooser& chooser() const = 0;
    // The box that takes the focus when a start or again button hides itself.
    virtual QString firstAnswer() const = 0;
    // Hides the feedback of the previous example.
    virtual void hideFeedback() = 0;
    // The again step.
    virtual void newExample() = 0;
    // The check.
    virtual void check() = 0;
    // The start step: by default the again step, then the start button hides itself (and
    // shows the again button, where the load step hid it).
    virtual void startExample();
    // The clear button: counter labels blank, both counts 0.
    virtual void clearCounts();
    // An OperandChooser button or picture: the beep where the screen has one, the number into
    // the operand's labels, the drawn numbers blanked and check waiting for the next draw.
    virtual void chooseOperand(int number);

    // Hides a start or again button that has done its work. The focus, which the toolkit
    // would pass to the next button, goes into the answer box, so what the pupil types next
    // lands there and Enter does not press back.
    void hideStepButton(const QString& button);

    // Load step: both counts 0, feedback hidden, check disabled.
    void load() override;
    // Start, again, check, back and clear buttons.
    void wire() override;

    CheckLock checkLock() const { return {buttons().check}; }
    static ExerciseButtons buttonsOf(const frame::Design& d);
    static CounterPanel panelOf(const frame::Design& d);
    // The choosers, operand labels and drawn numbers of the design.
    static OperandChooser chooserOf(const frame::Design& d);
};

// One answer per example, judged alone: marks, verdict picture, sound, one counter step.
class SingleAnswerScreen : public ScoringScreen {
public:
    using ScoringScreen::ScoringScreen;

    struct Parts {
        ExerciseButtons buttons;
        QString answer;                  // AnswerBox
        std::vector<DigitButton> digits; // DigitButtons writing into the answer box
        MarkPair marks;
        VerdictPicture verdict;
        CounterPanel panel;
        OperandChooser chooser;
        QString emptyMessage = QStringLiteral("EnterNumberMessage");
    };
    QStringList editionKeys() const override;

protected:
    // The parts, read from the design's roles when the screen loads.
    const Parts& parts() const { return parts_; }
    // Reads the parts from the design; a screen whose parts differ (another message key)
    // adjusts what this returns.
    virtual Parts partsOf(const frame::Design& d) const;

    // Draws the example's numbers (redrawing until its conditions hold), shows the pictures
    // that illustrate them and writes them into their labels.
    virtual void drawExample(NumberDraw& draw) = 0;
    // The judgement of the current answer, read back from the controls.
    virtual bool answerIsRight() const = 0;
    // A digit key: the answer box's text := the number.
    virtual void writeDigit(int number);

    const ExerciseButtons& buttons() const override { return parts().buttons; }
    const CounterPanel& panel() const override { return parts().panel; }
    const OperandChooser& chooser() const override { return parts().chooser; }
    QString firstAnswer() const override { return parts().answer; }
    // Hides the marks and the verdict picture (and shows a question picture, if any).
    void hideFeedback() override;
    // The again step: draw, empty the answer box, hide the feedback, enable check.
    void newExample() override;
    // The check, in order: empty test, judge, mark, verdict picture, count, sound, counter
    // labels, lock.
    void check() override;
    // The buttons, and the digit keys writing into the answer box.
    void wire() override;

private:
    Parts parts_;
};

// Several answer boxes judged by one check; feedback per box, row or group; no sound and no
// verdict picture.
class MultiBoxScreen : public ScoringScreen {
public:
    using ScoringScreen::ScoringScreen;

    // The controls of one group: its boxes, marks, trophy and correct-answer label.
    struct Group {
        QStringList boxes;
        MarkPair marks;
        TrophyPicture trophy;
        QString correct;
    };
    struct Parts {
        ExerciseButtons buttons;
        QStringList requiredBoxes;  // the boxes the empty test looks at
        std::vector<Group> groups;  // boxes, rows or groups judged in turn
        CorrectAnswerColumn column; // heading and the correct-answer label of each group
        CounterPanel panel;
        OperandChooser chooser;
        QString emptyMessage = QStringLiteral("FillAllCellsMessage");
    };
    QStringList editionKeys() const override { return {partsOf(design()).emptyMessage}; }

protected:
    const Parts& parts() const { return parts_; }
    // Reads the parts from the design's roles: every answer box is required, and the groups
    // run from 0 to the highest group of an answer box.
    virtual Parts partsOf(const frame::Design& d) const;

    virtual void drawExample(NumberDraw& draw) = 0;
    // The result that group i's one answer box must hold (a row's number plus n, the whole less
    // a part), read back from the screen's labels. The default judgement compares the pupil's
    // answer with it, and the default correct-answer column shows it for a wrong group; a
    // screen that judges otherwise overrides groupIsRight instead. Default: no number.
    virtual double result(int group) const;
    // Judges group i (0-based) from the controls: by default its first box, read as a pupil's
    // answer (answerIn), equals result(i).
    virtual bool groupIsRight(int group) const;
    // Whether the check judges group i at all; a group it passes over (a given cell) gets no
    // feedback and no count, and stands as right among the verdicts.
    virtual bool isJudged(int /*group*/) const { return true; }
    // Shows group i's feedback: by default its mark, and its trophy when it is right.
    virtual void showFeedback(int group, bool isRight);
    // Hides every mark, trophy and correct-answer label of the previous example.
    void hideFeedback() override;
    // Called once after all groups are judged, with each group's verdict, for feedback that
    // looks at all rows at once: by default the correct-answer column, where the screen has
    // one, shows its heading and the result of each wrong group.
    virtual void afterJudgement(const std::vector<bool>& verdicts);
    // Counts one judged group; screens that count only right answers override it.
    virtual void count(bool isRight) { counts().add(isRight); }
    // The counts are reset before judging on some screens.
    virtual void beforeJudgement() {}
    // The lock after a check; screens with repeatable checks override it to do nothing.
    virtual void lockAfterCheck() { checkLock().lock(*this); }
    // Refreshes the counter labels after a check.
    virtual void refreshPanel() { parts().panel.refresh(*this, counts()); }

    const ExerciseButtons& buttons() const override { return parts().buttons; }
    const CounterPanel& panel() const override { return parts().panel; }
    const OperandChooser& chooser() const override { return parts().chooser; }
    QString firstAnswer() const override;
    // The load step of the kind; the correct-answer column's heading is hidden too.
    void load() override;
    void wire() override;
    // The again step: empty the answer boxes, draw, hide the feedback, enable check.
    void newExample() override;
    // Empties every answer box.
    void emptyBoxes();
    // The again step of a screen that draws nothing: a new attempt at the same example with the
    // feedback hidden, the boxes emptied, the counter labels blank and check available.
    void newAttempt();
    void check() override;

private:
    Parts parts_;
};

} // namespace exercise
