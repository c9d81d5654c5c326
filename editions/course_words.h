// Texts that several screens of the course program show, one set of words each, in the
// column order of the course tables (courseLangs: Turkmen, Uzbek, Russian, Kazakh). A table
// row gives a set to the screens and controls that show it; a screen whose words differ
// writes its own row instead.
#pragma once
#include "edition.h"

namespace course::words {

using frame::Words;

// clang-format off
// window captions
inline constexpr Words program     {"Kelvora",   "Kelvora",   "Келвора",   "Келвора"};
inline constexpr Words addition    {"Gosmak",    "Yig'indi",  "Сложение",  "Косу"};
inline constexpr Words subtraction {"Ayyirmak",  "Ayirish",   "Вычитание", "Азайту"};
inline constexpr Words comparison  {"Denesdirmek", "Taqqoslash", "Сравнение", "Салыстыру"};
inline constexpr Words counting    {"Zatlar sany", "Narsalar soni", "Число предметов", "Заттар саны"};
inline constexpr Words ordering    {"Sonlarni tartiblash", "Sonlarni tartiblash", "Сортировка чисел", "Сандар ретi"};

// the buttons of the menus and the exercise screens
inline constexpr Words back        {"&Yza",      "&Orqaga",        "&Назад",     "&Кейiнге"};
inline constexpr Words start       {"B&aslamak", "&Boslash",       "Н&ачать",    "&Бастау"};
inline constexpr Words startSh     {"B&aslamak", "&Boshlash",      "Н&ачать",    "&Бастау"}; // the Uzbek "sh" of some screens
inline constexpr Words again       {"&Tazeden",  "&Qayta ishlash", "&Заново",    "&Кайта iстеу"};
inline constexpr Words check       {"&Barlamak", "&Tekshirish",    "&Проверить", "&Тексеру"};
inline constexpr Words clear       {"&Arassalamak", "To&zalash",   "&Очистить",  "Ta&зaлaу"};

// the counter headings: labels outside the Turkmen edition, whose headings are pictures of these words
inline constexpr Words rightAnswers {"Dogry jogaplar",  "TO'G'RI JAVOBLAR SONI",   "ПРАВИЛЬНЫЕ ОТВЕТЫ",   "ДУРЫС ЖАУАБТАР САНЫ"};
inline constexpr Words wrongAnswers {"Ýalňyş jogaplar", "NATO'G'RI JAVOBLAR SONI", "НЕПРАВИЛЬНЫЕ ОТВЕТЫ", "КАТЕ ЖАУАБТАР САНЫ"};
inline constexpr Words allTasks     {"Bütin wezipeler", "JAMI MISOLLAR SONI",      "ВСЕГО ЗАДАЧЫ",        "ЖАМИ МЫСАЛДАР САНЫ"};

// the answer sounds
inline constexpr Words rightSound  {"dogri.wav",  "to'g'ri.wav",   "правилно.wav",   "duris.wav"};
inline constexpr Words wrongSound  {"yalnis.wav", "noto'g'ri.wav", "неправилно.wav", "qate.wav"};

// the messages that ask for a missing answer
inline constexpr Words enterDigit    {"Katakchaga son kiriting", "Katakchaga son kiriting", "Вставьте цифру в ячейку", "Ketekshege san kiritin"};
inline constexpr Words enterNumber   {"Katakchaga son kiriting", "Katakchaga son kiriting", "Вставьте число в ячейку", "Ketekshege san kiritin"};
inline constexpr Words fillAllCells  {"Katakchalarni to'liq to'ltiring", "Katakchalarni to'liq to'ltiring", "Заполните ячейки полностью", "Ketekshelerdi toliq toltirin"};
// clang-format on

} // namespace course::words
