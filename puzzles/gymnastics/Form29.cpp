// The finger sum: two hands show one to five fingers each; the pupil puts the number of all
// the fingers into the box, by typing, from its list or with the keys 1 to 10, and checks:
// the sun for a right sum, the cloud for a wrong one.
#include "gymnastics_rules.h"
#include "gymnastics_screen.h"

using namespace frame;
using namespace exercise;

namespace puzzle {

class Form29 : public GymnasticsScreen {
    SCREEN(Form29, GymnasticsScreen)

    static inline const VerdictPicture verdict{"Image11", "Image12"}; // sun, cloud
    // The picture of the left hand with n fingers, and of the right hand.
    static QString leftHand(int n) { return QStringLiteral("Image%1").arg(n); }
    static QString rightHand(int n) { return QStringLiteral("Image%1").arg(5 + n); }

    static Design make(Lang lang)
    {
        const auto sign = [](const char* name, int x1, int y1, int x2, int y2) {
            return line(name, x1, y1, x2, y2, 0x000000FF).thick(3);
        };
        const QPoint title =
            byLang(lang, puzzleLangs, QPoint(3225, 480), QPoint(3360, 480), QPoint(3225, 480), QPoint(2940, 480));
        Rows keys;
        for (int n = 1; n <= 10; ++n)
            keys.push_back(button(QStringLiteral("Command%1").arg(n + 1), 1320 + 1200 * (n - 1), 4920, 735, 735,
                                  QString::number(n))
                               .font(24));
        // clang-format off
        return {form().withPicture("course/squared"), {
            button("Command1", 6240, 6840, 1935, 615),
            answerBox("Combo1", 10320, 2640, 975, 675, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}).backColor(0x00C0FFC0).font(24),
            keys,
            button("Command12", 9360, 6840, 1935, 615),
            button("Command13", 3120, 6840, 1935, 615),

            //      picture       left  top
            picture(leftHand(1),  3240, 1920, "gym/hand1"),
            picture(leftHand(2),  3120, 1920, "gym/hand2"),
            picture(leftHand(3),  3120, 1920, "gym/hand3"),
            picture(leftHand(4),  3120, 1920, "gym/hand4"),
            picture(leftHand(5),  2760, 2040, "gym/hand5"),
            picture(rightHand(1), 7200, 1920, "gym/hand1_mirror"),
            picture(rightHand(2), 7200, 1920, "gym/hand2_mirror"),
            picture(rightHand(3), 7200, 1920, "gym/hand3_mirror"),
            picture(rightHand(4), 7200, 1920, "gym/hand4_mirror"),
            picture(rightHand(5), 6960, 1920, "gym/hand5_mirror"),
            picture(verdict.right, 480, 600, "puzzle/verdict_sun"),
            picture(verdict.wrong, 11520, 840, "puzzle/verdict_cloud"),
            picture("Image13", title.x(), title.y(), "gym/title_fingers@"),
            sign("Line1", 5520, 3000, 6000, 3000), // the plus between the hands
            sign("Line2", 5760, 2760, 5760, 3240),
            sign("Line3", 9240, 2880, 9720, 2880), // the equals before the box
            sign("Line4", 9240, 3240, 9720, 3240),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form29>(program().edition().lang, make); }

    Buttons buttons() const override { return {.check = "Command12", .back = "Command13"}; }

    // the keys 1 to 10 replace the box's text
    void wire() override
    {
        GymnasticsScreen::wire();
        for (int n = 1; n <= 10; ++n)
            onClick(QStringLiteral("Command%1").arg(n + 1),
                    [this, n] { setTextIn(*this, "Combo1", QString::number(n)); });
    }

    // No hands until again: check waits for the first hands of the visit, since counts kept
    // from an earlier visit are no task the pupil can see.
    void load() override
    {
        hideHandsAndVerdict();
        CheckLock{"Command12"}.lock(*this);
    }

    void hideHandsAndVerdict() const
    {
        for (int n = 1; n <= 5; ++n) {
            setVisible(*this, leftHand(n), false);
            setVisible(*this, rightHand(n), false);
        }
        verdict.hide(*this);
    }

    void again() override
    {
        NumberDraw draw = newDraw();
        hideHandsAndVerdict();
        setTextIn(*this, "Combo1", {});
        hands_ = gym::drawHands(draw);
        setVisible(*this, leftHand(hands_.left), true);
        setVisible(*this, rightHand(hands_.right), true);
        CheckLock{"Command12"}.unlock(*this);
    }

    // Any number of checks; an empty box stops one silently; only the latest verdict shows.
    void check() override
    {
        if (anyBoxEmpty(1))
            return;
        verdict.show(*this, answerIn("Combo1") == hands_.left + hands_.right);
    }

    // The counts of the last hands drawn, kept while the program runs.
    gym::HandCounts hands_;
};

REGISTER_SCREEN("puzzle", Form29);

} // namespace puzzle
