// Exercise 10 of addition: make ten. A green hub showing 10 is ringed by ten yellow ovals,
// each with a fixed number from 0 to 9 and a box for the number that makes ten with it.
// Nothing is drawn; again starts a new attempt with the same numbers and the counts run on.
#include "exercise_screen.h"
#include "wheel.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form7 : public MultiBoxScreen {
    SCREEN(Form7, MultiBoxScreen)

    // The slots in box order, anticlockwise from the upper left; the number stands left of the
    // plus sign and the box right of it, or the other way round.
    static std::vector<WheelSlot> ring()
    {
        // clang-format off
        //   oval           number     value  at            sign       at            box        at            smile      sad        marks         oval       spoke      spoke from, to
        return {
            {{3480, 2160}, "Label1",  "8", {3600, 2520}, "Label12", {3960, 2520}, "Combo1",  {4320, 2520}, "Image2",  "Image1",  {2880, 2400},  "Shape2",  "Line3",  {6480, 3840, 5040, 3120}},
            {{3120, 3480}, "Label2",  "0", {4320, 3960}, "Label13", {4080, 3960}, "Combo2",  {3240, 3840}, "Image4",  "Image3",  {2520, 3840},  "Shape6",  "Line4",  {4800, 4200, 6360, 4200}},
            {{3480, 4800}, "Label3",  "7", {3600, 5160}, "Label14", {3960, 5160}, "Combo3",  {4320, 5160}, "Image6",  "Image5",  {2880, 5160},  "Shape7",  "Line7",  {6480, 4560, 5040, 5160}},
            {{5040, 5520}, "Label4",  "1", {5160, 5880}, "Label15", {5520, 5880}, "Combo4",  {5880, 5880}, "Image8",  "Image7",  {4680, 6480},  "Shape8",  "Line8",  {6720, 4800, 6120, 5520}},
            {{6960, 5520}, "Label5",  "4", {8160, 5880}, "Label16", {7920, 5880}, "Combo5",  {7080, 5880}, "Image10", "Image9",  {8640, 6480},  "Shape9",  "Line9",  {7080, 4800, 7560, 5520}},
            {{8520, 4800}, "Label6",  "5", {9720, 5160}, "Label17", {9480, 5160}, "Combo6",  {8640, 5160}, "Image12", "Image11", {10320, 5160}, "Shape10", "Line10", {7320, 4560, 8640, 5040}},
            {{8760, 3480}, "Label7",  "9", {8880, 3840}, "Label18", {9240, 3840}, "Combo7",  {9600, 3840}, "Image14", "Image13", {10560, 3840}, "Shape11", "Line5",  {7440, 4200, 8760, 4200}},
            {{8520, 2160}, "Label8",  "6", {9720, 2520}, "Label19", {9480, 2520}, "Combo8",  {8640, 2520}, "Image16", "Image15", {10320, 2520}, "Shape5",  "Line6",  {7320, 3840, 8640, 3120}},
            {{6960, 1440}, "Label9",  "3", {7080, 1800}, "Label20", {7440, 1800}, "Combo9",  {7800, 1800}, "Image18", "Image17", {8520, 1200},  "Shape4",  "Line2",  {7560, 2640, 7080, 3600}},
            {{5040, 1440}, "Label10", "2", {6240, 1800}, "Label21", {6000, 1800}, "Combo10", {5160, 1800}, "Image20", "Image19", {4560, 1200},  "Shape3",  "Line1",  {6120, 2640, 6720, 3600}},
        };
        // clang-format on
    }

    static Design make(Lang lang)
    {
        const WheelLook look{.oval = {1695, 1215},
                             .number = {375, 375},
                             .sign = {255, 375},
                             .box = {700, 480},
                             .colour = 0x00C0FFFF,
                             .signText = "+",
                             .items = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                             .pt = 13.5};
        const bool narrow = lang == Lang::Russian || lang == Lang::Kazakh;
        const int wide = narrow ? 1815 : 2055, right = narrow ? 12120 : 11880;
        const quint32 orange = 0x00C0E0FF, green = 0x00008000;
        const int countLeft[3] = {lang == Lang::Kazakh || lang == Lang::Russian ? 3960 : 3840,
                                  lang == Lang::Russian ? 9240 : 8760, lang == Lang::Kazakh ? 13320 : 13200};
        const int countWidth = lang == Lang::Kazakh ? 615 : 735;
        const auto headingAt = [lang](QRect uz, QRect ru, QRect kz) {
            return byLang(lang, courseLangs, QRect(), uz, ru, kz);
        };
        // clang-format off
        return {form().withPicture("course/squared"), {
            //            name         left   top
            wheelSlots(look, ring()),
            checkButton(  "Command1",  right, 5400).sized(wide, 615),
            againButton(  "Command2",  right, 6240).sized(wide, 615),
            backButton(   "Command13", 600,   6240, "Form29").sized(wide, 615),

            // the hub, which the check reads as the target of every slot
            label(        "Label11",   6480,  3960, 735, 615, "10").backColor(0x00C0FFC0).centred().font(18, true),
            shape(        "Shape1",    6120,  3600, 1575, 1215).circle().backColor(0x00C0FFC0),

            rightCount(   "Label24",   countLeft[0], 7320).sized(countWidth, 495).backColor(orange),
            wrongCount(   "Label26",   countLeft[1], 7320).sized(countWidth, 495).backColor(orange),
            totalCount(   "Label28",   countLeft[2], 7320).sized(countWidth, 495).backColor(orange).color(green),
            counterHeadings(lang, {
                // picture  left  top   picture                       label      colour      label place
                {"Image50", 480,  7200, "course/heading_right_blue",  "Label23", 0x00FF0000,
                 headingAt({360, 7320, 3375, 495}, {480, 7320, 3375, 495}, {360, 7320, 3615, 495})},
                {"Image49", 5520, 7200, "course/heading_wrong_red",   "Label25", 0x000000FF,
                 headingAt({4920, 7320, 3855, 495}, {5400, 7320, 3615, 495}, {5040, 7320, 3615, 495})},
                {"Image22", 9960, 7200, "course/heading_total_green", "Label27", green,
                 headingAt({9720, 7320, 3255, 495}, {10680, 7320, 2415, 495}, {9720, 7320, 3495, 495})},
            }),
            picture(      "Image21",   byLang(lang, courseLangs, 390, 180, 360, 390), 0, "course/title_maketen@"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form7>(program().edition().lang, make); }

    // The numbers stand from the design, so check is available at once.
    void load() override
    {
        MultiBoxScreen::load();
        checkLock().unlock(*this);
    }
    // Again: a new attempt with the same numbers; the counter labels go blank while the counts
    // run on over every attempt of the visit.
    void newExample() override { newAttempt(); }
    void drawExample(NumberDraw&) override {}

    bool groupIsRight(int g) const override
    {
        return valueIn("Label11") ==
               valueIn("Label" + QString::number(g + 1)) + answerIn(parts().groups[size_t(g)].boxes[0]);
    }
};

REGISTER_SCREEN("course", Form7);

} // namespace course
