#pragma once
#include <QHash>
#include <QString>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

namespace frame {

enum class Lang { Turkmen, Uzbek, Russian, Kazakh, Karakalpak };

// Short code of a language, used in picture names ("course/chapter1_tk").
QString langCode(Lang lang);

// The languages of a program's editions in the order that its tables write them, one column
// each: the text tables of editions/ and the values of byLang.
using LangColumns = std::array<Lang, 4>;
inline constexpr LangColumns courseLangs{Lang::Turkmen, Lang::Uzbek, Lang::Russian, Lang::Kazakh};
inline constexpr LangColumns puzzleLangs{Lang::Turkmen, Lang::Karakalpak, Lang::Kazakh, Lang::Russian};

// The value of one language out of one value per column: byLang(lang, puzzleLangs, 840, 600,
// 720, 720). A language without a column takes the first value.
template <class T>
T byLang(Lang lang, const LangColumns& columns, T first, T second, T third, T fourth)
{
    const T values[4] = {first, second, third, fourth};
    for (int i = 0; i < 4; ++i)
        if (columns[size_t(i)] == lang)
            return values[i];
    return first;
}

// One build of a program for one language.
struct Edition {
    QString program; // "course", "puzzle" or "launcher"
    Lang lang;
    QString name; // the program's own name, also its title: "Kelvora_turkm"

    // The edition's text for a control of a screen ("" names the window caption).
    std::optional<QString> text(const QString& screen, const QString& control) const;
    QString textOr(const QString& screen, const QString& control, const QString& fallback) const;
    // Picture name with "@" replaced by the language code.
    QString picture(const QString& name) const;
    QString title() const { return name; }
};

const std::vector<Edition>& editions();
const Edition* findEdition(const QString& name);
std::vector<const Edition*> editionsOf(const QString& program);

// The words of one text in every column of a table; nullptr where an edition has none. A text
// that several screens show is one named set of words (editions/course_words.h).
struct Words {
    std::array<const char*, 5> texts{};
    int count = 0;
    constexpr Words(std::initializer_list<const char*> columns)
    {
        for (const char* t : columns)
            texts[size_t(count++)] = t;
    }
};

// The screens that a text row gives its words to: one screen, or several that show the same
// text on a control of the same name.
struct Screens {
    Screens(const char* one) : names{one} {}
    Screens(std::initializer_list<const char*> many) : names(many) {}
    std::vector<const char*> names;
};

// A table of texts of one program, one column per language; registered at start-up from
// the files of editions/, and made into look-up tables only for the edition that a program
// shows. Rows name a screen and a control ("" for the window caption). The texts are stored
// per screen and control: a screen whose text differs from the others' takes a row of its
// own. A screen and control given twice in one language stops a program of that edition at
// its first text.
struct TextRow {
    Screens screens;
    const char* control;
    Words texts;
};
struct TextTable {
    TextTable(const char* program, std::initializer_list<Lang> columns, std::initializer_list<TextRow> rows);
    TextTable(const char* program, const LangColumns& columns, std::initializer_list<TextRow> rows);
};

// Every (screen, control) key that any edition of the program has a text for.
QStringList textKeys(const QString& program);

} // namespace frame
