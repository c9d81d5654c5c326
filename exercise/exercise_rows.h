// The rows that recur on exercise screens, made by name and place so that a design stays a
// table of controls. Each row carries its role in the pattern (Ctl::role), and the exercise
// kinds read their parts from the design by these roles: a screen names each control once.
// Captions that an edition gives (the buttons, the counter headings) are not written here.
#pragma once
#include "design.h"
#include "edition.h"

#include <QRect>

namespace exercise {

namespace role {
inline const QString start = QStringLiteral("start");          // StartButton, lying on the again button
inline const QString again = QStringLiteral("again");          // AgainButton
inline const QString check = QStringLiteral("check");          // CheckButton
inline const QString back = QStringLiteral("back");            // BackButton; its target is the topic menu
inline const QString clear = QStringLiteral("clear");          // ClearButton
inline const QString answer = QStringLiteral("answer");        // AnswerBox; on several-box screens with its group
inline const QString digit = QStringLiteral("digit");          // DigitButton; writes its caption's number
inline const QString markRight = QStringLiteral("mark.right"); // SmileMark or RightMark
inline const QString markWrong = QStringLiteral("mark.wrong"); // SadMark or WrongMark
inline const QString verdictRight = QStringLiteral("verdict.right");
inline const QString verdictWrong = QStringLiteral("verdict.wrong");
inline const QString countRight = QStringLiteral("count.right");
inline const QString countWrong = QStringLiteral("count.wrong");
inline const QString countTotal = QStringLiteral("count.total");
inline const QString trophy = QStringLiteral("trophy");                  // TrophyPicture of a group
inline const QString correct = QStringLiteral("correct");                // CorrectAnswerColumn label of a group
inline const QString correctHeading = QStringLiteral("correct.heading"); // its heading
inline const QString grade = QStringLiteral("grade");                    // a GradePicture of the test
inline const QString chooser = QStringLiteral("chooser"); // OperandChooser; its group is the number it chooses
inline const QString operand = QStringLiteral("operand"); // a label that shows the chosen operand
inline const QString drawn = QStringLiteral("drawn");     // a drawn number that an operand choice blanks
} // namespace role

// ---------------------------------------------------------------- buttons, 2055 x 615, 13.5 pt

inline frame::Ctl checkButton(const QString& name, int left, int top)
{
    return frame::button(name, left, top, 2055, 615).as(role::check);
}
inline frame::Ctl againButton(const QString& name, int left, int top)
{
    return frame::button(name, left, top, 2055, 615).as(role::again);
}
inline frame::Ctl startButton(const QString& name, int left, int top)
{
    return frame::button(name, left, top, 2055, 615).as(role::start);
}
// The start button written before the again button, so it lies on top of it at one place.
// Tab indexes: the start button's, then the again button's (-1: the order of the rows).
inline frame::Rows startOnAgain(const QString& start, const QString& again, int left, int top, int startTab = -1,
                                int againTab = -1)
{
    return {startButton(start, left, top).tabIndex(startTab), againButton(again, left, top).tabIndex(againTab)};
}
// Back to the topic menu, which the screen's back press shows while the screen closes.
inline frame::Ctl backButton(const QString& name, int left, int top, const QString& menu)
{
    return frame::button(name, left, top, 2055, 615).as(role::back).opens(menu);
}
inline frame::Ctl clearButton(const QString& name, int left, int top)
{
    return frame::button(name, left, top, 2055, 615).as(role::clear);
}

// ---------------------------------------------------------------- digit keys, 615 x 615, 18 pt

// DigitButtons "0" to "9" in one row, 840 twips apart: CommandN for "0" to CommandN+9 for
// "9". With a first tab index the keys take it and the nine after it.
frame::Rows digitKeys(int firstCommand, int left, int top, int firstTab = -1);
// The "10" key, in the buttons' 13.5 pt.
inline frame::Ctl tenKey(const QString& name, int left, int top)
{
    return frame::button(name, left, top, 615, 615, QStringLiteral("10")).as(role::digit);
}

// ---------------------------------------------------------------- the example's row, 975 x 735, centred

// The answer box of a single-answer screen: a text box, light green, 24 pt.
inline frame::Ctl answerTextBox(const QString& name, int left, int top)
{
    return frame::textBox(name, left, top, 975, 735).backColor(0x00C0FFC0).centred().font(24).as(role::answer);
}
// An answer box of a several-box screen: an editable drop-down box of the group it answers.
inline frame::Ctl groupAnswerBox(const QString& name, int left, int top, int width, int height, QStringList items,
                                 int group)
{
    return frame::answerBox(name, left, top, width, height, std::move(items)).as(role::answer, group);
}
// A label that shows a drawn number: light orange, single border, 24 pt.
inline frame::Ctl numberLabel(const QString& name, int left, int top)
{
    return frame::label(name, left, top, 975, 735).backColor(0x00C0E0FF).boxed().centred().font(24);
}
// A sign between the numbers ("+", "-", "="): transparent, 24 pt.
inline frame::Ctl signLabel(const QString& name, int left, int top, const QString& sign)
{
    return frame::label(name, left, top, 975, 735, sign).clear().centred().font(24);
}

// ---------------------------------------------------------------- operand choosers

// An OperandChooser button, 615 x 615, captioned with its number.
inline frame::Ctl chooserButton(const QString& name, int left, int top, int number)
{
    return frame::button(name, left, top, 615, 615, QString::number(number)).as(role::chooser, number);
}
// OperandChooser buttons "1" to count in one row, 960 twips apart: CommandN for "1" on.
inline frame::Rows chooserButtons(int firstCommand, int left, int top, int count)
{
    frame::Rows buttons;
    for (int n = 1; n <= count; ++n)
        buttons.push_back(
            chooserButton(QStringLiteral("Command%1").arg(firstCommand + n - 1), left + 960 * (n - 1), top, n));
    return buttons;
}
// An OperandChooser picture: the coloured digit of its number (1 to 10).
inline frame::Ctl chooserPicture(const QString& name, int left, int top, int number)
{
    return frame::picture(name, left, top, QStringLiteral("course/pick_digit%1").arg(number)).as(role::chooser, number);
}

// ---------------------------------------------------------------- marks and verdict pictures

// The face set of a MarkPair, 480 x 480 twips; group: the box, row or group it marks (-1 on
// single-answer screens).
inline frame::Ctl smileMark(const QString& name, int left, int top, int group = -1)
{
    return frame::picture(name, left, top, QStringLiteral("course/smile")).as(role::markRight, group);
}
inline frame::Ctl sadMark(const QString& name, int left, int top, int group = -1)
{
    return frame::picture(name, left, top, QStringLiteral("course/sad")).as(role::markWrong, group);
}
// Both faces at one spot, the smiling one on top.
inline frame::Rows faces(const QString& smile, const QString& sad, int left, int top, int group = -1)
{
    return {smileMark(smile, left, top, group), sadMark(sad, left, top, group)};
}
// The tick set: the tick and the red question mark at one spot, the question mark on top.
inline frame::Rows ticks(const QString& tick, const QString& question, int left, int top, int group = -1)
{
    return {frame::picture(question, left, top, QStringLiteral("course/question_small")).as(role::markWrong, group),
            frame::picture(tick, left, top, QStringLiteral("course/tick")).as(role::markRight, group)};
}
// The VerdictPicture pair of a single-answer screen.
inline frame::Ctl rightVerdict(const QString& name, int left, int top, const QString& picture)
{
    return frame::picture(name, left, top, picture).as(role::verdictRight);
}
inline frame::Ctl wrongVerdict(const QString& name, int left, int top, const QString& picture)
{
    return frame::picture(name, left, top, picture).as(role::verdictWrong);
}
// A golden cup beside a group that is right.
inline frame::Ctl trophy(const QString& name, int left, int top, int group)
{
    return frame::picture(name, left, top, QStringLiteral("course/cup")).as(role::trophy, group);
}

// ---------------------------------------------------------------- the counter panel

// The right (blue), wrong (red) and total (green) counters: 615 x 495 (or as wide as a screen
// gives), single border, centred, 13.5 pt, in the default label back colour unless the screen
// gives one.
inline frame::Ctl counter(const QString& name, int left, int top, quint32 colour, const QString& r, int width = 615)
{
    return frame::label(name, left, top, width, 495).color(colour).boxed().centred().font(13.5).as(r);
}
inline frame::Ctl rightCount(const QString& name, int left, int top)
{
    return counter(name, left, top, 0x00FF0000, role::countRight);
}
inline frame::Ctl wrongCount(const QString& name, int left, int top)
{
    return counter(name, left, top, 0x000000FF, role::countWrong);
}
inline frame::Ctl totalCount(const QString& name, int left, int top)
{
    return counter(name, left, top, 0x0000C000, role::countTotal);
}

// A counter's heading: a picture of its words in the Turkmen edition, a label in the others
// (transparent, 13.5 pt, in the heading's colour), whose words are the edition's. The headings
// are written in the panel's order (right, wrong, total), and each names its counter for a
// screen reader.
struct CounterHeading {
    QString pictureName; // the Turkmen edition's heading picture
    int left, top;
    QString picture;
    QString labelName; // the other editions' heading label
    quint32 colour;
    QRect labelPlace = {}; // twips; empty: the picture's place, 3195 x 645
};
frame::Rows counterHeadings(frame::Lang lang, const std::vector<CounterHeading>& headings);

} // namespace exercise
