// Exercise 2 of addition: the first addend, ? + a = b, with b not less than a.
#include "counter_headings.h"
#include "exercise_screen.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form19 : public SingleAnswerScreen {
    SCREEN(Form19, SingleAnswerScreen)

    static Design makeDesign(Lang lang)
    {
        Design d{form("Gosmak").withPicture("course/landscape"), {}};
        auto& c = d.controls;
        c.push_back(button("Command15", 11160, 3360, 615, 615, "10").tabIndex(0));
        c.push_back(textBox("Text1", 4245, 2040, 975, 735)
                        .backColor(0x00C0FFC0)
                        .color(0x00FF0000)
                        .centred()
                        .font(24)
                        .tabIndex(1));
        for (int k = 0; k < 10; ++k)
            c.push_back(
                button(QStringLiteral("Command%1").arg(3 + k), 2760 + 840 * k, 3360, 615, 615, QString::number(k))
                    .font(18)
                    .tabIndex(2 + k));
        c.push_back(button("Command1", 11880, 5400, 2055, 615, "&Barlamak").tabIndex(12));
        c.push_back(button("Command14", 11880, 6360, 2055, 615, "B&aslamak").tabIndex(13));
        c.push_back(button("Command2", 11880, 6360, 2055, 615, "&Tazeden").tabIndex(14));
        c.push_back(button("Command13", 240, 6360, 2055, 615, "&Yza").tabIndex(15));

        const auto number = [](const char* n, int left) {
            return label(n, left, 2040, 975, 735).color(0x00FF0000).backColor(0x00C0E0FF).boxed().centred().font(24);
        };
        c.push_back(label("Label2", 5325, 2040, 975, 735, "+").clear().centred().font(24));
        c.push_back(number("Label1", 6405));
        c.push_back(label("Label3", 7485, 2040, 975, 735, "=").clear().centred().font(24));
        c.push_back(number("Label4", 8685));
        // the counters keep the default label back colour
        const auto counter = [](const char* n, int left, quint32 colour) {
            return label(n, left, 7440, 615, 495).color(colour).boxed().centred().font(13.5);
        };
        c.push_back(counter("Label6", 3840, 0x00FF0000));
        c.push_back(counter("Label8", 8520, 0x000000FF));
        c.push_back(counter("Label10", 13080, 0x0000C000));
        const quint32 totalHeading = lang == Lang::Russian ? 0x0080FFFF : 0x0000C000;
        for (const Ctl& h : counterHeadings(
                 lang, {"Label6", "Label8", "Label10"},
                 {
                     {"Image27",
                      480,
                      7320,
                      "course/heading_right_yellow",
                      "Label5",
                      {480, 7320, 3195, 645},
                      0x00FFFFFF},
                     {"Image49", 5040, 7320, "course/heading_wrong_red", "Label7", {5040, 7320, 3195, 645}, 0x000000FF},
                     {"Image12",
                      9720,
                      7320,
                      "course/heading_total_pink",
                      "Label9",
                      {9720, 7320, 3195, 645},
                      totalHeading},
                 }))
            c.push_back(h);

        // the two faces share one spot, the smiling one on top
        c.push_back(picture("Image23", 10125, 2160, "course/smile"));
        c.push_back(picture("Image22", 10125, 2160, "course/sad"));
        c.push_back(picture("Image25", 6600, 4680, "course/verdict_rabbit@"));
        c.push_back(picture("Image24", 3720, 3960, "course/verdict_bear@"));
        c.push_back(picture("Image1", 5070, 240, "course/title_add@"));
        c.push_back(picture("Image2", 4800, 1440, "course/bird_perched"));
        return d;
    }

    const Design& design() const override
    {
        const Lang lang = program().edition().lang;
        return designFor<Form19>(lang, makeDesign);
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

    // both numbers drawn again until b is not less than a
    void drawExample(NumberDraw& draw) override
    {
        int a, b;
        do {
            a = draw.oneToTen();
            b = draw.oneToTen();
        } while (b < a);
        setTextIn(*this, "Label1", QString::number(a));
        setTextIn(*this, "Label4", QString::number(b));
    }

    bool answerIsRight() const override { return valueIn("Text1") + valueIn("Label1") == valueIn("Label4"); }
};

REGISTER_SCREEN("course", Form19);

} // namespace course
