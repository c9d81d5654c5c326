#pragma once
#include "screen.h"

#include <vector>

namespace frame {

// A screen of clickable entries, each opening another screen. An entry whose screen the
// program does not have stays inert.
class MenuScreen : public Screen {
public:
    using Screen::Screen;

    struct Entry {
        const char* control;
        const char* target;
        SwitchMode mode;
    };
    virtual std::vector<Entry> entries() const = 0;

protected:
    void wire() override;
};

bool hasScreen(const QString& program, const QString& screen);

} // namespace frame
