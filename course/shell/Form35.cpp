// Counting topic menu.
#include "menu_header.h"
#include "topic_menu.h"

using namespace frame;

namespace course {

// Offers two counting exercises and a way back to the chapter menu. The class supplies a layout
// and a list of targets, and since TopicMenu adds nothing but the inherited constructors, the
// handling of clicks comes from MenuScreen. Form36 opens this menu with Hide, while the way back
// uses Close.
class Form35 : public TopicMenu {
    SCREEN(Form35, TopicMenu)

    const Design& design() const override
    {
        // Image12 shows the same picture as the Image1 bar in Form36, so replacing that picture
        // changes both menus.
        static const Design d{form().withPicture("course/landscape"),
                              {
                                  menuHeader("Shape4", 1455),
                                  //       name       left   top    picture
                                  picture("Image12", 4320, 1920, "course/chapter1@"),
                                  picture("Image1", 5160, 3480, "course/digit1"),
                                  picture("Image2", 7440, 3480, "course/digit2"),
                                  // the creatures to count along the bottom
                                  picture("Image3", 3000, 6840, "course/rabbit"),
                                  picture("Image4", 4440, 6840, "course/bee"),
                                  picture("Image5", 5760, 6840, "course/duckling"),
                                  picture("Image6", 7080, 6840, "course/parrot"),
                                  picture("Image7", 8520, 6840, "course/sun_small"),
                                  picture("Image8", 9960, 6840, "course/fish_small"),
                                  button("Command1", 600, 6240, 1935, 615),
                              }};
        return d;
    }

    std::vector<Entry> entries() const override
    {
        // Image3 to Image8 follow the same naming as the two digits but have no row; giving one a
        // row would turn a creature into a link.
        return {
            {"Image1", "Form11", SwitchMode::Hide}, // how many objects
            {"Image2", "Form28", SwitchMode::Hide}, // pick the group
            {"Command1", "Form36", SwitchMode::Close},
        };
    }
};

REGISTER_SCREEN("course", Form35);

} // namespace course
