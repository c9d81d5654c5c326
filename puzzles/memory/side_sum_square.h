// The magic square (SideSumSquare): eight answer boxes around a centre number; the pupil fills
// them with different numbers so that each side of the square adds up to the centre, and check
// puts a smiling or sad face at the end of each side. Nothing is drawn or counted, and check
// may be pressed any number of times. The two squares differ in their centre number, a few
// places, their tab order and which face lies on top.
#pragma once
#include "exercise_screen.h"

#include <QPoint>

namespace puzzle {

struct SquareLayout {
    int centre;
    bool sadOnTop;     // where both faces of a side would show
    bool buttonsFirst; // tab order: the buttons from back to check, then the boxes from the last
    QPoint title;
    struct Place {
        int left, width = 2055;
    };
    Place check, again, back;
    int buttonTop = 6480, buttonHeight = 615;
};

frame::Design squareDesign(const SquareLayout& layout);

class SideSumSquare : public exercise::ExerciseScreen {
public:
    using ExerciseScreen::ExerciseScreen;
    QStringList editionKeys() const override
    {
        return {QStringLiteral("FillCellsMessage"), QStringLiteral("DuplicateNumbersMessage")};
    }

protected:
    void wire() override;
    // The eight boxes emptied, the faces hidden.
    void again();
    // Empty guard, the guard against one number or one text in two boxes, then one face per
    // side: the latest verdict of each side.
    void check();
};

} // namespace puzzle
