// Texts of the course exercise screens: captions, buttons, counter headings, the messages that
// ask for a missing answer, and the answer sound files.
#include "course_words.h"

using namespace course::words;

// clang-format off
static const frame::TextTable texts("course", frame::courseLangs, {
    // screens                       control       words
    {{"Form4", "Form18", "Form19"}, "",           addition},
    {{"Form4", "Form18", "Form19"}, "Command1",   check},
    {{"Form4", "Form18", "Form19"}, "Command14",  start},
    {{"Form4", "Form18", "Form19"}, "Command2",   again},
    {{"Form4", "Form18", "Form19"}, "Command13",  back},

    // counter headings
    {{"Form4", "Form18", "Form19"}, "Label5",     rightAnswers},
    {{"Form4", "Form18", "Form19"}, "Label7",     wrongAnswers},
    {{"Form4", "Form18", "Form19"}, "Label9",     allTasks},

    // answer sounds
    {{"Form4", "Form18", "Form19"}, "RightSound", rightSound},
    {{"Form4", "Form18", "Form19"}, "WrongSound", wrongSound},

    // a single number answer is missing
    {"Form4",                                "EnterNumberMessage", enterDigit},
    {{"Form18", "Form19"},                   "EnterNumberMessage", enterNumber},

    // a screen with several answer boxes has an empty box
    {"Form31", "FillAllCellsMessage", {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring", "Заполните ячейки полностью", "Esaplardi toliq islen"}},
});
// clang-format on
