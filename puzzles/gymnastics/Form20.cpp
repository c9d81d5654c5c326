// The odd and even staircases: from a 1 at the bottom left the pupil climbs with the odd
// numbers 3, 5, 7, 9, from a 2 at the bottom right with the even numbers 4, 6, 8, 10. Where
// the two meet, a cup shows when every box is right.
#include "gymnastics_screen.h"

using namespace frame;
using namespace exercise;

namespace puzzle {

class Form20 : public GymnasticsScreen {
    SCREEN(Form20, GymnasticsScreen)

    // The boxes up the odd staircase, then up the even one, with their right answers.
    static constexpr int answers[8] = {3, 5, 7, 9, 4, 6, 8, 10};
    static QString box(int k) { return QStringLiteral("Combo%1").arg(k); }
    static MarkPair marks(int k)
    {
        return {QStringLiteral("Image%1").arg(2 * k + 1), QStringLiteral("Image%1").arg(2 * k)};
    }
    static inline const TrophyPicture cup{"Image1"};

    static Design make(Lang lang)
    {
        const auto start = [](const char* name, int left, const char* caption) {
            return label(name, left, 4680, 1095, 615, caption)
                .backColor(0x0080FFFF)
                .color(0x00FF0000)
                .boxed()
                .centred()
                .font(24, true);
        };
        const auto step = [](int k, int left, int top) {
            return answerBox(box(k), left, top, 1095, 675, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})
                .backColor(0x00C0FFC0)
                .font(24);
        };
        // the tick lies on the question mark
        const auto markPair = [](int k, int left, int top, int wrongTop) {
            return Rows{picture(marks(k).right, left, top, "course/tick"),
                        picture(marks(k).wrong, left, wrongTop, "course/question_small")};
        };
        const QPoint oddTitle =
            byLang(lang, puzzleLangs, QPoint(1080, 5400), QPoint(1800, 5520), QPoint(1080, 5520), QPoint(1200, 5520));
        const QPoint evenTitle =
            byLang(lang, puzzleLangs, QPoint(7800, 5400), QPoint(8520, 5520), QPoint(7680, 5520), QPoint(7800, 5520));
        // clang-format off
        return {form().withPicture("course/squared"), {
            //   box  left  top
            step(1,   3960, 3960),
            step(2,   4680, 3240),
            step(3,   5400, 2520),
            step(4,   6120, 1800),
            step(5,   9360, 3960),
            step(6,   8640, 3240),
            step(7,   7920, 2520),
            step(8,   7320, 1800),
            button("Command3", 2880, 6840, 2055, 615),
            button("Command2", 6240, 6840, 2055, 615),
            button("Command1", 9600, 6840, 2055, 615),

            //       box  left   top   question mark's top
            markPair(1,   3240,  3960, 3960),
            markPair(2,   3840,  3240, 3240),
            markPair(3,   4560,  2520, 2520),
            markPair(4,   5280,  1800, 1920),
            markPair(5,   10800, 3960, 3960),
            markPair(6,   10080, 3240, 3240),
            markPair(7,   9360,  2520, 2520),
            markPair(8,   8640,  1800, 1800),
            start("Label1", 3240,  "1"),
            start("Label2", 10080, "2"),
            picture(cup.picture, 6840, 360, "course/cup"),
            picture("Image18", oddTitle.x(), oddTitle.y(), "gym/title_odd@"),
            picture("Image19", evenTitle.x(), evenTitle.y(), "gym/title_even@"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form20>(program().edition().lang, make); }

    void load() override { hideFeedback(); }

    void hideFeedback() const
    {
        cup.hide(*this);
        for (int k = 1; k <= 8; ++k)
            marks(k).hide(*this);
    }

    // The task stays: again only empties the boxes and takes the marks and the cup away.
    void again() override
    {
        for (int k = 1; k <= 8; ++k)
            setTextIn(*this, box(k), {});
        hideFeedback();
    }

    // Any number of checks; an empty box stops one silently. Each check shows only its own
    // verdict beside each box.
    void check() override
    {
        if (anyBoxEmpty(8))
            return;
        bool all = true;
        for (int k = 1; k <= 8; ++k) {
            const bool right = answerIn(box(k)) == answers[k - 1];
            marks(k).show(*this, right);
            all = all && right;
        }
        if (all)
            cup.show(*this);
    }
};

REGISTER_SCREEN("puzzle", Form20);

} // namespace puzzle
