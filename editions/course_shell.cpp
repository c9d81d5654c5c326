// Texts of the course program's start screen, chapter menu, author screen and topic menus.
#include "course_words.h"

using namespace course::words;

// clang-format off
static const frame::TextTable texts("course", frame::courseLangs, {
    // screen                                         control      Turkmen               Uzbek                  Russian              Kazakh
    {{"Form38", "Form36"},                           "",         program},
    {"Form38",                                       "Command2", start},
    {"Form38",                                       "Command3", {"&Avtor",             "Avtor",               "&Автор",            "&Автор"}},
    {{"Form38", "Form36", "Form29", "Form33", "Form34", "Form35", "Form37"}, "Command1", back},
    // the puzzle program that the chapter menu's puzzle picture starts
    {"Form36",                                       "Image10",  {"zumbakor_turkm.exe", "zumbakor_uzb.exe",    "zumbakor_rus.exe",  "zumbakor_qaz.exe"}},
    {"Form44",                                       "",         {"Avtor",              "Avtor",               "Автор",             "Автор"}},
    {"Form44",                                       "Command1", {"&Orqaga",            "&Orqaga",             "&Назад",            "&Кейiнге"}},
    {"Form29",                                       "",         addition},
    {"Form33",                                       "",         subtraction},
    {"Form34",                                       "",         comparison},
    {"Form35",                                       "",         counting},
    {"Form37",                                       "",         ordering},
    // the author screen: placeholder lines about the author in each edition's language
    {"Form44", "Label1",   {"Welaýat",            "Viloyat",             "Область",           "Облыс"}},
    {"Form44", "Label2",   {"Şäher",              "Shahar",              "Город",             "Қала"}},
    {"Form44", "Label3",   {"Mekdep, mugallym",   "Maktab, o'qituvchi",  "Школа, учитель",    "Мектеп, мұғалім"}},
    {"Form44", "Label4",   {"Awtoryň ady",        "Muallif ismi",        "Имя автора",        "Автордың аты"}},
    {"Form44", "Label5",   {"Ýurt",               "Mamlakat",            "Страна",            "Ел"}},
    {"Form44", "Label6",   {"Hormatly at",        "Faxriy unvon",        "Почётное звание",   "Құрметті атақ"}},
    {"Form44", "Label7",   {"Telefon, e-poçta",   "Telefon, e-pochta",   "Телефон, эл. почта", "Телефон, эл. пошта"}},
    {"Form44", "Label8",   {"Şäher, ýyl",         "Shahar, yil",         "Город, год",        "Қала, жыл"}},
});
// clang-format on
