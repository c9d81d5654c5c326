#pragma once
#include "screen.h"

#include <QPoint>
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
    QStringList namesUsed() const override;

protected:
    void wire() override;
};

bool hasScreen(const QString& program, const QString& screen);

// The top band of the course and puzzle menus: the program's title banner and the first-year
// badge above an opaque light-cyan band. Nothing in it reacts to a click.
inline std::vector<Ctl> menuHeader(const QString& banner, QPoint bannerAt, const QString& band, int bandHeight)
{
    return {
        picture("Image11", bannerAt.x(), bannerAt.y(), banner),
        picture("Image13", 12000, 600, "course/badge"),
        shape(band, 0, 0, 14415, bandHeight).backColor(0x00FFFFC0).color(0x00FFFFC0),
    };
}

} // namespace frame
