// Exercise 3 of addition: the missing addend, a + ? = b, with fish pictures for a and b.
#include "counter_headings.h"
#include "exercise_screen.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form4 : public SingleAnswerScreen {
    SCREEN(Form4, SingleAnswerScreen)

    static Design makeDesign(Lang lang)
    {
        Design d{form("Gosmak").backColor(0x00E0E0E0).withPicture("course/squared"), {}};
        auto& c = d.controls;
        // windowed controls: the start button is written before the again button it covers
        c.push_back(textBox("Text1", 6600, 3000, 975, 735).backColor(0x00C0FFC0).centred().font(18).tabIndex(0));
        c.push_back(button("Command1", 11880, 5160, 2055, 615, "&Barlamak").tabIndex(1));
        c.push_back(button("Command14", 11880, 6120, 2055, 615, "B&aslamak").tabIndex(13));
        c.push_back(button("Command2", 11880, 6120, 2055, 615, "&Tazeden").tabIndex(2));
        for (int k = 0; k < 10; ++k)
            c.push_back(
                button(QStringLiteral("Command%1").arg(3 + k), 3120 + 840 * k, 4080, 615, 615, QString::number(k))
                    .font(18)
                    .tabIndex(3 + k));
        c.push_back(button("Command13", 11880, 7080, 2055, 615, "&Yza").tabIndex(14));

        c.push_back(label("Label1", 4440, 3000, 975, 735).backColor(0x00C0E0FF).boxed().centred().font(18));
        c.push_back(label("Label2", 5520, 3000, 975, 735, "+").clear().centred().font(24));
        c.push_back(label("Label3", 7680, 3000, 975, 735, "=").clear().centred().font(24));
        c.push_back(label("Label4", 8880, 3000, 975, 735).backColor(0x00C0E0FF).boxed().centred().font(18));
        const auto counter = [](const char* n, int top, quint32 colour) {
            return label(n, 4440, top, 615, 495).color(colour).backColor(0x00C0E0FF).boxed().centred().font(13.5);
        };
        c.push_back(counter("Label6", 5640, 0x00FF0000));
        c.push_back(counter("Label8", 6480, 0x000000FF));
        c.push_back(counter("Label10", 7200, 0x0000C000));
        for (const Ctl& h : counterHeadings(
                 lang, {"Label6", "Label8", "Label10"},
                 {
                     {"Image50", 840, 5520, "course/heading_right_blue", "Label5", {600, 5640, 3795, 645}, 0x00FF0000},
                     {"Image49", 840, 6360, "course/heading_wrong_red", "Label7", {600, 6480, 3795, 645}, 0x000000FF},
                     {"Image28", 840, 7080, "course/heading_total_green", "Label9", {600, 7200, 3795, 645}, 0x0000C000},
                 }))
            c.push_back(h);

        // the fish of a (left of the plus sign) and of b (right of the question mark)
        const int leftsA[] = {4440, 4440, 3480, 3480, 2400, 2400, 1440, 1440, 480, 480};
        const int leftsB[] = {8880, 8880, 8880, 8880, 8760, 8760, 8640, 8640, 8520, 8520};
        for (int k = 1; k <= 10; ++k)
            c.push_back(picture(QStringLiteral("Image%1").arg(k), leftsA[k - 1], 1080,
                                QStringLiteral("course/fish_%1").arg(k)));
        for (int k = 1; k <= 10; ++k)
            c.push_back(picture(QStringLiteral("Image%1").arg(10 + k), leftsB[k - 1], 1080,
                                QStringLiteral("course/fish_%1").arg(k)));
        c.push_back(picture("Image21", 6600, 1080, "course/question_red"));
        c.push_back(picture("Image23", 5160, 5640, "course/smile"));
        c.push_back(picture("Image22", 5160, 6480, "course/sad"));
        c.push_back(picture("Image25", 6960, 5280, "course/verdict_rabbit@"));
        c.push_back(picture("Image24", 6120, 4800, "course/verdict_bear@"));
        c.push_back(picture("Image26", 5070, 0, "course/title_add@"));
        c.push_back(picture("Image27", 7200, 2400, "course/bird_perched"));
        return d;
    }

    const Design& design() const override
    {
        const Lang lang = program().edition().lang == Lang::Turkmen ? Lang::Turkmen : Lang::Uzbek;
        return designFor<Form4>(lang, makeDesign);
    }

    const Parts& parts() const override
    {
        static const Parts p{
            {"Command14", "Command2", "Command1", "Command13", "Form29", {}},
            "Text1",
            digitButtons(3, 0, 10),
            {"Image23", "Image22"},
            {"Image25", "Image24"},
            {"Label6", "Label8", "Label10"},
        };
        return p;
    }

    void load() override
    {
        SingleAnswerScreen::load();
        for (int k = 1; k <= 21; ++k)
            setVisible(*this, QStringLiteral("Image%1").arg(k), false);
    }

    // a once; b again while b < a, so the answer b - a lies in 0 to 9
    void drawExample(NumberDraw& draw) override
    {
        const quint8 a = quint8(draw.oneToTen());
        quint8 b = quint8(draw.oneToTen());
        while (b < a)
            b = quint8(draw.oneToTen());
        for (int k = 1; k <= 10; ++k) {
            setVisible(*this, QStringLiteral("Image%1").arg(k), k == a);
            setVisible(*this, QStringLiteral("Image%1").arg(10 + k), k == b);
        }
        setTextIn(*this, "Label1", QString::number(a));
        setTextIn(*this, "Label4", QString::number(b));
    }

    void newExample() override
    {
        SingleAnswerScreen::newExample();
        setVisible(*this, "Image21", true); // the question mark stands where the answer's fish would
    }

    bool answerIsRight() const override { return valueIn("Label1") + valueIn("Text1") == valueIn("Label4"); }
};

REGISTER_SCREEN("course", Form4);

} // namespace course
