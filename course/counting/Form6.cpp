// Exercise 1 of ordering: three fixed rows of the numbers 1 to 10 with eighteen gaps, which
// the pupil fills from lists or by typing; one check judges every gap by its exact text.
#include "exercise_screen.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form6 : public MultiBoxScreen {
    SCREEN(Form6, MultiBoxScreen)

    // One cell of a row: a given number, or the next gap (Combo1 to Combo18 in turn).
    struct Cell {
        const char* given; // null for a gap
        int left;
    };
    static constexpr quint32 open = 0x00C0FFFF;

    // A row of given labels and gaps; a gap's faces lie just under it, the sad one in front.
    static Rows row(int top, int firstLabel, int firstBox, std::initializer_list<Cell> cells, bool bold = false)
    {
        Rows rows;
        int labelNo = firstLabel, box = firstBox;
        for (const Cell& c : cells) {
            if (c.given) {
                rows.push_back(label(QStringLiteral("Label%1").arg(labelNo++), c.left, top, 615, 555, c.given)
                                   .boxed()
                                   .centred()
                                   .font(18, bold));
                continue;
            }
            const int g = box - 1;
            rows.push_back(groupAnswerBox(QStringLiteral("Combo%1").arg(box), c.left, top, 855, 555,
                                          {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, g)
                               .backColor(open)
                               .font(18));
            rows.push_back(sadMark(QStringLiteral("Image%1").arg(2 * box - 1), c.left + 188, top + 600, g));
            rows.push_back(smileMark(QStringLiteral("Image%1").arg(2 * box), c.left + 188, top + 600, g));
            ++box;
        }
        return rows;
    }

    static Design make(Lang lang)
    {
        const auto count = [](const char* name, int left, quint32 colour, const QString& role) {
            return counter(name, left, 7080, colour, role, 735).backColor(0x00C0FFC0);
        };
        // clang-format off
        return {form().withPicture("course/squared"), {
            //            name         left   top
            row(1560, 1, 1, {{"1", 2685}, {nullptr, 3480}, {"3", 4485}, {nullptr, 5280}, {"5", 6300},
                             {nullptr, 7080}, {"7", 8100}, {nullptr, 8880}, {"9", 9915}, {nullptr, 10695}}, true),
            row(3120, 7, 6, {{"1", 2250}, {nullptr, 3075}, {nullptr, 4140}, {nullptr, 5205}, {nullptr, 6270},
                             {"6", 7335}, {nullptr, 8160}, {nullptr, 9240}, {"9", 10305}, {nullptr, 11130}}),
            row(4560, 10, 13, {{"10", 2310}, {nullptr, 3150}, {nullptr, 4200}, {nullptr, 5280}, {"6", 6390},
                               {nullptr, 7230}, {nullptr, 8310}, {"3", 9390}, {nullptr, 10230}, {"1", 11310}}),
            backButton(   "Command13", 480,   6120, "Form37"),
            checkButton(  "Command1",  9720,  6120),
            againButton(  "Command2",  12000, 6120),

            count(        "Label15",   3840,  0x00FF0000, exercise::role::countRight),
            count(        "Label17",   8760,  0x000000FF, exercise::role::countWrong),
            count(        "Label19",   13200, 0x00008000, exercise::role::countTotal),
            counterHeadings(lang, {
                // picture  left  top   picture                       label      colour      label place
                {"Image50", 480,  6960, "course/heading_right_blue",  "Label14", 0x00FF0000, {240,  6960, 3555, 645}},
                {"Image49", 5280, 6960, "course/heading_wrong_red",   "Label16", 0x000000FF, {5040, 6960, 3675, 645}},
                {"Image38", 9960, 6960, "course/heading_total_green", "Label18", 0x00008000, {9720, 6960, 3435, 645}},
            }),
            picture(      "Image37",   1875,  120,  "course/title_fill@"),
        }};
        // clang-format on
    }

    const Design& design() const override
    {
        return designFor<Form6>(program().edition().lang == Lang::Turkmen ? Lang::Turkmen : Lang::Uzbek, make);
    }

    // the rows never change: what the gaps expect, in the order of the boxes
    static const QString& expected(int g)
    {
        static const QString texts[] = {"2", "4", "6",  "8", "10", "2", "3", "4", "5",
                                        "7", "8", "10", "9", "8",  "7", "5", "4", "2"};
        return texts[g];
    }

    // the numbers stand on the sheet from the start, so check works at once
    void load() override
    {
        MultiBoxScreen::load();
        checkLock().unlock(*this);
    }

    // Again draws nothing: it empties the sheet, blanks the counter labels and opens the check.
    void newExample() override
    {
        hideFeedback();
        for (const QString& box : parts().requiredBoxes) {
            setTextIn(*this, box, {});
            colours.clear(*this, box);
        }
        panel().blank(*this);
        checkLock().unlock(*this);
    }
    void drawExample(NumberDraw&) override {}

    bool groupIsRight(int g) const override { return textIn(*this, parts().groups[size_t(g)].boxes[0]) == expected(g); }

    void showFeedback(int g, bool right) override
    {
        MultiBoxScreen::showFeedback(g, right);
        colours.markWrongOnly(*this, parts().groups[size_t(g)].boxes[0], right);
    }

    const CellVerdictColour colours{0x0000FFFF, 0x000000FF, open};
};

REGISTER_SCREEN("course", Form6);

} // namespace course
