// What a screen reader learns of the screens.
//
// A picture or caption that acts on a click is a push button named by what it shows, with a
// Press action that does what the click does; it still takes no focus. A caption's name is its
// text. A picture's name is its spoken name from the generator: the words drawn into it, or the
// name its paint function gives it. A row of the design whose role is another role's heading
// (a counter's heading, a column heading over answer boxes) gives its words as their name to
// the rows of that role, those of its group where it has one; such a row gives its own words (a
// count, a correct answer, a grade) as its text and description, which a screen reader reads
// beside the name. A caption's words are its text too.
#pragma once
#include "design.h"

#include <QString>

class QWidget;

namespace frame {

class Screen;

// Makes the pictures and captions of every screen known to screen readers as above; the
// program calls it once, before its first screen.
void installAccessibility();

// The spoken name of a generated picture in a language (its code, as in picture names); empty
// where it has none.
QString spokenNameOf(const QString& picture, const QString& language);

// The words a control shows: a caption's text, a picture's spoken name.
QString wordsOf(const QWidget* control);

// The role of a row that heads the rows of `role`.
inline const QString headingSuffix = QStringLiteral(".heading");
inline QString headingOf(const QString& role)
{
    return role + headingSuffix;
}

// Keeps a control that holds what the pupil must not see (a number kept in white words on the
// white page) from screen readers as well: they find nothing there to read.
void keepFromScreenReaders(QWidget* control);

// Tells a listening screen reader that a caption's words changed from `before`.
void announceNewWords(QWidget* control, const QString& before);

// Makes the interfaces of a window and its controls ahead of their first show.
void prepareAccessibility(QWidget* window);

// Names the rows that the design's heading rows head after the headings' words.
void nameByHeadings(const Screen& screen, const Design& design);

} // namespace frame
