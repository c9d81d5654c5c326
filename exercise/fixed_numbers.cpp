/*
 * Judges a row of standing numbers with nothing drawn: loading leaves check ready, each check
 * starts its own tally, and that tally rather than the program's counts goes into the labels.
 */
#include "fixed_numbers.h"

#include "controls.h"

using namespace frame;

namespace exercise {

MultiBoxScreen::Parts FixedNumbersScreen::partsOf(const Design& d) const
{
    Parts p = MultiBoxScreen::partsOf(d);
    p.chooser.beeps = true;
    return p;
}

void FixedNumbersScreen::load()
{
    MultiBoxScreen::load();
    panel().blank(*this);
    // Must follow the inherited load step, which leaves check disabled.
    checkLock().unlock(*this);
}

void FixedNumbersScreen::wire()
{
    MultiBoxScreen::wire();
    // value(0) gives an empty name instead of failing when no box is required.
    const QString first = parts().requiredBoxes.value(0);
    onChange(first, [this, first] {
        AnswerBox* list = box(first);
        for (int n = 1; n <= 10; ++n)
            list->addOnce(QString::number(n));
    });
}

void FixedNumbersScreen::chooseOperand(int number)
{
    MultiBoxScreen::chooseOperand(number);
    hideFeedback();
    emptyBoxes();
}

void FixedNumbersScreen::count(bool isRight)
{
    quint8& c = isRight ? checkCounts_.right : checkCounts_.wrong;
    c = plusOne(c);
}

void FixedNumbersScreen::refreshPanel()
{
    setTextIn(*this, panel().right, QString::number(checkCounts_.right));
    setTextIn(*this, panel().wrong, QString::number(checkCounts_.wrong));
}

} // namespace exercise
