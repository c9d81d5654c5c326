// The memory training section menu: five digits and the figure word.
#include "puzzle_menu.h"

using namespace frame;

namespace puzzle {

class Form16 : public MenuScreen {
    SCREEN(Form16, MenuScreen)

    // The editions name the entries differently; the pictures, their order on the screen and
    // their targets are the same in all of them.
    struct Layout {
        const char* names[6]; // digits 1 to 5, then the figure word
        QPoint at[6];
        int back;
        QPoint title;
        QPoint banner;
    };
    static const Layout& layout(Lang lang)
    {
        static const Layout turkmen{
            {"Image2", "Image1", "Image3", "Image4", "Image5", "Image6"},
            {{3360, 3240}, {5040, 3240}, {6960, 3240}, {8640, 3240}, {10440, 3240}, {5280, 4800}},
            840,
            {0, 1560},
            {3315, 240}};
        static const Layout karakalpak{
            {"Image2", "Image6", "Image3", "Image4", "Image5", "Image1"},
            {{3120, 3120}, {4800, 3120}, {6360, 3120}, {8280, 3120}, {9960, 3120}, {5520, 4680}},
            600,
            {2400, 1920},
            {3315, 240}};
        static const Layout kazakh{
            {"Image2", "Image1", "Image3", "Image4", "Image5", "Image6"},
            {{3360, 3360}, {5040, 3360}, {6840, 3360}, {8520, 3360}, {10320, 3360}, {5280, 5160}},
            840,
            {2400, 1920},
            {1680, 120}};
        static const Layout russian{
            {"Image6", "Image2", "Image3", "Image4", "Image5", "Image8"},
            {{3240, 3360}, {4920, 3360}, {6720, 3360}, {8520, 3360}, {10320, 3360}, {5400, 5040}},
            600,
            {2160, 1920},
            {1680, 120}};
        return *byLang(lang, puzzleLangs, &turkmen, &karakalpak, &kazakh, &russian);
    }

    // What each place opens, in the order of Layout::names.
    static constexpr const char* targets[6] = {
        "Form18", // grid memory
        "Form28", // two numbers
        "Form13", // three numbers
        "Form14", // four numbers
        "Form15", // five numbers
        "Form17", // figure memory
    };

    static Design make(Lang lang)
    {
        const Layout& l = layout(lang);
        std::vector<Ctl> places;
        for (int i = 0; i < 6; ++i)
            places.push_back(picture(l.names[i], l.at[i].x(), l.at[i].y(), i < 5 ? digit(i + 1) : "puzzle/figures@"));
        return Design{menuWindow(),
                      {button("Command3", l.back, 6000, 2055, 615), places,
                       picture("Image19", l.title.x(), l.title.y(), "puzzle/title_memory@"), menuHeader(l.banner),
                       picture("Image7", 120, 2520, "course/birds"), waterRow()}};
    }

    const Design& design() const override { return designFor<Form16>(program().edition().lang, make); }

    std::vector<Entry> entries() const override
    {
        const Layout& l = layout(program().edition().lang);
        std::vector<Entry> e;
        for (int i = 0; i < 6; ++i)
            e.push_back({l.names[i], targets[i], SwitchMode::Close});
        e.push_back({"Command3", "Form12", SwitchMode::Close});
        return e;
    }
};

REGISTER_SCREEN("puzzle", Form16);

} // namespace puzzle
