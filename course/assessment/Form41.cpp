// The addition worksheet: fifteen sums with a missing number, drawn for paper and printed.
#include "worksheet_screen.h"

using namespace frame;

namespace assessment {

class Form41 : public WorksheetScreen {
    SCREEN(Form41, WorksheetScreen)

    static const Sheet& layout()
    {
        // clang-format off
        static const Sheet s{SheetKind::Addition, 1680, 735, {{
            // example  labels from  lefts of its labels                drawn again while
            {"n+n=g",   1,           {720,   1680,  2280,  3240,  3720},  [](const Numbers& n) { return n[0] + n[1] > 10; }},
            {"n+g=n",   26,          {5400,  6360,  6960,  7920,  8400},  [](const Numbers& n) { return n[1] < n[0]; }},
            {"g+n=n",   51,          {10080, 11040, 11640, 12600, 13080}, [](const Numbers& n) { return n[0] > n[1]; }},
        }}};
        // clang-format on
        return s;
    }
    const Sheet& sheet() const override { return layout(); }

    static Design make(Lang lang)
    {
        // clang-format off
        return {form().withPicture("course/squared"), {
            //           name         left   top
            button(      "Command13", 1560,  6840, 2055, 615).opens("Form29").tabIndex(0),
            printButton( lang,        6120,  6840).tabIndex(1),
            button(      "Command2",  10800, 6840, 2055, 615).tabIndex(2),
            picture(     "Image1",    5070,  240,  "course/title_add@"),
            line(        "Line1",     4920,  1680, 4920, 6120, 0x00FF0000).thick(2),
            line(        "Line2",     9600,  1680, 9600, 6120, 0x00FF0000).thick(2),
            examples(layout()),
        }};
        // clang-format on
    }
    const Design& design() const override { return designFor<Form41>(program().edition().lang, make); }
};

REGISTER_SCREEN("course", Form41);

} // namespace assessment
