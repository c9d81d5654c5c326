// The flower sheet: nine rows to fill in; every right row colours one part of a flower, whose
// parts carry the numbers of their rows.
#include "flower_parts.h"
#include "nine_row_sheet.h"

using namespace frame;

namespace puzzle {

class Form19 : public NineRowSheet {
    SCREEN(Form19, NineRowSheet)

    // The part that row r colours: rows 8 and 9 colour Image10 and Image9.
    static QString part(int r) { return QStringLiteral("Image%1").arg(r == 8 ? 10 : r == 9 ? 9 : r + 1); }

    NineRowLayout layout(Lang lang) const override
    {
        // The Kazakh edition draws the flower higher and further left; its parts move with the
        // outline, so they still fill it.
        const bool kazakh = lang == Lang::Kazakh;
        const QPoint shift = kazakh ? QPoint(-240, -120) : QPoint(0, 0);
        // clang-format off
        const QPoint numbers[9] = {{9600, 3000}, {9360, 2040}, {10080, 1440}, {10920, 2040}, {10680, 3000},
                                   {10200, 2280}, {10440, 4320}, {9360, 4920}, {10920, 5040}};
        // clang-format on
        NineRowLayout l{.x0 = 1560,
                        .again = {11880, 6960},
                        .check = {9360, 6960},
                        .back = {6840, 6960},
                        .buttonsAfter = {"Command2", "Command1", "Command3"}};
        for (int r = 1; r <= 9; ++r) {
            const QPoint at = numbers[r - 1] + (kazakh ? QPoint(r == 6 ? -240 : -120, -120) : QPoint(0, 0));
            l.scene.push_back(label(QStringLiteral("Label%1").arg(r), at.x(), at.y(), 375, 495, QString::number(r))
                                  .color(0x00FF0000)
                                  .font(18, true)
                                  .clear()
                                  .centred());
        }
        for (int r = 1; r <= 9; ++r) {
            QPoint at = flower::parts[size_t(r - 1)].topLeft() + shift;
            if (r == 1 && lang == Lang::Karakalpak)
                at.setY(2700);
            if (r == 8 && lang == Lang::Russian)
                at.setX(8760);
            l.scene.push_back(picture(part(r), at.x(), at.y(), QStringLiteral("gym/flower_part%1").arg(r)));
            l.rewards[size_t(r - 1)] = part(r);
        }
        const QPoint outline = flower::outline.topLeft() + shift;
        const QPoint title =
            byLang(lang, puzzleLangs, QPoint(6480, 360), QPoint(6000, 120), QPoint(6120, 120), QPoint(6240, 240));
        l.scene.push_back(picture("Image1", outline.x(), outline.y(), "gym/flower_outline"));
        l.scene.push_back(picture("Image29", title.x(), title.y(), "gym/title_flower@"));
        return l;
    }
};

REGISTER_SCREEN("puzzle", Form19);

} // namespace puzzle
