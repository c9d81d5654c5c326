// The printed page of a worksheet: a class line, a heading, five rows of three examples whose
// missing numbers are blanks of underscores, and a footer for the pupil's name and the mark.
// Placement comes only from spaces; blank lines are lines of spaces.
#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace assessment {

enum class SheetKind { Addition, Subtraction, Comparison };

struct PageTexts {
    QString classLine;
    int headingIndent = 0; // spaces before the heading
    QString heading;
    QString footer;
};

// The numbers of one printed row as their captions show them: column 1 a, b; column 2 a, c;
// column 3 b, c on the addition and subtraction sheets; column 1 a, b; column 2 a, b, c;
// column 3 a, b, c on the comparison sheet.
using RowNumbers = QStringList;

inline QString spaces(int n)
{
    return QString(n, u' ');
}

inline QString exampleRow(SheetKind kind, const RowNumbers& n)
{
    if (kind == SheetKind::Comparison)
        return spaces(15) + n[0] + " __ " + n[1] + spaces(15) + n[2] + " + " + n[3] + " __ " + n[4] + spaces(17) +
               n[5] + " - " + n[6] + " __ " + n[7];
    const QString op = kind == SheetKind::Addition ? QStringLiteral(" + ") : QStringLiteral(" - ");
    return spaces(15) + n[0] + op + n[1] + " = " + " __" + spaces(15) + n[2] + op + "__" + " = " + n[3] + spaces(15) +
           "__" + op + n[4] + " = " + n[5];
}

// The 17 lines of the page, top to bottom.
inline QStringList worksheetPage(SheetKind kind, const PageTexts& t, const std::array<RowNumbers, 5>& rows)
{
    const QString blank = spaces(13);
    QStringList page{blank, spaces(47) + t.classLine, blank, spaces(t.headingIndent) + t.heading};
    for (const RowNumbers& r : rows)
        page << blank << exampleRow(kind, r);
    page << blank << blank << spaces(16) + t.footer;
    return page;
}

} // namespace assessment
