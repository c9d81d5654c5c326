// The exercise-screen pattern and its single-answer screens with digit keys: the sum, the first
// and the missing addend, the missing subtrahend, the difference and the minuend; and where each
// exercise screen puts the focus when it opens.
#include "support.h"

#include "counts.h"
#include "number_draw.h"

#include <QApplication>
#include <cmath>

using namespace frame;
using testing::byEdition;
using testing::courseEditions;
using testing::number;
using testing::openCourseScreen;
using testing::Run;
using testing::script;
using testing::shown;
using testing::text;
using testing::texts;

namespace {

// The single-answer screens with digit keys, by their parts.
struct SingleScreen {
    QString name;
    QStringList chapter; // the caption in each edition
    QString rightVerdict, wrongVerdict;
    QStringList counters; // right, wrong, total
    bool tenKey;          // a "10" key besides the digits
    QString kept;         // a picture that again leaves shown
    int lowest, highest;  // the answers that its draws reach
};

const QStringList addition{"Gosmak", "Yig'indi", "Сложение", "Косу"};
const QStringList subtraction{"Ayyirmak", "Ayirish", "Вычитание", "Азайту"};
const QStringList additionCounters{"Label6", "Label8", "Label10"}, subtractionCounters{"Label8", "Label10", "Label12"};

// clang-format off
const SingleScreen singleScreens[] = {
    // name    chapter      verdicts: right, wrong  counters             10 key kept       answers
    {"Form4",  addition,    "Image25", "Image24",   additionCounters,    false, "Image21", 0, 9},  // a + ? = b
    {"Form18", addition,    "Image25", "Image24",   additionCounters,    true,  {},        2, 10}, // a + b = ?
    {"Form19", addition,    "Image25", "Image24",   additionCounters,    true,  {},        0, 9},  // ? + a = b
    {"Form5",  subtraction, "Image25", "Image26",   subtractionCounters, false, "Image21", 0, 9},  // a - ? = b
    {"Form20", subtraction, "Image1",  "Image2",    subtractionCounters, false, {},        0, 9},  // a - b = ?
    {"Form21", subtraction, "Image1",  "Image2",    subtractionCounters, true,  {},        2, 10}, // ? - a = b
};
// clang-format on

const SingleScreen& singleScreen(const QString& name)
{
    for (const SingleScreen& s : singleScreens)
        if (s.name == name)
            return s;
    qFatal("no single-answer screen %s", qPrintable(name));
}

void addSingleScreenRows()
{
    QTest::addColumn<QString>("screen");
    for (const SingleScreen& s : singleScreens)
        QTest::newRow(qPrintable(s.name)) << s.name;
}

// The texts of a screen in an edition.
struct Texts {
    QString caption, start, again, check, back, message, right, wrong;
};

Texts textsOf(const QString& edition, const SingleScreen& d)
{
    const auto pick = [&edition](const QStringList& texts) { return byEdition(edition, texts); };
    const bool asksNumber = d.name == "Form18" || d.name == "Form19"; // not a digit, in Russian
    return {pick(d.chapter),
            pick({"B&aslamak", "&Boslash", "Н&ачать", "&Бастау"}),
            pick({"&Tazeden", "&Qayta ishlash", "&Заново", "&Кайта iстеу"}),
            pick({"&Barlamak", "&Tekshirish", "&Проверить", "&Тексеру"}),
            pick({"&Yza", "&Orqaga", "&Назад", "&Кейiнге"}),
            pick({"Katakchaga son kiriting", "Katakchaga son kiriting",
                  asksNumber ? "Вставьте число в ячейку" : "Вставьте цифру в ячейку", "Ketekshege san kiritin"}),
            pick({d.name == "Form20" ? "dogry.wav" : "dogri.wav", "to'g'ri.wav", "правилно.wav", "duris.wav"}),
            pick({"yalnis.wav", "noto'g'ri.wav", "неправилно.wav", "qate.wav"})};
}

// The answer the screen expects, from the numbers it shows.
int expectedAnswer(Screen& s)
{
    const int a = number(s, "Label1"), b = number(s, "Label4");
    const QString n = s.name();
    return n == "Form18" || n == "Form21" ? a + b : n == "Form4" || n == "Form19" ? b - a : a - b;
}

// The digit key that writes n.
QString keyFor(int n)
{
    return n == 10 ? "Command15" : testing::numbered("Command", 3 + n);
}

} // namespace

class ExerciseTest : public QObject {
    Q_OBJECT
private slots:
    void numberDrawRange()
    {
        FakePlatform fakes;
        const Platform platform = fakes.platform();
        fakes.random.script = {0.0f, std::nextafter(1.0f, 0.0f), 0.1f, 0.5f, 0.89999f};
        exercise::NumberDraw draw(platform);
        QCOMPARE(fakes.random.reseeds, 1);
        QCOMPARE(draw.oneToTen(), 1);
        QCOMPARE(draw.oneToTen(), 10); // the largest fraction below 1 never gives 11
        QCOMPARE(draw.oneToTen(), 2);
        QCOMPARE(draw.oneToTen(), 6);
        QCOMPARE(draw.oneToTen(), 9);
        QCOMPARE(fakes.random.reseeds, 1); // one reseed per draw, never per number
        int seen[12] = {};
        for (int i = 0; i < 200000; ++i)
            ++seen[draw.oneToTen()];
        QCOMPARE(seen[0], 0);
        QCOMPARE(seen[11], 0);
        for (int n = 1; n <= 10; ++n)
            QVERIFY2(seen[n] > 15000, qPrintable(QString::number(n)));
    }

    void countersSaturate()
    {
        exercise::AnswerCounts c;
        c.right = 32766;
        c.add(true);
        c.add(true);
        QCOMPARE(c.right, qint16(32767));
        QCOMPARE(exercise::plusOne(quint8(255)), quint8(255));
    }

    // Form4 keeps a and redraws b alone while b < a; one reseed per press.
    void missingAddendDraw()
    {
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, "Form4");
        script(run, {5, 2, 3, 8});
        const int reseeds = run.fakes.random.reseeds;
        run.click("Form4", "Command14");
        QCOMPARE(run.fakes.random.reseeds, reseeds + 1);
        QCOMPARE(run.fakes.random.draws, 4);
        QCOMPARE(s.lbl("Label1")->text(), QString("5"));
        QCOMPARE(s.lbl("Label4")->text(), QString("8"));
        for (int k = 1; k <= 20; ++k)
            QCOMPARE(shown(s, testing::numbered("Image", k)), k == 5 || k == 18);
        QVERIFY(shown(s, "Image21"));
        QVERIFY(s.cmd("Command14")->isHidden());
        QVERIFY(s.cmd("Command1")->isEnabled());
    }

    // Which label gets which number, and what is drawn again: one reseed per press.
    void draws_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // Form18 and Form19 draw both numbers again until the pair holds
        QTest::newRow("Form18 sum above 10") << "Form18" << QList<int>{8, 5, 3, 7} << "3"
                                             << "7";
        QTest::newRow("Form18 sum 10 kept") << "Form18" << QList<int>{9, 1} << "9"
                                            << "1";
        QTest::newRow("Form19 b below a") << "Form19" << QList<int>{8, 3, 4, 4} << "4"
                                          << "4";
        QTest::newRow("Form19 twice") << "Form19" << QList<int>{2, 1, 10, 9, 1, 10} << "1"
                                      << "10";
        // Form5 keeps a and draws b again while it is greater
        QTest::newRow("Form5 b above a") << "Form5" << QList<int>{3, 5, 4, 2} << "3"
                                         << "2";
        QTest::newRow("Form5 equal") << "Form5" << QList<int>{7, 7} << "7"
                                     << "7";
        // Form20 draws both again while a is less than b
        QTest::newRow("Form20 a below b") << "Form20" << QList<int>{3, 5, 5, 5} << "5"
                                          << "5";
        QTest::newRow("Form20 twice") << "Form20" << QList<int>{1, 2, 9, 10, 10, 1} << "10"
                                      << "1";
        // Form21 draws b and c again while their sum is above 10
        QTest::newRow("Form21 sum above 10") << "Form21" << QList<int>{6, 5, 4, 6} << "4"
                                             << "6";
        QTest::newRow("Form21 sum 10 kept") << "Form21" << QList<int>{9, 1} << "9"
                                            << "1";
    }
    void draws()
    {
        QFETCH(QString, screen);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, first);
        QFETCH(QString, second);
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, screen);
        script(run, numbers);
        run.click(screen, "Command14");
        QCOMPARE(run.fakes.random.reseeds, 1);
        QCOMPARE(run.fakes.random.draws, numbers.size());
        QCOMPARE(text(s, "Label1"), first);
        QCOMPARE(text(s, "Label4"), second);
    }

    // Many real draws keep each screen's condition and reach every answer it allows.
    void drawsKeepTheirConditions_data() { addSingleScreenRows(); }
    void drawsKeepTheirConditions()
    {
        QFETCH(QString, screen);
        const SingleScreen& d = singleScreen(screen);
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, screen);
        run.click(screen, "Command14");
        QSet<int> answers;
        for (int i = 0; i < 2000; ++i) {
            run.click(screen, "Command2");
            const int a = number(s, "Label1"), b = number(s, "Label4"), answer = expectedAnswer(s);
            QVERIFY(a >= 1 && a <= 10 && b >= 1 && b <= 10);
            QVERIFY(answer >= d.lowest && answer <= d.highest); // a + b at most 10, no difference below 0
            answers.insert(answer);
        }
        QCOMPARE(answers.size(), d.highest - d.lowest + 1);
    }

    // The whole road of a visit on each screen in each edition.
    void visit_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        for (const QString& e : courseEditions)
            for (const SingleScreen& d : singleScreens)
                QTest::newRow(qPrintable(e + "/" + d.name)) << e << d.name;
    }
    void visit()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        const SingleScreen& d = singleScreen(screen);
        const Texts t = textsOf(edition, d);
        const testing::CourseRoad road = testing::courseRoad(screen);
        const QStringList feedback{"Image22", "Image23", d.rightVerdict, d.wrongVerdict};
        Run run(edition);
        Screen& s = openCourseScreen(run, screen);
        QCOMPARE(run.visible(), &s);
        QStringList expected{road.menu, "Form36", screen};
        expected.sort();
        QCOMPARE(run.loadedNames(), expected);

        // loaded: texts of the edition, check disabled, blank counters, no feedback
        QCOMPARE(s.window()->windowTitle(), t.caption);
        QCOMPARE(texts(s, {"Command14", "Command2", "Command1", "Command13"}),
                 QStringList({t.start, t.again, t.check, t.back}));
        QCOMPARE(s.cmd("Command14")->geometry(), s.cmd("Command2")->geometry());
        QVERIFY(!s.cmd("Command1")->isEnabled());
        QCOMPARE(texts(s, d.counters), QStringList({"", "", ""}));
        for (const QString& pic : feedback)
            QVERIFY(!shown(s, pic));
        QCOMPARE(s.find("Command15") != nullptr, d.tenKey);

        // a digit key replaces, never appends; it works before the first draw, which judges nothing
        run.click(screen, "Command4");
        run.click(screen, "Command3");
        QCOMPARE(s.txt("Text1")->text(), QString("0"));
        run.click(screen, "Command1"); // disabled: nothing is judged
        QVERIFY(run.fakes.media.commands.isEmpty());

        run.click(screen, "Command14");
        QVERIFY(s.cmd("Command14")->isHidden());
        QVERIFY(!s.cmd("Command2")->isHidden());
        QCOMPARE(s.txt("Text1")->text(), QString());
        QVERIFY(s.cmd("Command1")->isEnabled());

        // empty box: the edition's message under the program's title, nothing else
        run.click(screen, "Command1");
        QCOMPARE(run.fakes.messages.texts, QStringList{t.message});
        QCOMPARE(run.fakes.messages.titles, QStringList{edition});
        QVERIFY(s.cmd("Command1")->isEnabled());
        QCOMPARE(texts(s, d.counters), QStringList({"", "", ""}));
        QVERIFY(run.fakes.media.commands.isEmpty());
        for (const QString& pic : feedback)
            QVERIFY(!shown(s, pic));

        // a right answer by its digit key
        run.click(screen, keyFor(expectedAnswer(s)));
        run.click(screen, "Command1");
        QVERIFY(shown(s, "Image23") && !shown(s, "Image22"));
        QVERIFY(shown(s, d.rightVerdict) && !shown(s, d.wrongVerdict));
        QCOMPARE(run.fakes.media.commands, QStringList{"play " + t.right});
        QCOMPARE(texts(s, d.counters), QStringList({"1", "0", "1"}));
        QVERIFY(!s.cmd("Command1")->isEnabled());
        run.click(screen, "Command1"); // locked until again
        QCOMPARE(run.fakes.media.commands.size(), 1);

        // again: feedback hidden, box emptied, counter labels kept
        run.click(screen, "Command2");
        for (const QString& pic : feedback)
            QVERIFY(!shown(s, pic));
        QCOMPARE(s.txt("Text1")->text(), QString());
        QCOMPARE(texts(s, d.counters), QStringList({"1", "0", "1"}));
        QVERIFY(s.cmd("Command1")->isEnabled());
        if (!d.kept.isEmpty())
            QVERIFY(shown(s, d.kept));

        // a wrong answer, typed
        s.txt("Text1")->setText(QString::number(expectedAnswer(s) + 1) + "x");
        run.click(screen, "Command1");
        QVERIFY(shown(s, "Image22") && !shown(s, "Image23"));
        QVERIFY(shown(s, d.wrongVerdict) && !shown(s, d.rightVerdict));
        QCOMPARE(run.fakes.media.commands, QStringList({"play " + t.right, "play " + t.wrong}));
        QCOMPARE(texts(s, d.counters), QStringList({"1", "1", "2"}));
        QCOMPARE(run.fakes.messages.texts.size(), 1);

        // back, and a new visit starts at 0 with blank labels
        run.click(screen, "Command13");
        run.settle();
        QCOMPARE(run.visible()->name(), road.menu);
        expected.removeOne(screen);
        QCOMPARE(run.loadedNames(), expected);
        run.click(road.menu, road.picture);
        QCOMPARE(run.visible(), &s);
        QCOMPARE(texts(s, d.counters), QStringList({"", "", ""}));
        QVERIFY(!s.cmd("Command14")->isHidden());
        QVERIFY(!s.cmd("Command1")->isEnabled());
        QCOMPARE(exercise::answerCounts(*run.program).right, qint16(0));
        QCOMPARE(exercise::answerCounts(*run.program).wrong, qint16(0));
    }

    // What an answer text reads as: digits as ValueOfText reads them; no digit at all is no
    // number, so neither letters nor a lone blank are a right 0.
    void answerReadings_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        for (const char* screen : {"Form19", "Form5", "Form20"}) { // a = b: the answer 0
            const QString s = screen;
            const QList<int> equal{4, 4};
            QTest::addRow("%s zero", screen) << s << equal << "0" << true;
            QTest::addRow("%s blank zero", screen) << s << equal << " 0" << true;
            QTest::addRow("%s zero point zero", screen) << s << equal << "0.0" << true;
            QTest::addRow("%s zero letters", screen) << s << equal << "0abc" << true;
            QTest::addRow("%s lone blank", screen) << s << equal << " " << false;
            QTest::addRow("%s letters", screen) << s << equal << "abc" << false;
            QTest::addRow("%s sign alone", screen) << s << equal << "-" << false;
            QTest::addRow("%s beyond range", screen) << s << equal << "1e999" << false;
        }
        QTest::newRow("Form19 ten") << "Form19" << QList<int>{4, 4} << "10" << false;
        QTest::newRow("Form18 7 and a word") << "Form18" << QList<int>{3, 4} << "7 olma" << true;
        QTest::newRow("Form20 07") << "Form20" << QList<int>{9, 2} << "07" << true;
        QTest::newRow("Form20 7abc") << "Form20" << QList<int>{9, 2} << "7abc" << true;
        QTest::newRow("Form20 7.0") << "Form20" << QList<int>{9, 2} << "7.0" << true;
        QTest::newRow("Form20 7.5") << "Form20" << QList<int>{9, 2} << "7.5" << false;
        QTest::newRow("Form20 ten") << "Form20" << QList<int>{10, 1} << "10" << false;
        QTest::newRow("Form21 blank 7") << "Form21" << QList<int>{3, 4} << " 7" << true;
        QTest::newRow("Form21 7 blank 0") << "Form21" << QList<int>{3, 7} << "1 0" << true;
        QTest::newRow("Form21 letters") << "Form21" << QList<int>{3, 4} << "abc" << false;
        QTest::newRow("Form5 2e0") << "Form5" << QList<int>{5, 3} << "2e0" << true;
    }
    void answerReadings()
    {
        QFETCH(QString, screen);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, answer);
        QFETCH(bool, right);
        const SingleScreen& d = singleScreen(screen);
        Run run("Kelvora_rus");
        Screen& s = openCourseScreen(run, screen);
        script(run, numbers);
        run.click(screen, "Command14");
        s.txt("Text1")->setText(answer);
        run.click(screen, "Command1");
        QVERIFY(run.fakes.messages.texts.isEmpty());
        QCOMPARE(shown(s, "Image23"), right);
        QCOMPARE(shown(s, "Image22"), !right);
        QCOMPARE(texts(s, d.counters), right ? QStringList({"1", "0", "1"}) : QStringList({"0", "1", "1"}));
    }

    // R4: a counter at 32767 stays there and the screen goes on.
    void counterAtLimit()
    {
        Run run("Kelvora_qaz");
        Screen& s = openCourseScreen(run, "Form4");
        run.click("Form4", "Command14");
        exercise::answerCounts(*run.program).right = 32767;
        exercise::answerCounts(*run.program).wrong = 2;
        run.click("Form4", keyFor(expectedAnswer(s)));
        run.click("Form4", "Command1");
        QCOMPARE(texts(s, additionCounters), QStringList({"32767", "2", "32769"}));
        run.click("Form4", "Command2");
        run.click("Form4", keyFor(expectedAnswer(s)));
        run.click("Form4", "Command1");
        QCOMPARE(texts(s, additionCounters), QStringList({"32767", "2", "32769"}));
        QVERIFY(!run.program->hasEnded());
    }

    // The keyboard: focus order and the access key of the covered again button.
    void keyboard()
    {
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, "Form4");
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        QCOMPARE(QApplication::focusWidget(), s.control("Text1"));
        QTest::keyClicks(s.txt("Text1"), "3");
        QCOMPARE(s.txt("Text1")->text(), QString("3"));
        QTest::keyClick(s.window(), Qt::Key_T, Qt::AltModifier); // again, under start
        QTRY_VERIFY(!s.lbl("Label1")->text().isEmpty());
        QVERIFY(s.cmd("Command1")->isEnabled());
        QVERIFY(!s.cmd("Command14")->isHidden()); // again alone does not hide start
        QTest::keyClick(s.window(), Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(s.cmd("Command14")->isHidden());
    }

    // Start hides itself and the focus goes into the answer box: what the pupil types next
    // lands there, and Enter neither leaves the screen nor loses the answer.
    void typingAfterStart_data() { addSingleScreenRows(); }
    void typingAfterStart()
    {
        QFETCH(QString, screen);
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, screen);
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        run.click(screen, "Command14");
        QVERIFY(s.cmd("Command14")->isHidden());
        QCOMPARE(QApplication::focusWidget(), s.control("Text1"));
        QTest::keyClicks(QApplication::focusWidget(), "7");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        run.settle();
        QCOMPARE(run.visible(), &s);
        QCOMPARE(s.txt("Text1")->text(), QString("7"));
    }

    // The pupil's first key lands where the screen puts the focus when it opens.
    void firstFocus_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Form4") << "Form4"
                               << "Text1";
        QTest::newRow("Form18") << "Form18"
                                << "Command14";
        QTest::newRow("Form19") << "Form19"
                                << "Command15";
        QTest::newRow("Form5") << "Form5"
                               << "Text1";
        QTest::newRow("Form20") << "Form20"
                                << "Command14";
        QTest::newRow("Form21") << "Form21"
                                << "Command14";
        QTest::newRow("Form32") << "Form32"
                                << "Command4";
        QTest::newRow("Form30") << "Form30"
                                << "Command13";
        QTest::newRow("Form1") << "Form1"
                               << "Text1";
        QTest::newRow("Form15") << "Form15"
                                << "Text1";
        QTest::newRow("Form16") << "Form16"
                                << "Combo1";
        QTest::newRow("Form24: again, under start") << "Form24"
                                                    << "Command2";
        QTest::newRow("Form39: back") << "Form39"
                                      << "Command13";
    }
    void firstFocus()
    {
        QFETCH(QString, screen);
        QFETCH(QString, focus);
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, screen);
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        QCOMPARE(QApplication::focusWidget(), s.control(focus));
    }
};

QTEST_MAIN(ExerciseTest)
#include "tst_exercise.moc"
