#include "fonts.h"

#include "geometry.h"
#include "resource_pages.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QResource>
#include <QSet>
#include <algorithm>
#include <vector>

namespace frame {

QString familyOf(Face face)
{
    switch (face) {
    case Face::SansSerif:
    case Face::Arial: return QStringLiteral("Liberation Sans");
    case Face::TimesNewRoman: return QStringLiteral("Liberation Serif");
    }
    return {};
}

namespace {

// Registers a bundled font file where it lies in the program's resources, with no copy, once.
void registerFont(const char* file)
{
    static QSet<const char*> done;
    if (done.contains(file))
        return;
    done.insert(file);
    initResources();
    const QResource font(QStringLiteral(":/fonts/") + QLatin1String(file));
    QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), qsizetype(font.size())));
}

} // namespace

QFont designFont(Face face, double pt, bool bold)
{
    // A face and weight are registered when a control first asks for them.
    if (face == Face::TimesNewRoman)
        registerFont(bold ? "LiberationSerif-Bold.ttf" : "LiberationSerif-Regular.ttf");
    else
        registerFont(bold ? "LiberationSans-Bold.ttf" : "LiberationSans-Regular.ttf");
    QFont f;
    // Letters that a face lacks come from DejaVu Sans (coverLetters).
    f.setFamilies({familyOf(face), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(fontPixels(pt));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

namespace {
bool hasFont(Kind k)
{
    return k == Kind::Button || k == Kind::Label || k == Kind::TextBox || k == Kind::AnswerBox;
}
} // namespace

ControlFont commonFont(const Design& design)
{
    std::vector<std::pair<ControlFont, int>> counts;
    for (const Ctl& row : design.controls) {
        if (!hasFont(row.kind))
            continue;
        const ControlFont f{row.face, row.pt, row.bold};
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == f; });
        if (it == counts.end())
            counts.emplace_back(f, 1);
        else
            ++it->second;
    }
    auto most = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return most == counts.end() ? ControlFont{} : most->first;
}

void loadBundledFonts()
{
    registerFont("LiberationSans-Regular.ttf");
}

namespace {
bool fallbackLoaded = false;
} // namespace

void loadFallbackFont()
{
    if (fallbackLoaded)
        return;
    fallbackLoaded = true;
    registerFont("DejaVuSans.ttf");
    registerFont("DejaVuSans-Bold.ttf");
}

namespace {
// Whether the Liberation faces have the letter. They have whole blocks of it (Latin with its
// extensions, the combining marks, Cyrillic with its extensions), which hold every letter of
// the editions; anything else is looked up in the sans serif face's own character map.
bool facesHave(char32_t c)
{
    if (c < 0x7F || (c >= 0xA0 && c <= 0x36F) || (c >= 0x400 && c <= 0x513))
        return true;
    static const QRawFont face = [] {
        initResources();
        const QResource file(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
        return QRawFont(QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), qsizetype(file.size())),
                        12);
    }();
    return face.supportsCharacter(c);
}
} // namespace

void coverLetters(const QString& text)
{
    if (fallbackLoaded)
        return;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (!facesHave(c)) {
            loadFallbackFont();
            return;
        }
    }
}

} // namespace frame
