// The nine-row sheet of the flower and season screens: a row sheet of six fill-in rows
// (a + b = ?, ? + b = c, a + ? = c and the same with minus) and three sign rows (a ? b,
// a + b ? c, a - b ? c), built from twenty numbers drawn in eight groups. Check is available
// once again has drawn; a check with an empty box ends silently; every right row uncovers its
// part of the sheet's scene. A sheet states its places and its scene.
#pragma once
#include "picture_sheet.h"

#include <QPoint>
#include <array>
#include <optional>

namespace puzzle {

struct NineRowLayout {
    int x0 = 1560; // the rows' origin: row numbers at x0 - 600, marks at x0 + 4440
    int down = 0;  // how far every row control stands below its usual place
    // The buttons' places (left, top) and their width.
    QPoint again{}, check{}, back{};
    int buttonWidth = 2055;
    // The tab order around the nine boxes: the buttons before them, then those after them.
    QStringList buttonsBefore{}, buttonsAfter{};
    // The title and the scene's pictures and labels, top first.
    frame::Rows scene{};
    // The reward part of row r: rewards[r - 1]; and its counterpart, shown where the row is not
    // right (none where empty).
    std::array<QString, 9> rewards{};
    std::array<QString, 9> counterparts{};
};

class NineRowSheet : public PictureSheet {
public:
    using PictureSheet::PictureSheet;

protected:
    virtual NineRowLayout layout(frame::Lang lang) const = 0;
    const frame::Design& design() const override;
    const Parts& parts() const override;

private:
    mutable std::optional<Parts> parts_;
};

// The season sheets' buttons, stacked at `left` with again on top, check and back below it;
// the Karakalpak edition stacks them higher, at left 12000 and 1935 twips wide.
void stackButtons(NineRowLayout& l, int left, frame::Lang lang);

// The season sheets' branch (Image1) and its nine leaves (Image2 to Image10, row r's leaf is
// Image(r + 1)), moved right by `shift` twips from the spring sheet's places.
frame::Ctl bareBranch(int shift);
frame::Rows leaves(int shift);
// The apples on the summer and autumn branch: row r's apple is Image(28 + r).
frame::Rows treeApples();

} // namespace puzzle
