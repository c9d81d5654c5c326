// Texts of the course exercise screens: captions, buttons, counter headings, the messages that
// ask for a missing answer, and the answer sound files.
#include "edition.h"

using frame::Lang;

// clang-format off
static const frame::TextTable texts("course", {Lang::Turkmen, Lang::Uzbek, Lang::Russian, Lang::Kazakh}, {
    // screen   control        Turkmen                Uzbek                      Russian                  Kazakh
    {"Form4",  "",           {"Gosmak",             "Yig'indi",                "Сложение",              "Косу"}},
    {"Form18", "",           {"Gosmak",             "Yig'indi",                "Сложение",              "Косу"}},
    {"Form19", "",           {"Gosmak",             "Yig'indi",                "Сложение",              "Косу"}},
    {"Form4",  "Command1",   {"&Barlamak",          "&Tekshirish",             "&Проверить",            "&Тексеру"}},
    {"Form18", "Command1",   {"&Barlamak",          "&Tekshirish",             "&Проверить",            "&Тексеру"}},
    {"Form19", "Command1",   {"&Barlamak",          "&Tekshirish",             "&Проверить",            "&Тексеру"}},
    {"Form4",  "Command14",  {"B&aslamak",          "&Boslash",                "Н&ачать",               "&Бастау"}},
    {"Form18", "Command14",  {"B&aslamak",          "&Boslash",                "Н&ачать",               "&Бастау"}},
    {"Form19", "Command14",  {"B&aslamak",          "&Boslash",                "Н&ачать",               "&Бастау"}},
    {"Form4",  "Command2",   {"&Tazeden",           "&Qayta ishlash",          "&Заново",               "&Кайта iстеу"}},
    {"Form18", "Command2",   {"&Tazeden",           "&Qayta ishlash",          "&Заново",               "&Кайта iстеу"}},
    {"Form19", "Command2",   {"&Tazeden",           "&Qayta ishlash",          "&Заново",               "&Кайта iстеу"}},
    {"Form4",  "Command13",  {"&Yza",               "&Orqaga",                 "&Назад",                "&Кейiнге"}},
    {"Form18", "Command13",  {"&Yza",               "&Orqaga",                 "&Назад",                "&Кейiнге"}},
    {"Form19", "Command13",  {"&Yza",               "&Orqaga",                 "&Назад",                "&Кейiнге"}},

    // counter headings: labels outside the Turkmen edition, whose headings are pictures with these words
    {"Form4",  "Label5",     {"Dogry jogaplar",     "TO'G'RI JAVOBLAR SONI",   "ПРАВИЛЬНЫЕ ОТВЕТЫ",     "ДУРЫС ЖАУАБТАР САНЫ"}},
    {"Form4",  "Label7",     {"Ýalňyş jogaplar",    "NATO'G'RI JAVOBLAR SONI", "НЕПРАВИЛЬНЫЕ ОТВЕТЫ",   "КАТЕ ЖАУАБТАР САНЫ"}},
    {"Form4",  "Label9",     {"Bütin wezipeler",    "JAMI MISOLLAR SONI",      "ВСЕГО ЗАДАЧЫ",          "ЖАМИ МЫСАЛДАР САНЫ"}},
    {"Form18", "Label5",     {"Dogry jogaplar",     "TO'G'RI JAVOBLAR SONI",   "ПРАВИЛЬНЫЕ ОТВЕТЫ",     "ДУРЫС ЖАУАБТАР САНЫ"}},
    {"Form18", "Label7",     {"Ýalňyş jogaplar",    "NATO'G'RI JAVOBLAR SONI", "НЕПРАВИЛЬНЫЕ ОТВЕТЫ",   "КАТЕ ЖАУАБТАР САНЫ"}},
    {"Form18", "Label9",     {"Bütin wezipeler",    "JAMI MISOLLAR SONI",      "ВСЕГО ЗАДАЧЫ",          "ЖАМИ МЫСАЛДАР САНЫ"}},
    {"Form19", "Label5",     {"Dogry jogaplar",     "TO'G'RI JAVOBLAR SONI",   "ПРАВИЛЬНЫЕ ОТВЕТЫ",     "ДУРЫС ЖАУАБТАР САНЫ"}},
    {"Form19", "Label7",     {"Ýalňyş jogaplar",    "NATO'G'RI JAVOBLAR SONI", "НЕПРАВИЛЬНЫЕ ОТВЕТЫ",   "КАТЕ ЖАУАБТАР САНЫ"}},
    {"Form19", "Label9",     {"Bütin wezipeler",    "JAMI MISOLLAR SONI",      "ВСЕГО ЗАДАЧЫ",          "ЖАМИ МЫСАЛДАР САНЫ"}},

    // answer sounds
    {"Form4",  "RightSound", {"dogri.wav",          "to'g'ri.wav",             "правилно.wav",          "duris.wav"}},
    {"Form4",  "WrongSound", {"yalnis.wav",         "noto'g'ri.wav",           "неправилно.wav",        "qate.wav"}},
    {"Form18", "RightSound", {"dogri.wav",          "to'g'ri.wav",             "правилно.wav",          "duris.wav"}},
    {"Form18", "WrongSound", {"yalnis.wav",         "noto'g'ri.wav",           "неправилно.wav",        "qate.wav"}},
    {"Form19", "RightSound", {"dogri.wav",          "to'g'ri.wav",             "правилно.wav",          "duris.wav"}},
    {"Form19", "WrongSound", {"yalnis.wav",         "noto'g'ri.wav",           "неправилно.wav",        "qate.wav"}},

    // a single number answer is missing
    {"Form4",  "EnterNumberMessage", {"Katakchaga son kiriting", "Katakchaga son kiriting", "Вставьте цифру в ячейку", "Ketekshege san kiritin"}},
    {"Form5",  "EnterNumberMessage", {"Katakchaga son kiriting", "Katakchaga son kiriting", "Вставьте цифру в ячейку", "Ketekshege san kiritin"}},
    {"Form20", "EnterNumberMessage", {"Katakchaga son kiriting", "Katakchaga son kiriting", "Вставьте цифру в ячейку", "Ketekshege san kiritin"}},
    {"Form21", "EnterNumberMessage", {"Katakchaga son kiriting", "Katakchaga son kiriting", "Вставьте цифру в ячейку", "Ketekshege san kiritin"}},
    {"Form18", "EnterNumberMessage", {"Katakchaga son kiriting", "Katakchaga son kiriting", "Вставьте число в ячейку", "Ketekshege san kiritin"}},
    {"Form19", "EnterNumberMessage", {"Katakchaga son kiriting", "Katakchaga son kiriting", "Вставьте число в ячейку", "Ketekshege san kiritin"}},

    // a screen with several answer boxes has an empty box
    {"Form3",  "FillAllCellsMessage", {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring", "Заполните ячейки полностью", "Ketekshelerdi toliq toltirin"}},
    {"Form6",  "FillAllCellsMessage", {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring", "Заполните ячейки полностью", "Ketekshelerdi toliq toltirin"}},
    {"Form7",  "FillAllCellsMessage", {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring", "Заполните ячейки полностью", "Ketekshelerdi toliq toltirin"}},
    {"Form8",  "FillAllCellsMessage", {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring", "Заполните ячейки полностью", "Ketekshelerdi toliq toltirin"}},
    {"Form9",  "FillAllCellsMessage", {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring", "Ketekshelerdi toliq toltirin", "Ketekshelerdi toliq toltirin"}},
    {"Form10", "FillAllCellsMessage", {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring", "Заполните ячейки полностью", "Ketekshelerdi toliq toltirin"}},
    {"Form12", "FillAllCellsMessage", {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring", "Заполните ячейки полностью", "Ketekshelerdi toliq toltirin"}},
    {"Form13", "FillAllCellsMessage", {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring", "Заполните ячейки полностью", "Ketekshelerdi toliq toltirin"}},
    {"Form14", "FillAllCellsMessage", {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring", "Заполните ячейки полностью", "Ketekshelerdi toliq toltirin"}},
    {"Form17", "FillAllCellsMessage", {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring", "Заполните ячейки полностью", "Ketekshelerdi toliq toltirin"}},
    {"Form22", "FillAllCellsMessage", {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring", "Заполните ячейки полностью", "Ketekshelerdi toliq toltirin"}},
    {"Form23", "FillAllCellsMessage", {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring", "Заполните ячейки полностью", "Ketekshelerdi toliq toltirin"}},
    {"Form26", "FillAllCellsMessage", {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring", "Заполните ячейки полностью", "Ketekshelerdi toliq toltirin"}},
    {"Form27", "FillAllCellsMessage", {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring", "Заполните ячейки полностью", "Ketekshelerdi toliq toltirin"}},
    {"Form30", "FillAllCellsMessage", {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring", "Заполните ячейки полностью", "Ketekshelerdi toliq toltirin"}},
    {"Form31", "FillAllCellsMessage", {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring", "Заполните ячейки полностью", "Esaplardi toliq islen"}},
    {"Form32", "FillAllCellsMessage", {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring", "Заполните ячейки полностью", "Ketekshelerdi toliq toltirin"}},

    // a sign answer of a screen with sign buttons is missing
    {"Form1",  "SignBelowMessage", {"Katakchaga quyidagi belgining birin qo'ying", "Katakchaga quyidagi belgining birin qo'ying", "Вставте в ячейку символа в ниже", "Ketekshege tomedegi belginin birewin qoyin"}},
    {"Form15", "SignBelowMessage", {"Katakchaga quyidagi belgining birin qo'ying", "Katakchaga quyidagi belgining birin qo'ying", "Ketekshege tomedegi belginin birewin qoyin", "Ketekshege tomedegi belginin birewin qoyin"}},
    // a sign answer typed or chosen in a box is missing
    {"Form16", "SignMessage", {"Katakchaga belgi qo'ying", "Katakchaga belgi qo'ying", "Заполните ячейку", "Ketekshege belgi qoyin"}},
    {"Form24", "SignMessage", {"Katakchaga belgi qo'ying", "Katakchaga belgi qo'ying", "Заполните ячейку", "Ketekshege belgi qoyin"}},
    {"Form39", "SignMessage", {"Katakchaga belgi qo'ying", "Katakchaga belgi qo'ying", "Заполните ячейку", "Ketekshege belgi qoyin"}},
    // the answer still shows "?"; the drawn part is blank since a whole was chosen after the draw
    {"Form2",  "QuestionMarkMessage", {"? o'rniga son kiriting", "? o'rniga son kiriting", "В место ? вставьте цифру", "? ornina san kiritin"}},
    {"Form2",  "PressAgainMessage", {"Qayta ishlash tugmasini bosing", "Qayta ishlash tugmasini bosing", "Нажмите кнопку заново", "Qayta sheshiw tu'ymesin basin"}},
    // an addend box is empty
    {"Form25", "ChooseAddendMessage", {"Qo'siluvchini tanlang", "Qo'siluvchini tanlang", "Заполните ячейки", "Qosiliwshini tanlan"}},
});
// clang-format on
