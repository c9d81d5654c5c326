// A long run: a program that shows its screens over and over keeps its heap.
#include "support.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace frame;
using testing::Run;

namespace {
// The bytes of the heap in use; 0 where the C library does not tell.
qint64 heapInUse()
{
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    return qint64(mallinfo2().uordblks);
#else
    return 0;
#endif
}
} // namespace

class LongRunTest : public QObject {
    Q_OBJECT
private slots:
    // Passes over every screen of the course program, each shown, painted, closed and followed
    // by the program's idle time. What the program keeps for later visits (looks, drawings,
    // pictures, windows made ahead) it has by the end of the second pass, within limits; after
    // that the heap stays where it was.
    void heapStaysAfterTheSecondPass()
    {
        if (heapInUse() == 0)
            QSKIP("no heap figure from this C library");
        Run run("Kelvora_rus");
        const QStringList screens = registeredScreens("course");
        qint64 second = 0;
        for (int pass = 1; pass <= 12; ++pass) {
            for (const QString& name : screens) {
                Screen& s = run.screen(name);
                s.show();
                QCoreApplication::processEvents();
                s.close();
                run.settle();
            }
            if (pass == 2)
                second = heapInUse();
        }
        const qint64 grown = heapInUse() - second;
        QVERIFY2(grown < 512 * 1024,
                 qPrintable(QString("the heap grew by %1 KB after the second pass").arg(grown / 1024)));
    }
};

QTEST_MAIN(LongRunTest)
#include "tst_long_run.moc"
