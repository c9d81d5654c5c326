#pragma once
#include <QHash>
#include <QRect>
#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

namespace frame {

enum class Lang { Turkmen, Uzbek, Russian, Kazakh, Karakalpak };

// Short code of a language, used in picture names ("course/chapter1_tk").
QString langCode(Lang lang);

// One build of a program for one language.
struct Edition {
    QString program; // "course", "puzzle" or "launcher"
    Lang lang;
    QString name; // the program's own name, also its title: "Kelvora_turkm"

    // The edition's text for a control of a screen ("" names the window caption).
    std::optional<QString> text(const QString& screen, const QString& control) const;
    QString textOr(const QString& screen, const QString& control, const QString& fallback) const;
    // Where the edition places a control differently (twips), if it does.
    std::optional<QRect> place(const QString& screen, const QString& control) const;
    // Picture name with "@" replaced by the language code.
    QString picture(const QString& name) const;
    QString title() const { return name; }
};

const std::vector<Edition>& editions();
const Edition* findEdition(const QString& name);
std::vector<const Edition*> editionsOf(const QString& program);

// A table of texts of one program, one column per language; registered at start-up from
// the files of editions/. Rows name a screen and a control ("" for the window caption).
struct TextRow {
    const char* screen;
    const char* control;
    std::vector<const char*> texts; // one per column; nullptr where the edition has none
};
struct TextTable {
    TextTable(const char* program, std::initializer_list<Lang> columns, std::initializer_list<TextRow> rows);
};

// Positions that differ between editions: left, top, width, height in twips per column.
struct PlaceRow {
    const char* screen;
    const char* control;
    std::vector<QRect> places;
};
struct PlaceTable {
    PlaceTable(const char* program, std::initializer_list<Lang> columns, std::initializer_list<PlaceRow> rows);
};

// Every (screen, control) key that any edition of the program has a text for.
QStringList textKeys(const QString& program);

} // namespace frame
