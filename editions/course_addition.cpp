// Texts of the addition exercises that follow the first three: captions, buttons, the
// correct-answer headings, counter headings, messages and answer sounds.
#include "course_words.h"

using namespace course::words;

// clang-format off
static const frame::TextTable texts("course", frame::courseLangs, {
    // screens                                                                       control      words
    {{"Form2", "Form3", "Form7", "Form10", "Form12", "Form25", "Form26"},            "",          addition},
    {"Form22",                                                                        "",          {"Gosmak jedweli", "Yig'indi jadvali", "Таблица сложения", "Косу кестесi"}},

    // the buttons
    {{"Form7", "Form10", "Form12", "Form22", "Form25", "Form26"},                    "Command1",  check},
    {"Form2",                                                                         "Command16", check},
    {"Form3",                                                                         "Command11", check},
    {{"Form12", "Form25", "Form26"},                                                 "Command3",  start},
    {"Form10",                                                                        "Command3",  startSh},
    {"Form2",                                                                         "Command2",  start},
    {{"Form7", "Form10", "Form12", "Form25", "Form26"},                              "Command2",  again},
    {"Form2",                                                                         "Command17", again},
    {"Form3",                                                                         "Command12", {"&Tazeden", "&Qayta islash", "&Заново", "&Кайта iстеу"}},
    {{"Form3", "Form7", "Form10", "Form12", "Form22", "Form25", "Form26"},           "Command13", back},
    {"Form2",                                                                         "Command1",  back},
    {"Form22",                                                                        "Command2",  clear},
    {"Form2",                                                                         "Command14", clear},
    {"Form10",                                                                        "Command9",  {"&Arassalamak", "Ta&zalaw", "&Очистить", "Ta&зaлaу"}},
    {"Form12",                                                                        "Command9",  {"Tozalash", "Tozalash", "&Очистить", "Ta&зaлaу"}},
    {"Form25",                                                                        "Command4",  {"&Arassalamak", "&Tozalash", "&Очистить", "Ta&зaлaу"}},

    // the heading over the correct answers of the wrong rows
    {"Form10",                                                                        "Label12",   {"Dogry jogap", "TO'G'RI JAVOBI", "ПРАВИЛЬНЫЙ ОТВЕТ", "Дурыс жауабы"}},
    {"Form12",                                                                        "Label14",   {"Dogry jogap", "To'g'ri javoblar", "ПРАВИЛЬНЫЙ ОТВЕТ", "ДУРЫС ЖАУАБТАР"}},

    // counter headings: labels outside the Turkmen edition, whose headings are pictures of these words
    {"Form10",                                                                        "Label1",    rightAnswers},
    {"Form10",                                                                        "Label3",    wrongAnswers},
    {"Form10",                                                                        "Label5",    allTasks},
    {{"Form7", "Form12"},                                                            "Label23",   rightAnswers},
    {{"Form7", "Form12"},                                                            "Label25",   wrongAnswers},
    {{"Form7", "Form12"},                                                            "Label27",   allTasks},
    {"Form2",                                                                         "Label2",    rightAnswers},
    {"Form2",                                                                         "Label4",    wrongAnswers},
    {"Form2",                                                                         "Label9",    allTasks},
    {"Form25",                                                                        "Label10",   rightAnswers},
    {"Form25",                                                                        "Label12",   wrongAnswers},
    // on the fixed numbers the right heading is a label in every edition
    {"Form3",                                                                         "Label9",    {"TO'G'RI JAVOBLAR SONI", "TO'G'RI JAVOBLAR SONI", "ПРАВИЛЬНЫЕ ОТВЕТЫ", "ДУРЫС ЖАУАБТАР САНЫ"}},
    {"Form3",                                                                         "Label10",   wrongAnswers},

    // the number composition sends the Uzbek sound files in the Turkmen edition too
    {"Form2",                                                                         "RightSound", {"to'g'ri.wav", "to'g'ri.wav", "правилно.wav", "duris.wav"}},
    {"Form2",                                                                         "WrongSound", {"noto'g'ri.wav", "noto'g'ri.wav", "неправилно.wav", "qate.wav"}},

    // messages
    {{"Form3", "Form7", "Form10", "Form12", "Form22", "Form26"},                     "FillAllCellsMessage", fillAllCells},
    // the answer still shows "?"; the drawn part is blank since a whole was chosen after the draw
    {"Form2",  "QuestionMarkMessage", {"? o'rniga son kiriting", "? o'rniga son kiriting", "В место ? вставьте цифру", "? ornina san kiritin"}},
    {"Form2",  "PressAgainMessage",   {"Qayta ishlash tugmasini bosing", "Qayta ishlash tugmasini bosing", "Нажмите кнопку заново", "Qayta sheshiw tu'ymesin basin"}},
    // an addend box is empty
    {"Form25", "ChooseAddendMessage", {"Qo'siluvchini tanlang", "Qo'siluvchini tanlang", "Заполните ячейки", "Qosiliwshini tanlan"}},
});
// clang-format on
