// Exercise 1 of addition: the sum, a + b = ?, with a + b at most 10.
#include "counter_headings.h"
#include "exercise_screen.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form18 : public SingleAnswerScreen {
    SCREEN(Form18, SingleAnswerScreen)

    static Design makeDesign(Lang lang)
    {
        Design d{form("Gosmak").withPicture("course/squared"), {}};
        auto& c = d.controls;
        c.push_back(button("Command14", 11880, 7200, 2055, 615, "B&aslamak").tabIndex(0));
        c.push_back(button("Command2", 11880, 7200, 2055, 615, "&Tazeden").tabIndex(14));
        c.push_back(textBox("Text1", 8640, 2760, 975, 735).backColor(0x00C0FFC0).centred().font(24).tabIndex(1));
        c.push_back(button("Command1", 11880, 6240, 2055, 615, "&Barlamak").tabIndex(2));
        for (int k = 0; k < 10; ++k)
            c.push_back(
                button(QStringLiteral("Command%1").arg(3 + k), 2880 + 840 * k, 4560, 615, 615, QString::number(k))
                    .font(18)
                    .tabIndex(3 + k));
        c.push_back(button("Command15", 11280, 4560, 615, 615, "10").tabIndex(13));
        c.push_back(button("Command13", 600, 7200, 2055, 615, "&Yza").tabIndex(15));

        const auto number = [](const char* n, int left) {
            return label(n, left, 2760, 975, 735).backColor(0x00C0E0FF).boxed().centred().font(24);
        };
        c.push_back(number("Label1", 4320));
        c.push_back(label("Label2", 5400, 2760, 975, 735, "+").clear().centred().font(24));
        c.push_back(number("Label4", 6480));
        c.push_back(label("Label3", 7560, 2760, 975, 735, "=").clear().centred().font(24));
        const auto counter = [](const char* n, int left, int top, quint32 colour) {
            return label(n, left, top, 615, 495).color(colour).backColor(0x00C0E0FF).boxed().centred().font(13.5);
        };
        c.push_back(counter("Label6", 4320, 6360, 0x00FF0000));
        c.push_back(counter("Label8", 9960, 6360, 0x000000FF));
        c.push_back(counter("Label10", 7920, 7200, 0x0000C000));
        for (const Ctl& h : counterHeadings(
                 lang, {"Label6", "Label8", "Label10"},
                 {
                     {"Image50", 840, 6240, "course/heading_right_blue", "Label5", {840, 6240, 3195, 645}, 0x00FF0000},
                     {"Image49", 6480, 6240, "course/heading_wrong_red", "Label7", {6480, 6240, 3195, 645}, 0x000000FF},
                     {"Image12",
                      4320,
                      7080,
                      "course/heading_total_green",
                      "Label9",
                      {4320, 7080, 3195, 645},
                      0x00004000},
                 }))
            c.push_back(h);

        c.push_back(picture("Image23", 5160, 6360, "course/smile"));
        c.push_back(picture("Image22", 10800, 6360, "course/sad"));
        c.push_back(picture("Image25", 9840, 720, "course/verdict_rabbit@"));
        c.push_back(picture("Image24", 0, 1320, "course/verdict_bear@"));
        c.push_back(picture("Image1", 5070, 360, "course/title_add@"));
        c.push_back(picture("Image3", 9240, 2160, "course/bird_perched"));
        c.push_back(picture("Image2", 11880, 3240, "course/flamingo"));
        return d;
    }

    const Design& design() const override
    {
        const Lang lang = program().edition().lang == Lang::Turkmen ? Lang::Turkmen : Lang::Uzbek;
        return designFor<Form18>(lang, makeDesign);
    }

    const Parts& parts() const override
    {
        static const Parts p{
            {"Command14", "Command2", "Command1", "Command13", "Form29", {}},
            "Text1",
            [] {
                auto keys = digitButtons(3, 0, 10);
                keys.push_back({"Command15", 10});
                return keys;
            }(),
            {"Image23", "Image22"},
            {"Image25", "Image24"},
            {"Label6", "Label8", "Label10"},
        };
        return p;
    }

    // both numbers drawn again until their sum is at most 10
    void drawExample(NumberDraw& draw) override
    {
        int a, b;
        do {
            a = draw.oneToTen();
            b = draw.oneToTen();
        } while (a + b > 10);
        setTextIn(*this, "Label1", QString::number(a));
        setTextIn(*this, "Label4", QString::number(b));
    }

    bool answerIsRight() const override { return valueIn("Text1") == valueIn("Label1") + valueIn("Label4"); }
};

REGISTER_SCREEN("course", Form18);

} // namespace course
