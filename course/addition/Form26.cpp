// Exercise 9 of addition: five number houses. Each house has its whole on top (6, 8, 10, 9, 7)
// and rows of two cells below: a drawn number and a box for the number that makes the whole.
// A check colours every box and gives each house that is all right its cup; it counts nothing
// and can be repeated.
#include "exercise_screen.h"
#include "number_houses.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form26 : public MultiBoxScreen {
    SCREEN(Form26, MultiBoxScreen)

    struct HouseAt {
        House house;
        QString whole; // its label
        QRect wholePlace;
        QPoint cup;
        int left;       // the left cell column; the right one stands 720 further
        int firstGiven; // LabelN of its first row; its rows follow
        int firstBox;   // ComboN of its first row
        bool boxLeftInOddRows;
        int givenWidth;
    };
    // clang-format off
    static inline const HouseAt houses[5] = {
        //  whole rows  label      place                          cup           left   given box  box left  width
        {{6,  3}, "Label4",  {1245,  3360, 1500, 480}, {1560,  2040}, 1245,  1,   1,   false, 750},
        {{8,  4}, "Label9",  {3645,  2880, 1500, 480}, {4080,  1560}, 3645,  5,   4,   false, 750},
        {{10, 5}, "Label15", {6045,  2400, 1500, 495}, {6360,  1080}, 6045,  10,  8,   false, 735},
        {{9,  4}, "Label20", {8445,  2880, 1455, 495}, {8760,  1560}, 8445,  16,  13,  false, 750},
        {{7,  3}, "Label24", {10965, 3360, 1455, 495}, {11280, 2040}, 10965, 21,  17,  true,  750},
    };
    // clang-format on

    static QString given(int house, int row) { return "Label" + QString::number(houses[house].firstGiven + row); }
    static QString box(int house, int row) { return "Combo" + QString::number(houses[house].firstBox + row); }

    // A house: its rows of a given number and a box (the lowest at top 4800), its whole and cup.
    static Rows house(int h, Rows& boxes)
    {
        const HouseAt& at = houses[h];
        QStringList items;
        for (int n = 0; n <= at.house.whole; ++n)
            items << QString::number(n);
        Rows rows;
        for (int r = 0; r < at.house.rows; ++r) {
            const int top = 4800 - 480 * (at.house.rows - 1 - r);
            const bool boxLeft = (r % 2 == 0) == at.boxLeftInOddRows;
            boxes.push_back(groupAnswerBox(box(h, r), at.left + (boxLeft ? 0 : 720), top, 750, 480, items, h)
                                .font(13.5)
                                .tabIndex(at.firstBox - 1 + r));
            rows.push_back(label(given(h, r), at.left + (boxLeft ? 720 : 0), top, at.givenWidth, 480)
                               .backColor(0x00C0FFC0)
                               .boxed()
                               .centred()
                               .font(13.5));
        }
        const QRect w = at.wholePlace;
        rows.push_back(label(at.whole, w.x(), w.y(), w.width(), w.height(), QString::number(at.house.whole))
                           .backColor(0x00C0E0FF)
                           .boxed()
                           .centred()
                           .font(13.5));
        rows.push_back(trophy("Image" + QString::number(h + 1), at.cup.x(), at.cup.y(), h));
        return rows;
    }

    static Design make(Lang lang)
    {
        Rows boxes, cells;
        for (int h = 0; h < 5; ++h)
            for (const Ctl& c : house(h, boxes))
                cells.push_back(c);
        const int wide = lang == Lang::Russian || lang == Lang::Kazakh ? 1935 : 2055;
        const quint32 yellow = 0x0080FFFF;
        // clang-format off
        return {form().withPicture("course/landscape"), {
            //            name         left   top
            boxes,
            checkButton(  "Command1",  12000, 5520).sized(wide, 615).tabIndex(19),
            startButton(  "Command3",  12000, 6360).sized(wide, 615).tabIndex(21),
            againButton(  "Command2",  12000, 6360).sized(wide, 615).tabIndex(20),
            backButton(   "Command13", 480,   6360, "Form29").tabIndex(22),
            cells,
            picture(      "Image6",    byLang(lang, courseLangs, 4920, 4800, 5040, 4680), 0, "course/title_add@"),
            // the picture sum at the foot: five fish and one fish make six
            picture(      "Image29",   480,   7080, "course/sumfish1"),
            picture(      "Image30",   2040,  7320, "course/sumfish2"),
            picture(      "Image31",   3720,  6960, "course/sumfish3"),
            picture(      "Image32",   5280,  7200, "course/sumfish4"),
            picture(      "Image33",   6960,  7200, "course/sumfish6"),
            line(         "Line1",     8880,  7440, 8880,  7920, yellow).thick(3),
            line(         "Line2",     8640,  7680, 9120,  7680, yellow).thick(3),
            picture(      "Image7",    9720,  7200, "course/sumfish1"),
            line(         "Line3",     12000, 7440, 11520, 7440, yellow).thick(3),
            line(         "Line4",     12000, 7680, 11520, 7680, yellow).thick(3),
            picture(      "Image8",    12600, 7200, "course/digit6_yellow"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form26>(program().edition().lang, make); }

    // Start draws the givens and turns the boxes white, keeping what was typed in them.
    void startExample() override
    {
        drawGivens();
        checkLock().unlock(*this);
        hideStepButton(buttons().start);
    }
    // Again also empties the boxes. Neither hides a cup: the next check decides each one.
    void newExample() override
    {
        drawGivens();
        emptyBoxes();
        checkLock().unlock(*this);
    }
    void drawGivens()
    {
        NumberDraw draw = newDraw();
        drawExample(draw);
        const CellVerdictColour colour;
        for (const QString& b : parts().requiredBoxes)
            colour.clear(*this, b);
    }
    void drawExample(NumberDraw& draw) override
    {
        std::vector<House> all;
        for (const HouseAt& h : houses)
            all.push_back(h.house);
        const auto givens = drawHouses(draw, all);
        for (int h = 0; h < 5; ++h)
            for (int r = 0; r < houses[h].house.rows; ++r)
                writeNumber(given(h, r), givens[size_t(h)][size_t(r)]);
    }

    bool rowIsRight(int h, int r) const
    {
        return valueIn(houses[h].whole) == valueIn(given(h, r)) + answerIn(box(h, r));
    }
    bool groupIsRight(int h) const override
    {
        for (int r = 0; r < houses[h].house.rows; ++r)
            if (!rowIsRight(h, r))
                return false;
        return true;
    }
    // each box yellow or red by its own row, then the house's cup
    void showFeedback(int h, bool isRight) override
    {
        const CellVerdictColour colour;
        for (int r = 0; r < houses[h].house.rows; ++r)
            colour.mark(*this, box(h, r), rowIsRight(h, r));
        MultiBoxScreen::showFeedback(h, isRight);
    }
    // nothing is counted, and check stays available
    void count(bool) override {}
    void refreshPanel() override {}
    void lockAfterCheck() override {}
};

REGISTER_SCREEN("course", Form26);

} // namespace course
