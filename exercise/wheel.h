// A wheel of slots around a hub: each slot is an oval holding a number, a sign and an answer
// box, joined to the hub by a spoke, with its mark pair (both faces at one spot) beside it.
#pragma once
#include "exercise_rows.h"

#include <QLine>
#include <QPoint>

namespace exercise {

struct WheelSlot {
    QPoint oval;    // left, top of the oval (twips)
    QString number; // the slot's number label and its caption
    QString value;
    QPoint numberAt;
    QString sign; // the sign label
    QPoint signAt;
    QString box; // the answer box
    QPoint boxAt;
    QString smile, sad; // the mark pair
    QPoint marksAt;
    QString ovalName, spokeName;
    QLine spoke;
};

struct WheelLook {
    QSize oval, number, sign, box; // twips
    quint32 colour;                // the ovals and the labels on them
    QString signText;
    QStringList items; // every box's list
    double pt;
};

// The rows of the slots, slot i answering group i: the labels above the ovals, the boxes, the
// marks, the ovals and the spokes.
inline frame::Rows wheelSlots(const WheelLook& look, const std::vector<WheelSlot>& ring)
{
    using namespace frame;
    Rows boxes, labels, marks, ovals, spokes;
    for (size_t i = 0; i < ring.size(); ++i) {
        const WheelSlot& s = ring[i];
        const int g = int(i);
        boxes.push_back(
            groupAnswerBox(s.box, s.boxAt.x(), s.boxAt.y(), look.box.width(), look.box.height(), look.items, g)
                .font(look.pt));
        labels.push_back(
            label(s.number, s.numberAt.x(), s.numberAt.y(), look.number.width(), look.number.height(), s.value)
                .backColor(look.colour)
                .centred()
                .font(look.pt));
        labels.push_back(label(s.sign, s.signAt.x(), s.signAt.y(), look.sign.width(), look.sign.height(), look.signText)
                             .backColor(look.colour)
                             .font(look.pt));
        for (const Ctl& m : faces(s.smile, s.sad, s.marksAt.x(), s.marksAt.y(), g))
            marks.push_back(m);
        ovals.push_back(shape(s.ovalName, s.oval.x(), s.oval.y(), look.oval.width(), look.oval.height())
                            .oval()
                            .backColor(look.colour));
        spokes.push_back(line(s.spokeName, s.spoke.x1(), s.spoke.y1(), s.spoke.x2(), s.spoke.y2()));
    }
    return {boxes, labels, marks, ovals, spokes};
}

} // namespace exercise
