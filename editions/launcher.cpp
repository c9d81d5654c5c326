// Texts of the language launcher. It shows every language at once, so its one edition
// carries the words of all five.
#include "edition.h"

using frame::Lang;

// clang-format off
static const frame::TextTable texts("launcher", {Lang::Turkmen}, {
    // screen   control
    {"Form1", "",         {"Kelvora"}},
    {"Form1", "Label1",   {"O'zbekcha"}},
    {"Form1", "Label2",   {"Qaraqalpaqsha"}},
    {"Form1", "Label3",   {"Казакша"}},
    {"Form1", "Label4",   {"Русский"}},
    {"Form1", "Label5",   {"Turkmanca"}},
    {"Form1", "Label7",   {"'"}},
    // the author line: a placeholder for the author's name, place and year
    {"Form1", "Label6",   {"Awtoryň ady, şäher, ýyl"}},

    {"Form2", "",         {"Kelvora"}},
    {"Form2", "Command1", {"&Orqaga"}},
    {"Form2", "Command2", {"&Boshlash"}},
    {"Form3", "",         {"Kelvora"}},
    {"Form3", "Command1", {"&Keyinge"}},
    {"Form3", "Command2", {"&Baslaw"}},
    {"Form4", "",         {"Келвора"}},
    {"Form4", "Command1", {"&Кейiнге"}},
    {"Form4", "Command2", {"&Бастау"}},
    {"Form5", "",         {"Келвора"}},
    {"Form5", "Command1", {"&Назад"}},
    {"Form5", "Command2", {"&Начать"}},
    {"Form6", "",         {"Kelvora"}},
    {"Form6", "Command1", {"&Yza"}},
    {"Form6", "Command2", {"&Baslamak"}},
});
// clang-format on
