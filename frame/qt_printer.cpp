// Printing on the machine's default printer: no dialog, no printer choice, no file in place of
// paper. Where the print scheduler's client library is there (FRAME_PRINT_QUEUE), the page is
// made as a PDF document in memory and sent through it, which tells a refused or failed job and
// gives up on a scheduler that does not answer; elsewhere the toolkit's print support prints it.
#include "fonts.h"
#include "platform.h"

#include <QPainter>

#if FRAME_PRINT_QUEUE
#include "print_queue.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPdfWriter>
#else
#include <QPrinter>
#include <QPrinterInfo>
#endif

namespace frame {

namespace {

// The bundled face that stands for a font named by a screen.
Face faceNamed(const QString& name)
{
    if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return Face::Arial;
    if (name.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return Face::TimesNewRoman;
    return Face::SansSerif;
}

QFont pageFont(const QString& fontName, double points, const QStringList& lines)
{
    loadBundledFonts();
    for (const QString& line : lines)
        coverLetters(line);
    QFont font;
    font.setFamilies({familyOf(faceNamed(fontName)), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    return font;
}

// The lines one under the other from the top left of the printable area.
void paintLines(QPainter& p, const QFont& font, const QStringList& lines)
{
    p.setFont(font);
    const QFontMetricsF metrics = p.fontMetrics();
    qreal baseline = metrics.ascent();
    for (const QString& line : lines) {
        p.drawText(QPointF(0, baseline), line);
        baseline += metrics.lineSpacing();
    }
}

#if FRAME_PRINT_QUEUE

// The page as the toolkit's printer makes it: A4 at 1200 dots to the inch, with margins of 10
// points or what the printer cannot print on, whichever is wider.
QByteArray pdfPage(const QFont& font, const QStringList& lines, const QMarginsF& unprintable)
{
    const QMarginsF margins(qMax(10.0, unprintable.left()), qMax(10.0, unprintable.top()),
                            qMax(10.0, unprintable.right()), qMax(10.0, unprintable.bottom()));
    QByteArray pdf;
    QBuffer out(&pdf);
    out.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&out);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Point));
        QPainter p;
        if (!p.begin(&writer))
            return {};
        paintLines(p, font, lines);
        if (!p.end())
            return {};
    }
    return pdf;
}

// The scheduler's side of printing, loaded from the program's own folder on the first print.
PrintOnDefaultQueue printQueue()
{
    static const PrintOnDefaultQueue entry = [] {
        // The module stays loaded for the program's life.
        QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("frame_print_queue")));
        const auto found = reinterpret_cast<PrintOnDefaultQueue>(module.resolve(printQueueEntry));
        if (!found)
            qWarning("no printing: %s", qPrintable(module.errorString()));
        return found;
    }();
    return entry;
}

class DefaultPrinter : public Printer {
public:
    bool print(const QString& fontName, double points, const QStringList& lines) override
    {
        const PrintOnDefaultQueue send = printQueue();
        if (!send)
            return false;
        return send([&](const QMarginsF& unprintable) {
            return pdfPage(pageFont(fontName, points, lines), lines, unprintable);
        });
    }
};

#else

class DefaultPrinter : public Printer {
public:
    bool print(const QString& fontName, double points, const QStringList& lines) override
    {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return false;
        QPrinter printer(info, QPrinter::HighResolution);
        // Paper only: a printer that would write a file instead is no printer here.
        if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat ||
            !printer.outputFileName().isEmpty())
            return false;
        const QFont font = pageFont(fontName, points, lines);
        QPainter p;
        if (!p.begin(&printer))
            return false;
        paintLines(p, font, lines);
        return p.end() && printer.printerState() != QPrinter::Error;
    }
};

#endif

} // namespace

Printer& defaultPrinter()
{
    static DefaultPrinter printer;
    return printer;
}

namespace {
const bool named = (setRealPrinter(&defaultPrinter()), true);
} // namespace

} // namespace frame
