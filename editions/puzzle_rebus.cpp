// Texts of the rebus screens: addition rebuses Form1 to Form3, subtraction rebuses Form5 to
// Form7 and the comparison rebus Form8.
#include "edition.h"

using frame::Lang;

#define REBUS_BUTTONS(screen, check)                                                                                   \
    {screen, "", {"Jadylayan rebus", "Zumbakor rebus", "Зумбакор ребус", "Волшебный ребус"}},                          \
        {screen, "Command1", {"&Tazeden", "&Qayta islew", "Кайта &iстеу", "&Заново"}},                                 \
        {screen, "Command2", {"&Barlamak", "&Tekseriw", "&Тексеру", check}},                                           \
    {                                                                                                                  \
        screen, "Command3",                                                                                            \
        {                                                                                                              \
            "&Yza", "&Keyinge", "&Кейiнге", "&Назад"                                                              \
        }                                                                                                              \
    }

// clang-format off
static const frame::TextTable texts("puzzle", {Lang::Turkmen, Lang::Karakalpak, Lang::Kazakh, Lang::Russian}, {
    REBUS_BUTTONS("Form1", "&Проверить"),
    REBUS_BUTTONS("Form2", "&Проверить"),
    REBUS_BUTTONS("Form3", "&Проверить"),
    REBUS_BUTTONS("Form5", "&Проверить"),
    REBUS_BUTTONS("Form6", "&Проверит"),
    REBUS_BUTTONS("Form7", "&Проверить"),
    REBUS_BUTTONS("Form8", "&Проверить"),
    // the message when a box is empty
    {"Form1", "FillCellsMessage", {"Yaceykalar doldurarsynyz", "Ketekshege san kiritin",       "Кетекшеге сан киритин", "Заполните ячейки"}},
    {"Form2", "FillCellsMessage", {"Yaceykalar doldurarsynyz", "Ketekshege san kiritin",       "Кетекшени толтырын",    "Заполните ячейки"}},
    {"Form3", "FillCellsMessage", {"Yaceykalar doldurarsynyz", "Ketekshege san kiritin",       "Кетекшени толтырын",    "Заполните ячейки"}},
    {"Form5", "FillCellsMessage", {"Yaceykalar doldurarsynyz", "Ketekshege san kiritin",       "Кетекшени толтырын",    "Заполните ячейки"}},
    {"Form6", "FillCellsMessage", {"Yaceykalar doldurarsynyz", "Ketekshege san kiritin",       "Кетекшени толтырын",    "Заполните ячейки"}},
    {"Form7", "FillCellsMessage", {"Yaceykalar doldurarsynyz", "Ketekshege san kiritin",       "Кетекшени толтырын",    "Заполните ячейки"}},
    {"Form8", "FillCellsMessage", {"Yaceykalar doldurarsynyz", "Ketekshelerdi toliq toltirin", "Кетекшени толтырын",    "Заполните ячейки"}},
});
// clang-format on
