// The named pieces of an exercise screen. Each is a small value that names the screen's
// controls it works on; a screen takes the pieces it has and configures them with its names.
#pragma once
#include "counts.h"
#include "screen.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace exercise {

// The text of an answer box, label or caption, whatever control holds it.
QString textIn(const frame::Screen& s, const QString& control);
void setTextIn(const frame::Screen& s, const QString& control, const QString& text);
void setVisible(const frame::Screen& s, const QString& control, bool visible);
void setEnabled(const frame::Screen& s, const QString& control, bool enabled);

// Two pictures for one answer, one for right and one for wrong, both hidden until a judgement
// shows one. Showing one hides the other, so what is shown is the latest judgement.
// MarkPair: the faces (SmileMark, SadMark) or the tick set (RightMark, WrongMark).
// VerdictPicture: the large right and wrong pictures of a single-answer screen.
struct PicturePair {
    QString right, wrong;
    void hide(const frame::Screen& s) const;
    void show(const frame::Screen& s, bool isRight) const;
};
using MarkPair = PicturePair;
using VerdictPicture = PicturePair;

// A gold cup beside a row, column or group that is right.
struct TrophyPicture {
    QString picture;
    void hide(const frame::Screen& s) const { setVisible(s, picture, false); }
    void show(const frame::Screen& s) const { setVisible(s, picture, true); }
};

// The right, wrong and total labels. The total is written from the two texts just written.
// A panel without a total names none.
struct CounterPanel {
    QString right, wrong, total;
    void blank(const frame::Screen& s) const;
    void refresh(const frame::Screen& s, const AnswerCounts& counts) const;
};

// One check per example: disabled after a judgement and at load, enabled by a new example.
struct CheckLock {
    QString check;
    void lock(const frame::Screen& s) const { setEnabled(s, check, false); }
    void unlock(const frame::Screen& s) const { setEnabled(s, check, true); }
};

// Keys that write their number into an answer box, replacing its text.
struct DigitButton {
    QString button;
    int number;
};

// Judging by a box's back colour; clearing restores white.
struct CellVerdictColour {
    quint32 right = 0x0000FFFF, wrong = 0x000000FF, cleared = 0x00FFFFFF;
    void mark(const frame::Screen& s, const QString& box, bool isRight) const;
    void markWrongOnly(const frame::Screen& s, const QString& box, bool isRight) const;
    void clear(const frame::Screen& s, const QString& box) const;
};

// A heading over one label per row; a check shows the heading when any row is wrong and each
// wrong row's label with that row's correct result.
struct CorrectAnswerColumn {
    QString heading;
    QStringList rows;
    // Once shown, the heading stays until the screen closes; a new example hides only the
    // labels under it.
    bool headingStays = false;
    void hide(const frame::Screen& s) const;
    // Hides the heading too, whether or not it stays (the load step).
    void hideAll(const frame::Screen& s) const;
    // results: the correct result of each row, or nothing for a right row
    void show(const frame::Screen& s, const std::vector<std::optional<double>>& wrongResults) const;
};

// A label the pupil cannot read that keeps a drawn value as text.
struct HiddenValueLabel {
    QString label;
    void keep(const frame::Screen& s, double value) const;
    double read(const frame::Screen& s) const;
};

// A box that the draw fills with its own correct value, disables and colours; never judged.
struct GivenCell {
    quint32 colour = 0x00C0E0FF;
    void fill(const frame::Screen& s, const QString& box, double value) const;
    // Opens the box again for the next draw: enabled, empty, in the row's open colour.
    void open(const frame::Screen& s, const QString& box, quint32 openColour) const;
};

// Buttons or pictures that fix one operand of the next examples (the number added or taken
// away, the whole to be split): a choice writes its number into the operand's label or labels
// and blanks the numbers drawn under the old operand. Where it blanks them, check waits for the
// next draw (locksCheck), so nothing is judged against numbers the pupil cannot see.
struct OperandChooser {
    struct Choice {
        QString control;
        int number;
    };
    std::vector<Choice> choices;
    QStringList operands;   // the labels that show the operand
    QStringList drawn;      // the drawn numbers that a choice blanks
    bool beeps = false;     // a SystemBeep comes first
    bool locksCheck = true; // check waits for the next draw once drawn numbers are blanked
    // Writes the number and blanks the drawn numbers; true when there were drawn numbers to blank.
    bool choose(const frame::Screen& s, int number) const;
};

} // namespace exercise
