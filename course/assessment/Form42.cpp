// The subtraction worksheet: fifteen differences with a missing number, drawn for paper and
// printed.
#include "worksheet_screen.h"

using namespace frame;

namespace assessment {

class Form42 : public WorksheetScreen {
    SCREEN(Form42, WorksheetScreen)

    static const Sheet& layout()
    {
        // clang-format off
        static const Sheet s{SheetKind::Subtraction, 1875, 735, {{
            // example  labels from  lefts of its labels                drawn again while
            {"n-n=g",   1,           {645,   1605,  2205,  3165,  3645},  [](const Numbers& n) { return n[0] < n[1]; }},
            {"n-g=n",   26,          {5325,  6285,  6885,  7845,  8325},  [](const Numbers& n) { return n[1] > n[0]; }},
            {"g-n=n",   51,          {10005, 10965, 11565, 12525, 13005}, [](const Numbers& n) { return n[0] + n[1] > 10; }},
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
            button(      "Command13", 1485,  7035, 2055, 615).opens("Form33").tabIndex(2),
            printButton( lang,        6120,  6960).tabIndex(1),
            button(      "Command2",  10725, 7035, 2055, 615).tabIndex(0),
            picture(     "Image1",    4800,  360,  "course/sheet_sub@"),
            line(        "Line1",     4845,  1875, 4845, 6315, 0x00FF0000).thick(2),
            line(        "Line2",     9525,  1875, 9525, 6315, 0x00FF0000).thick(2),
            examples(layout()),
        }};
        // clang-format on
    }
    const Design& design() const override { return designFor<Form42>(program().edition().lang, make); }
};

REGISTER_SCREEN("course", Form42);

} // namespace assessment
