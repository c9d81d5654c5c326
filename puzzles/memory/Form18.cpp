// Grid memory: one digit stands in one box of a 3 x 3 grid for three seconds; the pupil puts
// it into the same box of a second grid, and the sun or the cloud judges the answer.
#include "memory_rules.h"
#include "timed_memory.h"

using namespace frame;
using namespace exercise;

namespace puzzle {

class Form18 : public TimedMemoryScreen {
    SCREEN(Form18, TimedMemoryScreen)

    static QString n(const char* stem, int k) { return QLatin1String(stem) + QString::number(k); }

    static Design make(Lang lang)
    {
        static const QStringList oneToNine{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
        Rows rows;
        // cells row by row from the top left; each echo label is stored before its grid label
        // and lies on top of it
        for (int k = 1; k <= 9; ++k) {
            const int r = (k - 1) / 3, c = (k - 1) % 3;
            const auto cell = [&](const QString& name) {
                return label(name, 3360 + 720 * c, 1920 + 720 * r, 735, 735)
                    .backColor(0x00C0FFC0)
                    .boxed()
                    .centred()
                    .font(24);
            };
            rows.push_back(cell(n("Label", 9 + k)).as(memoryRole::echo, k - 1).hidden());
            rows.push_back(cell(n("Label", k)).as(memoryRole::shown, k - 1));
            rows.push_back(answerBox(n("Combo", k), 6480 + 840 * c, 1920 + 720 * r, 855, 615, oneToNine)
                               .backColor(0x00C0FFC0)
                               .font(24)
                               .as(memoryRole::offered, k - 1)
                               .hidden());
        }
        // clang-format off
        rows.insert(rows.end(), {
            // where both are visible the cloud lies on top
            wrongVerdict( "Image2", 240, 2160, "puzzle/verdict_cloud").hidden(),
            rightVerdict( "Image1", 360, 1800, "puzzle/verdict_sun").hidden(),
            memoryBanner(byLang(lang, puzzleLangs, QPoint(-262, 360), QPoint(1320, 360), QPoint(1350, 240), QPoint(930, 240))),
            frame::timer( "Timer1", 3000),
            frame::timer( "Timer2", 3000),
        });
        // clang-format on
        for (const Ctl& b : memoryButtons({.top = 5160, .back = 1800, .anew = 4800, .check = 7680}))
            rows.push_back(b);
        return {memoryWindow(12060, 6690), rows};
    }

    const Design& design() const override { return designFor<Form18>(program().edition().lang, make); }

    // The Karakalpak edition judges each exercise once.
    bool oneCheckPerExercise() const { return program().edition().lang == Lang::Karakalpak; }

    VerdictPicture sunAndCloud() const
    {
        return {nameWithRole(design(), role::verdictRight), nameWithRole(design(), role::verdictWrong)};
    }

    // The digit's box is marked on the screen itself: its grid label is the only one enabled.
    void anew() override
    {
        NumberDraw draw = newDraw();
        sunAndCloud().hide(*this);
        const QStringList grid = withRole(memoryRole::shown);
        for (const QString& g : grid)
            setTextIn(*this, g, {});
        for (const QString& box : withRole(memoryRole::offered)) {
            setTextIn(*this, box, {});
            setVisible(*this, box, false);
        }
        for (const QString& g : grid)
            setEnabled(*this, g, false);
        for (const QString& e : withRole(memoryRole::echo))
            setVisible(*this, e, false);
        for (const QString& g : grid)
            setVisible(*this, g, true);
        const int cell = nonZero(draw);
        setEnabled(*this, grid[cell - 1], true);
        writeNumber(grid[cell - 1], nonZero(draw));
        setEnabled(*this, checkButton(), true);
        restartTimers();
    }

    // 0 to 9, drawn again while 0.
    static int nonZero(NumberDraw& draw)
    {
        int v = 0;
        while (v == 0)
            v = draw.zeroToNine();
        return v;
    }

    void check() override
    {
        const QStringList grid = withRole(memoryRole::shown);
        QStringList answers;
        for (const QString& box : withRole(memoryRole::offered))
            answers << textIn(*this, box);
        int target = -1;
        for (int k = 0; k < grid.size(); ++k)
            if (lbl(grid[k])->isEnabled())
                target = k;
        sunAndCloud().show(*this, target >= 0 && gridAnswerIsRight(answers, target, int(valueIn(grid[target]))));
        for (int k = 0; k < grid.size(); ++k)
            echo(k);
        if (oneCheckPerExercise())
            setEnabled(*this, checkButton(), false);
    }
};

REGISTER_SCREEN("puzzle", Form18);

} // namespace puzzle
