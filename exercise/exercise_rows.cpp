/*
 * Builds the rows of the digit keys and of the counter headings, which exercise screens place in
 * their designs and later find again by role.
 */
#include "exercise_rows.h"

#include "accessible.h"

#include <iterator>

using namespace frame;

namespace exercise {

Rows digitKeys(int firstCommand, int left, int top, int firstTab)
{
    Rows keys;
    // With first command 4, the key "3" is Command7, 2520 twips right of the first key and three
    // tab places after it; a negative first tab gives each key -1.
    for (int k = 0; k < 10; ++k)
        keys.push_back(
            button(QStringLiteral("Command%1").arg(firstCommand + k), left + 840 * k, top, 615, 615, QString::number(k))
                .font(18)
                .tabIndex(firstTab < 0 ? -1 : firstTab + k)
                .as(role::digit));
    return keys;
}

Rows counterHeadings(Lang lang, const std::vector<CounterHeading>& headings)
{
    const QString counters[] = {role::countRight, role::countWrong, role::countTotal};
    Rows rows;
    for (const CounterHeading& h : headings) {
        // The number of rows made so far is the index of this heading, so the order right, wrong,
        // total decides which counter it names; a fourth heading would name none.
        const QString heads = rows.size() < std::size(counters) ? headingOf(counters[rows.size()]) : QString();
        if (lang == Lang::Turkmen) {
            rows.push_back(picture(h.pictureName, h.left, h.top, h.picture).as(heads));
            continue;
        }
        const QRect at = h.labelPlace.isEmpty() ? QRect(h.left, h.top, 3195, 645) : h.labelPlace;
        rows.push_back(
            label(h.labelName, at.x(), at.y(), at.width(), at.height()).clear().font(13.5).color(h.colour).as(heads));
    }
    return rows;
}

} // namespace exercise
