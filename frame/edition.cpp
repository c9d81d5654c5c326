#include "edition.h"

#include <map>

namespace frame {

namespace {
struct Store {
    // program -> language -> "screen.control" -> value
    std::map<QString, std::map<Lang, QHash<QString, QString>>> texts;
    std::map<QString, std::map<Lang, QHash<QString, QRect>>> places;
};
Store& store()
{
    static Store s;
    return s;
}
QString key(const QString& screen, const QString& control)
{
    return screen + u'.' + control;
}

template <class T>
std::optional<T> lookup(const std::map<QString, std::map<Lang, QHash<QString, T>>>& table, const QString& program,
                        Lang lang, const QString& k)
{
    auto p = table.find(program);
    if (p == table.end())
        return std::nullopt;
    auto l = p->second.find(lang);
    if (l == p->second.end())
        return std::nullopt;
    auto it = l->second.constFind(k);
    if (it == l->second.constEnd())
        return std::nullopt;
    return *it;
}
} // namespace

QString langCode(Lang lang)
{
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
void addTexts(const char* program, const std::vector<Lang>& columns, std::initializer_list<TextRow> rows)
{
    auto& table = store().texts[QString::fromUtf8(program)];
    for (const TextRow& row : rows)
        for (const char* screen : row.screens.names) {
            const QString k = key(QString::fromUtf8(screen), QString::fromUtf8(row.control));
            for (int i = 0; i < int(columns.size()) && i < row.texts.count; ++i) {
                const char* text = row.texts.texts[size_t(i)];
                if (!text)
                    continue;
                QHash<QString, QString>& texts = table[columns[size_t(i)]];
                if (texts.contains(k))
                    qFatal("%s texts: %s given twice", program, qPrintable(k));
                texts.insert(k, QString::fromUtf8(text));
            }
        }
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

PlaceTable::PlaceTable(const char* program, std::initializer_list<Lang> columns, std::initializer_list<PlaceRow> rows)
{
    auto& byLang = store().places[QString::fromUtf8(program)];
    for (const PlaceRow& row : rows) {
        int i = 0;
        for (Lang lang : columns) {
            if (i < int(row.places.size()) && row.places[i].isValid())
                byLang[lang].insert(key(QString::fromUtf8(row.screen), QString::fromUtf8(row.control)), row.places[i]);
            ++i;
        }
    }
}

std::optional<QString> Edition::text(const QString& screen, const QString& control) const
{
    return lookup(store().texts, program, lang, key(screen, control));
}

QString Edition::textOr(const QString& screen, const QString& control, const QString& fallback) const
{
    return text(screen, control).value_or(fallback);
}

std::optional<QRect> Edition::place(const QString& screen, const QString& control) const
{
    return lookup(store().places, program, lang, key(screen, control));
}

QString Edition::picture(const QString& name) const
{
    QString n = name;
    return n.replace(u'@', u'_' + langCode(lang));
}

QStringList textKeys(const QString& program)
{
    QStringList keys;
    auto p = store().texts.find(program);
    if (p == store().texts.end())
        return keys;
    for (const auto& [lang, table] : p->second)
        for (auto it = table.begin(); it != table.end(); ++it)
            if (!keys.contains(it.key()))
                keys << it.key();
    keys.sort();
    return keys;
}

const std::vector<Edition>& editions()
{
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
