// The worksheet screens: fifteen examples drawn for work on paper, in three columns of five
// rows. Refresh draws them, print sends the page to the default printer, back returns to the
// topic menu. Nothing is answered, judged or counted; the missing number of each example is an
// empty gap.
#pragma once
#include "design.h"
#include "screen.h"
#include "worksheet_page.h"

#include <array>
#include <vector>

namespace assessment {

// The numbers of one example in the order they are drawn.
using Numbers = std::vector<int>;

// One column of examples: what an example shows from left to right, where its labels stand,
// and when its numbers are drawn again.
struct SheetColumn {
    QString pieces;         // one letter per label: 'n' a drawn number, 'g' the gap, else the sign shown
    int firstLabel;         // the number N of row 1's first label LabelN; each row takes the next labels
    std::vector<int> lefts; // the left edge of each label, twips
    bool (*drawAgain)(const Numbers& numbers);
};

struct Sheet {
    SheetKind kind;
    int firstTop; // twips; the rows stand 960 twips apart
    int gapWidth; // twips
    std::array<SheetColumn, 3> columns;
};

// Back is Command13, print Command1 and refresh Command2 on every worksheet; the back row
// names the topic menu it returns to (.opens).
class WorksheetScreen : public frame::Screen {
public:
    using Screen::Screen;
    QStringList editionKeys() const override;

protected:
    virtual const Sheet& sheet() const = 0;

    // The number labels, gaps and signs of the fifteen examples, for the design table.
    static frame::Rows examples(const Sheet& sheet);
    // The print button at its Turkmen place; the Uzbek and Kazakh captions need a wider button,
    // which keeps the same middle.
    static frame::Ctl printButton(frame::Lang lang, int left, int top, int width = 2055);

    void wire() override;
    void load() override;

private:
    QString labelOf(int column, int row, int piece) const;
    void refresh();
    void print();
};

} // namespace assessment
