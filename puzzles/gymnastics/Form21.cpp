// The number pyramid: four numbers at the base; each box above holds the sum of the two cells
// joined to it below, the top box their difference. The sun shows a whole pyramid that holds,
// the cloud one that does not, and every box whose own sum or difference fails turns red.
#include "gymnastics_rules.h"
#include "gymnastics_screen.h"

#include <algorithm>

using namespace frame;
using namespace exercise;

namespace puzzle {

class Form21 : public GymnasticsScreen {
    SCREEN(Form21, GymnasticsScreen)

    static constexpr quint32 green = 0x00C0FFC0;
    static inline const CellVerdictColour colours{green, 0x000000FF, green};
    static inline const VerdictPicture verdict{"Image1", "Image2"}; // sun, cloud
    static QString box(int k) { return QStringLiteral("Combo%1").arg(k); }
    static QString base(int k) { return QStringLiteral("Label%1").arg(k); }

    static Design make(Lang lang)
    {
        const auto cell = [](int k, int left, int top, int tab) {
            return answerBox(box(k), left, top, 1095, 675, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})
                .backColor(green)
                .font(24)
                .tabIndex(tab);
        };
        const auto number = [](int k, int left) {
            return label(base(k), left, 4920, 1095, 735).backColor(0x00FFFFC0).boxed().centred().font(24);
        };
        // a whole line of the 24 pt font needs 555 twips; the sign stands where a 495 twips
        // label puts it
        const auto plus = [](const char* name, int left, int top) {
            return label(name, left, top, 495, 555, "+").color(0x000000FF).clear().centred().font(24);
        };
        // two strokes rising from the tops of two neighbouring cells to one point under the box above
        const auto roof = [](int first, int x1, int x2, int y) {
            const int apex = (x1 + x2) / 2;
            return Rows{line(QStringLiteral("Line%1").arg(first), x1, y, apex, y - 480, 0x00FF0000).thick(2),
                        line(QStringLiteral("Line%1").arg(first + 1), x2, y, apex, y - 480, 0x00FF0000).thick(2)};
        };
        const QPoint title = lang == Lang::Turkmen ? QPoint(3225, 240) : QPoint(3600, 240);
        // clang-format off
        return {form().withPicture("course/squared"), {
            //   box left  top   tab
            cell(1,  4680, 3720, 0),
            cell(2,  6360, 3720, 1),
            cell(3,  8040, 3720, 2),
            cell(5,  7200, 2520, 3),
            cell(4,  5520, 2520, 4),
            cell(6,  6480, 1320, 5),
            button("Command2", 5760, 6480, 2055, 615).tabIndex(6),
            button("Command1", 8280, 6480, 2055, 615).tabIndex(7),
            button("Command3", 3240, 6480, 2055, 615).tabIndex(8),

            number(1, 3720),
            number(2, 5400),
            number(3, 7080),
            number(4, 8760),
            plus("Label5", 4900, 5040),
            plus("Label6", 6570, 5040),
            plus("Label7", 8250, 5040),
            plus("Label8", 5780, 3840),
            plus("Label9", 7450, 3840),
            line("Line13", 6840, 2880, 7080, 2880, 0x000000FF).thick(3), // the minus of the top
            //   first  from   to     at
            roof(1,     4320,  6000,  4920),
            roof(3,     6000,  7680,  4920),
            roof(5,     7680,  9360,  4920),
            roof(7,     5160,  6840,  3720),
            roof(9,     6840,  8520,  3720),
            roof(11,    6120,  7800,  2520),
            picture(verdict.right, 1200, 1080, "puzzle/verdict_sun"),
            picture(verdict.wrong, 9960, 1440, "puzzle/verdict_cloud"),
            picture("Image3", title.x(), title.y(), "gym/title_pyramid@"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form21>(program().edition().lang, make); }

    // Check waits for the first base of the visit: the empty base is no task to judge.
    void load() override
    {
        verdict.hide(*this);
        CheckLock{"Command2"}.lock(*this);
    }

    void again() override
    {
        for (int k = 1; k <= 6; ++k) {
            setTextIn(*this, box(k), {});
            colours.clear(*this, box(k));
        }
        verdict.hide(*this);
        NumberDraw draw = newDraw();
        const gym::PyramidBase b = gym::drawPyramidBase(draw);
        writeNumber(base(1), b.a);
        writeNumber(base(2), b.b);
        writeNumber(base(3), b.c);
        writeNumber(base(4), b.d);
        CheckLock{"Command2"}.unlock(*this);
    }

    // Any number of checks; an empty box stops one silently. Each box is judged on the values
    // below it as they stand, and only the latest verdict of sun or cloud shows.
    void check() override
    {
        if (anyBoxEmpty(6))
            return;
        std::array<double, 4> numbers;
        std::array<double, 6> boxes;
        for (int k = 1; k <= 4; ++k)
            numbers[size_t(k - 1)] = valueIn(base(k));
        for (int k = 1; k <= 6; ++k)
            boxes[size_t(k - 1)] = answerIn(box(k));
        const std::array<bool, 6> holds = gym::pyramidEquations(numbers, boxes);
        verdict.show(*this, std::all_of(holds.begin(), holds.end(), [](bool h) { return h; }));
        for (int k = 1; k <= 6; ++k)
            colours.mark(*this, box(k), holds[size_t(k - 1)]);
    }
};

REGISTER_SCREEN("puzzle", Form21);

} // namespace puzzle
