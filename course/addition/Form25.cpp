// Exercise 8 of addition: four ways of splitting one whole. The pupil chooses the whole (5 to
// 10) with a coloured digit and the beep; each start or again draws four different first
// parts, one in each box around the whole, and the pupil gives the second part of each.
#include "distinct_draw.h"
#include "exercise_screen.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form25 : public MultiBoxScreen {
    SCREEN(Form25, MultiBoxScreen)

    // Box g around the whole: its frame, drawn part, plus sign, answer box and faces.
    static Rows box(int g, QPoint at, QString smile, QString sad, QPoint marks, QStringList items)
    {
        const int x = at.x(), y = at.y();
        // clang-format off
        return {
            groupAnswerBox("Combo" + QString::number(g + 1), x + 1680, y + 240, 850, 480, std::move(items), g).font(13.5),
            label(         "Label" + QString::number(2 * g + 1), x + 360, y + 240, 615, 495)
                .backColor(0x00C0C0FF).boxed().centred().font(13.5).as(role::drawn),
            label(         "Label" + QString::number(2 * g + 2), x + 1020, y + 240, 495, 495, "+")
                .backColor(0x00C0FFFF).centred().font(13.5),
            faces(         smile, sad, marks.x(), marks.y(), g),
            shape(         "Shape" + QString::number(g + 1), x, y, 2775, 975).backColor(0x00C0FFFF).color(0x00FF00FF),
        };
        // clang-format on
    }

    // "  0" to "  9" and " 10"; a few items carry a trailing blank as well
    static QStringList items(int withTrailingBlank)
    {
        QStringList l;
        for (int n = 0; n <= 10; ++n)
            l << (n < 10 ? "  " : " ") + QString::number(n) + (n == withTrailingBlank ? " " : "");
        return l;
    }

    static Design make(Lang lang)
    {
        const bool narrow = lang == Lang::Russian || lang == Lang::Kazakh;
        const int wide = narrow ? 1935 : 2055, right = narrow ? 11880 : 11760;
        const quint32 orange = 0x00C0E0FF;
        // clang-format off
        return {form().withPicture("course/notebook"), {
            //            name         left   top
            box(0, {3840, 2280}, "Image8",  "Image7",  {3000, 2520},  items(1)),
            box(1, {7560, 2280}, "Image12", "Image11", {10680, 2520}, items(7)),
            box(2, {3840, 4560}, "Image10", "Image9",  {3000, 4800},  items(9)),
            box(3, {7560, 4560}, "Image14", "Image13", {10680, 4800}, items(-1)),
            checkButton(  "Command1",  right, 6000).sized(wide, 615),
            startButton(  "Command3",  right, 6840).sized(wide, 615),
            againButton(  "Command2",  right, 6840).sized(wide, 615),
            clearButton(  "Command4",  9120,  6840).sized(wide, 615),
            backButton(   "Command13", 1560,  6720, "Form29"),

            // the whole in a disc in the middle, joined to the four boxes
            label(        "Label9",    6840,  3720, 495, 495, "5").backColor(0x00FFC0FF).centred().font(18)
                .as(role::operand),
            shape(        "Shape5",    6540,  3480, 1095, 975).circle().backColor(0x00FFC0FF).color(0x00FF0000),
            line(         "Line3",     6720,  3720, 5280, 3240),
            line(         "Line1",     7440,  3720, 8880, 3240),
            line(         "Line4",     6600,  4080, 5280, 4560),
            line(         "Line2",     7560,  4080, 8760, 4560),
            chooserPicture("Image1",   3240,  1200, 5),
            chooserPicture("Image2",   4680,  1200, 6),
            chooserPicture("Image3",   6000,  1320, 7),
            chooserPicture("Image4",   7320,  1200, 8),
            chooserPicture("Image5",   8880,  1200, 9),
            chooserPicture("Image6",   10200, 1320, 10),

            rightCount(   "Label11",   8040,  6120).sized(735, 495).backColor(orange),
            wrongCount(   "Label13",   8040,  6960).sized(735, 495).backColor(orange),
            counterHeadings(lang, {
                // picture  left  top   picture                      label      colour      label place
                {"Image50", 4560, 6000, "course/heading_right_blue", "Label10", 0x00FF0000, {4080, 6120, lang == Lang::Kazakh ? 3735 : 3495, 495}},
                {"Image49", 4560, 6840, "course/heading_wrong_red",  "Label12", 0x000000FF, {4080, 6960, narrow ? 3615 : 3855, 615}},
            }),
            picture(      "Image16",   byLang(lang, courseLangs, 5070, 5280, 5760, 5070),
                                       lang == Lang::Kazakh ? 120 : 0, "course/title_add@"),
            picture(      "Image15",   11400, 120,  "course/bird_big"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form25>(program().edition().lang, make); }

    // The whole is chosen with the beep; its own message asks for the missing addends.
    Parts partsOf(const Design& d) const override
    {
        Parts p = MultiBoxScreen::partsOf(d);
        p.chooser.beeps = true;
        p.emptyMessage = QStringLiteral("ChooseAddendMessage");
        return p;
    }

    // four different parts, none above the whole
    void drawExample(NumberDraw& draw) override
    {
        const double whole = valueIn("Label9");
        const auto parts = drawDifferent<4>(draw, [whole](int p) { return p <= whole; });
        for (int g = 0; g < 4; ++g)
            writeNumber("Label" + QString::number(2 * g + 1), parts[size_t(g)]);
    }

    bool groupIsRight(int g) const override
    {
        return valueIn("Label" + QString::number(2 * g + 1)) + answerIn("Combo" + QString::number(g + 1)) ==
               valueIn("Label9");
    }

    // Clear blanks the two count labels only; the next check shows the counts of the visit.
    void clearCounts() override { panel().blank(*this); }
};

REGISTER_SCREEN("course", Form25);

} // namespace course
