// Checks that the generated pictures, fonts and sounds reach the programs as
// the screens expect them: names, sizes, formats and file names.
#include "frame/raw_pixels.h"

#include <QtTest>

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QtEndian>

// Q_INIT_RESOURCE declares the init function where it is used: call it
// outside any namespace.
static void initResources()
{
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(pictures2x);
    Q_INIT_RESOURCE(backgrounds);
    Q_INIT_RESOURCE(backgrounds2x);
    Q_INIT_RESOURCE(fonts);
    Q_INIT_RESOURCE(sounds);
}

namespace {

// What a WAV header says about its samples. The other fields mean something only when ok is true.
struct WavFormat {
    bool ok = false;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    qint64 dataBytes = 0;
};

// Reads the fields at fixed offsets, so it accepts just the plain 44-byte header with the data
// chunk straight after the format chunk. A file with another chunk in between comes back with ok
// false, even if a player would take it.
WavFormat wavFormat(const QByteArray& bytes)
{
    WavFormat f;
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 8) != "WAVEfmt ")
        return f;
    const char* d = bytes.constData();
    f.channels = qFromLittleEndian<quint16>(d + 22);
    f.rate = int(qFromLittleEndian<quint32>(d + 24));
    f.bits = qFromLittleEndian<quint16>(d + 34);
    f.dataBytes = qFromLittleEndian<quint32>(d + 40);
    // The stated data length must match the real one exactly: 2204 data bytes need a file of 2248.
    // A cut-off file or trailing bytes fail here.
    f.ok = bytes.mid(36, 4) == "data" && f.dataBytes + 44 == bytes.size();
    return f;
}

// A file that can't be opened reads as empty, so callers find it by their emptiness or signature
// checks.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A picture as the programs have it, raw pixels at a scale.
QImage picture(const QString& name, int scale)
{
    // Scale 1 uses the plain name; any other scale takes the @2x resource, so 2 is the only other
    // value that makes sense.
    const QString stem = scale == 1 ? name : name + QStringLiteral("@2x");
    return frame::rawpixels::wrap(QResource(QStringLiteral(":/pictures/") + stem).uncompressedData());
}

// Counts colours on every second pixel of every second row, about a quarter of the picture, and
// stops as soon as there are enough. The result is therefore capped at enough and serves as a
// threshold test, not as a true count.
int distinctColours(const QImage& image, int enough)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            seen.insert(image.pixel(x, y));
            if (seen.size() >= enough)
                return enough;
        }
    return int(seen.size());
}

} // namespace

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test and its data function, so the resource paths
    // are registered before anything looks them up.
    void initTestCase() { initResources(); }

    void everyGeneratedPictureLoads_data();
    void everyGeneratedPictureLoads();
    void coursePictures_data();
    void coursePictures();
    void fontsLoadFromResources();
    void beepIsCompiledIn();
    void courseSoundFilesBesidePrograms_data();
    void courseSoundFilesBesidePrograms();
};

// Every picture in both forms, its own size and twice that, with something drawn in it, and its
// file to look at.
void TestAssets::everyGeneratedPictureLoads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const QString manifest = QString::fromUtf8(readAll(QStringLiteral(ASSET_GEN_DIR "/pictures.txt")));
    // A missing manifest reads as empty and must fail here, or the test would have no rows and
    // check nothing.
    QVERIFY(!manifest.isEmpty());
    for (const QString& line : manifest.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char(' '));
        // A line holds name, width, height and file extension, parted by single spaces, with an
        // optional fifth word that can only be background. Names therefore can't contain spaces.
        QVERIFY(f.size() == 4 || (f.size() == 5 && f[4] == "background"));
        const QSize size(f[1].toInt(), f[2].toInt());
        QVERIFY2(QFile::exists(QStringLiteral(ASSET_GEN_DIR "/pictures/%1.%2").arg(f[0], f[3])), qPrintable(f[0]));
        QTest::newRow(qPrintable(f[0])) << f[0] << size;
    }
}

void TestAssets::everyGeneratedPictureLoads()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    for (int scale : {1, 2}) {
        const QImage image = picture(name, scale);
        QVERIFY2(!image.isNull(), qPrintable(QString::number(scale)));
        // The manifest gives the size at scale 1: a picture listed as 130 by 130 must be 260 by
        // 260 in its @2x form.
        QCOMPARE(image.size(), size * scale);
        QVERIFY2(distinctColours(image, 8) >= 8, "picture is (nearly) blank");
    }
}

void TestAssets::coursePictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("transparent");
    // The picture name is also the row label, so a failure names its picture.
    auto row = [](const QString& name, QSize size, const char* format, bool transparent) {
        QTest::newRow(qPrintable(name)) << name << size << QByteArray(format) << transparent;
    };
    row("course/squared", {984, 770}, "jpg", false);
    row("course/landscape", {992, 567}, "jpg", false);
    row("course/notebook", {1303, 589}, "jpg", false);
    row("course/author", {189, 252}, "jpg", false);
    row("course/badge", {130, 130}, "png", true);
    row("course/speaker", {57, 46}, "png", true);
    row("course/speaker_off", {57, 46}, "png", true);
    row("course/birds", {137, 117}, "png", true);
    row("course/birds_small", {128, 118}, "png", true);
    row("course/digit10_small", {57, 59}, "png", true);
    row("course/icon32", {32, 32}, "png", true);
    row("course/icon16", {16, 16}, "png", true);
    row("course/banner_qq", {517, 65}, "png", true);
    for (int n = 1; n <= 10; ++n)
        row(QStringLiteral("course/digit%1").arg(n), {57, 85}, "png", true);
    for (const char* lang : {"tk", "uz", "ru", "kz"}) {
        const QString l = QString::fromLatin1(lang);
        // The one PNG here that must be opaque, which is why format and transparency are separate
        // columns.
        row("course/intro_" + l, {984, 770}, "png", false);
        row("course/banner_" + l, {517, 65}, "png", true);
        row("course/heading_" + l, {340, 85}, "png", true);
        for (int n = 1; n <= 6; ++n)
            row(QStringLiteral("course/chapter%1_").arg(n) + l, {517, 65}, "png", true);
        row("course/puzzle_" + l, {227, 227}, "png", true);
        row("course/table_add_" + l, {230, 129}, "png", true);
        row("course/table_sub_" + l, {230, 129}, "png", true);
        row("course/worksheet_" + l, {227, 57}, "png", true);
    }
}

void TestAssets::coursePictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QFETCH(bool, transparent);
    const QByteArray file = readAll(QStringLiteral(ASSET_GEN_DIR "/pictures/%1.%2").arg(name, format));
    // The pixels come from the resources and say nothing of the file's encoding, so its first
    // bytes are compared with the PNG or JPEG signature. A file with just the right extension
    // would fail.
    if (format == "png")
        QVERIFY(file.startsWith("\x89PNG"));
    else
        QVERIFY(file.startsWith("\xFF\xD8\xFF"));
    const QImage image = picture(name, 1);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.hasAlphaChannel(), transparent);
    // An alpha channel alone could still be fully opaque, so the top left corner must really be
    // clear. Pictures listed as transparent must not draw there.
    if (transparent)
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

void TestAssets::fontsLoadFromResources()
{
    const QStringList files = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSerif-Regular.ttf",
                               "LiberationSerif-Bold.ttf",   "DejaVuSans.ttf",          "DejaVuSans-Bold.ttf"};
    // Regular and bold files can share a family name, so a set gathers the six files' families
    // before the three expected ones are looked up.
    QSet<QString> families;
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + file);
        // Qt returns -1 for a font it can't load, and the first id is 0.
        QVERIFY2(id >= 0, qPrintable(file));
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            families.insert(family);
    }
    QVERIFY(families.contains("Liberation Sans"));
    QVERIFY(families.contains("Liberation Serif"));
    QVERIFY(families.contains("DejaVu Sans"));
}

void TestAssets::beepIsCompiledIn()
{
    const WavFormat f = wavFormat(readAll(QStringLiteral(":/sounds/beep.wav")));
    QVERIFY(f.ok);
    QCOMPARE(f.channels, 1);
    QCOMPARE(f.rate, 22050);
    QCOMPARE(f.bits, 16);
    // Two bytes per sample at 22050 a second: 22050 / 20 is 1102 in whole numbers, so the data
    // must exceed 2204 bytes.
    QVERIFY(f.dataBytes > 22050 / 20 * 2); // longer than 50 ms
}

void TestAssets::courseSoundFilesBesidePrograms_data()
{
    QTest::addColumn<QString>("fileName");
    // Some names hold apostrophes or Cyrillic letters, so they are decoded as UTF-8 and must match
    // the files on disk exactly.
    for (const char* name : {"dogri.wav", "dogry.wav", "to'g'ri.wav", "правилно.wav", "duris.wav", "yalnis.wav",
                             "noto'g'ri.wav", "неправилно.wav", "qate.wav", "naduris.wav", "1.mp3"})
        QTest::newRow(name) << QString::fromUtf8(name);
}

void TestAssets::courseSoundFilesBesidePrograms()
{
    QFETCH(QString, fileName);
    const QByteArray bytes = readAll(QStringLiteral(ASSET_PROGRAM_DIR "/") + fileName);
    // This has to come before the MP3 branch, which indexes the first bytes.
    QVERIFY2(!bytes.isEmpty(), qPrintable(fileName));
    if (fileName.endsWith(".mp3")) {
        // an MPEG audio frame header (or an ID3 tag before it)
        const bool frame = quint8(bytes[0]) == 0xFF && (quint8(bytes[1]) & 0xE0) == 0xE0;
        // A frame starts with eleven set bits: eight from 0xFF and three under the 0xE0 mask, so a
        // second byte of 0xFB passes and 0x7B doesn't.
        QVERIFY(frame || bytes.startsWith("ID3"));
        QVERIFY(bytes.size() > 8 * 1000); // 64 kbit/s: several seconds
        // The WAV checks below don't apply to an MP3.
        return;
    }
    const WavFormat f = wavFormat(bytes);
    QVERIFY(f.ok);
    QCOMPARE(f.channels, 1);
    QCOMPARE(f.rate, 22050);
    QCOMPARE(f.bits, 16);
    // 22050 / 5 is 4410 samples, or 8820 bytes, and exactly that many is enough.
    QVERIFY(f.dataBytes >= 22050 / 5 * 2); // at least 0.2 s
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
