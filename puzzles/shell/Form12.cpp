// The puzzle program's main menu: five section bars, and the way back to the course program.
#include "puzzle_menu.h"

using namespace frame;

namespace puzzle {

class Form12 : public MenuScreen {
    SCREEN(Form12, MenuScreen)

    // The Turkmen edition names its region picture Image6; the others show their title phrase
    // there and name the three place pictures Image8 (region), Image10 and Image15.
    static Design make(Lang lang)
    {
        const bool turkmen = lang == Lang::Turkmen;
        struct Bars {
            QPoint at[5];
        };
        const Bars bars =
            byLang<Bars>(lang, puzzleLangs, {{{1800, 2040}, {1680, 2880}, {1920, 3840}, {1800, 4800}, {1680, 5760}}},
                         {{{2760, 2400}, {3000, 3240}, {2760, 4080}, {2880, 5040}, {2760, 6000}}},
                         {{{2640, 2400}, {3120, 3240}, {2760, 4080}, {2880, 5040}, {2760, 6000}}},
                         {{{2160, 2400}, {2400, 3240}, {2040, 4200}, {2160, 5040}, {2160, 5880}}});
        const QPoint back = turkmen ? QPoint(12120, 6120) : QPoint(360, 6120);
        const int backWidth = byLang(lang, puzzleLangs, 1695, 1695, 1815, 1575);
        const QPoint banner =
            byLang(lang, puzzleLangs, QPoint(3315, 240), QPoint(3315, 240), QPoint(1560, 120), QPoint(1320, 120));

        std::vector<Ctl> places = turkmen ? std::vector<Ctl>{picture("Image10", 10200, 7200, "puzzle/school@"),
                                                             picture("Image8", 1440, 7560, "puzzle/city@"),
                                                             picture("Image6", -240, 7080, "puzzle/region@")}
                                          : std::vector<Ctl>{picture("Image10", 10200, 7200, "puzzle/school@"),
                                                             picture("Image15", 1440, 7560, "puzzle/city@"),
                                                             picture("Image8", -240, 7080, "puzzle/region@")};
        // the higher-numbered bar is stored earlier and lies on top where two bars meet
        std::vector<Ctl> sectionBars;
        for (int k = 5; k >= 1; --k)
            sectionBars.push_back(picture(QStringLiteral("Image%1").arg(k), bars.at[k - 1].x(), bars.at[k - 1].y(),
                                          QStringLiteral("puzzle/bar%1@").arg(k)));
        std::vector<Ctl> phrase;
        if (!turkmen)
            phrase.push_back(picture("Image6", 2640, 1440, "puzzle/phrase@"));

        return Design{menuWindow(),
                      {button("Command1", back.x(), back.y(), backWidth, 615), places,
                       label("Label1", 9600, 7560, 4455, 375).color(0x0000FFFF).clear().font(13.5), sectionBars, phrase,
                       menuHeader(banner), picture("Image7", 0, 1800, "course/birds"),
                       picture("Image12", 5760, 7080, "puzzle/swan"), picture("Image14", 7200, 7080, "puzzle/swan")}};
    }

    const Design& design() const override { return designFor<Form12>(program().edition().lang, make); }

    std::vector<Entry> entries() const override
    {
        return {
            {"Image1", "Form11", SwitchMode::Close}, // largest and smallest
            {"Image2", "Form16", SwitchMode::Close}, // memory training
            {"Image3", "Form4", SwitchMode::Close},  // rebuses
            {"Image4", "Form27", SwitchMode::Close}, // mental gymnastics
            {"Image5", "Form26", SwitchMode::Close}, // magic squares
        };
    }

    void wire() override
    {
        MenuScreen::wire();
        onClick("Command1", [this] { Command1_Click(); });
    }

    // Hands over to the course program of the same edition; this program ends with it.
    // the course program of the edition
    QStringList editionKeys() const override { return {"program"}; }
    void Command1_Click() { startProgram(program().edition().textOr("Form12", "program", {})); }
};

REGISTER_SCREEN("puzzle", Form12);
static const StartScreenRegistrar start("puzzle", "Form12");
static const WindowFrameRegistrar sizable("puzzle", WindowFrame::Sizable);

} // namespace puzzle
