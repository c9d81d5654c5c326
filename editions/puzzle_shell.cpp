// Texts of the puzzle program's main menu and section menus, and the course program that
// the main menu hands over to.
#include "puzzle_words.h"

using namespace puzzle::words;

// clang-format off
static const frame::TextTable texts("puzzle", frame::puzzleLangs, {
    // screen   control      Turkmen                                  Karakalpak                      Kazakh                        Russian
    {"Form12", "",         {"Kelvora",                              "Zumbakor matematika",          "Зумбакор математика",        "Волшебная математика"}},
    {"Form12", "Command1", {"Yza",                                  "Keyinge",                      "Кейiнге",                    "Назад"}},
    // the course program that the back button starts
    {"Form12", "program",  {"kelvora_turkm.exe",                    "kelvora_qq.exe",               "Kelvora_qaz.exe",            "kelvora_rus.exe"}},
    // the author line: a neutral placeholder
    {"Form12", "Label1",   {"Awtor: mekdep mugallymy",              "Avtor: mektep oqitiwshisi",    "Автор: мектеп мұғалімі",     "Автор: школьный учитель"}},
    {"Form4",  "",         rebus},
    {"Form16", "",         memory},
    {"Form26", "",         square},
    {"Form27", "",         {"Akyl gimnastikasi",                    "Aqiliy gimnastika",            "Акылый гимнастика",          "Мозговая тренировка"}},
    {{"Form4", "Form16"},  "Command3", back},
    {{"Form26", "Form27"}, "Command1", backKe},
});
// clang-format on
