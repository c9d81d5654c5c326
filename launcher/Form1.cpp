// The language choice: five language words on a chalkboard, each opening the start screen of
// its language. The launcher opens here.
#include "menu.h"

using namespace frame;

namespace launcher {

class Form1 : public MenuScreen {
    SCREEN(Form1, MenuScreen)

    const Design& design() const override
    {
        // Yellow words on the board. A line of the bundled face at 24 pt bold is 36 pixels
        // tall and the tails of q, p and у reach its last pixel, so these labels are 37 pixels
        // (555 twips) tall, not 495 twips, to show every letter whole.
        auto word = [](const char* name, int l, int t, int w, int) {
            return label(name, l, t, w, 555).color(0x0000FFFF).clear().font(24, true);
        };
        // Rows from the topmost to the lowest; the texts are the edition's.
        static const Design d{form(),
                              {
                                  //      name       left   top    width  height
                                  word("Label7", 4320, 5640, 375, 495), // the apostrophe under "Turkmanca"
                                  label("Label6", 4080, 7440, 8175, 495).color(0x00FFFFFF).clear().centred().font(18),
                                  picture("Image3", 0, 5760, "launcher/supplies"),
                                  shape("Shape2", 0, 7320, 14415, 1215).backColor(0x0000C000).color(0x0000C000),
                                  word("Label1", 2040, 2520, 3015, 495),
                                  word("Label2", 2040, 3120, 3855, 495),
                                  word("Label3", 2160, 3840, 3015, 495),
                                  word("Label4", 2160, 4560, 3015, 495),
                                  word("Label5", 2160, 5280, 3015, 495),
                                  picture("Image4", 1440, 2160, "launcher/chalkboard"),
                                  picture("Image13", 12000, 600, "course/badge"),
                                  picture("Image11", 3315, 240, "course/banner_tk"),
                                  picture("Image1", 7320, 3240, "launcher/pupil"),
                                  shape("Shape4", 0, 0, 14415, 1455).backColor(0x0000C0C0).color(0x0000C0C0),
                                  picture("Image2", -120, 960, "launcher/sky"),
                              }};
        return d;
    }

    std::vector<Entry> entries() const override
    {
        return {
            {"Label1", "Form2", SwitchMode::Close}, // Uzbek
            {"Label2", "Form3", SwitchMode::Close}, // Karakalpak
            {"Label3", "Form4", SwitchMode::Close}, // Kazakh
            {"Label4", "Form5", SwitchMode::Close}, // Russian
            {"Label5", "Form6", SwitchMode::Close}, // Turkmen
        };
    }
};

REGISTER_SCREEN("launcher", Form1);
static const StartScreenRegistrar start("launcher", "Form1");
static const WindowFrameRegistrar sizable("launcher", WindowFrame::Sizable);

} // namespace launcher
