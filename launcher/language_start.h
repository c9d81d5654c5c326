#pragma once
#include "screen.h"

namespace launcher {

// The start screen of one language: the motto page with a back button to the language choice
// and a start button that starts the course program of that language. The five screens
// differ only in their row of the table in language_start.cpp and in their texts.
class LanguageStartScreen : public frame::Screen {
public:
    LanguageStartScreen(frame::Program& program, const char* name);
    const frame::Design& design() const override { return design_; }

protected:
    void wire() override;

private:
    void Command1_Click();
    void Command2_Click();

    QString fileName_;
    frame::Design design_;
};

} // namespace launcher
