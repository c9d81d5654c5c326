// The counting screens that judge a click: each number button or group picture is answer and
// check at once. The draw keeps its number where the pupil cannot read it and shows only the
// picture of that number; a click is judged against it, shows a verdict picture (and a face,
// a count and the counter labels where the screen has them) and plays the answer sound.
#pragma once
#include "exercise_screen.h"

namespace course {

namespace role {
inline const QString choice = QStringLiteral("choice"); // a button or picture answering its group's number
inline const QString drawn = QStringLiteral("drawn");   // the picture shown for its group's number
inline const QString hidden = QStringLiteral("hidden"); // the HiddenValueLabel of the drawn number
} // namespace role

class ClickAnswerScreen : public exercise::ExerciseScreen {
public:
    using ExerciseScreen::ExerciseScreen;
    QStringList editionKeys() const override { return {QStringLiteral("RightSound"), QStringLiteral("WrongSound")}; }

protected:
    struct Parts {
        exercise::ExerciseButtons buttons;
        exercise::HiddenValueLabel value;
        std::vector<exercise::DigitButton> choices; // each with the number it answers
        std::vector<exercise::DigitButton> drawn;   // each picture with the number it shows
        exercise::MarkPair marks;
        exercise::VerdictPicture verdict;
        exercise::CounterPanel panel;
    };
    const Parts& parts() const { return parts_; }

    // The judgement of a click on the choice for k: the kept number read as a value equals k.
    virtual bool isRight(int k) const { return parts().value.read(*this) == k; }
    // Whether one click answers an example: the choices are then enabled by a draw only.
    virtual bool oneAnswerPerExample() const { return false; }

    // The parts, from the design's roles.
    static Parts partsOf(const frame::Design& d)
    {
        using namespace exercise;
        Parts p;
        p.buttons = {nameWithRole(d, exercise::role::start),
                     nameWithRole(d, exercise::role::again),
                     {},
                     nameWithRole(d, exercise::role::back),
                     {},
                     nameWithRole(d, exercise::role::clear)};
        if (const frame::Ctl* back = d.row(p.buttons.back))
            p.buttons.backTo = back->target;
        p.value = {nameWithRole(d, role::hidden)};
        for (const frame::Ctl& c : d.controls) {
            if (c.role == role::choice)
                p.choices.push_back({c.name, c.group});
            if (c.role == role::drawn)
                p.drawn.push_back({c.name, c.group});
        }
        p.marks = {nameWithRole(d, exercise::role::markRight), nameWithRole(d, exercise::role::markWrong)};
        p.verdict = {nameWithRole(d, exercise::role::verdictRight), nameWithRole(d, exercise::role::verdictWrong)};
        p.panel = {nameWithRole(d, exercise::role::countRight), nameWithRole(d, exercise::role::countWrong),
                   nameWithRole(d, exercise::role::countTotal)};
        return p;
    }

    // The parts are read afresh at every load, not added to the last visit's: the screen object
    // outlives its visits, and a choice listed twice would judge one click twice.
    void wire() override
    {
        parts_ = partsOf(design());
        const Parts& p = parts_;
        onClick(p.buttons.start, [this] { startExample(); });
        onClick(p.buttons.again, [this] { newExample(); });
        onClick(p.buttons.back, [this] { switchTo(parts().buttons.backTo, frame::SwitchMode::Close); });
        if (!p.buttons.clear.isEmpty())
            onClick(p.buttons.clear, [this] {
                parts().panel.blank(*this);
                counts().reset();
            });
        for (const exercise::DigitButton& c : p.choices)
            onClick(c.button, [this, k = c.number] { answer(k); });
    }

    // Load step: both counts 0; no number, picture or verdict shows.
    void load() override
    {
        counts().reset();
        for (const exercise::DigitButton& d : parts().drawn)
            exercise::setVisible(*this, d.button, false);
        hideFeedback();
        enableChoices(false);
    }

    // Start: the draw; then again stands in its place for the rest of the visit.
    void startExample()
    {
        newExample();
        exercise::setVisible(*this, parts().buttons.again, true);
        exercise::setVisible(*this, parts().buttons.start, false);
    }

    // The draw: one number of 1 to 10, kept as text; only its picture shows.
    void newExample()
    {
        exercise::NumberDraw draw = newDraw();
        const int n = draw.oneToTen();
        parts().value.keep(*this, n);
        for (const exercise::DigitButton& d : parts().drawn)
            exercise::setVisible(*this, d.button, d.number == n);
        hideFeedback();
        enableChoices(true);
    }

    // One click: verdict picture, face, count, sound, counter labels, lock; nothing at all
    // before the first draw.
    void answer(int k)
    {
        const Parts& p = parts();
        if (exercise::textIn(*this, p.value.label).isEmpty())
            return;
        const bool right = isRight(k);
        p.verdict.show(*this, right);
        p.marks.show(*this, right);
        const bool counting = !p.panel.right.isEmpty();
        if (counting)
            counts().add(right);
        playVerdictSound(right);
        if (counting)
            p.panel.refresh(*this, counts());
        if (oneAnswerPerExample())
            enableChoices(false);
    }

private:
    void hideFeedback()
    {
        parts().marks.hide(*this);
        parts().verdict.hide(*this);
    }
    void enableChoices(bool enabled)
    {
        if (oneAnswerPerExample())
            for (const exercise::DigitButton& c : parts().choices)
                exercise::setEnabled(*this, c.button, enabled);
    }

    Parts parts_;
};

} // namespace course
