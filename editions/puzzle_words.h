// Texts that several screens of the puzzle program show, one set of words each, in the
// column order of the puzzle tables (puzzleLangs: Turkmen, Karakalpak, Kazakh, Russian). A
// table row gives a set to the screens and controls that show it; a screen whose words
// differ writes its own row instead.
#pragma once
#include "edition.h"

namespace puzzle::words {

using frame::Words;

// clang-format off
inline constexpr Words rebus     {"Jadylayan rebus", "Zumbakor rebus", "Зумбакор ребус", "Волшебный ребус"};
inline constexpr Words memory    {"Gormek yadnin saklamak turgenlesiky", "Korip este saqlaw shinigiwi", "Корип есте сактау шыныгуы", "Тренирока зрительной памяти"};
inline constexpr Words square    {"Jadyly kwadrat", "Zumbakor kvadrat", "Зумбакор квадрат", "Магический квадрат"};

inline constexpr Words back      {"&Yza",      "&Keyinge",     "&Кейiнге",     "&Назад"};
inline constexpr Words again     {"&Tazeden",  "&Qayta islew", "Кайта &iстеу", "&Заново"};
inline constexpr Words check     {"&Barlamak", "&Tekseriw",    "&Тексеру",     "&Проверить"};
// the gymnastics screens' words: the Kazakh again with its access key on its first letter,
// the Kazakh back with a Latin "Ke" (also the back button of the magic-square and gymnastics
// menus)
inline constexpr Words againKa   {"&Tazeden",  "&Qayta islew", "&Кайта iстеу", "&Заново"};
inline constexpr Words backKe    {"&Yza",      "&Keyinge",     "&Keйiнге",     "&Назад"};

// the message of a row sheet when a box is empty
inline constexpr Words fillCells {"Yaceykalar doldurarsynyz", "Ketekshege san kiritin", "Кетекшени толтырын", "Заполните ячейки"};
// clang-format on

} // namespace puzzle::words
