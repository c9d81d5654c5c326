// The headings of a counter panel: pictures in the Turkmen edition, labels in the others.
#pragma once
#include "design.h"
#include "edition.h"

#include <vector>

namespace exercise {

struct CounterHeading {
    QString pictureName; // the heading picture's control in the Turkmen edition
    int pictureLeft, pictureTop;
    QString picture;
    QString labelName; // the heading label's control in the other editions
    QRect labelPlace;  // twips
    quint32 labelColour;
};

// The heading rows; where the counters they head are given, in the same order, each heading
// names its counter for a screen reader.
inline std::vector<frame::Ctl> counterHeadings(frame::Lang lang, const QStringList& counters,
                                               const std::vector<CounterHeading>& headings)
{
    std::vector<frame::Ctl> rows;
    for (const CounterHeading& h : headings) {
        if (lang == frame::Lang::Turkmen)
            rows.push_back(frame::picture(h.pictureName, h.pictureLeft, h.pictureTop, h.picture));
        else
            rows.push_back(frame::label(h.labelName, h.labelPlace.x(), h.labelPlace.y(), h.labelPlace.width(),
                                        h.labelPlace.height())
                               .clear()
                               .font(13.5)
                               .color(h.labelColour));
        if (rows.size() <= size_t(counters.size()))
            rows.back().heads = {counters[qsizetype(rows.size() - 1)]};
    }
    return rows;
}

inline std::vector<frame::Ctl> counterHeadings(frame::Lang lang, const std::vector<CounterHeading>& headings)
{
    return counterHeadings(lang, {}, headings);
}

} // namespace exercise
