// A table of answer boxes (the addition and subtraction tables): numbers down the left side
// and across the top, an answer box (TableCell) at every place that asks for one and a blank
// white cell (BlankCell) at every other place. Nothing is drawn and nothing is counted: check
// colours every box by its exact text (CellVerdictColour), clear empties the boxes and turns
// them white.
#pragma once
#include "exercise_screen.h"

#include <QPoint>
#include <functional>
#include <map>

namespace exercise {

struct AnswerTable {
    QPoint first;      // the place of row 1, column 1 (twips); places are 720 apart across, 480 down
    QPoint rowNumbers; // left of the row numbers, top of the column numbers
    QString corner;    // the sign in the corner: "+" or "-"
    std::function<bool(int row, int column)> asks; // whether the place holds an answer box
    std::function<int(int row, int column)> result;
    QStringList items;         // every box's list
    QStringList blankCells;    // the blank cells' names, in the order of their places row by row
    std::map<int, QPoint> off; // boxes (numbered from 1) that stand off their place
    int firstTab = 0;          // the first box's tab index; the boxes take the ones after it

    // The boxes ComboK, numbered row by row and left to right, with the text each expects: the
    // result in decimal digits, no blanks.
    struct Cell {
        QString box;
        QString expected;
    };
    std::vector<Cell> cells() const;
    // The design rows: column numbers Label1 to Label9, the corner Label10, row numbers Label11
    // to Label19, the boxes (in tab order) and the blank cells.
    frame::Rows rows() const;
};

class TableScreen : public ExerciseScreen {
public:
    using ExerciseScreen::ExerciseScreen;
    QStringList editionKeys() const override { return {QStringLiteral("FillAllCellsMessage")}; }

protected:
    // The screen's table in its edition's layout.
    virtual const AnswerTable& table() const = 0;
    // Check, clear and back, by their roles in the design.
    void wire() override;
    // Every box exactly its expected text: yellow, otherwise red; an empty box stops the check.
    void check();
    // Every box empty, then every box white.
    void clear();

private:
    std::vector<AnswerTable::Cell> cells_;
};

} // namespace exercise
