// Every screen of every edition: its texts, pictures, fonts and captions.
#include "support.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <QSet>

using namespace frame;
using testing::Run;

namespace {
QStringList allEditionNames()
{
    QStringList names;
    for (const Edition& e : editions())
        names << e.name;
    return names;
}

// The families of the fonts that the program has loaded from its resources.
QStringList bundledFamiliesLoaded()
{
    QStringList families;
    for (int id = 0; id < 64; ++id)
        families << QFontDatabase::applicationFontFamilies(id);
    return families;
}

QString withoutAccessMark(QString t)
{
    return t.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(u'&').replace(u'\x01', u'&');
}
} // namespace

class EditionsTest : public QObject {
    Q_OBJECT
private slots:
    // The face that stands in for letters the faces lack is loaded only once a text needs it,
    // before that text is drawn: the editions' own letters need no more than the faces. First
    // in this file, before any screen has loaded it.
    void fallbackFaceOnlyForLettersTheFacesLack()
    {
        loadBundledFonts();
        QWidget window;
        auto* caption = new Label(&window);
        auto* button = new Button(&window);
        caption->setGeometry(0, 0, 300, 40);
        button->setGeometry(0, 40, 300, 40);
        const auto show = [&](const QString& text) {
            caption->setText(text);
            button->setText(text);
            window.grab();
            return bundledFamiliesLoaded().contains(QStringLiteral("DejaVu Sans"));
        };
        QVERIFY(!show(QString::fromUtf8("Ýalňyş! Қате, ошибка. Ǵǵ Ўў Ққ Ңң Ӯӯ")));
        QVERIFY(show(QString::fromUtf8("\u2200 x > 0")));
    }

    // Every edition of a program has a text wherever another edition of it has one.
    void everyEditionHasEveryText()
    {
        for (const QString program : {"course", "puzzle", "launcher"}) {
            const QStringList keys = textKeys(program);
            for (const Edition* e : editionsOf(program))
                for (const QString& key : keys) {
                    const QString screen = key.section(u'.', 0, 0), control = key.section(u'.', 1);
                    QVERIFY2(e->text(screen, control).has_value(), qPrintable(e->name + " lacks " + key));
                }
        }
    }

    // The bundled fonts show every letter of every edition.
    void fontsCoverEveryText()
    {
        QList<QRawFont> fonts;
        for (const char* f : {"LiberationSans-Regular.ttf", "DejaVuSans.ttf"}) {
            QFile file(QStringLiteral(":/fonts/") + QLatin1String(f));
            loadBundledFonts();
            QVERIFY2(file.open(QIODevice::ReadOnly), f);
            fonts << QRawFont(file.readAll(), 12);
            QVERIFY(fonts.last().isValid());
        }
        QSet<uint> missing;
        for (const Edition& e : editions())
            for (const QString& key : textKeys(e.program)) {
                const auto text = e.text(key.section(u'.', 0, 0), key.section(u'.', 1));
                for (uint c : text.value_or(QString()).toUcs4()) {
                    bool covered = false;
                    for (const QRawFont& f : fonts)
                        covered = covered || f.supportsCharacter(c);
                    if (!covered)
                        missing.insert(c);
                }
            }
        QVERIFY2(missing.isEmpty(), qPrintable(QString("no glyph for %1 characters, e.g. U+%2")
                                                   .arg(missing.size())
                                                   .arg(missing.isEmpty() ? 0 : *missing.begin(), 4, 16, QChar('0'))));
    }

    // Every control name that a screen's logic uses apart from its handlers (menu entries,
    // the parts of a row sheet) is a row of its design, in every edition.
    void everyNameUsedIsInTheDesign()
    {
        for (const Edition& e : editions()) {
            Run run(e);
            for (const QString& screen : registeredScreens(e.program)) {
                const QStringList unknown = unknownNames(run.screen(screen));
                QVERIFY2(unknown.isEmpty(),
                         qPrintable(e.name + "/" + screen + " names no control " + unknown.join(", ")));
            }
        }
    }

    // One source for each text: where an edition gives a control or a window its text, the
    // design does not write one; and every text an edition gives names a control of the
    // screen's design in some edition, or a text the screen reads (a message, a sound file).
    void oneSourcePerText()
    {
        QStringList faults;
        for (const QString program : {"course", "puzzle", "launcher"}) {
            const std::vector<const Edition*> eds = editionsOf(program);
            for (const QString& screen : registeredScreens(program)) {
                QSet<QString> known{QString()};
                for (const Edition* e : eds) {
                    Run run(*e);
                    Screen& s = run.screen(screen);
                    const Design& d = s.design();
                    if (!d.window.caption.isEmpty() && e->text(screen, {}))
                        faults << e->name + "/" + screen + ": the caption stands in the design too";
                    for (const Ctl& c : d.controls) {
                        known.insert(c.name);
                        if (!c.text.isEmpty() && e->text(screen, c.name))
                            faults << e->name + "/" + screen + "." + c.name + ": the text stands in the design too";
                    }
                    for (const QString& k : s.editionKeys())
                        known.insert(k);
                }
                for (const QString& key : textKeys(program))
                    if (key.section(u'.', 0, 0) == screen && !known.contains(key.section(u'.', 1)))
                        faults << program + " texts: " + key + " names nothing of its screen";
            }
        }
        faults.removeDuplicates();
        for (const QString& f : std::as_const(faults))
            qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QString::number(faults.size()) + " texts written twice or naming nothing"));
    }

    // Every registered screen of every edition loads with unique control names, every picture
    // it names exists, and every button and label caption fits its control.
    void everyScreenLoadsWhole_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        for (const QString& e : allEditionNames())
            for (const QString& s : registeredScreens(findEdition(e)->program))
                QTest::newRow(qPrintable(e + "/" + s)) << e << s;
    }
    void everyScreenLoadsWhole()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        Run run(edition);
        Screen& s = run.screen(screen);
        QSet<QString> names;
        for (const Ctl& c : s.design().controls) {
            QVERIFY2(!names.contains(c.name), qPrintable("two controls named " + c.name));
            names.insert(c.name);
        }
        s.show();
        const QString background = run.program->edition().picture(s.design().window.picture);
        QVERIFY2(background.isEmpty() || !resourcePicture(background).isNull(), qPrintable(background));
        for (QWidget* w : s.controls()) {
            const QString n = w->objectName();
            if (auto* p = qobject_cast<Picture*>(w))
                QVERIFY2(!p->pixmap().isNull(), qPrintable(n + ": no picture " + p->pictureName()));
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                QVERIFY2(!b->text().isEmpty(), qPrintable(n + " has no caption"));
                const int need = QFontMetrics(b->font()).horizontalAdvance(withoutAccessMark(b->text()));
                QVERIFY2(need <= b->width() - 4, qPrintable(n + " caption too wide: " + b->text()));
            }
            if (auto* l = qobject_cast<QLabel*>(w)) {
                const QRect need =
                    QFontMetrics(l->font()).boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->text());
                QVERIFY2(need.height() <= l->height() + 2 && need.width() <= l->width(),
                         qPrintable(n + " caption does not fit: " + l->text()));
            }
        }
    }
};

QTEST_MAIN(EditionsTest)
#include "tst_editions.moc"
