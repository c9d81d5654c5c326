// Printing the worksheets through the machine's real print system. scripts/print_queue.sh
// stands up a default queue that keeps each job as a file (PRINT_QUEUE, PRINT_QUEUE_JOBS) and a
// helper that stops, pauses and starts its scheduler (PRINT_QUEUE_SCHEDULER); the pages are read
// back with pdftotext. Without that queue only the no-printer case runs, and only on a machine
// that has no default printer.
#include "support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>

using namespace frame;

namespace {

const QString edition = QStringLiteral("Kelvora_rus");

// Passes every page on to the real printer and keeps the lines it was given.
struct KeepingPrinter : Printer {
    bool print(const QString& fontName, double points, const QStringList& lines) override
    {
        sent << lines;
        return defaultPrinter().print(fontName, points, lines);
    }
    QList<QStringList> sent;
};

// A course program of one edition on the test doubles, printing through the given printer.
struct PrintingRun {
    explicit PrintingRun(Printer& printer)
    {
        loadBundledFonts();
        Platform platform = fakes.platform();
        platform.printer = &printer;
        program = std::make_unique<Program>(*findEdition(edition), platform);
        program->onEnd = [] {};
    }
    ~PrintingRun()
    {
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Opens a worksheet as its menu does, draws a sheet and presses print.
    Screen& printSheet(const QString& screen)
    {
        Screen& s = program->screen(screen);
        s.show();
        testing::clickControl(s.control("Command2"));
        testing::clickControl(s.control("Command1"));
        return s;
    }
    FakePlatform fakes;
    std::unique_ptr<Program> program;
};

QString queueJobs()
{
    return qEnvironmentVariable("PRINT_QUEUE_JOBS");
}

QStringList jobFiles()
{
    QStringList files = QDir(queueJobs()).entryList({"job-*.pdf"}, QDir::Files);
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        return a.section(u'-', 1).section(u'.', 0, 0).toInt() < b.section(u'-', 1).section(u'.', 0, 0).toInt();
    });
    return files;
}

// Waits until the queue has kept that many jobs, at most ten seconds.
bool waitForJobs(int count)
{
    QElapsedTimer t;
    t.start();
    while (jobFiles().size() < count && t.elapsed() < 10000)
        QTest::qWait(50);
    return jobFiles().size() >= count;
}

// The text of a kept job as pdftotext reads it in print order: blank lines dropped, runs of
// blanks folded.
QStringList readBack(const QString& file)
{
    QProcess p;
    p.start("pdftotext", {"-raw", "-enc", "UTF-8", QDir(queueJobs()).filePath(file), "-"});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return {"pdftotext failed: " + QString::fromUtf8(p.readAllStandardError())};
    QStringList lines;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        const QString folded = l.simplified().remove(u'\f');
        if (!folded.isEmpty())
            lines << folded;
    }
    return lines;
}

QStringList folded(const QStringList& page)
{
    QStringList lines;
    for (const QString& l : page)
        if (!l.simplified().isEmpty())
            lines << l.simplified();
    return lines;
}

const QString failedMessage = QStringLiteral("Не удалось напечатать лист с примерами");

// A command on the queue or its scheduler, "cupsreject" or "scheduler stop": true when it went
// through.
bool queueCommand(const QString& command)
{
    const QStringList words = command.split(u' ');
    if (words[0] == QLatin1String("scheduler"))
        return QProcess::execute(qEnvironmentVariable("PRINT_QUEUE_SCHEDULER"), words.mid(1)) == 0;
    return QProcess::execute(words[0], words.mid(1) << qEnvironmentVariable("PRINT_QUEUE")) == 0;
}

} // namespace

class PrintQueueTest : public QObject {
    Q_OBJECT
private slots:
    // The programs' own platform prints on the default printer.
    void programsPrintOnTheDefaultPrinter()
    {
        RealPlatform real;
        QCOMPARE(real.platform().printer, &defaultPrinter());
    }

    // Each worksheet reaches the queue as one job whose text reads back line by line.
    void worksheetsReachTheQueue()
    {
        if (queueJobs().isEmpty())
            QSKIP("no print queue: run through scripts/print_queue.sh");
        QVERIFY2(!QPrinterInfo::defaultPrinter().isNull(), "the queue is not the default printer");
        KeepingPrinter printer;
        PrintingRun run(printer);
        const int before = int(jobFiles().size());
        const QStringList screens = {"Form41", "Form42", "Form43"};
        for (const QString& screen : screens)
            run.printSheet(screen);
        QVERIFY(run.fakes.messages.texts.isEmpty());
        QCOMPARE(printer.sent.size(), 3);
        QVERIFY2(waitForJobs(before + 3), qPrintable(jobFiles().join(' ')));
        const QStringList files = jobFiles().mid(before);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(printer.sent[i].size(), 17);
            const QStringList expected = folded(printer.sent[i]);
            QCOMPARE(expected.size(), 8); // class line, heading, five rows, footer
            QCOMPARE(readBack(files[i]), expected);
        }
    }

    // A paused queue holds the job and prints it once it is enabled again: that is no failure.
    void pausedQueuePrintsLater()
    {
        if (queueJobs().isEmpty())
            QSKIP("no print queue: run through scripts/print_queue.sh");
        QVERIFY(queueCommand("cupsdisable"));
        auto enable = qScopeGuard([] { queueCommand("cupsenable"); });
        const int before = int(jobFiles().size());
        KeepingPrinter printer;
        PrintingRun run(printer);
        run.printSheet("Form42");
        QVERIFY(run.fakes.messages.texts.isEmpty());
        QTest::qWait(300);
        QCOMPARE(int(jobFiles().size()), before);
        QVERIFY(queueCommand("cupsenable"));
        QVERIFY2(waitForJobs(before + 1), qPrintable(jobFiles().join(' ')));
        QCOMPARE(readBack(jobFiles().at(before)), folded(printer.sent.at(0)));
    }

    // A queue that refuses jobs, a scheduler that stops answering and one that has gone: the
    // edition's message within a few seconds, nothing printed, the sheet as drawn; once mended,
    // the next press prints.
    void failedJobs_data()
    {
        QTest::addColumn<QString>("breaking");
        QTest::addColumn<QString>("mending");
        QTest::newRow("refused") << "cupsreject"
                                 << "cupsaccept";
        QTest::newRow("not answering") << "scheduler pause"
                                       << "scheduler resume";
        QTest::newRow("gone") << "scheduler stop"
                              << "scheduler start";
    }
    void failedJobs()
    {
        if (queueJobs().isEmpty())
            QSKIP("no print queue: run through scripts/print_queue.sh");
        QFETCH(QString, breaking);
        QFETCH(QString, mending);
        QVERIFY(queueCommand(breaking));
        auto mend = qScopeGuard([&] { queueCommand(mending); });
        const int before = int(jobFiles().size());
        KeepingPrinter printer;
        PrintingRun run(printer);
        QElapsedTimer waited;
        waited.start();
        Screen& s = run.printSheet("Form43");
        QVERIFY2(waited.elapsed() < 5000, qPrintable(QStringLiteral("the window waited %1 ms").arg(waited.elapsed())));
        QCOMPARE(run.fakes.messages.texts, QStringList{failedMessage});
        QCOMPARE(run.fakes.messages.titles, QStringList{edition});
        QVERIFY(s.control("Command1")->isEnabled());
        QVERIFY(!testing::textOf(s.control("Label1")).isEmpty());

        mend.dismiss();
        QVERIFY(queueCommand(mending));
        QTest::qWait(500);
        QCOMPARE(int(jobFiles().size()), before);
        testing::clickControl(s.control("Command1"));
        QCOMPARE(run.fakes.messages.texts.size(), 1);
        QVERIFY2(waitForJobs(before + 1), qPrintable(jobFiles().join(' ')));
        QCOMPARE(readBack(jobFiles().at(before)), folded(printer.sent.at(1)));
    }

    // No default printer: the edition's message, no job, and the sheet stays as drawn.
    void noDefaultPrinter()
    {
        if (!qEnvironmentVariable("PRINT_QUEUE").isEmpty()) {
            const int status = QProcess::execute("lpadmin", {"-x", qEnvironmentVariable("PRINT_QUEUE")});
            QCOMPARE(status, 0);
        }
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a default printer");
        const int before = queueJobs().isEmpty() ? 0 : int(jobFiles().size());
        KeepingPrinter printer;
        PrintingRun run(printer);
        Screen& s = run.printSheet("Form43");
        QCOMPARE(run.fakes.messages.texts, QStringList{failedMessage});
        QCOMPARE(run.fakes.messages.titles, QStringList{edition});
        QVERIFY(s.control("Command1")->isEnabled());
        QVERIFY(!testing::textOf(s.control("Label1")).isEmpty());
        if (!queueJobs().isEmpty()) {
            QTest::qWait(300);
            QCOMPARE(int(jobFiles().size()), before);
        }
    }
};

QTEST_MAIN(PrintQueueTest)
#include "tst_print_queue.moc"
