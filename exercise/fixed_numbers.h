// A row of fixed numbers with an answer box under each and one operand that pictures choose,
// with the beep: each box is to hold its number combined with the operand. Nothing is drawn
// and there is no start; check counts the right and the wrong boxes of that check alone into
// two labels (the right and wrong counters of the design), and the first box's list gains the
// plain numbers "1" to "10" when its text changes, each only once.
#pragma once
#include "exercise_screen.h"

namespace exercise {

class FixedNumbersScreen : public MultiBoxScreen {
public:
    using MultiBoxScreen::MultiBoxScreen;

protected:
    Parts partsOf(const frame::Design& d) const override;
    // The kind's load step, and check available at once: the numbers stand from the design.
    void load() override;
    // The kind's buttons and choosers, and the first box's list.
    void wire() override;
    void drawExample(NumberDraw&) override {}
    // Again: the marks hidden, the boxes emptied, the counts blank, check available; the
    // operand stays.
    void newExample() override { newAttempt(); }
    // The beep and the operand, then the marks hidden and the boxes emptied; the counts of the
    // last check stay.
    void chooseOperand(int number) override;
    void beforeJudgement() override { checkCounts_ = {}; }
    void count(bool isRight) override;
    void refreshPanel() override;

public:
    AnswerCounts shownCounts() const override { return {checkCounts_.right, checkCounts_.wrong}; }

private:
    struct {
        quint8 right = 0, wrong = 0;
    } checkCounts_;
};

} // namespace exercise
