// Printing on the machine's default printer with the toolkit's print support: no dialog, no
// printer choice, no file in place of paper.
#include "controls.h"
#include "platform.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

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
        loadBundledFonts();
        for (const QString& line : lines)
            coverLetters(line);
        QFont font;
        font.setFamilies({familyOf(faceNamed(fontName)), QStringLiteral("DejaVu Sans")});
        font.setPointSizeF(points);
        QPainter p;
        if (!p.begin(&printer))
            return false;
        p.setFont(font);
        const QFontMetricsF metrics = p.fontMetrics();
        qreal baseline = metrics.ascent();
        for (const QString& line : lines) {
            p.drawText(QPointF(0, baseline), line);
            baseline += metrics.lineSpacing();
        }
        return p.end() && printer.printerState() != QPrinter::Error;
    }
};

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
