// Texts of the counting and ordering screens: captions, buttons, counter headings, the message
// that asks for every box, and the answer sound files.
#include "course_words.h"

using namespace course::words;

// clang-format off
static const frame::TextTable texts("course", frame::courseLangs, {
    // screens                           control      words
    {{"Form11", "Form28"},              "",          counting},
    {{"Form6", "Form13", "Form14"},     "",          ordering},

    {"Form11",                          "Command12", startSh},
    {{"Form13", "Form14"},              "Command3",  startSh},
    {"Form28",                          "Command2",  start},
    {"Form11",                          "Command13", again},
    {"Form28",                          "Command1",  again},
    {{"Form6", "Form13", "Form14"},     "Command2",  again},
    {{"Form6", "Form13", "Form14"},     "Command1",  check},
    {"Form11",                          "Command14", {"&Arassalamak", "&Tozalash", "&Очистить", "Ta&зaлaу"}},
    {"Form11",                          "Command1",  back},
    {{"Form28", "Form6", "Form13", "Form14"}, "Command13", back},

    // counter headings
    {"Form11",                          "Label2",    rightAnswers},
    {"Form11",                          "Label5",    wrongAnswers},
    {"Form11",                          "Label7",    allTasks},
    {"Form6",                           "Label14",   rightAnswers},
    {"Form6",                           "Label16",   wrongAnswers},
    {"Form6",                           "Label18",   allTasks},
    {{"Form13", "Form14"},              "Label1",    rightAnswers},
    {{"Form13", "Form14"},              "Label3",    wrongAnswers},
    {{"Form13", "Form14"},              "Label5",    allTasks},

    // answer sounds
    {{"Form11", "Form28"},              "RightSound", rightSound},
    {{"Form11", "Form28"},              "WrongSound", wrongSound},

    // a box of the rows is empty
    {{"Form6", "Form13", "Form14"},     "FillAllCellsMessage", fillAllCells},
});
// clang-format on
