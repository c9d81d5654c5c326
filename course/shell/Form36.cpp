// The chapter menu: six chapter bars, the puzzle program and the music switch.
#include "menu.h"
#include "menu_header.h"

using namespace frame;

namespace course {

// Joins the start screen to the topic menus and adds three clicks that open no screen. The chapter
// bars and the back button go through the entries, whereas the puzzle and the two speakers get
// handlers of their own in wire(). A chapter opens with this menu hidden, so the chapter's back
// button can close its own menu and return here.
class Form36 : public MenuScreen {
    SCREEN(Form36, MenuScreen)

    const Design& design() const override
    {
        // The line runs level at 2610, just 30 units above the first chapter bar at 2640, so
        // moving that bar means moving the line too.
        static const Design d{form().backColor(0x00FFFFFF).withPicture("course/squared"),
                              {
                                  menuHeader("Shape4", 1455),
                                  //       name      left   top    picture
                                  picture("Image12", 4440, 1440, "course/heading@"),
                                  line("Line1", 3120, 2610, 11400, 2610, 0x00FF0000).thick(2),
                                  picture("Image1", 3240, 2640, "course/chapter1@"),
                                  picture("Image2", 3360, 3480, "course/chapter2@"),
                                  picture("Image3", 3240, 4320, "course/chapter3@"),
                                  picture("Image4", 3240, 5160, "course/chapter4@"),
                                  picture("Image5", 3240, 6120, "course/chapter5@"),
                                  picture("Image6", 3240, 6960, "course/chapter6@"),
                                  picture("Image10", 120, 3360, "course/puzzle@"),
                                  picture("Image8", 11880, 7200, "course/speaker"),
                                  picture("Image9", 13080, 7200, "course/speaker_off"),
                                  picture("Image7", 240, 1680, "course/birds"),
                                  button("Command1", 720, 7080, 1815, 615),
                              }};
        return d;
    }

    std::vector<Entry> entries() const override
    {
        // Targets don't follow the numbering of the bars: Image1 leads to Form35 and Image3 to
        // Form34.
        return {
            {"Image1", "Form35", SwitchMode::Hide}, // counting objects
            {"Image2", "Form37", SwitchMode::Hide}, // ordinal numbers
            {"Image3", "Form34", SwitchMode::Hide}, // comparing numbers
            {"Image4", "Form29", SwitchMode::Hide}, // addition
            {"Image5", "Form33", SwitchMode::Hide}, // subtraction
            {"Image6", "Form31", SwitchMode::Hide}, // the test
            {"Command1", "Form38", SwitchMode::Close},
        };
    }

    void wire() override
    {
        // This override replaces the base version, so without this call the setup in MenuScreen
        // would be skipped.
        MenuScreen::wire();
        onClick("Image10", [this] { Image10_Click(); });
        onClick("Image8", [this] { Image8_Click(); });
        onClick("Image9", [this] { Image9_Click(); });
    }

    // The program's name is looked up in the current edition under "Form36" and "Image10", with
    // empty text as the fallback.
    void Image10_Click() { startProgram(program().edition().textOr("Form36", "Image10", {})); }
    void Image8_Click() { sendMediaCommand(QStringLiteral("play 1.mp3")); }
    // Has to name the same file as the play command above, or it would not address the music that
    // was started.
    void Image9_Click() { sendMediaCommand(QStringLiteral("close 1.mp3")); }
};

REGISTER_SCREEN("course", Form36);

} // namespace course
