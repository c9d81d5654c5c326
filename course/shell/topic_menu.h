#pragma once
#include "menu.h"

namespace course {

// A topic menu: digit, table and worksheet pictures that open the chapter's screens while the
// menu hides; its back button returns to the chapter menu and closes the menu.
class TopicMenu : public frame::MenuScreen {
public:
    using MenuScreen::MenuScreen;
};

} // namespace course
