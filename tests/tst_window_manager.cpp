// Under a window manager a screen's window stands in the middle of the screen by its frame, title
// bar included, not by its client area. Runs a program on a virtual display with a window
// manager; skipped where either is not installed.
#include "support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>

using namespace frame;

namespace {

// Run as a child on the virtual display: opens the course program's first screen, waits for the
// window manager to frame it, and prints its frame and the screen's free area; then closes it,
// lets the program make its window ahead while idle, opens it again and prints the same.
int showFramed(int argc, char** argv)
{
    QApplication app(argc, argv);
    loadBundledFonts();
    FakePlatform fakes;
    Program program(*findEdition(QStringLiteral("Kelvora_turkm")), fakes.platform());
    Screen& first = program.screen(startScreenOf("course"));
    for (int visit = 0; visit < 2; ++visit) {
        if (visit > 0) {
            first.close();
            QTest::qWait(100);
            if (!first.isPrepared())
                return 1;
        }
        first.show();
        QWidget* window = first.window();
        QElapsedTimer t;
        t.start();
        while (window->windowHandle()->frameMargins().isNull() && t.elapsed() < 10000)
            QTest::qWait(20);
        QTest::qWait(500); // placed again for its frame
        const QRect frame = window->frameGeometry();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        std::printf("%d %d %d %d %d %d %d %d\n", frame.x(), frame.y(), frame.width(), frame.height(), area.x(),
                    area.y(), area.width(), area.height());
    }
    return 0;
}

QList<int> numbersOf(const QByteArray& line)
{
    QList<int> out;
    for (const QByteArray& n : line.trimmed().split(' '))
        out << n.toInt();
    return out;
}

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        const QString openbox = QStandardPaths::findExecutable("openbox");
        if (xvfb.isEmpty() || openbox.isEmpty())
            QSKIP("needs Xvfb and openbox");
        // The display server names its display once it takes connections, and the window
        // manager runs its start-up command once it manages windows: a busy machine may take
        // seconds for either.
        displayServer_.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
        QVERIFY(displayServer_.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(displayServer_.canReadLine(), 30000);
        display_ = ":" + QString::fromLatin1(displayServer_.readLine().trimmed());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display_);
        windowManager_.setProcessEnvironment(env);
        const QString ready = scratch_.filePath("managing");
        windowManager_.start(openbox, {"--sm-disable", "--startup", "touch " + ready});
        QVERIFY(windowManager_.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ready), 30000);
    }

    void cleanupTestCase()
    {
        for (QProcess* p : {&windowManager_, &displayServer_})
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(3000))
                    p->kill();
                p->waitForFinished(3000);
            }
    }

    void windowCentredByItsFrame()
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display_);
        env.insert("QT_QPA_PLATFORM", "xcb");
        program.setProcessEnvironment(env);
        program.start(QCoreApplication::applicationFilePath(), {"--show-framed"});
        QVERIFY(program.waitForFinished(30000));
        const QByteArray out = program.readAllStandardOutput();
        const QList<QByteArray> visits = out.trimmed().split('\n');
        QVERIFY2(visits.size() == 2, out.constData()); // the first visit, and one in a window made ahead
        for (const QByteArray& visit : visits) {
            const QList<int> n = numbersOf(visit);
            QVERIFY2(n.size() == 8, out.constData());
            const QRect frame(n[0], n[1], n[2], n[3]), area(n[4], n[5], n[6], n[7]);
            QVERIFY2(frame.height() > 539, "the window manager gave the window no frame");
            QVERIFY2(qAbs(frame.center().x() - area.center().x()) <= 1 &&
                         qAbs(frame.center().y() - area.center().y()) <= 1,
                     out.constData());
        }
    }

private:
    QString display_;
    QTemporaryDir scratch_;
    QProcess displayServer_, windowManager_;
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--show-framed") == 0)
        return showFramed(argc, argv);
    QApplication app(argc, argv);
    WindowManagerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_manager.moc"
