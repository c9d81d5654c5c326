// The machine's own program start and media commands.
#include "support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

using namespace frame;

namespace {
// Writes a small executable that leaves a mark file when it runs.
QString writeProbe(const QString& folder, const QString& fileName, const QString& mark)
{
    const QString path = QDir(folder).filePath(fileName);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(mark).toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Resident memory of this process in kilobytes; 0 where the system does not say.
long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// Ends the process with a message when the count stops moving for a while: a media call that
// locks up never returns to the test.
class Watchdog {
public:
    explicit Watchdog(const char* what) : what_(what), thread_([this] { watch(); }) {}
    ~Watchdog()
    {
        done_ = true;
        thread_.join();
    }
    void tick() { ++count_; }

private:
    void watch()
    {
        using namespace std::chrono;
        int last = -1;
        auto since = steady_clock::now();
        while (!done_) {
            std::this_thread::sleep_for(milliseconds(100));
            if (const int now = count_; now != last) {
                last = now;
                since = steady_clock::now();
            } else if (steady_clock::now() - since > seconds(60)) {
                std::fprintf(stderr, "%s: no progress for 60 s after %d steps: hung\n", what_, now);
                std::_Exit(1);
            }
        }
    }
    const char* what_;
    std::atomic<int> count_{0};
    std::atomic<bool> done_{false};
    std::thread thread_;
};

bool waitForFile(const QString& path)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000) {
        if (QFile::exists(path))
            return true;
        QTest::qWait(20);
    }
    return false;
}
} // namespace

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void startFindsProgramInOwnFolderIgnoringCaseAndExe()
    {
        QTemporaryDir marks;
        const QString base = "Probe_" + QUuid::createUuid().toString(QUuid::Id128).left(8);
        const QString mark = marks.filePath("ran");
        const QString path = writeProbe(QCoreApplication::applicationDirPath(), base, mark);
        QVERIFY(!path.isEmpty());
        RealPlatform real;
        QVERIFY(real.platform().starter->start(base.toLower() + ".exe"));
        QVERIFY(waitForFile(mark));
        QFile::remove(path);
    }

    void startLooksNowhereElse()
    {
        QTemporaryDir cwd, marks;
        const QString name = "probe_" + QUuid::createUuid().toString(QUuid::Id128).left(8);
        writeProbe(cwd.path(), name, marks.filePath("ran"));
        const QString old = QDir::currentPath();
        QDir::setCurrent(cwd.path());
        RealPlatform real;
        QVERIFY(!real.platform().starter->start(name + ".exe")); // not in the current folder
        QVERIFY(!real.platform().starter->start("missing_program.exe"));
        QVERIFY(!real.platform().starter->start("../" + name)); // a bare name only
        QDir::setCurrent(old);
        QTest::qWait(200);
        QVERIFY(!QFile::exists(marks.filePath("ran")));
    }

    void startRefusesFileThatIsNotExecutable()
    {
        const QString name = "plain_" + QUuid::createUuid().toString(QUuid::Id128).left(8);
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(name);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("text\n");
        f.close();
        RealPlatform real;
        QVERIFY(!real.platform().starter->start(name + ".exe"));
        QFile::remove(path);
    }

    // Plays a real file, a missing one and an unknown command on a machine that may have no
    // sound device: every command returns at once and nothing breaks.
    void mediaCommandsNeverHang()
    {
        RealPlatform real;
        Media& media = *real.platform().media;
        QElapsedTimer t;
        t.start();
        media.execute("play dogri.wav");
        media.execute("play 1.mp3");
        media.execute("play missing_sound.wav");
        media.execute("open everything");
        media.execute("close never_opened.mp3");
        QVERIFY2(t.elapsed() < 3000, "media commands must not wait for the sound");
        QTest::qWait(300);
        media.execute("play dogri.wav"); // again, while or after it plays
        media.execute("close 1.mp3");
        real.platform().beeper->beep();
        QTest::qWait(300);
    }

    // Only the program's own folder: a name with a folder in it plays nothing.
    void mediaRefusesNamesWithFolders()
    {
        RealPlatform real;
        for (const char* name : {"../bin/dogri.wav", "./dogri.wav", "..\\bin\\dogri.wav", "/tmp/dogri.wav"}) {
            const QString command = QStringLiteral("play ") + QLatin1String(name);
            QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable(
                    QStringLiteral("media: no sound file \"%1\" in the program's folder").arg(QLatin1String(name))));
            real.platform().media->execute(command);
        }
    }

    // The music switched on and off 2,000 times, partly faster than any pupil clicks, on the real
    // media layer: every command returns, and the process does not grow.
    void musicOnAndOffTwoThousandTimes()
    {
        RealPlatform real;
        Media& media = *real.platform().media;
        Watchdog watchdog("music on and off");
        long settled = 0;
        for (int i = 0; i < 2000; ++i) {
            media.execute("play 1.mp3");
            if (i % 3 == 0)
                media.execute("play dogri.wav"); // a clip over the music
            if (i % 10 == 0)
                QTest::qWait(i % 40); // from a quick double click to long enough for the stream to start
            else
                QCoreApplication::processEvents();
            media.execute("close 1.mp3");
            QCoreApplication::processEvents();
            watchdog.tick();
            if (i == 200)
                settled = residentKb();
        }
        QTest::qWait(100);
#if defined(__SANITIZE_ADDRESS__)
        Q_UNUSED(settled); // freed memory waits in the sanitizer's quarantine, so the size says nothing
#else
        const long grown = residentKb() - settled;
        qInfo("resident memory grew by %ld KB over 1,800 plays", grown);
        QVERIFY2(grown < 256, qPrintable(QStringLiteral("grew by %1 KB over 1,800 plays").arg(grown)));
#endif
    }

    // The OK-only message box shows no picture, neither beside the text nor on its button, also
    // on a desktop whose style gives dialog buttons pictures.
    void messageBoxIsPlain()
    {
        struct ButtonsWithIcons : QProxyStyle {
            int styleHint(StyleHint hint, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override
            {
                return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 1 : QProxyStyle::styleHint(hint, o, w, r);
            }
        };
        QApplication::setStyle(new ButtonsWithIcons);
        RealPlatform real;
        struct Seen {
            QString title, text, button;
            bool boxPicture = true, buttonPicture = true;
            qsizetype buttons = 0;
        } seen;
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = {box->windowTitle(), box->text(), {}, !box->iconPixmap().isNull(), true, box->buttons().size()};
            QAbstractButton* ok = box->buttons().value(0);
            seen.button = ok->text().remove('&');
            seen.buttonPicture = !ok->icon().isNull();
            ok->click();
        });
        real.platform().messages->ok(nullptr, "Kelvora_turkm", "Katakchaga son kiriting");
        QCOMPARE(seen.title, QString("Kelvora_turkm"));
        QCOMPARE(seen.text, QString("Katakchaga son kiriting"));
        QVERIFY(!seen.boxPicture);
        QCOMPARE(seen.buttons, 1);
        QCOMPARE(seen.button, QString("OK"));
        QVERIFY(!seen.buttonPicture);
        QApplication::setStyle(QStringLiteral("Fusion"));
    }
};

QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
