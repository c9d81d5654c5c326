// Ordinal numbers topic menu.
#include "menu_header.h"
#include "topic_menu.h"

using namespace frame;

namespace course {

// Leads to three exercises on number order and back to the chapter menu. Everything specific to it
// sits in the layout and the entries, which have to agree on the names Image1, Image2, Image3 and
// Command1. Clicks are left to the inherited code, as the class has no wire() of its own.
class Form37 : public TopicMenu {
    SCREEN(Form37, TopicMenu)

    const Design& design() const override
    {
        // The band is called Shape1 here and is 1575 high, against Shape4 and 1455 in the other
        // menus, so a change to their header can't be copied over unaltered. The banner's place is
        // fixed inside menuHeader and doesn't depend on either value.
        static const Design d{form().withPicture("course/landscape"),
                              {
                                  menuHeader("Shape1", 1575),
                                  //       name       left   top    picture
                                  picture("Image10", 4560, 2040, "course/chapter2@"),
                                  picture("Image24", 240, 1800, "course/birds"),
                                  picture("Image1", 4200, 3360, "course/digit1"),
                                  picture("Image2", 6480, 3360, "course/digit2"),
                                  picture("Image3", 8880, 3360, "course/digit3"),
                                  // birds, ducklings and fish in a row along the bottom
                                  picture("Image4", 3600, 6840, "course/duckling"),
                                  picture("Image5", 4920, 6840, "course/duckling"),
                                  picture("Image6", 6240, 6840, "course/duckling"),
                                  picture("Image7", 7800, 6840, "course/fish_small"),
                                  picture("Image8", 9120, 6840, "course/fish_small"),
                                  picture("Image9", 10440, 6840, "course/fish_small"),
                                  button("Command1", 480, 6120, 1935, 615),
                              }};
        return d;
    }

    std::vector<Entry> entries() const override
    {
        // The ducklings and fish, Image4 to Image9, are left without targets.
        return {
            {"Image1", "Form6", SwitchMode::Hide},  // three fixed number rows
            {"Image2", "Form13", SwitchMode::Hide}, // 1 to 10 upwards
            {"Image3", "Form14", SwitchMode::Hide}, // 10 to 1 downwards
            {"Command1", "Form36", SwitchMode::Close},
        };
    }
};

REGISTER_SCREEN("course", Form37);

} // namespace course
