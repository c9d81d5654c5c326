// Exercise 7 of subtraction: find the minuend. A term table gives eight subtrahends and their
// differences; the pupil writes each minuend in the box at the top of its column. The drawn
// minuends stay in hidden labels under the boxes.
#include "term_table.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form17 : public TermTable {
    SCREEN(Form17, TermTable)

    static QString hiddenMinuend(int i) { return QStringLiteral("Label%1").arg(24 + i); }

    static Rows columns()
    {
        const QStringList items = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        const int subtrahends[] = {5460, 6120, 6840, 7560, 8280, 9000, 9720, 10440};
        Rows rows;
        for (int i = 0; i < 8; ++i) {
            const int left = 5460 + 720 * i; // boxes, hidden labels and cups
            rows.push_back(columnBox(i, left, 2760, items).tabIndex(i));
            rows.push_back(givenCell(firstCell(i), subtrahends[i], 3240, 0x00FFFF80));
            rows.push_back(givenCell(secondCell(i), i == 0 ? 5400 : subtrahends[i], 3720, 0x00C0FFFF));
            rows.push_back(label(hiddenMinuend(i), left, 2760, i == 7 ? 615 : 735, 495).hidden());
            // the smiling face lies on top of the sad one
            rows.push_back(smileMark(QStringLiteral("Image%1").arg(2 * i + 2), 5580 + 720 * i, 4320, i));
            rows.push_back(sadMark(QStringLiteral("Image%1").arg(2 * i + 1), 5580 + 720 * i, 4320, i));
            rows.push_back(columnCup(i, left, 1560));
        }
        return rows;
    }

    // The headings of the counts, the title and the widths of the buttons differ by edition.
    static Design make(Lang lang)
    {
        const int wide = lang == Lang::Russian || lang == Lang::Kazakh ? 1935 : 2055;
        const QPoint titlePlace =
            byLang(lang, courseLangs, QPoint(1080, 120), QPoint(3367, 240), QPoint(2940, 240), QPoint(3367, 240));
        const QString example = lang == Lang::Russian ? "course/example_primer" : "course/example@";
        const quint32 orange = 0x00C0E0FF;
        // clang-format off
        return {form().withPicture("course/notebook"), {
            //             name         left   top
            columns(),
            checkButton(   "Command1",  11760, 5280).sized(wide, 615).tabIndex(8),
            startOnAgain(  "Command4",  "Command2", 11760, 6240, 10, 9),
            backButton(    "Command13", 11760, 7200, "Form33").sized(wide, 615).tabIndex(12),
            answerBox(     "Combo9",    2040,  5880, 702, 480, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})
                .caption("10").font(13.5).tabIndex(11),

            rowCaption(    "Label1",    3180,  2760, 0x00C0FFC0),
            rowCaption(    "Label2",    3180,  3240, 0x00C0E0FF),
            rowCaption(    "Label3",    3180,  3720, 0x008080FF),
            rightCount(    "Label22",   9600,  5760).backColor(orange),
            wrongCount(    "Label23",   9600,  6720).backColor(orange),
            countHeadings(lang, {
                // picture  left  top   picture                      label      colour      label place
                {"Image50", 6000, 5640, "course/heading_right_blue", "Label20", 0x00FF0000, {5160, 5880, 3855, 375}},
                {"Image49", 6000, 6600, "course/heading_wrong_red",  "Label21", 0x000000FF, {5160, 6840, 4215, 495}},
            }),

            // the worked example
            picture(       "Image27",   2040,  5040, example),
            exampleCell(   "Label33",   2040,  6360, "4"),
            exampleCell(   "Label34",   2040,  6840, "6"),
            label(         "Label35",   3000,  6840, 1335, 495, "10 - 4 = 6").clear().font(13.5),

            picture(       "Image26",   titlePlace.x(), titlePlace.y(), "course/title_minuend@"),
            picture(       "Image25",   11160, 1560, "course/bird_big"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form17>(program().edition().lang, make); }

    TermColumns drawColumns(NumberDraw& draw) const override { return drawMinuendColumns(draw); }
    // The differences are read back from the hidden minuends and the subtrahends just written.
    void writeColumns(const TermColumns& c) override
    {
        for (int i = 0; i < 8; ++i) {
            writeNumber(firstCell(i), c.subtrahends[size_t(i)]);
            writeNumber(hiddenMinuend(i), c.minuends[size_t(i)]);
            setTextIn(*this, secondCell(i), decimalText(valueIn(hiddenMinuend(i)) - valueIn(firstCell(i))));
        }
    }

    // the minuend: subtrahend plus difference
    double result(int i) const override { return valueIn(firstCell(i)) + valueIn(secondCell(i)); }
};

REGISTER_SCREEN("course", Form17);

} // namespace course
