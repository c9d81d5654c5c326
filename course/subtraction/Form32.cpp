// Exercise 6 of subtraction: find the difference. A term table gives eight minuends and eight
// different subtrahends; the pupil writes each difference in the box under its column.
#include "term_table.h"

using namespace frame;
using namespace exercise;

namespace course {

// Lays out the table and supplies what TermTable leaves open. On each new example the base's
// drawExample passes the result of drawColumns to writeColumns, which puts the sixteen numbers
// into the given cells. The class keeps no copy of them: result reads both terms back from the
// same labels, so the cells must hold plain numbers and the cell names must agree in columns,
// writeColumns and result.
class Form32 : public TermTable {
    SCREEN(Form32, TermTable)

    static Rows columns()
    {
        // Left edges by column, one array for each kind of control. The four are not a fixed shift
        // of each other: in column 2 the cell stands at 5850, its box at 5880, its faces at 5977
        // and its cup at 5857. The loop below reads eight entries from each.
        const int cells[] = {4440, 5130, 5850, 6570, 7290, 8010, 8730, 9450};
        const int boxes[] = {4440, 5130, 5880, 6570, 7320, 8010, 8730, 9450};
        const int marks[] = {4537, 5257, 5977, 6697, 7417, 8137, 8857, 9577};
        const int cups[] = {4417, 5137, 5857, 6577, 7297, 8040, 8737, 9457};
        const QStringList items = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        Rows rows;
        for (int i = 0; i < 8; ++i) {
            // Tab stops 1 to 8 fall between start (0) and check (9). The boxes take the names
            // Combo1 to Combo8, which is why the worked example's box is Combo9.
            rows.push_back(columnBox(i, boxes[i], i < 3 ? 3960 : 3975, items).tabIndex(1 + i));
            rows.push_back(givenCell(firstCell(i), cells[i], i == 0 ? 3000 : 3015, 0x00FFC0FF));
            rows.push_back(givenCell(secondCell(i), cells[i], i == 0 ? 3480 : 3495, 0x00C0FFFF));
            // the sad face lies on top of the smiling one
            rows.push_back(sadMark(QStringLiteral("Image%1").arg(2 * i + 1), marks[i], 4575, i));
            // Column i uses Image 2i+1 and 2i+2, so the last column ends at Image16 and the cups
            // follow from Image17 to Image24. A ninth column would run into the cups' names.
            rows.push_back(smileMark(QStringLiteral("Image%1").arg(2 * i + 2), marks[i], 4575, i));
            rows.push_back(columnCup(i, cups[i], i == 5 ? 1800 : 1815));
        }
        return rows;
    }

    // The headings of the counts, their places, the title and the widths of the buttons
    // differ by edition.
    static Design make(Lang lang)
    {
        const bool turkmen = lang == Lang::Turkmen;
        const int wide = lang == Lang::Russian || lang == Lang::Kazakh ? 1935 : 2055;
        // The label headings start at 4950 and the wider one is 4215 across, ending at 9165, so
        // counts beside labels start at 9390. The Turkmen edition shows pictures instead and can
        // place them at 9120.
        const int countLeft = turkmen ? 9120 : 9390;
        // The explicit QString turns the four literals into one type.
        const QString title = byLang<QString>(lang, courseLangs, "course/title_diff_tk", "course/title_diff_uz",
                                              "course/title_sub_ru", "course/title_diff_kz");
        const QPoint titlePlace =
            byLang(lang, courseLangs, QPoint(120, 240), QPoint(3367, 360), QPoint(5070, 360), QPoint(3367, 360));
        const QString example = lang == Lang::Russian ? "course/example_primer" : "course/example@";
        // Colours hold blue, green and red from high to low: here red is FF, green E0 and blue C0.
        const quint32 orange = 0x00C0E0FF;
        // clang-format off
        return {form().withPicture("course/squared"), {
            //             name         left   top
            startButton(   "Command4",  11880, 6120).sized(wide, 615).tabIndex(0),
            columns(),
            checkButton(   "Command1",  11880, 5160).sized(wide, 615).tabIndex(9),
            againButton(   "Command2",  11880, 6120).sized(wide, 615).tabIndex(10),
            backButton(    "Command13", 11880, 7080, "Form33").tabIndex(11),
            answerBox(     "Combo9",    840,   6615, 702, 480, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})
                .caption("4").font(13.5).tabIndex(12),

            rowCaption(    "Label1",    2137,  3015, 0x00FFFFC0),
            rowCaption(    "Label2",    2137,  3495, 0x00C0E0FF),
            rowCaption(    "Label3",    2137,  3975, 0x00C0FFC0),
            rightCount(    "Label22",   countLeft, turkmen ? 5880 : 5895).backColor(orange),
            wrongCount(    "Label23",   countLeft, turkmen ? 6720 : 6855).backColor(orange),
            countHeadings(lang, {
                // picture  left  top   picture                      label      colour      label place
                {"Image50", 5520, 5760, "course/heading_right_blue", "Label20", 0x00FF0000, {4950, 6015, 3855, 375}},
                {"Image49", 5520, 6600, "course/heading_wrong_red",  "Label21", 0x000000FF,
                 {4950, lang == Lang::Uzbek ? 6960 : 6975, 4215, 495}},
            }),

            // the worked example
            picture(       "Image27",   960,   4920, example),
            exampleCell(   "Label33",   870,   5640, "9"),
            exampleCell(   "Label32",   870,   6120, "5"),
            label(         "Label35",   2040,  6720, 1095, 495, "9 - 5 = 4").clear().font(13.5),

            picture(       "Image26",   titlePlace.x(), titlePlace.y(), title),
            picture(       "Image25",   10117, 1815, "course/bird_big"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form32>(program().edition().lang, make); }

    // No subtrahend exceeds its minuend, so every difference is from 0 to 9 and can be found in
    // the box's list.
    TermColumns drawColumns(NumberDraw& draw) const override { return drawDifferenceColumns(draw); }
    void writeColumns(const TermColumns& c) override
    {
        // Both terms of column i must land under the same index: for i = 2 they go to Label6 and
        // Label14, the pair that result(2) subtracts.
        for (int i = 0; i < 8; ++i) {
            writeNumber(firstCell(i), c.minuends[size_t(i)]);
            writeNumber(secondCell(i), c.subtrahends[size_t(i)]);
        }
    }

    // the difference: minuend minus subtrahend
    double result(int i) const override { return valueIn(firstCell(i)) - valueIn(secondCell(i)); }
};

REGISTER_SCREEN("course", Form32);

} // namespace course
