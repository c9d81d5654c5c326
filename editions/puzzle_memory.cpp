// Texts of the memory training screens (numbers Form28, Form13, Form14, Form15, grid Form18,
// figures Form17), the magic squares Form9 and Form10, and largest and smallest Form11.
#include "puzzle_words.h"

using namespace puzzle::words;

namespace {
// clang-format off
// the memory screens' anew button; on some screens the Russian word has its access key on its second letter
constexpr Words begin       {"&Tazeden", "&Baslaw", "&Бастау", "&Начать"};
// Each set holds one text per language in the order of frame::puzzleLangs: Turkmen, Karakalpak,
// Kazakh, Russian. The course tables put Russian third, so a set copied from there needs its
// columns rearranged. This set differs from begin only in the fourth column: the ampersand marks
// the letter after it as the access key, so "&Начать" answers to Н and "Н&ачать" to а. Form28,
// Form18 and Form17 take this set for Command1, while Form13, Form14 and Form15 take begin. A
// change to one of the three shared words has to be made in both sets.
constexpr Words beginSecond {"&Tazeden", "&Baslaw", "&Бастау", "Н&ачать"};
// Form13, Form14 and Form15 share this set for EnterNumberMessage. Form28 has its own row under
// the same key because its last column differs: with the fourth column chosen, Form14 gets
// "Заполните ячейки" and Form28 gets "Ketekshege san kiritin". An edit here therefore doesn't
// reach Form28. The names in this unnamed namespace must not also be declared in puzzle::words:
// the using directive above makes both visible at file scope, and an unqualified use in the table
// would then be ambiguous and fail to compile.
constexpr Words enterNumber {"Ketekshege san kiritin", "Ketekshege san kiritin", "Ketekshege san kiritin", "Заполните ячейки"};
// clang-format on
} // namespace

// clang-format off
static const frame::TextTable texts("puzzle", frame::puzzleLangs, {
    // screens                                                  control     words
    {{"Form13", "Form14", "Form18", "Form17"},                    "",         memory},
    {"Form28",                                                    "",         {"Gormek yadnin saklamak turgenlesiky", "Korip este saqlaw shinigiwi", "Korip este saqlaw shinigiwi", "Тренирока зрительной памяти"}},
    {"Form15",                                                    "",         {"Korip este saqlaw shinigiwi",         "Korip este saqlaw shinigiwi", "Корип есте сактау шыныгуы",   "Тренирока зрительной памяти"}},
    {{"Form13", "Form14", "Form15"},                              "Command1", begin},
    {{"Form28", "Form18", "Form17"},                              "Command1", beginSecond},
    {{"Form28", "Form13", "Form14", "Form15", "Form18", "Form17"}, "Command2", check},
    {{"Form13", "Form14", "Form15"},                              "Command3", back},
    {{"Form28", "Form18", "Form17"},                              "Command3", backKe},
    {{"Form13", "Form14", "Form15"},                              "EnterNumberMessage", enterNumber},
    {"Form28",                                                    "EnterNumberMessage", {"Ketekshege san kiritin", "Ketekshege san kiritin", "Ketekshege san kiritin", "Ketekshege san kiritin"}},

    {{"Form9", "Form10"}, "",         square},
    {{"Form9", "Form10"}, "Command1", check},
    {{"Form9", "Form10"}, "Command2", again},
    {{"Form9", "Form10"}, "Command3", back},
    {"Form9",  "FillCellsMessage",        {"Yaceykalar doldurarsynyz",            "Ketekshelerdi toliq toltirin",  "Кетекшени толтырын",          "Заполните ячейки"}},
    {"Form10", "FillCellsMessage",        {"Yaceykalar doldurarsynyz",            "Ketekshelerdi toliq toltirin",  "Кетекшеге сан киритин",       "Заполните ячейки"}},
    {"Form9",  "DuplicateNumbersMessage", {"Birmenzes sanlarnin, tazeden guymak", "Sanlar birdey, qayta kiritin'", "Санлар бирдей кайта киритин", "Одинаковые цифры, вставте заново"}},
    {"Form10", "DuplicateNumbersMessage", {"Birmenzes sanlarnin, tazeden guymak", "Sanlar birdey, qayta kiritin'", "Сандар бирдей, кайта киритин","Одинаковые цифры, вставте заново"}},

    {"Form11", "",         {"Hut uly we hut kici", "En ulken, en kishi", "Ен улкен, ен кишиси", "Самое большое и самое маленькое"}},
    {"Form11", "Command1", {"Uly",                 "Ulkeni",             "Улкени",              "Большое"}},
    {"Form11", "Command2", {"Kici",                "Kishisi",            "Кишиси",              "Маленькое"}},
    {"Form11", "Command3", again},
    {"Form11", "Command4", back},
    {"Form11", "Command5", {"&Arassalamak",        "&Tazalaw",           "&Тазалау",            "&Очистить"}},
    // score headings: labels, and in the Turkmen edition pictures of these words
    {"Form11",  "Label7",  {"Dogry jogaplar",  "Duris juwaplar sani",   "Дурыс жауаптар саны", "Правильные ответы"}},
    {"Form11",  "Label11", {"Dogry jogaplar",  "Duris juwaplar sani",   "Дурыс жауаптар саны", "Правильные ответы"}},
    {"Form11",  "Label8",  {"Ýalňyş jogaplar", "Naduris juwaplar sani", "Кате жауаптар саны",  "Неправильные ответы"}},
    {"Form11",  "Label12", {"Ýalňyş jogaplar", "Naduris juwaplar sani", "Кате жауаптар саны",  "Неправильные ответы"}},
});
// clang-format on
