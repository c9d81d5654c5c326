// The summer sheet: nine rows to fill in; every right row hangs an apple on a branch in full
// leaf.
#include "branch_parts.h"
#include "nine_row_sheet.h"

using namespace frame;

namespace puzzle {

class Form24 : public NineRowSheet {
    SCREEN(Form24, NineRowSheet)

    NineRowLayout layout(Lang lang) const override
    {
        // The Karakalpak edition sets the rows lower.
        NineRowLayout l{.x0 = 1200,
                        .down = lang == Lang::Karakalpak ? 120 : 0,
                        .buttonsAfter = {"Command1", "Command2", "Command3"}};
        stackButtons(l, 11640, lang);
        const QPoint title =
            byLang(lang, puzzleLangs, QPoint(5280, 120), QPoint(5520, 120), QPoint(5400, 120), QPoint(5280, 120));
        // the apples over the leaves, the leaves over the branch
        l.scene = {treeApples(), leaves(branch::summerShift), bareBranch(branch::summerShift),
                   picture("Image38", title.x(), title.y(), "gym/title_summer@")};
        for (int r = 1; r <= 9; ++r)
            l.rewards[size_t(r - 1)] = QStringLiteral("Image%1").arg(28 + r);
        return l;
    }
};

REGISTER_SCREEN("puzzle", Form24);

} // namespace puzzle
