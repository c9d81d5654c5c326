// The puzzle program's row sheet: rows of exercises with one answer box each, a tick or a
// question mark per row, and a scene whose parts appear one per right row. Again draws new
// rows, check judges them all, back returns to the section menu.
//
// A sheet names its controls in its parts(): the rows with their cells, marks, reward parts
// and markers, and the groups of its draw with the rule by which a rejected draw is repeated.
#pragma once
#include "design.h"
#include "exercise_screen.h"
#include "pieces.h"

#include <functional>
#include <vector>

namespace puzzle {

// One exercise row and the pictures that show its verdict.
struct SheetRow {
    enum class Kind { FillIn, Sign };
    Kind kind = Kind::FillIn;
    // '+' or '-' between the first two terms; 0 where a sign row compares two numbers.
    char op = '+';
    // FillIn: first term, second term, result (one of them the answer box): right when
    // first op second equals result. Sign: the left term or terms, then the right value.
    QStringList terms;
    QString box;              // the answer box
    exercise::MarkPair marks; // RightMark, WrongMark
    QStringList rewards;      // RewardPart pictures, shown when the row is right
    // PartMarker, or the reward's counterpart: shown where the row is not (yet) right, hidden
    // where it is; may be empty
    QString marker;
};

// A row's judgement, read back from its controls by ValueOfText (sign rows by SignAnswer); a
// box text without a digit (letters, a lone blank) is no number, so its row is wrong.
bool rowIsRight(const frame::Screen& s, const SheetRow& row);

// Numbers drawn together and the condition that rejects them.
struct DrawGroup {
    QStringList labels; // in drawing order
    std::function<bool(const std::vector<int>&)> rejects;
};

// What a rejected group costs:
// Whole: every group is drawn again; Tail: the rejected group and every later one are drawn
// again, earlier ones kept; EachGroup: each group is drawn until it passes before the next.
enum class Redraw { Whole, Tail, EachGroup };

// Draws the groups by the rule and writes every number into its label.
void drawGroups(const frame::Screen& s, exercise::NumberDraw& draw, const std::vector<DrawGroup>& groups, Redraw rule);

// LineSign: an operator sign of blue lines 3 pixels wide, each 240 twips long, with x the
// sign's left edge and top the row's top. Names: horizontal (and vertical) of a plus or minus;
// upper and lower of an equals.
frame::Ctl signStroke(const QString& name, int x1, int y1, int x2, int y2);
std::vector<frame::Ctl> plusSign(const QString& horizontal, const QString& vertical, int x, int top);
std::vector<frame::Ctl> minusSign(const QString& horizontal, int x, int top);
std::vector<frame::Ctl> equalsSign(const QString& upper, const QString& lower, int x, int top);

// The sheet's number label and answer boxes.
frame::Ctl numberLabel(const QString& name, int left, int top);
frame::Ctl numberBox(const QString& name, int left, int top);
frame::Ctl signBox(const QString& name, int left, int top);

class PictureSheet : public exercise::ExerciseScreen {
public:
    using ExerciseScreen::ExerciseScreen;

    struct Parts {
        QString again = QStringLiteral("Command1"), check = QStringLiteral("Command2"),
                back = QStringLiteral("Command3");
        QString backTo; // the section menu
        std::vector<SheetRow> rows;
        std::vector<DrawGroup> groups;
        Redraw redraw = Redraw::Whole;
        bool beepOnAgain = false;   // SystemBeep at every again press
        bool lockAfterCheck = true; // CheckLock: one judgement per draw
        // The FillCellsMessage's key; empty where an empty box stops the check silently.
        QString emptyMessage = QStringLiteral("FillCellsMessage");
        QStringList alsoHidden; // further pictures that load and again hide
    };

    // Every control that the parts name, and the empty-box message.
    QStringList namesUsed() const override;
    QStringList editionKeys() const override;

protected:
    virtual const Parts& parts() const = 0;

    // Load step: reward parts and marks hidden, markers shown; check unavailable until the
    // first draw, since nothing may be judged against numbers the pupil cannot see.
    void load() override;
    void wire() override;

    // Again: beep where the sheet beeps, draw, empty the boxes, reset the scene, enable check.
    virtual void again();
    // Check: empty guard, every row judged, the marks of all rows shown, then the scene's
    // parts, lock where the sheet locks.
    virtual void check();
    // Shows a row's part of the scene: its reward parts where it is right, else its marker.
    // What is shown is the latest judgement, so a second check of the same draw replaces the
    // first (and a mark shown hides the other mark of its pair).
    void showReward(const SheetRow& row, bool right) const;
    // Every marker shown, every reward part and mark hidden.
    void resetScene() const;
};

} // namespace puzzle
