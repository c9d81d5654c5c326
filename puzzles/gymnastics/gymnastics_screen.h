// What the single gymnastics screens share: an again, a check and a back button that returns
// to the gymnastics menu; checks may be pressed any number of times, and an empty box stops
// one without a word.
#pragma once
#include "exercise_screen.h"

namespace puzzle {

class GymnasticsScreen : public exercise::ExerciseScreen {
public:
    using ExerciseScreen::ExerciseScreen;

protected:
    struct Buttons {
        QString again = QStringLiteral("Command1"), check = QStringLiteral("Command2"),
                back = QStringLiteral("Command3"); // check: empty where the screen has none
    };
    virtual Buttons buttons() const { return {}; }
    virtual void again() = 0;
    virtual void check() {}

    void wire() override
    {
        const Buttons b = buttons();
        onClick(b.again, [this] { again(); });
        if (!b.check.isEmpty())
            onClick(b.check, [this] { check(); });
        onClick(b.back, [this] { switchTo(QStringLiteral("Form27"), frame::SwitchMode::Close); });
    }

    // Whether any of the boxes Combo1 to ComboN holds exactly the empty text (a blank is not
    // empty).
    bool anyBoxEmpty(int n) const
    {
        for (int k = 1; k <= n; ++k)
            if (exercise::textIn(*this, QStringLiteral("Combo%1").arg(k)).isEmpty())
                return true;
        return false;
    }
};

} // namespace puzzle
