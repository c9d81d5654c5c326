// The author screen.
#include "screen.h"

using namespace frame;

namespace course {

// Shows a picture beside eight labels, with one button that closes the screen and returns to
// Form38. Control names in the layout and in wire() have to match, since the click is attached by
// name.
class Form44 : public Screen {
    SCREEN(Form44, Screen)

    const Design& design() const override
    {
        // The labels get no text here, only place, font and colour. Their widths differ, but the
        // centred ones keep nearly the same middle: Label1 has 6360 + 6600 / 2 = 9660 and Label3
        // has 5400 + 8400 / 2 = 9600. Changing a width therefore calls for a new left edge. Label4
        // is the one that isn't centred.
        static const Design d{form().backColor(0x00FFFFFF),
                              {
                                  //      name      left   top   width  height
                                  picture("Image1", 1320, 720, "course/author").stretched(2895, 3840),
                                  label("Label1", 6360, 360, 6600, 495).clear().font(18).color(0x00FF0000).centred(),
                                  label("Label2", 6240, 960, 6600, 495).clear().font(18).color(0x00FF0000).centred(),
                                  label("Label3", 5400, 1800, 8400, 735).clear().font(13.5).color(0x00008000).centred(),
                                  label("Label4", 6360, 3000, 6600, 495).clear().font(18).color(0x00FF00FF),
                                  label("Label5", 5400, 3840, 8400, 375).clear().font(13.5).color(0x00FF8080).centred(),
                                  label("Label6", 5280, 4440, 8400, 375).clear().font(13.5).color(0x00FF8080).centred(),
                                  label("Label7", 5040, 5520, 8400, 375).clear().font(13.5).color(0x000000FF).centred(),
                                  label("Label8", 6240, 7080, 6600, 375).clear().font(13.5).color(0x00FF0000).centred(),
                                  button("Command1", 1800, 6840, 1935, 615),
                              }};
        return d;
    }

    void wire() override
    {
        onClick("Command1", [this] { Command1_Click(); });
    }

    void Command1_Click() { switchTo("Form38", SwitchMode::Close); }
};

REGISTER_SCREEN("course", Form44);

} // namespace course
