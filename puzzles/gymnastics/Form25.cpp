// The autumn sheet: nine rows to fill in; every right row makes its apple fall from the branch
// to its place in a line of apples along the bottom edge.
#include "branch_parts.h"
#include "nine_row_sheet.h"

using namespace frame;

namespace puzzle {

class Form25 : public NineRowSheet {
    SCREEN(Form25, NineRowSheet)

    NineRowLayout layout(Lang lang) const override
    {
        NineRowLayout l{.x0 = 1200, .buttonsAfter = {"Command1", "Command2", "Command3"}};
        stackButtons(l, 11640, lang);
        const QPoint title =
            byLang(lang, puzzleLangs, QPoint(5280, 120), QPoint(5280, 0), QPoint(5400, 120), QPoint(5280, 120));
        l.scene.push_back(picture("Image47", title.x(), title.y(), "gym/title_autumn@"));
        // The apples on the ground: one line at the bottom edge, their lower edge cut off.
        static const int russian[9] = {720, 1560, 2400, 3360, 4200, 5160, 6120, 6960, 7800};
        for (int r = 1; r <= 9; ++r) {
            const int left = lang == Lang::Russian  ? russian[r - 1]
                             : lang == Lang::Kazakh ? 600 + 840 * (r - 1)
                                                    : 720 + 840 * (r - 1);
            l.scene.push_back(picture(QStringLiteral("Image%1").arg(37 + r), left, 7440, "gym/apple"));
            l.rewards[size_t(r - 1)] = QStringLiteral("Image%1").arg(37 + r);
            l.counterparts[size_t(r - 1)] = QStringLiteral("Image%1").arg(28 + r);
        }
        // here the leaves lie over the apples on the branch
        l.scene = {l.scene, leaves(branch::summerShift), treeApples(), bareBranch(branch::summerShift)};
        return l;
    }
};

REGISTER_SCREEN("puzzle", Form25);

} // namespace puzzle
