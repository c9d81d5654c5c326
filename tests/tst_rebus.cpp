// The row sheet and the rebus screens: draws and their redraw rules, the empty guard, the
// judgement of every row with its tick or question mark, reward part and marker, the lock,
// beeps and the texts of every edition.
#include "support.h"

#include "controls.h"
#include "sign_answer.h"

#include <cmath>
#include <limits>

using namespace frame;
using testing::numbered;
using testing::Run;
using testing::script;
using testing::shown;

namespace {

const QStringList rebuses = {"Form1", "Form2", "Form3", "Form5", "Form6", "Form7", "Form8"};

int number(Screen& s, int label)
{
    return testing::number(s, numbered("Label", label));
}
AnswerBox* box(Screen& s, int k)
{
    return s.box(numbered("Combo", k));
}

bool isAddition(const QString& f)
{
    return f == "Form1" || f == "Form2" || f == "Form3";
}

// The answer that row k of the drawn sheet expects, worked out from the labels.
QString expected(Screen& s, int k)
{
    if (s.name() == "Form8") {
        double left, right;
        if (k <= 2) {
            left = number(s, 2 * k - 1);
            right = number(s, 2 * k);
        } else {
            const int a = 5 + 3 * (k - 3);
            left = k <= 4 ? number(s, a) + number(s, a + 1) : number(s, a) - number(s, a + 1);
            right = number(s, a + 2);
        }
        return left > right ? ">" : left < right ? "<" : "=";
    }
    const bool plus = isAddition(s.name());
    const int a = number(s, 2 * k - 1), b = number(s, 2 * k);
    if (k <= 2)
        return QString::number(plus ? a + b : a - b); // a op b = ?
    if (k <= 4)
        return QString::number(plus ? b - a : a + b); // ? op a = b
    return QString::number(plus ? b - a : a - b);     // a op ? = b
}

// The pictures of row k: tick, question mark, marker, reward parts.
struct RowPictures {
    QString tick, question, marker;
    QStringList parts;
};
RowPictures picturesOf(const QString& screen, int k)
{
    QStringList parts{numbered("Image", 6 + k)};
    if (screen == "Form8" && k == 4)
        parts << "Image31";
    if (screen == "Form8" && k == 5)
        parts << "Image32"
              << "Image33"
              << "Image34";
    return {numbered("Image", 18 + k), numbered("Image", 24 + k), numbered("Image", k), parts};
}

// Row k shows the verdict, and only that verdict.
void verifyRow(Screen& s, int k, bool right)
{
    const RowPictures p = picturesOf(s.name(), k);
    const QString where = s.name() + " row " + QString::number(k);
    QVERIFY2(shown(s, p.tick) == right, qPrintable(where));
    QVERIFY2(shown(s, p.question) == !right, qPrintable(where));
    QVERIFY2(shown(s, p.marker) == !right, qPrintable(where));
    for (const QString& part : p.parts)
        QVERIFY2(shown(s, part) == right, qPrintable(where + " " + part));
}

// Nothing judged: markers shown, parts and marks hidden.
void verifyFresh(Screen& s)
{
    for (int k = 1; k <= 6; ++k) {
        const RowPictures p = picturesOf(s.name(), k);
        QVERIFY(!shown(s, p.tick) && !shown(s, p.question));
        QVERIFY(shown(s, p.marker));
        for (const QString& part : p.parts)
            QVERIFY(!shown(s, part));
    }
}

Screen& open(Run& run, const QString& screen)
{
    run.screen("Form4").show();
    const QString entry = screen == "Form8"   ? "Image18"
                          : screen == "Form5" ? "Image4"
                          : screen == "Form6" ? "Image5"
                          : screen == "Form7" ? "Image6"
                                              : numbered("Image", screen.mid(4).toInt());
    run.click("Form4", entry);
    return run.screen(screen);
}

void fillExpected(Screen& s)
{
    for (int k = 1; k <= 6; ++k)
        box(s, k)->setText(expected(s, k));
}

// A text that is wrong for row k, whatever was drawn.
QString wrongFor(Screen& s, int k)
{
    return s.name() == "Form8" ? "x" : QString::number(expected(s, k).toInt() + 1);
}

} // namespace

class RebusTest : public QObject {
    Q_OBJECT
private slots:
    void signAnswer_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::addColumn<bool>("isRight");
        QTest::newRow(">") << ">" << 5.0 << 3.0 << true;
        QTest::newRow("< wrong way") << "<" << 5.0 << 3.0 << false;
        QTest::newRow("<") << "<" << 0.0 << 1.0 << true;
        QTest::newRow("=") << "=" << 7.0 << 7.0 << true;
        QTest::newRow("= unequal") << "=" << 7.0 << 6.0 << false;
        QTest::newRow("blank before") << " >" << 5.0 << 3.0 << false;
        QTest::newRow("blank after") << "> " << 5.0 << 3.0 << false;
        QTest::newRow("two signs") << ">=" << 5.0 << 3.0 << false;
        QTest::newRow("digit") << "1" << 5.0 << 3.0 << false;
        QTest::newRow("blank") << " " << 5.0 << 5.0 << false;
        QTest::newRow("not a number") << "=" << std::numeric_limits<double>::quiet_NaN()
                                      << std::numeric_limits<double>::quiet_NaN() << false;
    }
    void signAnswer()
    {
        QFETCH(QString, sign);
        QFETCH(double, left);
        QFETCH(double, right);
        QFETCH(bool, isRight);
        QCOMPARE(exercise::signAnswer(sign, left, right), isRight);
    }

    // Every entry of the rebus menu opens its screen in every edition, with the edition's
    // texts; back returns to the menu and closes the rebus.
    void entriesAndTexts_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QStringList>("texts"); // caption, again, check, back
        QTest::newRow("turkm") << "Zumbakor_turkm" << QStringList{"Jadylayan rebus", "&Tazeden", "&Barlamak", "&Yza"};
        QTest::newRow("qq") << "Zumbakor_qq" << QStringList{"Zumbakor rebus", "&Qayta islew", "&Tekseriw", "&Keyinge"};
        QTest::newRow("qaz") << "Zumbakor_qaz" << QStringList{"Зумбакор ребус", "Кайта &iстеу", "&Тексеру", "&Кейiнге"};
        QTest::newRow("rus") << "Zumbakor_rus" << QStringList{"Волшебный ребус", "&Заново", "&Проверить", "&Назад"};
    }
    void entriesAndTexts()
    {
        QFETCH(QString, edition);
        QFETCH(QStringList, texts);
        for (const QString& f : rebuses) {
            Run run(edition);
            Screen& s = open(run, f);
            QCOMPARE(run.loadedNames(), QStringList{f});
            QCOMPARE(s.window()->windowTitle(), texts[0]);
            QCOMPARE(s.cmd("Command1")->text(), texts[1]);
            QCOMPARE(s.cmd("Command2")->text(), f == "Form6" && edition == "Zumbakor_rus" ? "&Проверит" : texts[2]);
            QCOMPARE(s.cmd("Command3")->text(), texts[3]);
            QCOMPARE(s.window()->focusWidget(), static_cast<QWidget*>(box(s, 1)));
            run.click(f, "Command3");
            run.settle();
            QCOMPARE(run.loadedNames(), QStringList{"Form4"});
        }
    }

    // Check is not available before the first draw of a visit; after a check the rebuses
    // of additions and subtractions lock it until again, the comparison rebus does not.
    void checkAvailability()
    {
        for (const QString& f : rebuses) {
            Run run("Zumbakor_turkm");
            Screen& s = open(run, f);
            verifyFresh(s);
            QVERIFY2(!s.cmd("Command2")->isEnabled(), qPrintable(f));
            for (int k = 1; k <= 6; ++k)
                box(s, k)->setText(f == "Form8" ? "=" : "0");
            run.click(f, "Command2");
            verifyFresh(s); // nothing judged against empty labels
            run.click(f, "Command1");
            QVERIFY(s.cmd("Command2")->isEnabled());
            for (int k = 1; k <= 6; ++k)
                QVERIFY(box(s, k)->text().isEmpty()); // again empties the boxes
            fillExpected(s);
            run.click(f, "Command2");
            QCOMPARE(s.cmd("Command2")->isEnabled(), f == "Form8");
            run.click(f, "Command1");
            QVERIFY(s.cmd("Command2")->isEnabled());
            verifyFresh(s);
        }
    }

    // Form1 and the subtraction rebuses beep at every again press; Form2, Form3 and the
    // comparison rebus never do; no check beeps.
    void beeps()
    {
        for (const QString& f : rebuses) {
            Run run("Zumbakor_turkm");
            Screen& s = open(run, f);
            const bool beeps = f == "Form1" || f == "Form5" || f == "Form6" || f == "Form7";
            for (int i = 0; i < 3; ++i)
                run.click(f, "Command1");
            fillExpected(s);
            run.click(f, "Command2");
            QCOMPARE(run.fakes.beeper.count, beeps ? 3 : 0);
            QVERIFY(run.fakes.media.commands.isEmpty());
        }
    }

    // Full redraw: a rejected pair makes the whole set of twelve be drawn again.
    void additionWholeRedraw()
    {
        Run run("Zumbakor_turkm");
        Screen& s = open(run, "Form2");
        const QList<int> first = {3, 4, 2, 5, 7, 6, 1, 9, 2, 8, 4, 4};   // pair 3: 7 > 6, rejected
        const QList<int> second = {5, 5, 1, 9, 2, 2, 3, 10, 1, 1, 6, 9}; // all pass
        script(run, first + second);
        const int reseeds = run.fakes.random.reseeds;
        run.click("Form2", "Command1");
        QCOMPARE(run.fakes.random.reseeds, reseeds + 1);
        QCOMPARE(run.fakes.random.draws, 24);
        for (int i = 1; i <= 12; ++i)
            QCOMPARE(number(s, i), second[i - 1]);
    }

    // Tail redraw: the pairs before the rejected one keep their numbers; that pair and every
    // later one are drawn again, and the tests start again at pair 1.
    void subtractionTailRedraw()
    {
        Run run("Zumbakor_turkm");
        Screen& s = open(run, "Form5");
        script(run, {6, 2, 4, 4, 7, 5, 1, 1, 9, 3, 5, 5}); // pair 3: 7 + 5 > 10
        script(run, {2, 3, 8, 9, 4, 2, 3, 3});             // pair 4: 8 + 9 > 10
        script(run, {5, 1, 6, 2, 1, 2});                   // pair 6: 1 < 2
        script(run, {10, 10});
        run.click("Form5", "Command1");
        QCOMPARE(run.fakes.random.draws, 12 + 8 + 6 + 2);
        const QList<int> labels = {6, 2, 4, 4, 2, 3, 5, 1, 6, 2, 10, 10};
        for (int i = 1; i <= 12; ++i)
            QCOMPARE(number(s, i), labels[i - 1]);
    }

    // The comparison rebus draws each row until it passes before the next one; a rejected
    // row draws all three of its numbers again, the third included.
    void comparisonRowRedraw()
    {
        Run run("Zumbakor_turkm");
        Screen& s = open(run, "Form8");
        // rows 1 and 2 as drawn; row 3: 6 + 7 > 10, then 3 1 2; row 4: 5 + 9 > 10, then 9 1 4;
        // row 5: 4 1 5; row 6: 7 < 8, then 3 3 10
        script(run, {4, 4, 10, 1, 6, 7, 3, 3, 1, 2, 5, 9, 9, 9, 1, 4, 4, 1, 5, 7, 8, 3, 3, 3, 10});
        run.click("Form8", "Command1");
        QCOMPARE(run.fakes.random.draws, 25);
        const QList<int> labels = {4, 4, 10, 1, 3, 1, 2, 9, 1, 4, 4, 1, 5, 3, 3, 10};
        for (int i = 1; i <= 16; ++i)
            QCOMPARE(number(s, i), labels[i - 1]);
    }

    // Many draws with the real generator: all numbers 1 to 10, every open answer in the list.
    void drawsStayInTheList()
    {
        for (const QString& f : rebuses) {
            Run run("Zumbakor_turkm");
            Screen& s = open(run, f);
            const int labels = f == "Form8" ? 16 : 12;
            for (int i = 0; i < 300; ++i) {
                run.click(f, "Command1");
                for (int l = 1; l <= labels; ++l)
                    QVERIFY(number(s, l) >= 1 && number(s, l) <= 10);
                for (int k = 1; k <= 6; ++k) {
                    QStringList items;
                    for (int j = 0; j < box(s, k)->count(); ++j)
                        items << box(s, k)->itemText(j);
                    QVERIFY2(items.contains(expected(s, k)), qPrintable(f + " " + expected(s, k)));
                }
            }
        }
    }

    // One empty box: the edition's message, and nothing judged or changed; a blank is not
    // empty and reads as 0.
    void emptyGuard_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("message");
        QTest::newRow("turkm Form1") << "Zumbakor_turkm"
                                     << "Form1"
                                     << "Yaceykalar doldurarsynyz";
        QTest::newRow("qaz Form1") << "Zumbakor_qaz"
                                   << "Form1"
                                   << "Кетекшеге сан киритин";
        QTest::newRow("qaz Form2") << "Zumbakor_qaz"
                                   << "Form2"
                                   << "Кетекшени толтырын";
        QTest::newRow("qq Form6") << "Zumbakor_qq"
                                  << "Form6"
                                  << "Ketekshege san kiritin";
        QTest::newRow("rus Form7") << "Zumbakor_rus"
                                   << "Form7"
                                   << "Заполните ячейки";
        QTest::newRow("qq Form8") << "Zumbakor_qq"
                                  << "Form8"
                                  << "Ketekshelerdi toliq toltirin";
    }
    void emptyGuard()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        QFETCH(QString, message);
        Run run(edition);
        Screen& s = open(run, screen);
        run.click(screen, "Command1");
        fillExpected(s);
        box(s, 4)->setText("");
        run.click(screen, "Command2");
        QCOMPARE(run.fakes.messages.texts, QStringList{message});
        QCOMPARE(run.fakes.messages.titles, QStringList{edition});
        verifyFresh(s);
        QVERIFY(s.cmd("Command2")->isEnabled());

        // a blank passes the guard but is no number, not even where 0 is expected
        box(s, 4)->setText(" ");
        run.click(screen, "Command2");
        QCOMPARE(run.fakes.messages.texts.size(), 1);
        verifyRow(s, 4, false);
        for (int k : {1, 2, 3, 5, 6})
            verifyRow(s, k, true);
    }

    // Judgement table: right rows show their part and tick and hide their marker; wrong rows
    // show their marker and question mark; all six right is the whole scene.
    void judgement_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QList<bool>>("rights");
        for (const QString& f : rebuses) {
            QTest::newRow(qPrintable(f + " all right")) << f << QList<bool>{true, true, true, true, true, true};
            QTest::newRow(qPrintable(f + " all wrong")) << f << QList<bool>{false, false, false, false, false, false};
            QTest::newRow(qPrintable(f + " mixed")) << f << QList<bool>{true, false, false, true, false, true};
        }
    }
    void judgement()
    {
        QFETCH(QString, screen);
        QFETCH(QList<bool>, rights);
        Run run("Zumbakor_rus");
        Screen& s = open(run, screen);
        run.click(screen, "Command1");
        for (int k = 1; k <= 6; ++k)
            box(s, k)->setText(rights[k - 1] ? expected(s, k) : wrongFor(s, k));
        run.click(screen, "Command2");
        for (int k = 1; k <= 6; ++k)
            verifyRow(s, k, rights[k - 1]);
        for (int k = 1; k <= 6; ++k)
            QVERIFY(shown(s, numbered("Image", 12 + k))); // row numbers stay
        QVERIFY(run.fakes.messages.texts.isEmpty());
    }

    // Box texts read by the number they begin with; beyond double range they equal no answer.
    void readingAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("isRight");
        QTest::newRow("blank first") << " 7" << true;
        QTest::newRow("letters after") << "7abc" << true;
        QTest::newRow("leading zero") << "07" << true;
        QTest::newRow("decimal") << "7.0" << true;
        QTest::newRow("other") << "8" << false;
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("huge") << "1e999" << false;
    }
    void readingAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, isRight);
        Run run("Zumbakor_turkm");
        Screen& s = open(run, "Form1");
        script(run, {3, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}); // row 1: 3 + 4 = ?
        run.click("Form1", "Command1");
        fillExpected(s);
        box(s, 1)->setText(typed);
        run.click("Form1", "Command2");
        verifyRow(s, 1, isRight);
    }

    // The comparison rebus judges exact sign texts, and a check after changed answers shows
    // only each row's latest verdict.
    void comparisonRecheck()
    {
        Run run("Zumbakor_qaz");
        Screen& s = open(run, "Form8");
        run.click("Form8", "Command1");
        fillExpected(s);
        box(s, 1)->setText(" " + expected(s, 1));
        box(s, 2)->setText(expected(s, 2) + " ");
        run.click("Form8", "Command2");
        verifyRow(s, 1, false);
        verifyRow(s, 2, false);
        for (int k = 3; k <= 6; ++k)
            verifyRow(s, k, true);

        // the same answers again: the same pictures
        run.click("Form8", "Command2");
        verifyRow(s, 1, false);
        verifyRow(s, 3, true);

        // row 1 now right, row 3 now wrong
        box(s, 1)->setText(expected(s, 1));
        box(s, 3)->setText("<>");
        run.click("Form8", "Command2");
        verifyRow(s, 1, true);
        verifyRow(s, 2, false);
        verifyRow(s, 3, false);
        QVERIFY(s.cmd("Command2")->isEnabled());
    }

    // The operator signs are lines 3 pixels wide and 240 twips long; a minus has no vertical
    // stroke.
    void lineSigns()
    {
        Run run("Zumbakor_turkm");
        Screen& plus = open(run, "Form1"); // T1 1560, A 1320
        auto* horizontal = qobject_cast<Line*>(plus.control("Line1"));
        auto* vertical = qobject_cast<Line*>(plus.control("Line2"));
        QVERIFY(horizontal && vertical);
        QCOMPARE(horizontal->from(), QPoint(px(2400), px(1800)));
        QCOMPARE(horizontal->to(), QPoint(px(2640), px(1800)));
        QCOMPARE(vertical->from(), QPoint(px(2520), px(1680)));
        QCOMPARE(vertical->to(), QPoint(px(2520), px(1920)));
        auto* lower = qobject_cast<Line*>(plus.control("Line4"));
        QCOMPARE(lower->from(), QPoint(px(3960), px(1920)));
        run.click("Form1", "Command3");
        Screen& minus = open(run, "Form5");
        for (const char* absent : {"Line2", "Line7", "Line11", "Line15", "Line19", "Line23"})
            QVERIFY(!minus.find(absent));
        QVERIFY(minus.control("Line24"));
    }

    // The scene's stacking: on the house the window lies on the wall; on the landscape the
    // meadow lies over the marker 1 and over one swallow in its sky.
    void stacking()
    {
        Run run("Zumbakor_turkm");
        Screen& s = open(run, "Form1");
        run.click("Form1", "Command1");
        fillExpected(s);
        run.click("Form1", "Command2");
        const QPoint windowCentre = s.img("Image9")->geometry().center();
        QCOMPARE(s.window()->childAt(windowCentre), static_cast<QWidget*>(s.img("Image9")));
        run.click("Form1", "Command3");

        Screen& l = open(run, "Form8");
        run.click("Form8", "Command1");
        const QPoint marker = l.img("Image1")->geometry().center();
        QCOMPARE(l.window()->childAt(marker), static_cast<QWidget*>(l.img("Image1")));
        fillExpected(l);
        box(l, 1)->setText("x");
        run.click("Form8", "Command2");
        QVERIFY(shown(l, "Image1"));
        QCOMPARE(l.window()->childAt(marker), static_cast<QWidget*>(l.img("Image9")));
        QVERIFY(shown(l, "Image11"));
        QCOMPARE(l.window()->childAt(l.img("Image11")->geometry().center()), static_cast<QWidget*>(l.img("Image9")));
    }
};

QTEST_MAIN(RebusTest)
#include "tst_rebus.moc"
