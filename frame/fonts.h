#pragma once
#include "design.h"

#include <QFont>
#include <QString>

namespace frame {

// A control's font as its design row names it.
struct ControlFont {
    Face face = Face::SansSerif;
    double pt = 8.25;
    bool bold = false;
    friend bool operator==(const ControlFont&, const ControlFont&) = default;
};
// A control's font at its design size, in the bundled face that stands for the named one.
QFont designFont(Face face, double pt, bool bold);
// The font that most rows of a design take (a window's font, which its controls inherit).
ControlFont commonFont(const Design& design);
// Loads the bundled font that every screen uses (the sans serif face); every program calls it
// before its first screen. The other faces and weights follow when designFont first asks for
// them.
void loadBundledFonts();
// Letters that the faces lack come from DejaVu Sans, which every build carries and which is
// loaded when a text first needs it: captions, buttons, message boxes and printed lines pass
// their texts here before they are drawn, and a text or answer box loads it as it is made,
// since a pupil may type any letter there.
void coverLetters(const QString& text);
void loadFallbackFont();
QString familyOf(Face face);

} // namespace frame
