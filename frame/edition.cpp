/*
 * Collects the interface texts of several programs in several languages and answers look-ups by
 * program, language, screen and control. Constructing a TextTable appends raw rows to one shared
 * store; the first look-up for a program and language turns its rows into a hash table, which
 * later look-ups read. Rows therefore have to be registered before that first look-up, since rows
 * added afterwards are not picked up. Registration takes no lock, so it must not overlap with
 * look-ups on other threads. The fixed list of editions supplies the program and language pairs
 * that the look-ups start from.
 */
#include "edition.h"

#include <map>
#include <mutex>

namespace frame {

namespace {
// screen -> control -> text
using ScreenTexts = QHash<QString, QHash<QString, QString>>;

// One program's texts in one language: kept as the tables write them while the program starts,
// and made into a table on the first look-up, so a program builds only its own edition's texts.
struct Column {
    // Only the pointers are kept, so the strings behind them must live until the table is built,
    // as string literals do.
    struct Entry {
        const char* screen;
        const char* control;
        const char* text;
    };
    std::vector<Entry> given;
    // A once_flag can be neither copied nor moved, so a Column has to be created in place in its
    // map node and stay there.
    std::once_flag built;
    ScreenTexts table;
};

// program -> language -> texts
std::map<QString, std::map<Lang, Column>>& store()
{
    // A function-local static is constructed on first call, so TextTable objects in other source
    // files can register during static initialisation, whatever order those files are initialised
    // in.
    static std::map<QString, std::map<Lang, Column>> texts;
    return texts;
}

void build(const QString& program, Column& column)
{
    for (const auto& [screen, control, text] : column.given) {
        QHash<QString, QString>& texts = column.table[QString::fromUtf8(screen)];
        const QString c = QString::fromUtf8(control);
        // The same screen and control may come from different TextTables; a repeat ends the
        // program, but only once this language is first looked up.
        if (texts.contains(c))
            qFatal("%s texts: %s.%s given twice", qPrintable(program), screen, control);
        texts.insert(c, QString::fromUtf8(text));
    }
}

// The program's table in one language, made on its first use (from whichever thread).
const ScreenTexts* tableOf(const QString& program, Lang lang)
{
    // Uses find rather than operator[], so asking for an unknown program or language adds no empty
    // entry to the shared map.
    auto p = store().find(program);
    if (p == store().end())
        return nullptr;
    auto l = p->second.find(lang);
    if (l == p->second.end())
        return nullptr;
    Column& column = l->second;
    std::call_once(column.built, [&] { build(program, column); });
    return &column.table;
}
} // namespace

QString langCode(Lang lang)
{
    // These codes become part of picture resource names, so changing one also changes which
    // resources are looked up.
    switch (lang) {
    case Lang::Turkmen: return QStringLiteral("tk");
    case Lang::Uzbek: return QStringLiteral("uz");
    case Lang::Russian: return QStringLiteral("ru");
    case Lang::Kazakh: return QStringLiteral("kz");
    case Lang::Karakalpak: return QStringLiteral("qq");
    }
    return {};
}

namespace {
// Texts pair with columns by position. With two columns, a row of three texts loses the third, and
// a row of one leaves the second language without an entry; a null text also leaves a gap.
void addTexts(const char* program, const std::vector<Lang>& columns, std::initializer_list<TextRow> rows)
{
    auto& byLang = store()[QString::fromUtf8(program)];
    for (const TextRow& row : rows)
        for (const char* screen : row.screens.names)
            for (int i = 0; i < int(columns.size()) && i < row.texts.count; ++i)
                if (const char* text = row.texts.texts[size_t(i)])
                    byLang[columns[size_t(i)]].given.push_back({screen, row.control, text});
}
} // namespace

TextTable::TextTable(const char* program, std::initializer_list<Lang> columns, std::initializer_list<TextRow> rows)
{
    addTexts(program, columns, rows);
}

TextTable::TextTable(const char* program, const LangColumns& columns, std::initializer_list<TextRow> rows)
{
    addTexts(program, {columns.begin(), columns.end()}, rows);
}

std::optional<QString> Edition::text(const QString& screen, const QString& control) const
{
    const ScreenTexts* table = tableOf(program, lang);
    if (!table)
        return std::nullopt;
    auto s = table->constFind(screen);
    if (s == table->constEnd())
        return std::nullopt;
    auto it = s->constFind(control);
    if (it == s->constEnd())
        return std::nullopt;
    return *it;
}

QString Edition::textOr(const QString& screen, const QString& control, const QString& fallback) const
{
    // The fallback applies only where there is no entry; a text given as an empty string is
    // returned as it is.
    return text(screen, control).value_or(fallback);
}

QString Edition::picture(const QString& name) const
{
    QString n = name;
    // For Kazakh, "menu@" becomes "menu_kz"; a name without "@" comes back unchanged.
    return n.replace(u'@', u'_' + langCode(lang));
}

QStringList textKeys(const QString& program)
{
    QStringList keys;
    auto p = store().find(program);
    if (p == store().end())
        return keys;
    for (const auto& [lang, column] : p->second) {
        // Cannot be null, because the program and language come from the store itself. This builds
        // the table of each language the program has.
        const ScreenTexts& table = *tableOf(program, lang);
        for (auto screen = table.begin(); screen != table.end(); ++screen)
            for (auto it = screen->begin(); it != screen->end(); ++it) {
                const QString key = screen.key() + u'.' + it.key();
                if (!keys.contains(key))
                    keys << key;
            }
    }
    // Hash iteration order is not fixed, so sorting makes the result repeatable.
    keys.sort();
    return keys;
}

const std::vector<Edition>& editions()
{
    // The list is constant and lives until the program ends, so pointers to its elements can be
    // handed out and kept.
    static const std::vector<Edition> all = {
        {"course", Lang::Turkmen, "Kelvora_turkm"},  {"course", Lang::Uzbek, "Kelvora_uzb"},
        {"course", Lang::Russian, "Kelvora_rus"},    {"course", Lang::Kazakh, "Kelvora_qaz"},
        {"puzzle", Lang::Turkmen, "Zumbakor_turkm"}, {"puzzle", Lang::Karakalpak, "Zumbakor_qq"},
        {"puzzle", Lang::Kazakh, "Zumbakor_qaz"},    {"puzzle", Lang::Russian, "Zumbakor_rus"},
        {"launcher", Lang::Turkmen, "Vuzir"},
    };
    return all;
}

const Edition* findEdition(const QString& name)
{
    for (const Edition& e : editions())
        if (e.name == name)
            return &e;
    return nullptr;
}

std::vector<const Edition*> editionsOf(const QString& program)
{
    std::vector<const Edition*> out;
    for (const Edition& e : editions())
        if (e.program == program)
            out.push_back(&e);
    return out;
}

} // namespace frame
