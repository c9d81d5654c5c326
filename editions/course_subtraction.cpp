// Texts of the subtraction screens: captions, buttons, counter and column headings, the rows of
// the term tables, the messages that ask for a missing answer, and the answer sounds.
#include "course_words.h"

using namespace course::words;

namespace {
using frame::Words;
// clang-format off
inline constexpr Words minuendRow    {"Kemeliji",  "Kamayuvchi",  "Уменьшаемое", "Азайгыш"};
inline constexpr Words differenceRow {"Tapawut",   "Ayirma",      "Разность",    "Айырма"};
// clang-format on
} // namespace

// clang-format off
static const frame::TextTable texts("course", frame::courseLangs, {
    // screens                                                                        control   words
    {{"Form5", "Form20", "Form21", "Form30", "Form8", "Form32", "Form17", "Form27"}, "",          subtraction},
    {"Form23",                                                          "",          {"Ayyirmak jedweli", "Ayirish jadvali", "Таблица вычитания", "Азайту кестесi"}},

    // the buttons
    {{"Form5", "Form20", "Form21", "Form30", "Form8", "Form32", "Form17", "Form23"}, "Command1",  check},
    {"Form27",                                                          "Command11", check},
    {{"Form5", "Form20", "Form21"},                                     "Command14", start},
    {"Form30",                                                          "Command3",  start},
    {{"Form8", "Form32", "Form17"},                                     "Command4",  start},
    {{"Form5", "Form20", "Form21", "Form30", "Form8", "Form32", "Form17"}, "Command2", again},
    {"Form27",                                                          "Command12", again},
    {"Form30",                                                          "Command9",  clear},
    {"Form8",                                                           "Command11", clear},
    {"Form23",                                                          "Command2",  clear},
    {{"Form5", "Form20", "Form21", "Form30", "Form8", "Form32", "Form17", "Form23", "Form27"}, "Command13", back},

    // the heading over the correct answers of the wrong rows
    {"Form30",             "Label14", {"Dogry jogap", "To'g'ri javoblar", "ПРАВИЛЬНЫЕ ОТВЕТЫ", "ДУРЫС ЖАУАБТАР"}},

    // the term tables
    {{"Form32", "Form17"}, "Label1",  minuendRow},
    {"Form32",             "Label2",  {"Kemeldiji", "Ayiriluvchi", "Вычитаемое",  "Азайткыш"}},
    {"Form17",             "Label2",  {"Kemeldiji", "Ayriluvchi",  "Вычитаевмое", "Азайткыш"}},
    {{"Form32", "Form17"}, "Label3",  differenceRow},
    {{"Form32", "Form17"}, "Label20", rightAnswers},
    {{"Form32", "Form17"}, "Label21", wrongAnswers},

    // counter headings
    {{"Form5", "Form20", "Form21"}, "Label7",  rightAnswers},
    {{"Form5", "Form20", "Form21"}, "Label9",  wrongAnswers},
    {{"Form5", "Form20", "Form21"}, "Label11", allTasks},
    {"Form30",                      "Label23", rightAnswers},
    {"Form30",                      "Label25", wrongAnswers},
    {"Form30",                      "Label27", allTasks},
    {"Form27",                      "Label9",  rightAnswers},
    {"Form27",                      "Label10", wrongAnswers},
    {"Form8",                       "Label6",  rightAnswers},
    {"Form8",                       "Label8",  wrongAnswers},
    {"Form8",                       "Label10", allTasks},

    // answer sounds; the Turkmen Form20 names its right sound with a y
    {{"Form5", "Form21"}, "RightSound", rightSound},
    {"Form20",            "RightSound", {"dogry.wav", "to'g'ri.wav", "правилно.wav", "duris.wav"}},
    {{"Form5", "Form20", "Form21"}, "WrongSound", wrongSound},

    // a single number answer is missing
    {{"Form5", "Form20", "Form21"}, "EnterNumberMessage", enterDigit},
    // a screen with several answer boxes has an empty box
    {{"Form8", "Form17", "Form23", "Form27", "Form30", "Form32"}, "FillAllCellsMessage", fillAllCells},
});
// clang-format on
