// assetgen <outdir>: draws every registered picture and makes every registered
// sound, and writes the resource lists that the build compiles into the programs.
#include "assetgen.h"
#include "assetgen_config.h"
#include "paint.h"
#include "synth.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace assetgen {

std::vector<PictureDef>& pictures()
{
    static std::vector<PictureDef> all;
    return all;
}

std::vector<SoundDef>& sounds()
{
    static std::vector<SoundDef> all;
    return all;
}

void addPicture(const QString& name, int width, int height, Format format, PaintFn paint)
{
    pictures().push_back({name, width, height, format, std::move(paint)});
}

void addSound(const QString& fileName, SoundFn make, SoundPlace place)
{
    sounds().push_back({fileName, place, std::move(make)});
}

namespace {
// The spoken name of the picture being drawn.
struct SpokenName {
    QString words; // drawn so far
    QString given; // from spokenAs()
    std::vector<std::pair<QString, QString>> byLanguage;
};
SpokenName* drawing = nullptr;
} // namespace

void spokenAs(const QString& name)
{
    if (drawing)
        drawing->given = name;
}

void spokenAs(std::initializer_list<std::pair<const char*, const char*>> byLanguage)
{
    for (const auto& [code, name] : byLanguage)
        spokenAs(QString::fromUtf8(code), QString::fromUtf8(name));
}

void spokenAs(const QString& language, const QString& name)
{
    if (drawing)
        drawing->byLanguage.emplace_back(language, name);
}

void wordsDrawn(const QString& words)
{
    const QString w = words.simplified();
    if (!drawing || w.isEmpty() || drawing->words.split(QLatin1Char('|')).contains(w))
        return;
    if (!drawing->words.isEmpty())
        drawing->words += QLatin1Char('|');
    drawing->words += w;
}

} // namespace assetgen

namespace {

using namespace assetgen;

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "assetgen: %s\n", qPrintable(message));
    std::exit(1);
}

QString xmlEscaped(const QString& text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&apos;"));
}

bool fullyOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1").arg(path));
}

// A C string literal of the text in UTF-8, every byte beyond plain ASCII written in octal.
QByteArray cString(const QString& text)
{
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '"' && c != '\\' && c != '?')
            out += c;
        else
            out += '\\' + QByteArray::number(b, 8).rightJustified(3, '0');
    }
    return out + '"';
}

QString extensionOf(Format format)
{
    return format == Jpeg ? QStringLiteral("jpg") : QStringLiteral("png");
}

void checkNames()
{
    QSet<QString> seen;
    for (const PictureDef& def : pictures()) {
        if (def.name.isEmpty() || def.name.contains(QLatin1Char('.')) || def.width <= 0 || def.height <= 0)
            fail(QStringLiteral("bad picture definition '%1'").arg(def.name));
        if (seen.contains(def.name))
            fail(QStringLiteral("picture '%1' registered twice").arg(def.name));
        seen.insert(def.name);
    }
    seen.clear();
    for (const SoundDef& def : sounds()) {
        const QString key = def.fileName.toLower();
        if (def.fileName.isEmpty() || def.fileName.contains(QLatin1Char('/')))
            fail(QStringLiteral("bad sound name '%1'").arg(def.fileName));
        if (def.place == SoundPlace::Resource && !key.endsWith(QLatin1String(".wav")))
            fail(QStringLiteral("compiled-in sound '%1' must be a .wav").arg(def.fileName));
        if (!key.endsWith(QLatin1String(".wav")) && !key.endsWith(QLatin1String(".mp3")))
            fail(QStringLiteral("sound '%1' is neither .wav nor .mp3").arg(def.fileName));
        if (seen.contains(key))
            fail(QStringLiteral("sound '%1' registered twice").arg(def.fileName));
        seen.insert(key);
    }
}

// A picture's spoken names: under its own name, and under "name@language" where they differ by
// language.
using SpokenNames = std::vector<std::pair<QString, QString>>;

// Draws a picture; its spoken names go to `spoken`.
QImage drawPicture(const PictureDef& def, SpokenNames& spoken)
{
    QImage image(def.width, def.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(def.format == Jpeg ? Qt::white : Qt::transparent);
    {
        SpokenName name;
        drawing = &name;
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        def.paint(p, def.width, def.height);
        drawing = nullptr;
        const QString own = name.given.isEmpty() ? name.words.replace(QLatin1Char('|'), QLatin1Char(' ')) : name.given;
        if (!own.isEmpty())
            spoken.emplace_back(def.name, own);
        for (const auto& [code, words] : name.byLanguage)
            spoken.emplace_back(def.name + QLatin1Char('@') + code, words);
    }
    if (def.format == Jpeg || fullyOpaque(image))
        return image.convertToFormat(QImage::Format_RGB32);
    return image.convertToFormat(QImage::Format_ARGB32);
}

void writePictures(const QString& outDir)
{
    std::vector<const PictureDef*> sorted;
    for (const PictureDef& def : pictures())
        sorted.push_back(&def);
    std::sort(sorted.begin(), sorted.end(), [](const PictureDef* a, const PictureDef* b) { return a->name < b->name; });

    QString qrc;
    QTextStream qrcOut(&qrc);
    qrcOut << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n";
    QString manifest;
    QTextStream manifestOut(&manifest);
    SpokenNames spoken;

    for (const PictureDef* def : sorted) {
        const QString relative = QStringLiteral("pictures/%1.%2").arg(def->name, extensionOf(def->format));
        const QString path = outDir + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QImage image = drawPicture(*def, spoken);
        const bool saved = def->format == Jpeg ? image.save(path, "JPEG", 92) : image.save(path, "PNG");
        if (!saved)
            fail(QStringLiteral("cannot save %1").arg(path));
        qrcOut << "  <file alias=\"" << xmlEscaped(def->name) << "\">" << xmlEscaped(relative) << "</file>\n";
        manifestOut << def->name << ' ' << def->width << ' ' << def->height << ' ' << extensionOf(def->format) << '\n';
    }
    qrcOut << "</qresource>\n</RCC>\n";
    qrcOut.flush();
    manifestOut.flush();
    writeFile(outDir + QStringLiteral("/pictures.txt"), manifest.toUtf8());
    writeFile(outDir + QStringLiteral("/pictures.qrc"), qrc.toUtf8());
    // In byte order of the picture names, which the programs search.
    std::sort(spoken.begin(), spoken.end(),
              [](const auto& a, const auto& b) { return a.first.toUtf8() < b.first.toUtf8(); });
    QByteArray names;
    for (const auto& [picture, words] : spoken)
        names += "    {" + cString(picture) + ", " + cString(words) + "},\n";
    writeFile(outDir + QStringLiteral("/picture_names.cpp"),
              "// The spoken name of each picture that has one, by picture name in order; made by assetgen.\n"
              "#include \"picture_names.h\"\n\n"
              "namespace assets {\n"
              "const PictureName pictureNames[] = {\n" +
                  names +
                  "    {nullptr, nullptr}};\n"
                  "} // namespace assets\n");
}

void encodeMp3(const QString& wavPath, const QString& mp3Path)
{
    QProcess lame;
    lame.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lame.start(QStringLiteral(ASSETGEN_LAME), {QStringLiteral("--quiet"), QStringLiteral("-m"), QStringLiteral("m"),
                                               QStringLiteral("-b"), QStringLiteral("64"), wavPath, mp3Path});
    if (!lame.waitForFinished(120000) || lame.exitStatus() != QProcess::NormalExit || lame.exitCode() != 0)
        fail(QStringLiteral("lame failed on %1").arg(wavPath));
}

void writeSounds(const QString& outDir)
{
    QString qrc;
    QTextStream qrcOut(&qrc);
    qrcOut << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/sounds\">\n";
    QString list;
    QTextStream listOut(&list);

    for (const SoundDef& def : sounds()) {
        const QByteArray wav = synth::wavBytes(def.make());
        if (def.place == SoundPlace::Resource) {
            const QString relative = QStringLiteral("sounds_internal/") + def.fileName;
            writeFile(outDir + QLatin1Char('/') + relative, wav);
            qrcOut << "  <file alias=\"" << xmlEscaped(def.fileName) << "\">" << xmlEscaped(relative) << "</file>\n";
            continue;
        }
        const QString path = outDir + QStringLiteral("/sounds/") + def.fileName;
        if (def.fileName.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive)) {
            const QString wavPath = outDir + QStringLiteral("/sounds_src/") + def.fileName + QStringLiteral(".wav");
            writeFile(wavPath, wav);
            QDir().mkpath(QFileInfo(path).absolutePath());
            encodeMp3(wavPath, path);
        } else {
            writeFile(path, wav);
        }
        listOut << def.fileName << '\n';
    }
    qrcOut << "</qresource>\n</RCC>\n";
    qrcOut.flush();
    listOut.flush();
    writeFile(outDir + QStringLiteral("/sounds.txt"), list.toUtf8());
    writeFile(outDir + QStringLiteral("/sounds.qrc"), qrc.toUtf8());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: assetgen <outdir>\n");
        return 2;
    }
    const QString outDir = QDir(args.at(1)).absolutePath();

    paint::loadFonts();
    checkNames();
    for (const char* sub : {"pictures", "sounds", "sounds_src", "sounds_internal"})
        QDir(outDir + QLatin1Char('/') + QLatin1String(sub)).removeRecursively();

    writePictures(outDir);
    writeSounds(outDir);
    std::printf("assetgen: %zu pictures, %zu sounds\n", assetgen::pictures().size(), assetgen::sounds().size());
    return 0;
}
