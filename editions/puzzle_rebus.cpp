// Texts of the rebus screens: addition rebuses Form1 to Form3, subtraction rebuses Form5 to
// Form7 and the comparison rebus Form8.
#include "puzzle_words.h"

using namespace puzzle::words;

// clang-format off
static const frame::TextTable texts("puzzle", frame::puzzleLangs, {
    // screens                                                 control     words
    {{"Form1", "Form2", "Form3", "Form5", "Form6", "Form7", "Form8"}, "",         rebus},
    {{"Form1", "Form2", "Form3", "Form5", "Form6", "Form7", "Form8"}, "Command1", again},
    {{"Form1", "Form2", "Form3", "Form5", "Form7", "Form8"},          "Command2", check},
    {"Form6",                                                         "Command2", {"&Barlamak", "&Tekseriw", "&Тексеру", "&Проверит"}},
    {{"Form1", "Form2", "Form3", "Form5", "Form6", "Form7", "Form8"}, "Command3", back},
    // the message when a box is empty
    {{"Form2", "Form3", "Form5", "Form6", "Form7"}, "FillCellsMessage", fillCells},
    {"Form1", "FillCellsMessage", {"Yaceykalar doldurarsynyz", "Ketekshege san kiritin",       "Кетекшеге сан киритин", "Заполните ячейки"}},
    {"Form8", "FillCellsMessage", {"Yaceykalar doldurarsynyz", "Ketekshelerdi toliq toltirin", "Кетекшени толтырын",    "Заполните ячейки"}},
});
// clang-format on
