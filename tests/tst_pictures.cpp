// Pictures on a display scaled to 200 %: drawn from their forms made at twice the size, at the
// places and sizes they have at 100 %; and how long decoded pictures are kept.
#include "raw_pixels.h"
#include "support.h"

#include <QApplication>
#include <QPainter>
#include <QResource>

using namespace frame;
using testing::Run;

namespace {

class Near : public Screen {
    SCREEN(Near, Screen)
public:
    const Design& design() const override
    {
        static const Design d{form("Near").withPicture("course/squared"),
                              {picture("Image1", 1500, 1500, "course/badge")}};
        return d;
    }
};
class Far : public Screen {
    SCREEN(Far, Screen)
public:
    const Design& design() const override
    {
        static const Design d{form("Far").backColor(0x00FFFFFF), {picture("Image1", 3000, 1500, "course/badge")}};
        return d;
    }
};
class Plain : public Screen {
    SCREEN(Plain, Screen)
public:
    const Design& design() const override
    {
        static const Design d{form("Plain"), {}};
        return d;
    }
};
REGISTER_SCREEN("picturetest", Near);
REGISTER_SCREEN("picturetest", Far);
REGISTER_SCREEN("picturetest", Plain);
const Edition testEdition{"picturetest", Lang::Turkmen, "Picturetest"};

// The largest difference of any colour channel between two pictures of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            worst = std::max(
                {worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

// A picture's raw pixels at a scale.
QImage raw(const QString& name, int scale)
{
    const QString stem = scale == 1 ? name : name + "@2x";
    return rawpixels::wrap(QResource(":/pictures/" + stem).uncompressedData());
}

// How a picture looks on a white window at device pixels: at its own size for the 2x form,
// scaled up twice for the 1x form.
QImage onWhite(const QString& name, int scale)
{
    QImage picture = raw(name, scale);
    if (scale == 1)
        picture = picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage out(picture.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, picture);
    return out;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void displayIsScaledTwice() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    // A picture keeps its place and size in the window's own units, and its pixels on the
    // screen are those of its 2x form, visibly sharper than the 1x form scaled up.
    void pictureDrawnFromItsTwiceForm()
    {
        Run run(testEdition);
        Screen& s = run.screen("Far");
        s.show();
        QWidget* badge = s.control("Image1");
        QCOMPARE(badge->geometry(), QRect(px(3000), px(1500), 130, 130));
        const QImage shown = s.window()->grab(badge->geometry()).toImage();
        QCOMPARE(shown.size(), QSize(260, 260));
        QVERIFY(largestDifference(shown, onWhite("course/badge", 2)) <= 1);
        QVERIFY(largestDifference(shown, onWhite("course/badge", 1)) > 40);
    }

    // The window background, too, comes from its 2x raw pixels.
    void backgroundDrawnFromItsTwiceForm()
    {
        Run run(testEdition);
        Screen& s = run.screen("Near");
        s.show();
        const QRect corner(0, 0, 90, 90); // nothing lies on it
        const QImage shown = s.window()->grab(corner).toImage();
        const QImage twice = raw("course/squared", 2).copy(0, 0, 180, 180);
        QCOMPARE(largestDifference(shown, twice), 0);
    }

    // Decoding a picture gives back the memory pages of its packed pixels: they, and whatever
    // else lay on those pages, read the same afterwards, and decode to the same pixels.
    void packedPixelsReadTheSameAfterDecoding()
    {
        const QResource packed(":/pictures/course/landscape@2x");
        const auto bytes = [&] { return QByteArray(reinterpret_cast<const char*>(packed.data()), packed.size()); };
        const QByteArray before = bytes();
        QImage wanted = raw("course/landscape", 2);
        wanted.setDevicePixelRatio(2);
        for (int round = 0; round < 2; ++round) {
            const QImage decoded = resourcePicture("course/landscape", 2).toImage();
            QCOMPARE(bytes(), before);
            QCOMPARE(decoded.convertToFormat(wanted.format()), wanted);
        }
    }

    // Two loaded screens share one decoded picture. It stays while a loaded screen shows it,
    // and with the screen that closed last until the next screen closes; then it goes, and the
    // next screen that shows it decodes it anew.
    void decodedPictureKeptWhileUsed()
    {
        Run run(testEdition);
        Screen& near = run.screen("Near");
        Screen& far = run.screen("Far");
        const auto badge = [](Screen& s) { return s.img("Image1")->pixmap().cacheKey(); };
        near.show();
        far.show();
        const qint64 shared = badge(near);
        QCOMPARE(badge(far), shared);
        near.close();
        run.settle();
        QCOMPARE(badge(far), shared);
        far.close();
        run.settle();
        near.show(); // shown again: not decoded again
        QCOMPARE(badge(near), shared);
        near.close();
        run.screen("Plain").show();
        run.screen("Plain").close();
        run.settle();
        near.show();
        QVERIFY(badge(near) != shared);
    }
};

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    PicturesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_pictures.moc"
