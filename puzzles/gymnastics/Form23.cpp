// The spring sheet: nine rows to fill in; every right row grows a leaf on a bare branch.
#include "nine_row_sheet.h"

using namespace frame;

namespace puzzle {

class Form23 : public NineRowSheet {
    SCREEN(Form23, NineRowSheet)

    NineRowLayout layout(Lang lang) const override
    {
        // The Karakalpak edition sets the rows lower.
        NineRowLayout l{.x0 = 1560,
                        .down = lang == Lang::Karakalpak ? 240 : 0,
                        .buttonsBefore = {"Command3"},
                        .buttonsAfter = {"Command2", "Command1"}};
        stackButtons(l, 12000, lang);
        const QPoint title =
            byLang(lang, puzzleLangs, QPoint(4920, 0), QPoint(5707, 120), QPoint(5400, 0), QPoint(5520, 120));
        // the leaves on the branch
        l.scene = {leaves(0), bareBranch(0), picture("Image29", title.x(), title.y(), "gym/title_spring@")};
        for (int r = 1; r <= 9; ++r)
            l.rewards[size_t(r - 1)] = QStringLiteral("Image%1").arg(r + 1);
        return l;
    }
};

REGISTER_SCREEN("puzzle", Form23);

} // namespace puzzle
