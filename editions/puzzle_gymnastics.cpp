// Texts of the mental gymnastics screens: the flower sheet Form19, the staircases Form20, the
// number pyramid Form21, find the extra number Form22, the spring, summer and autumn sheets
// Form23 to Form25 and the finger sum Form29.
#include "puzzle_words.h"

using namespace puzzle::words;

// clang-format off
static const frame::TextTable texts("puzzle", frame::puzzleLangs, {
    // screen   control     Turkmen                                  Karakalpak              Kazakh                   Russian
    {"Form19", "",         {"Gul",                                  "Gul",                  "Гул",                   "Цветок"}},
    {"Form23", "",         {"Galkynys",                             "Bahar",                "Бахар",                 "Весна"}},
    {"Form24", "",         {"Tomus",                                "Jaz",                  "Жаз",                   "Лето"}},
    {"Form25", "",         {"Son",                                  "Guz",                  "Гуз",                   "Осень"}},
    {"Form20", "",         {"Doldurarsynyz najubut we jubut sanlar", "Taq ham jup sanlar",   "Так жане жуп сандар",   "Мозговая тренировка"}},
    {"Form21", "",         {"Pirampdyan doldurarsynyz",             "Piramidani toltiriw",  "Пирамиданы толтырын",   "Мозговая тренировка"}},
    {"Form22", "",         {"Artyk sanlaryn agtaryp taparsynyz",    "Artiqsha sandi tabiw", "Артыкша санды табу",    "Мозговая тренировка"}},
    {"Form29", "",         {"Kelvora gimnastikasi",                 "Kelvoraliq gimnastika", "Келворалык гимнастика", "Келворская гимнастика"}},

    // screens                                                 control     words
    {{"Form19", "Form20", "Form21", "Form22", "Form23", "Form24", "Form25"}, "Command1", againKa},
    {{"Form19", "Form20", "Form21", "Form23", "Form25"},                     "Command2", check},
    {"Form24",                                                               "Command2", {"B&arlamak", "&Tekseriw", "&Тексеру", "&Проверить"}},
    {{"Form19", "Form20", "Form21", "Form23", "Form24"},                     "Command3", backKe},
    {"Form22",                                                               "Command3", backKe},
    {"Form25",                                                               "Command3", back},
    // the finger sum: the Kazakh edition takes the Karakalpak words
    {"Form29", "Command1",  {"&Tazeden",  "&Qayta islew", "&Qayta islew", "&Заново"}},
    {"Form29", "Command12", {"&Barlamak", "&Tekseriw",    "&Tekseriw",    "&Проверить"}},
    {"Form29", "Command13", {"&Yza",      "&Keyinge",     "&Keyinge",     "&Назад"}},
});
// clang-format on
