// Figure memory: a circle, a square or a triangle in each of three rows for eight seconds;
// then the pupil clicks, in each row, the figure that stood there, and a face judges each row.
#include "memory_rules.h"
#include "timed_memory.h"

using namespace frame;
using namespace exercise;

namespace puzzle {

namespace {
const QString slot = QStringLiteral("memory.slot"); // AnswerSlot: the figure chosen in a row
const char* const figures[3] = {"memory/circle", "memory/square", "memory/triangle"};
} // namespace

class Form17 : public TimedMemoryScreen {
    SCREEN(Form17, TimedMemoryScreen)

    // The pictures of one row: the figure shown, the answer slot, the three choices (each group
    // circle, square, triangle), and the faces.
    struct RowNames {
        int shown, slot, choice, smile, sad;
        int top, faceTop, lastChoiceLeft;
    };
    // clang-format off
    static constexpr RowNames rowNames[3] = {
        // shown slot choice smile sad  top   faces  triangle choice
        {8,  14, 11, 1, 2, 1680, 1800, 10200},
        {17, 20, 23, 3, 4, 2760, 2760, 10200},
        {26, 29, 32, 5, 6, 3840, 3960, 10320},
    };
    // clang-format on

    static QString image(int k) { return QStringLiteral("Image%1").arg(k); }

    static Design make(Lang lang)
    {
        Rows rows;
        for (int r = 0; r < 3; ++r) {
            const RowNames& n = rowNames[r];
            const Rows pair = faces(image(n.smile), image(n.sad), 2520, n.faceTop, r);
            rows.insert(rows.end(), pair.begin(), pair.end());
            const int choiceLefts[3] = {8280, 9240, n.lastChoiceLeft};
            for (int f = 0; f < 3; ++f) {
                rows.push_back(picture(image(n.shown + f), 3960, n.top, figures[f]).as(memoryRole::shown, r));
                rows.push_back(picture(image(n.slot + f), 6120, n.top, figures[f]).as(slot, r));
                rows.push_back(
                    picture(image(n.choice + f), choiceLefts[f], n.top, figures[f]).as(memoryRole::offered, r));
            }
        }
        for (Ctl& c : rows)
            c.visible = false;
        rows.push_back(memoryBanner(
            byLang(lang, puzzleLangs, QPoint(-165, 240), QPoint(1560, 360), QPoint(1447, 120), QPoint(1027, 120))));
        for (const Ctl& b : memoryButtons({.top = 5520, .back = 2160, .anew = 5160, .check = 8040}))
            rows.push_back(b);
        rows.push_back(frame::timer("Timer1", 8000));
        rows.push_back(frame::timer("Timer2", 8500));
        // the Turkmen window opens where the windowing system puts it
        return {memoryWindow(12255, 6615).systemPlaced(lang == Lang::Turkmen), rows};
    }

    const Design& design() const override { return designFor<Form17>(program().edition().lang, make); }

    void wire() override
    {
        TimedMemoryScreen::wire();
        for (int r = 0; r < 3; ++r)
            for (int f = 0; f < 3; ++f)
                onClick(image(rowNames[r].choice + f), [this, r, f] { choose(r, f); });
    }

    void load() override
    {
        TimedMemoryScreen::load();
        anewThisVisit_ = false;
    }

    // A choice shows its figure in the row's answer slot; it makes check available once there
    // is an exercise of this visit to judge.
    void choose(int row, int figure)
    {
        const QStringList places = withRole(slot, row);
        for (int f = 0; f < 3; ++f)
            setVisible(*this, places[f], f == figure);
        if (anewThisVisit_)
            setEnabled(*this, checkButton(), true);
    }

    void anew() override
    {
        for (const QString& s : withRole(memoryRole::shown))
            setVisible(*this, s, false);
        restartTimers();
        NumberDraw draw = newDraw();
        for (int& v : shapeValues_)
            v = draw.zeroToNine();
        showFigures();
        for (int r = 0; r < 3; ++r)
            marksOf(r).hide(*this);
        for (const QString& c : withRole(slot) + withRole(memoryRole::offered))
            setVisible(*this, c, false);
        setEnabled(*this, anewButton(), false);
        setEnabled(*this, checkButton(), false);
        anewThisVisit_ = true;
    }

    void check() override
    {
        for (int r = 0; r < 3; ++r) {
            // a row without a choice is wrong
            const QString expected = withRole(slot, r)[int(figureOf(shapeValues_[size_t(r)]))];
            marksOf(r).show(*this, !control(expected)->isHidden());
        }
        showFigures();
        stopTimers();
        setEnabled(*this, anewButton(), true);
    }

    // Each row's drawn figure in its place.
    void showFigures() const
    {
        for (int r = 0; r < 3; ++r)
            setVisible(*this, withRole(memoryRole::shown, r)[int(figureOf(shapeValues_[size_t(r)]))], true);
    }

    // ShapeValue of each row, 0 to 9: kept by the screen, so they outlive its controls.
    std::array<int, 3> shapeValues_{};
    bool anewThisVisit_ = false;
};

REGISTER_SCREEN("puzzle", Form17);

} // namespace puzzle
