// Installing the program set: the nine programs, their sound and print modules and their sound
// files in one folder, the launcher's desktop entry and icons; from the installed folder the
// launcher starts the course program, sounds play and printing goes through its module.
#include "support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

using namespace frame;

namespace {

const QString programFolder = QStringLiteral(PROGRAM_INSTALL_DIR);

QStringList programs()
{
    return QStringLiteral(PROGRAMS).split(u',');
}

// Run as a copy of this test inside the installed folder: the launcher on the machine's own
// program start, as a pupil uses it, choosing Turkmen and pressing start. Ends with 0 when the
// start went through and the launcher ended.
int pressTurkmenStart(int argc, char** argv)
{
    QApplication app(argc, argv);
    loadBundledFonts();
    RealPlatform real;
    FakeMessageBox messages;
    Platform platform = real.platform();
    platform.messages = &messages;
    Program launcher(*findEdition(QStringLiteral("Vuzir")), platform);
    int ends = 0;
    launcher.onEnd = [&ends] { ++ends; };
    launcher.start();
    testing::clickControl(launcher.screen("Form1").control("Label5"));
    testing::clickControl(launcher.screen("Form6").control("Command2"));
    if (!messages.texts.isEmpty())
        std::fprintf(stderr, "message: %s\n", qPrintable(messages.texts.join(u' ')));
    return ends == 1 && messages.texts.isEmpty() ? 0 : 1;
}

// Run as a copy of this test inside the installed folder: a sound file, music and the beep on
// the machine's own sound. Ends with 0 when the sound module beside it played them without a
// word of a missing module or file.
int playSounds(int argc, char** argv)
{
    QApplication app(argc, argv);
    static QStringList missing;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (text.startsWith(QLatin1String("no sound")) || text.startsWith(QLatin1String("media:")))
            missing << text;
    });
    RealPlatform real;
    real.platform().media->execute(QStringLiteral("play dogri.wav"));
    real.platform().media->execute(QStringLiteral("play 1.mp3"));
    real.platform().beeper->beep();
    QTest::qWait(100);
    real.platform().media->execute(QStringLiteral("close 1.mp3"));
    QFile maps(QStringLiteral("/proc/self/maps"));
    const bool loaded =
        maps.open(QIODevice::ReadOnly) &&
        maps.readAll().contains(QDir(QCoreApplication::applicationDirPath()).filePath("libframe_sound").toUtf8());
    if (!loaded)
        std::fprintf(stderr, "the sound module beside the program was not loaded\n");
    for (const QString& m : missing)
        std::fprintf(stderr, "%s\n", qPrintable(m));
    return loaded && missing.isEmpty() ? 0 : 1;
}

#if FRAME_PRINT_QUEUE
// Run as a copy of this test inside the installed folder, with a print scheduler that is not
// there: a print on the machine's own printer. Ends with 0 when it failed as it should, through
// the print module beside the program.
int printWithoutScheduler(int argc, char** argv)
{
    QApplication app(argc, argv);
    RealPlatform real;
    const bool printed = real.platform().printer->print(QStringLiteral("Arial"), 18, {QStringLiteral("1")});
    QFile maps(QStringLiteral("/proc/self/maps"));
    const bool loaded =
        maps.open(QIODevice::ReadOnly) &&
        maps.readAll().contains(QDir(QCoreApplication::applicationDirPath()).filePath("libframe_print_queue").toUtf8());
    if (!loaded)
        std::fprintf(stderr, "the print module beside the program was not loaded\n");
    return loaded && !printed ? 0 : 1;
}
#endif

} // namespace

class InstallTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(prefix_.isValid());
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(CMAKE_COMMAND_PATH),
                      {"--install", QStringLiteral(BUILD_DIR), "--prefix", prefix_.path()});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAll().constData());
        folder_ = QDir(prefix_.filePath(programFolder));
    }

    // The nine programs and every sound file they play, side by side.
    void programsAndSoundsInOneFolder()
    {
        QCOMPARE(programs().size(), 9);
        for (const QString& program : programs())
            QVERIFY2(QFileInfo(folder_.filePath(program)).isExecutable(), qPrintable(program));
        QFile list(QStringLiteral(BUILD_DIR "/generated/sounds.txt"));
        QVERIFY(list.open(QIODevice::ReadOnly));
        const QStringList sounds = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(!sounds.isEmpty());
        for (const QString& sound : sounds)
            QVERIFY2(QFileInfo(folder_.filePath(sound)).isFile(), qPrintable(sound));
    }

    // An installed program finds its sound module and its sound files beside it.
    void soundsPlay()
    {
        const QString probe = folder_.filePath("sound_probe");
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), probe));
        QProcess player;
        player.setProcessChannelMode(QProcess::ForwardedChannels);
        player.start(probe, {"--play-sounds"});
        QVERIFY(player.waitForFinished(30000));
        QCOMPARE(player.exitCode(), 0);
    }

#if FRAME_PRINT_QUEUE
    // An installed program prints through the print module beside it.
    void printModuleBeside()
    {
        const QString probe = folder_.filePath("print_probe");
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), probe));
        QProcess printer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CUPS_SERVER", prefix_.filePath("no-scheduler.sock"));
        printer.setProcessEnvironment(env);
        printer.setProcessChannelMode(QProcess::ForwardedChannels);
        printer.start(probe, {"--print-without-scheduler"});
        QVERIFY(printer.waitForFinished(30000));
        QCOMPARE(printer.exitCode(), 0);
    }
#endif

    // The desktop shows the launcher with its icon and starts it from the installed folder.
    void desktopEntryAndIcons()
    {
        const QString entry = prefix_.filePath(QStringLiteral("share/applications/" DESKTOP_ENTRY ".desktop"));
        QVERIFY2(QFileInfo(entry).isFile(), qPrintable(entry));
        QSettings desktop(entry, QSettings::IniFormat);
        desktop.beginGroup("Desktop Entry");
        QCOMPARE(desktop.value("Type").toString(), QStringLiteral("Application"));
        QCOMPARE(desktop.value("Name").toString(), QStringLiteral("Vuzir"));
        QCOMPARE(desktop.value("Icon").toString(), QStringLiteral(DESKTOP_ENTRY));
        QCOMPARE(desktop.value("Exec").toString(), QFileInfo(folder_.filePath("Vuzir")).absoluteFilePath());
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString icon =
                prefix_.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps/" DESKTOP_ENTRY ".png").arg(size));
            QCOMPARE(QImage(icon).size(), QSize(size, size));
        }
    }

    // From the installed folder the launcher starts the installed course program, which opens
    // and waits for the pupil.
    void launcherStartsCourse()
    {
        const QString course = folder_.filePath("Kelvora_turkm");
        const QString probe = folder_.filePath("launcher_probe");
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), probe));
        const QSet<qint64> before = testing::processesOf(course);
        QProcess launcher;
        launcher.setProcessChannelMode(QProcess::ForwardedChannels);
        launcher.start(probe, {"--press-turkmen-start"});
        QVERIFY(launcher.waitForFinished(30000));
        QCOMPARE(launcher.exitCode(), 0);
        const qint64 pid = testing::waitForNewProcess(course, before);
        QVERIFY2(pid != 0, "the installed course program did not start");
        const bool stayed = testing::staysRunning(pid);
        testing::stopProcess(pid);
        QVERIFY2(stayed, "the installed course program ended at once");
    }

private:
    QTemporaryDir prefix_;
    QDir folder_;
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--press-turkmen-start") == 0)
        return pressTurkmenStart(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--play-sounds") == 0)
        return playSounds(argc, argv);
#if FRAME_PRINT_QUEUE
    if (argc > 1 && qstrcmp(argv[1], "--print-without-scheduler") == 0)
        return printWithoutScheduler(argc, argv);
#endif
    QApplication app(argc, argv);
    InstallTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_install.moc"
