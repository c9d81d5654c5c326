// The comparison worksheet: fifteen pairs of numbers, sums and differences to compare with a
// sign, drawn for paper and printed.
#include "worksheet_screen.h"

using namespace frame;

namespace assessment {

class Form43 : public WorksheetScreen {
    SCREEN(Form43, WorksheetScreen)

    static const Sheet& layout()
    {
        // clang-format off
        static const Sheet s{SheetKind::Comparison, 1920, 615, {{
            // example  labels from  lefts of its labels                drawn again while
            {"ngn",     1,           {960,   1920,  2760},                [](const Numbers&) { return false; }},
            {"n+ngn",   16,          {4680,  5520,  6000,  6960,  7800},  [](const Numbers& n) { return n[0] + n[1] > 10; }},
            {"n-ngn",   41,          {9720,  10560, 11040, 12000, 12840}, [](const Numbers& n) { return n[1] > n[0]; }},
        }}};
        // clang-format on
        return s;
    }
    const Sheet& sheet() const override { return layout(); }

    static Design make(Lang lang)
    {
        const QString signs = QStringLiteral("( <, >, = )");
        // clang-format off
        return {form().withPicture("course/squared"), {
            //           name         left   top
            button(      "Command13", 1485,  7035, 2055, 615).opens("Form34").tabIndex(0),
            printButton( lang,        5880,  7080, 2100).tabIndex(1),
            button(      "Command2",  10725, 7035, 2055, 615).tabIndex(2),
            picture(     "Image1",    3315,  120,  "course/sheet_cmp@"),
            label(       "Label66",   1680,  1200, 1575, 495, signs).clear().font(18),
            label(       "Label67",   6480,  1200, 1575, 495, signs).clear().font(18),
            label(       "Label68",   11520, 1200, 1575, 495, signs).clear().font(18),
            line(        "Line1",     4080,  1920, 4080, 6360, 0x00FF0000).thick(2),
            line(        "Line2",     9120,  1920, 9120, 6360, 0x00FF0000).thick(2),
            examples(layout()),
        }};
        // clang-format on
    }
    const Design& design() const override { return designFor<Form43>(program().edition().lang, make); }
};

REGISTER_SCREEN("course", Form43);

} // namespace assessment
