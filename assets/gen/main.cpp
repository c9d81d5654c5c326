// assetgen <outdir>: draws every registered picture and makes every registered
// sound, and writes the resource lists that the build compiles into the programs.
#include "assetgen.h"
#include "assetgen_config.h"
#include "frame/design.h"
#include "frame/edition.h"
#include "frame/geometry.h"
#include "frame/raw_pixels.h"
#include "paint.h"
#include "synth.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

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
// The spoken name of the picture that this thread is drawing; null while it draws a picture's
// 2x form, so that each picture's names are taken once.
struct SpokenName {
    QString words; // drawn so far
    QString given; // from spokenAs()
    std::vector<std::pair<QString, QString>> byLanguage;
};
thread_local SpokenName* drawing = nullptr;
} // namespace

void spokenAs(const QString& name)
{
    if (drawing)
        drawing->given = name;
}

void spokenAs(std::initializer_list<std::pair<const char*, const char*>> byLanguage)
{
    for (const auto& [code, name] : byLanguage)
        spokenAs(u(code), u(name));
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

// A picture drawn at `scale` times its size: the same drawing, on a painter scaled up. Its spoken
// names go to `spoken` unless that is null.
QImage drawPicture(const PictureDef& def, int scale, SpokenNames* spoken)
{
    QImage image(def.width * scale, def.height * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(def.format == Jpeg ? Qt::white : Qt::transparent);
    {
        SpokenName name;
        drawing = spoken ? &name : nullptr;
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        if (scale != 1)
            p.scale(scale, scale);
        def.paint(p, def.width, def.height);
        drawing = nullptr;
        if (spoken) {
            const QString own =
                name.given.isEmpty() ? name.words.replace(QLatin1Char('|'), QLatin1Char(' ')) : name.given;
            if (!own.isEmpty())
                spoken->emplace_back(def.name, own);
            for (const auto& [code, words] : name.byLanguage)
                spoken->emplace_back(def.name + QLatin1Char('@') + code, words);
        }
    }
    if (def.format == Jpeg || fullyOpaque(image))
        return image.convertToFormat(QImage::Format_RGB32);
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray encoded(const QImage& image, Format format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool saved = format == Jpeg ? image.save(&buffer, "JPEG", 92) : image.save(&buffer, "PNG");
    return saved ? bytes : QByteArray();
}

// A picture that covers a window's whole client area is a window background. It keeps its own
// size: a window that can grow shows more of it.
bool isBackground(const PictureDef& def)
{
    const frame::Form window;
    return def.width >= frame::px(window.width) && def.height >= frame::px(window.height);
}

// Resource stem of a picture at a scale: "course/badge", "course/badge@2x".
QString stemOf(const PictureDef& def, int scale)
{
    return scale == 1 ? def.name : def.name + QStringLiteral("@2x");
}

QString rawPath(const PictureDef& def, int scale)
{
    return QStringLiteral("raw/%1.raw").arg(stemOf(def, scale));
}

void writeBytes(const QString& path, const QByteArray& bytes, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        error = QStringLiteral("cannot write %1").arg(path);
}

// Draws one picture at one scale and writes the raw pixels that the programs show: for a Jpeg
// picture, the pixels its JPEG file gives. The 1x form is also written as a picture file, to
// look at.
QString writePicture(const QString& outDir, const PictureDef& def, int scale, SpokenNames* spoken)
{
    QImage image = drawPicture(def, scale, spoken);
    QString error;
    if (def.format == Jpeg || scale == 1) {
        const QByteArray file = encoded(image, def.format);
        if (file.isEmpty())
            return QStringLiteral("cannot encode %1").arg(stemOf(def, scale));
        if (scale == 1)
            writeBytes(QStringLiteral("%1/pictures/%2.%3").arg(outDir, def.name, extensionOf(def.format)), file, error);
        if (def.format == Jpeg)
            image = QImage::fromData(file);
    }
    writeBytes(outDir + QLatin1Char('/') + rawPath(def, scale), frame::rawpixels::encode(image), error);
    return error;
}

// Runs job(0) .. job(count - 1) on every core; the first error stops the generator.
void runInParallel(int count, const std::function<QString(int)>& job)
{
    std::atomic<int> next{0};
    std::mutex lock;
    QString error;
    const int threads = std::max(1, std::min<int>(count, int(std::thread::hardware_concurrency())));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (int i = next++; i < count; i = next++) {
                const QString e = job(i);
                if (!e.isEmpty()) {
                    const std::lock_guard<std::mutex> g(lock);
                    if (error.isEmpty())
                        error = e;
                }
            }
        });
    for (std::thread& w : workers)
        w.join();
    if (!error.isEmpty())
        fail(error);
}

void writeQrc(const QString& path, const QStringList& entries)
{
    QString qrc;
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n"
        << entries.join(QString()) << "</qresource>\n</RCC>\n";
    out.flush();
    writeFile(path, qrc.toUtf8());
}

// The spoken names of all pictures as a source file that the programs compile in.
void writePictureNames(const QString& outDir, const std::vector<SpokenNames>& spokenOf)
{
    SpokenNames spoken;
    for (const SpokenNames& names : spokenOf)
        spoken.insert(spoken.end(), names.begin(), names.end());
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

// Every picture is made at its own size and at twice its size ("<name>@2x") for scaled displays,
// as raw pixels that the programs show without decoding (frame/raw_pixels.h), all under
// ":/pictures/". Window backgrounds go to resources of their own, the rest to two more (one per
// scale), so the pictures a program shows at its own scale lie together.
void writePictures(const QString& outDir)
{
    std::vector<const PictureDef*> sorted;
    for (const PictureDef& def : pictures())
        sorted.push_back(&def);
    std::sort(sorted.begin(), sorted.end(), [](const PictureDef* a, const PictureDef* b) { return a->name < b->name; });

    for (const PictureDef* def : sorted)
        for (const QString& file : {rawPath(*def, 1), QStringLiteral("pictures/") + def->name})
            QDir().mkpath(QFileInfo(outDir + QLatin1Char('/') + file).absolutePath());
    // Edition texts are looked up from every thread: settle any first-use work before.
    (void)frame::editions().front().text(QString(), QString());
    // Each picture's spoken names come from its 1x draw, into a slot of its own.
    std::vector<SpokenNames> spokenOf(sorted.size());
    runInParallel(int(sorted.size()) * 2, [&](int i) {
        const size_t k = size_t(i / 2);
        return i % 2 ? writePicture(outDir, *sorted[k], 2, nullptr) : writePicture(outDir, *sorted[k], 1, &spokenOf[k]);
    });

    QStringList entries[2][2]; // [background][scale 2]
    QString manifest;
    QTextStream manifestOut(&manifest);
    int backgrounds = 0;
    for (const PictureDef* def : sorted) {
        const bool background = isBackground(*def);
        backgrounds += background;
        for (int scale : {1, 2})
            entries[background][scale == 2]
                << QStringLiteral("  <file alias=\"%1\">%2</file>\n")
                       .arg(xmlEscaped(stemOf(*def, scale)), xmlEscaped(rawPath(*def, scale)));
        manifestOut << def->name << ' ' << def->width << ' ' << def->height << ' ' << extensionOf(def->format)
                    << (background ? " background" : "") << '\n';
    }
    manifestOut.flush();
    writeFile(outDir + QStringLiteral("/pictures.txt"), manifest.toUtf8());
    writeQrc(outDir + QStringLiteral("/pictures.qrc"), entries[0][0]);
    writeQrc(outDir + QStringLiteral("/pictures2x.qrc"), entries[0][1]);
    writeQrc(outDir + QStringLiteral("/backgrounds.qrc"), entries[1][0]);
    writeQrc(outDir + QStringLiteral("/backgrounds2x.qrc"), entries[1][1]);
    writePictureNames(outDir, spokenOf);
    std::printf("assetgen: %zu pictures, %d of them window backgrounds, each also at 2x\n", sorted.size(), backgrounds);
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
    for (const char* sub : {"pictures", "raw", "sounds", "sounds_src", "sounds_internal"})
        QDir(outDir + QLatin1Char('/') + QLatin1String(sub)).removeRecursively();

    writePictures(outDir);
    writeSounds(outDir);
    std::printf("assetgen: %zu sounds\n", assetgen::sounds().size());
    return 0;
}
