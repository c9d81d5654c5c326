/*
 * Turns a sheet's column table into the labels on the screen, the numbers drawn into them and the
 * text sent to the printer. The same piece letters and label numbering serve all three steps, so
 * the design rows, the refresh and the page must agree on them. Refresh keeps no copy of the
 * numbers: the captions hold them, and printing reads them back from there. Print is therefore off
 * from loading until a refresh has filled the labels.
 */
#include "worksheet_screen.h"

#include "number_draw.h"
#include "pieces.h"

using namespace frame;
using exercise::setTextIn;
using exercise::textIn;

namespace assessment {

namespace {
const QString back = QStringLiteral("Command13");
const QString printer = QStringLiteral("Command1");
const QString refresher = QStringLiteral("Command2");
constexpr int rowStep = 960;

// The places of an example's drawn numbers among its labels, left to right.
std::vector<int> numberPieces(const SheetColumn& column)
{
    // For "n+ngn" this gives 0, 2 and 4; signs and gaps are skipped.
    std::vector<int> at;
    for (int k = 0; k < column.pieces.size(); ++k)
        if (column.pieces[k] == u'n')
            at.push_back(k);
    return at;
}
} // namespace

QStringList WorksheetScreen::editionKeys() const
{
    // The same five keys that print() looks up.
    return {QStringLiteral("ClassLine"), QStringLiteral("HeadingIndent"), QStringLiteral("Heading"),
            QStringLiteral("Footer"), QStringLiteral("PrintFailedMessage")};
}

Rows WorksheetScreen::examples(const Sheet& sheet)
{
    Rows rows;
    for (const SheetColumn& column : sheet.columns)
        for (int r = 0; r < 5; ++r)
            for (int k = 0; k < column.pieces.size(); ++k) {
                // Numbers run along a row, then on to the next. With firstLabel 16 and five
                // pieces, the last piece of row 3 is 16 + 2 * 5 + 4 = Label30. labelOf() must keep
                // the same formula.
                const QString name = QStringLiteral("Label%1").arg(column.firstLabel + r * column.pieces.size() + k);
                const int left = column.lefts[size_t(k)], top = sheet.firstTop + r * rowStep;
                const QChar piece = column.pieces[k];
                if (piece == u'n')
                    rows.push_back(label(name, left, top, 735, 615).backColor(0x00C0E0FF).boxed().centred().font(18));
                else if (piece == u'g')
                    rows.push_back(label(name, left, top, sheet.gapWidth, 615).backColor(0x00C0FFFF).boxed());
                else
                    rows.push_back(label(name, left, top, 375, 615, QString(piece)).clear().centred().font(18));
            }
    return rows;
}

Ctl WorksheetScreen::printButton(Lang lang, int left, int top, int width)
{
    const int wide = byLang(lang, courseLangs, width, 3015, width, 2655);
    // Half the extra width goes to each side: at left 6120, a width of 3015 instead of 2055 moves
    // the edge to 5640.
    return button(printer, left - (wide - width) / 2, top, wide, 615);
}

QString WorksheetScreen::labelOf(int column, int row, int piece) const
{
    const SheetColumn& c = sheet().columns[size_t(column)];
    return QStringLiteral("Label%1").arg(c.firstLabel + row * c.pieces.size() + piece);
}

void WorksheetScreen::wire()
{
    onClick(refresher, [this] { refresh(); });
    onClick(printer, [this] { print(); });
    onClick(back, [this] { switchTo(design().row(back)->target, SwitchMode::Close); });
}

// Nothing can be printed before the first refresh.
void WorksheetScreen::load()
{
    exercise::setEnabled(*this, printer, false);
}

// Column by column, each column top to bottom; an example's numbers are all drawn again while
// its condition holds. The labels are written when all fifteen examples stand.
void WorksheetScreen::refresh()
{
    exercise::NumberDraw draw(program().platform());
    std::vector<std::pair<QString, int>> numbers;
    for (int c = 0; c < 3; ++c) {
        const SheetColumn& column = sheet().columns[size_t(c)];
        const std::vector<int> at = numberPieces(column);
        for (int r = 0; r < 5; ++r) {
            Numbers drawn(at.size());
            // The condition must be able to turn false, or this loop never ends. For "n+g=n", 7
            // and 4 are drawn again, while 4 and 7 stand with 3 as the missing number.
            do {
                for (int& n : drawn)
                    n = draw.oneToTen();
            } while (column.drawAgain(drawn));
            for (size_t i = 0; i < at.size(); ++i)
                numbers.emplace_back(labelOf(c, r, at[i]), drawn[i]);
        }
    }
    for (const auto& [label, n] : numbers)
        setTextIn(*this, label, QString::number(n));
    exercise::setEnabled(*this, printer, true);
}

// One page from the captions shown now; the screen stays as it is.
void WorksheetScreen::print()
{
    // Columns are the inner loop because exampleRow() picks captions by position: six per row for
    // addition and subtraction, eight for comparison.
    std::array<RowNumbers, 5> rows;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            for (int k : numberPieces(sheet().columns[size_t(c)]))
                rows[size_t(r)] << textIn(*this, labelOf(c, r, k));
    const Edition& ed = program().edition();
    // An indent that is not a number becomes 0 through toInt().
    const PageTexts texts{ed.textOr(name(), QStringLiteral("ClassLine"), {}),
                          ed.textOr(name(), QStringLiteral("HeadingIndent"), {}).toInt(),
                          ed.textOr(name(), QStringLiteral("Heading"), {}),
                          ed.textOr(name(), QStringLiteral("Footer"), {})};
    Printer* p = program().platform().printer;
    // A null printer and a failed print both end in the message; the null test must come first.
    if (!p || !p->print(QStringLiteral("Arial"), 18, worksheetPage(sheet().kind, texts, rows)))
        message(ed.textOr(name(), QStringLiteral("PrintFailedMessage"), {}));
}

} // namespace assessment
