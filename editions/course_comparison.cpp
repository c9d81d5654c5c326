// Texts of the comparison screens: captions, buttons, counter headings, the messages that ask
// for a sign, and the answer sound files.
#include "course_words.h"

using namespace course::words;

// clang-format off
static const frame::TextTable texts("course", frame::courseLangs, {
    // screens                                          control      words
    {{"Form1", "Form15", "Form9", "Form16", "Form24"}, "",          comparison},
    {"Form39",                                         "",          {"Denesdirmek", "Sonlarni taqqoslash", "Сравнение", "Сандарды салыстыру"}},

    {{"Form1", "Form15"},                              "Command6",  startSh},
    {{"Form16", "Form24"},                             "Command3",  start},
    {"Form39",                                         "Command4",  start},
    {"Form9",                                          "Command1",  start},
    {{"Form1", "Form15", "Form9"},                     "Command5",  again},
    {{"Form16", "Form24", "Form39"},                   "Command2",  again},
    {{"Form1", "Form15", "Form9"},                     "Command4",  check},
    {{"Form16", "Form24", "Form39"},                   "Command1",  check},
    {"Form1",                                          "Command7",  {"&Arassalamak", "To&zalash", "&Очистить", "Та&залау"}},
    {"Form1",                                          "Command8",  back},
    {{"Form15", "Form9", "Form16", "Form24", "Form39"}, "Command13", back},

    // counter headings
    {{"Form1", "Form16", "Form24", "Form39"},          "Label5",    rightAnswers},
    {{"Form15"},                                       "Label4",    rightAnswers},
    {"Form9",                                          "Label19",   rightAnswers},
    {{"Form1", "Form15"},                              "Label6",    wrongAnswers},
    {{"Form16", "Form24", "Form39"},                   "Label7",    wrongAnswers},
    {"Form9",                                          "Label21",   wrongAnswers},
    {{"Form1", "Form15"},                              "Label8",    allTasks},

    // answer sounds: apples and pears have their own
    {{"Form1", "Form16", "Form24", "Form39"},          "RightSound", rightSound},
    {{"Form1", "Form16", "Form24", "Form39"},          "WrongSound", wrongSound},
    {"Form15", "RightSound", {"to'g'ri.wav",   "to'g'ri.wav",   "правилно.wav",   "duris.wav"}},
    {"Form15", "WrongSound", {"noto'g'ri.wav", "noto'g'ri.wav", "неправилно.wav", "naduris.wav"}},

    // the answer box is empty: a screen with sign keys asks for one of the signs below it
    {"Form1",  "SignBelowMessage", {"Katakchaga quyidagi belgining birin qo'ying", "Katakchaga quyidagi belgining birin qo'ying", "Вставте в ячейку символа в ниже", "Ketekshege tomedegi belginin birewin qoyin"}},
    {"Form15", "SignBelowMessage", {"Katakchaga quyidagi belgining birin qo'ying", "Katakchaga quyidagi belgining birin qo'ying", "Ketekshege tomedegi belginin birewin qoyin", "Ketekshege tomedegi belginin birewin qoyin"}},
    {{"Form16", "Form24", "Form39"}, "SignMessage", {"Katakchaga belgi qo'ying", "Katakchaga belgi qo'ying", "Заполните ячейку", "Ketekshege belgi qoyin"}},
    {"Form9",  "FillAllCellsMessage", {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring", "Ketekshelerdi toliq toltirin", "Ketekshelerdi toliq toltirin"}},
});
// clang-format on
