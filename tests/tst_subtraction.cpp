// The subtraction screens: the balls and the "10" key of the digit-key screens, the number
// tree, the two term tables, five rows minus k, the table and fixed numbers minus k.
#include "support.h"

#include "counts.h"
#include "number_draw.h"
#include "term_draw.h"

#include <QApplication>

using namespace frame;
using testing::backOf;
using testing::courseEditions;
using testing::numbered;
using testing::openCourseScreen;
using testing::Run;
using testing::script;
using testing::shown;
using testing::text;
using testing::texts;

namespace {

// Presses an access key on the active screen; the toolkit clicks the button a moment later.
void accessKey(Screen& s, Qt::Key key)
{
    QTest::keyClick(s.window(), key, Qt::AltModifier);
}

// ---------------------------------------------------------------- the term tables

// The difference table's rule exactly as it reads, one fraction at a time: the eight minuends,
// the eight subtrahends; all again while a subtrahend exceeds its minuend; the subtrahends
// again while two are equal.
course::TermColumns differenceColumnsByTheRule(exercise::NumberDraw& draw)
{
    course::TermColumns c;
drawAll:
    for (int& m : c.minuends)
        m = draw.oneToTen();
drawSubtrahends:
    for (int& s : c.subtrahends)
        s = draw.oneToTen();
    for (size_t i = 0; i < 8; ++i)
        if (c.minuends[i] < c.subtrahends[i])
            goto drawAll;
    for (size_t i = 0; i < 8; ++i)
        for (size_t j = i + 1; j < 8; ++j)
            if (c.subtrahends[i] == c.subtrahends[j])
                goto drawSubtrahends;
    return c;
}

// The real generator, one fraction at a time.
struct OneByOne : LcgRandom {
    void fill(float* out, int count) override { Random::fill(out, count); }
};

QStringList columnTexts(Screen& s, int first)
{
    return texts(s, testing::names("Label", first, 8));
}
void fillBoxes(Screen& s, const QStringList& answers)
{
    testing::fill(s, testing::names("Combo", 1, int(answers.size())), answers);
}

} // namespace

class SubtractionTest : public QObject {
    Q_OBJECT
private slots:
    // ---------------------------------------------------------------- Form5 and Form21

    // Form5 shows a balls over a and b balls over b; Image2 holds one ball and Image1 two.
    void formFiveBalls_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("minuend");
        QTest::addColumn<QString>("difference");
        QTest::newRow("1 - 1") << 1 << 1 << "Image2"
                               << "Image11";
        QTest::newRow("2 - 1") << 2 << 1 << "Image1"
                               << "Image11";
        QTest::newRow("2 - 2") << 2 << 2 << "Image1"
                               << "Image12";
        QTest::newRow("7 - 3") << 7 << 3 << "Image7"
                               << "Image13";
        QTest::newRow("10 - 10") << 10 << 10 << "Image10"
                                 << "Image20";
    }
    void formFiveBalls()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, minuend);
        QFETCH(QString, difference);
        Run run("Kelvora_uzb");
        Screen& s = openCourseScreen(run, "Form5");
        for (int k = 1; k <= 21; ++k)
            QVERIFY(!shown(s, numbered("Image", k)));
        QVERIFY(shown(s, "Image24") && shown(s, "Image27")); // the title and the bird
        script(run, {a, b});
        run.click("Form5", "Command14");
        for (int k = 1; k <= 20; ++k)
            QCOMPARE(shown(s, numbered("Image", k)),
                     numbered("Image", k) == minuend || numbered("Image", k) == difference);
        QVERIFY(shown(s, "Image21"));
        QCOMPARE(s.img(minuend)->pictureName(), QStringLiteral("course/balls_%1").arg(a));
        QCOMPARE(s.img(difference)->pictureName(), QStringLiteral("course/balls_%1").arg(b));

        // after a check the balls and the question mark stay; again keeps the question mark
        s.txt("Text1")->setText("0");
        run.click("Form5", "Command1");
        QVERIFY(shown(s, "Image21") && shown(s, minuend) && shown(s, difference));
        script(run, {a, b});
        run.click("Form5", "Command2");
        QVERIFY(shown(s, "Image21"));
        QVERIFY(!shown(s, "Image22") && !shown(s, "Image23") && !shown(s, "Image25") && !shown(s, "Image26"));
    }

    // Form21's "10" key beeps before the box shows 10; the others write silently.
    void tenKeyBeeps()
    {
        Run run("Kelvora_qaz");
        Screen& s = openCourseScreen(run, "Form21");
        QCOMPARE(s.cmd("Command15")->text(), QString("10"));
        int beepsSeen = -1;
        QObject::connect(s.txt("Text1"), &QLineEdit::textChanged, [&] { beepsSeen = run.fakes.beeper.count; });
        run.click("Form21", "Command15");
        QCOMPARE(run.fakes.beeper.count, 1);
        QCOMPARE(beepsSeen, 1);
        QCOMPARE(s.txt("Text1")->text(), QString("10"));
        run.click("Form21", "Command5");
        QCOMPARE(run.fakes.beeper.count, 1);
        QCOMPARE(s.txt("Text1")->text(), QString("2"));
    }

    // A pupil presses again by its access key while start still covers it, checks, and then
    // presses start: start hides the verdict of that check as again does.
    void formTwentyOneStartLeavesNoVerdict()
    {
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, "Form21");
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        script(run, {3, 4});
        accessKey(s, Qt::Key_T);
        QTRY_COMPARE(text(s, "Label1"), QString("3"));
        QVERIFY(!s.cmd("Command14")->isHidden());
        s.txt("Text1")->setText("5");
        run.click("Form21", "Command1");
        QVERIFY(shown(s, "Image2") && shown(s, "Image22"));
        run.click("Form21", "Command14");
        for (const char* pic : {"Image1", "Image2", "Image22", "Image23"})
            QVERIFY(!shown(s, pic));
        QVERIFY(s.cmd("Command1")->isEnabled());
        QCOMPARE(text(s, "Text1"), QString());
    }

    // The Russian clownfish and shark carry the Latin words; the other editions their own.
    void formTwentyOneVerdictPictures()
    {
        for (const QString& edition : courseEditions) {
            Run run(edition);
            Screen& s = openCourseScreen(run, "Form21");
            const bool russian = edition == "Kelvora_rus";
            QCOMPARE(s.img("Image1")->pictureName(), russian
                                                         ? QString("course/verdict_clownfish_latin")
                                                         : run.program->edition().picture("course/verdict_clownfish@"));
            QCOMPARE(s.img("Image2")->pictureName(), russian ? QString("course/verdict_shark_latin")
                                                             : run.program->edition().picture("course/verdict_shark@"));
        }
    }

    // ---------------------------------------------------------------- Form8, the number tree

    void numberTreeDraws_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QStringList>("shown");
        // two alike: all four again; one above the bound: all four again
        QTest::newRow("N 5") << 5 << QList<int>{1, 2, 2, 3, 1, 2, 6, 3, 4, 2, 5, 1} << QStringList{"4", "2", "5", "1"};
        QTest::newRow("N 10") << 10 << QList<int>{10, 9, 1, 2} << QStringList{"10", "9", "1", "2"};
        QTest::newRow("N 7") << 7 << QList<int>{8, 1, 2, 3, 7, 6, 5, 4} << QStringList{"7", "6", "5", "4"};
    }
    void numberTreeDraws()
    {
        QFETCH(int, n);
        QFETCH(QList<int>, numbers);
        QFETCH(QStringList, shown);
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, "Form8");
        run.click("Form8", numbered("Command", n));
        QCOMPARE(text(s, "Label12"), QString::number(n));
        script(run, numbers);
        run.click("Form8", "Command4");
        QCOMPARE(run.fakes.random.draws, numbers.size());
        QCOMPARE(texts(s, {"Label1", "Label2", "Label3", "Label4"}), shown);
    }

    // Real draws: four different numbers from 1 to N.
    void numberTreeConditions()
    {
        Run run("Kelvora_uzb");
        Screen& s = openCourseScreen(run, "Form8");
        for (int n = 5; n <= 10; ++n) {
            run.click("Form8", numbered("Command", n));
            QSet<int> seen;
            for (int i = 0; i < 300; ++i) {
                run.click("Form8", "Command2");
                QSet<int> four;
                for (int k = 1; k <= 4; ++k) {
                    const int a = text(s, numbered("Label", k)).toInt();
                    QVERIFY(a >= 1 && a <= n);
                    four.insert(a);
                    seen.insert(a);
                }
                QCOMPARE(four.size(), 4);
            }
            QCOMPARE(seen.size(), n);
        }
    }

    void numberTreeVisit_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QStringList>("words"); // caption, start, again, check, clear, back, message
        QTest::newRow("Turkmen") << "Kelvora_turkm" << QStringList{"Ayyirmak",
                                                                   "B&aslamak",
                                                                   "&Tazeden",
                                                                   "&Barlamak",
                                                                   "&Arassalamak",
                                                                   "&Yza",
                                                                   "Katakchalarni to'liq to'ltiring"};
        QTest::newRow("Uzbek") << "Kelvora_uzb" << QStringList{"Ayirish",
                                                               "&Boslash",
                                                               "&Qayta ishlash",
                                                               "&Tekshirish",
                                                               "To&zalash",
                                                               "&Orqaga",
                                                               "Katakchalarni to'liq to'ltiring"};
        QTest::newRow("Russian") << "Kelvora_rus" << QStringList{"Вычитание",
                                                                 "Н&ачать",
                                                                 "&Заново",
                                                                 "&Проверить",
                                                                 "&Очистить",
                                                                 "&Назад",
                                                                 "Заполните ячейки полностью"};
        QTest::newRow("Kazakh") << "Kelvora_qaz" << QStringList{"Азайту",
                                                                "&Бастау",
                                                                "&Кайта iстеу",
                                                                "&Тексеру",
                                                                "Ta&зaлaу",
                                                                "&Кейiнге",
                                                                "Ketekshelerdi toliq toltirin"};
    }
    void numberTreeVisit()
    {
        QFETCH(QString, edition);
        QFETCH(QStringList, words);
        const QStringList counts{"Label7", "Label9", "Label11"};
        Run run(edition);
        Screen& s = openCourseScreen(run, "Form8");
        QCOMPARE(s.window()->windowTitle(), words[0]);
        QCOMPARE(texts(s, {"Command4", "Command2", "Command1", "Command11", "Command13"}), words.mid(1, 5));
        QCOMPARE(text(s, "Label12"), QString("5"));

        // check is available from the start, but before a draw it only asks for the numbers
        QVERIFY(s.cmd("Command1")->isEnabled());
        fillBoxes(s, {"1", "2", "3", "4"});
        run.click("Form8", "Command1");
        QCOMPARE(run.fakes.messages.texts, QStringList{words[6]});
        QCOMPARE(run.fakes.messages.titles, QStringList{edition});
        for (int k = 1; k <= 8; ++k)
            QVERIFY(!shown(s, numbered("Image", k)));
        QCOMPARE(texts(s, counts), QStringList({"", "", ""}));

        // N = 8, then a draw: 2, 5, 7, 8
        run.click("Form8", "Command8");
        QCOMPARE(text(s, "Label12"), QString("8"));
        script(run, {2, 5, 7, 8});
        run.click("Form8", "Command4");
        QVERIFY(s.cmd("Command4")->isHidden());
        QVERIFY(s.cmd("Command1")->isEnabled());
        QCOMPARE(texts(s, {"Combo1", "Combo2", "Combo3", "Combo4"}), QStringList({"", "", "", ""}));

        // one box empty: the message alone
        fillBoxes(s, {" 6", "3", "1"});
        run.click("Form8", "Command1");
        QCOMPARE(run.fakes.messages.texts.size(), 2);
        QVERIFY(!shown(s, "Image2"));

        // branch 3 wrong, the others right (" 6" from the list reads 6, a typed 0 is 8 - 8)
        fillBoxes(s, {" 6", "3", "2", "0"});
        run.click("Form8", "Command1");
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(shown(s, numbered("Image", 2 * k + 2)), k != 2);
            QCOMPARE(shown(s, numbered("Image", 2 * k + 1)), k == 2);
        }
        QCOMPARE(texts(s, counts), QStringList({"3", "1", "4"}));
        QVERIFY(!s.cmd("Command1")->isEnabled());
        QVERIFY(run.fakes.media.commands.isEmpty());

        // N after a judgement: numbers and boxes blank, marks and the lock stay
        run.click("Form8", "Command10");
        QCOMPARE(texts(s, {"Label1", "Label2", "Label3", "Label4", "Combo1", "Combo4"}),
                 QStringList({"", "", "", "", "", ""}));
        QVERIFY(shown(s, "Image2") && shown(s, "Image5"));
        QVERIFY(!s.cmd("Command1")->isEnabled());

        // clear: counts only
        run.click("Form8", "Command11");
        QCOMPARE(texts(s, counts), QStringList({"", "", ""}));
        QVERIFY(shown(s, "Image2"));
        script(run, {10, 1, 2, 3});
        run.click("Form8", "Command2");
        QVERIFY(!shown(s, "Image2") && !shown(s, "Image5"));
        fillBoxes(s, {"0", "9", "8", "7"});
        run.click("Form8", "Command1");
        QCOMPARE(texts(s, counts), QStringList({"4", "0", "4"}));

        // back, and the next visit starts with N 5 and counts 0
        run.click("Form8", "Command13");
        run.settle();
        run.click("Form33", "Image4");
        QCOMPARE(text(s, "Label12"), QString("5"));
        QCOMPARE(exercise::answerCounts(*run.program).right, qint16(0));
    }

    // Again by its access key while start covers it, a check, then start: start is the full
    // again step, so check is available on its example; it blanks the counter labels and the
    // counts go on.
    void numberTreeStartAfterKeyboardAgain()
    {
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, "Form8");
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        QCOMPARE(QApplication::focusWidget(), s.control("Combo1"));
        script(run, {1, 2, 3, 4});
        accessKey(s, Qt::Key_T);
        QTRY_COMPARE(text(s, "Label1"), QString("1"));
        QVERIFY(!s.cmd("Command4")->isHidden());
        fillBoxes(s, {"4", "3", "2", "9"});
        run.click("Form8", "Command1");
        QCOMPARE(texts(s, {"Label7", "Label9", "Label11"}), QStringList({"3", "1", "4"}));
        QVERIFY(!s.cmd("Command1")->isEnabled());

        script(run, {5, 4, 3, 2});
        run.click("Form8", "Command4");
        QVERIFY(s.cmd("Command4")->isHidden());
        QVERIFY(s.cmd("Command1")->isEnabled());
        for (int k = 1; k <= 8; ++k)
            QVERIFY(!shown(s, numbered("Image", k)));
        QCOMPARE(texts(s, {"Label7", "Label9", "Label11"}), QStringList({"", "", ""}));
        fillBoxes(s, {"0", "1", "2", "3"});
        run.click("Form8", "Command1");
        QCOMPARE(texts(s, {"Label7", "Label9", "Label11"}), QStringList({"7", "1", "8"}));
    }

    // ---------------------------------------------------------------- Form32 and Form17

    // The fast draw gives exactly the numbers of the rule, from the same fractions, and takes
    // just as many of them; the generator's runs of fractions equal its single steps.
    void differenceDrawFollowsTheRule()
    {
        for (int seed = 0; seed < 300; ++seed) {
            FakeClock clockA, clockB;
            clockA.now = clockB.now = 30000 + seed * 1.75;
            LcgRandom fast;
            OneByOne slow;
            FakeMedia media;
            const Platform a{&media, nullptr, nullptr, nullptr, &fast, &clockA};
            const Platform b{&media, nullptr, nullptr, nullptr, &slow, &clockB};
            exercise::NumberDraw fastDraw(a), slowDraw(b);
            const course::TermColumns got = course::drawDifferenceColumns(fastDraw);
            const course::TermColumns want = differenceColumnsByTheRule(slowDraw);
            QCOMPARE(got.minuends, want.minuends);
            QCOMPARE(got.subtrahends, want.subtrahends);
            QCOMPARE(fast.next(), slow.next()); // both stand at the same place of the sequence
        }
        LcgRandom one, run;
        one.randomize(1234.5);
        run.randomize(1234.5);
        float f[21];
        run.fill(f, 21);
        for (float x : f)
            QCOMPARE(x, one.next());
    }

    void differenceTableDraw()
    {
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, "Form32");
        // a subtrahend above its minuend: all sixteen again; two subtrahends alike: the
        // subtrahends again, the minuends stay
        script(run, {5, 5, 5, 5, 5, 5, 5, 5, 6, 1, 1, 1, 1, 1, 1, 1});
        script(run, {10, 10, 9, 9, 8, 8, 7, 7, 1, 2, 3, 4, 5, 6, 7, 7});
        script(run, {1, 2, 3, 4, 5, 6, 7, 6});
        script(run, {10, 9, 8, 7, 6, 5, 4, 3});
        run.click("Form32", "Command4");
        QCOMPARE(run.fakes.random.draws, 48);
        QCOMPARE(columnTexts(s, 4), QStringList({"10", "10", "9", "9", "8", "8", "7", "7"}));
        QCOMPARE(columnTexts(s, 12), QStringList({"10", "9", "8", "7", "6", "5", "4", "3"}));
    }

    void minuendTableDraw()
    {
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, "Form17");
        // subtrahends first, then minuends; one column with s > m: all sixteen again
        script(run, {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 7});
        script(run, {4, 4, 1, 10, 2, 3, 3, 9, 4, 9, 1, 10, 5, 3, 8, 9});
        run.click("Form17", "Command4");
        QCOMPARE(run.fakes.random.draws, 32);
        QCOMPARE(columnTexts(s, 4), QStringList({"4", "4", "1", "10", "2", "3", "3", "9"}));
        QCOMPARE(columnTexts(s, 24), QStringList({"4", "9", "1", "10", "5", "3", "8", "9"}));
        QCOMPARE(columnTexts(s, 12), QStringList({"0", "5", "0", "0", "3", "0", "5", "0"}));
        for (int i = 24; i < 32; ++i)
            QVERIFY(!shown(s, numbered("Label", i)));
    }

    // Real draws keep their conditions.
    void termTableConditions()
    {
        Run run("Kelvora_rus");
        Screen& d = openCourseScreen(run, "Form32");
        run.click("Form32", "Command4");
        for (int i = 0; i < 30; ++i) {
            run.click("Form32", "Command2");
            QSet<int> subtrahends;
            for (int k = 0; k < 8; ++k) {
                const int m = text(d, numbered("Label", 4 + k)).toInt(),
                          sub = text(d, numbered("Label", 12 + k)).toInt();
                QVERIFY(sub >= 1 && sub <= m && m <= 10);
                subtrahends.insert(sub);
            }
            QCOMPARE(subtrahends.size(), 8);
        }
        run.click("Form32", "Command13");
        run.settle();
        Screen& m = run.screen("Form17");
        run.click("Form33", "Image7");
        run.click("Form17", "Command4");
        for (int i = 0; i < 100; ++i) {
            run.click("Form17", "Command2");
            for (int k = 0; k < 8; ++k) {
                const int sub = text(m, numbered("Label", 4 + k)).toInt(),
                          dif = text(m, numbered("Label", 12 + k)).toInt();
                const int min = text(m, numbered("Label", 24 + k)).toInt();
                QVERIFY(sub >= 1 && sub <= min && min <= 10);
                QCOMPARE(dif, min - sub);
            }
        }
    }

    void termTableVisit_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("headings");
        const QStringList tkHeadings; // pictures
        QTest::newRow("Form32 Turkmen") << "Kelvora_turkm"
                                        << "Form32" << QStringList{"Kemeliji", "Kemeldiji", "Tapawut"} << tkHeadings;
        QTest::newRow("Form17 Turkmen") << "Kelvora_turkm"
                                        << "Form17" << QStringList{"Kemeliji", "Kemeldiji", "Tapawut"} << tkHeadings;
        QTest::newRow("Form32 Uzbek") << "Kelvora_uzb"
                                      << "Form32" << QStringList{"Kamayuvchi", "Ayiriluvchi", "Ayirma"}
                                      << QStringList{"TO'G'RI JAVOBLAR SONI", "NATO'G'RI JAVOBLAR SONI"};
        QTest::newRow("Form17 Uzbek") << "Kelvora_uzb"
                                      << "Form17" << QStringList{"Kamayuvchi", "Ayriluvchi", "Ayirma"}
                                      << QStringList{"TO'G'RI JAVOBLAR SONI", "NATO'G'RI JAVOBLAR SONI"};
        QTest::newRow("Form32 Russian") << "Kelvora_rus"
                                        << "Form32" << QStringList{"Уменьшаемое", "Вычитаемое", "Разность"}
                                        << QStringList{"ПРАВИЛЬНЫЕ ОТВЕТЫ", "НЕПРАВИЛЬНЫЕ ОТВЕТЫ"};
        QTest::newRow("Form17 Russian") << "Kelvora_rus"
                                        << "Form17" << QStringList{"Уменьшаемое", "Вычитаевмое", "Разность"}
                                        << QStringList{"ПРАВИЛЬНЫЕ ОТВЕТЫ", "НЕПРАВИЛЬНЫЕ ОТВЕТЫ"};
        QTest::newRow("Form32 Kazakh") << "Kelvora_qaz"
                                       << "Form32" << QStringList{"Азайгыш", "Азайткыш", "Айырма"}
                                       << QStringList{"ДУРЫС ЖАУАБТАР САНЫ", "КАТЕ ЖАУАБТАР САНЫ"};
        QTest::newRow("Form17 Kazakh") << "Kelvora_qaz"
                                       << "Form17" << QStringList{"Азайгыш", "Азайткыш", "Айырма"}
                                       << QStringList{"ДУРЫС ЖАУАБТАР САНЫ", "КАТЕ ЖАУАБТАР САНЫ"};
    }
    void termTableVisit()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, headings);
        const bool difference = screen == "Form32";
        Run run(edition);
        Screen& s = openCourseScreen(run, screen);
        QCOMPARE(texts(s, {"Label1", "Label2", "Label3"}), rows);
        if (headings.isEmpty())
            QVERIFY(s.find("Image50") && s.find("Image49") && !s.find("Label20"));
        else
            QCOMPARE(texts(s, {"Label20", "Label21"}), headings);
        QVERIFY(!s.cmd("Command1")->isEnabled());
        for (int k = 1; k <= 24; ++k)
            QVERIFY(!shown(s, numbered("Image", k)));

        // minuends 9 down to 2, subtrahends 8 down to 1 (Form17 draws the subtrahends first)
        const QList<int> minuends{9, 8, 7, 6, 5, 4, 3, 2}, subtrahends{8, 7, 6, 5, 4, 3, 2, 1};
        script(run, difference ? minuends + subtrahends : subtrahends + minuends);
        run.click(screen, "Command4");
        QVERIFY(s.cmd("Command1")->isEnabled());
        QStringList right; // the differences, or the minuends
        for (int i = 0; i < 8; ++i)
            right << QString::number(difference ? minuends[i] - subtrahends[i] : minuends[i]);

        // one box empty: the message, nothing else, check stays
        fillBoxes(s, right.mid(0, 7));
        run.click(screen, "Command1");
        QCOMPARE(run.fakes.messages.texts.size(), 1);
        QVERIFY(!shown(s, "Image2") && !shown(s, "Image17"));
        QVERIFY(s.cmd("Command1")->isEnabled());

        // column 2 wrong: its sad face, no cup; counts of this check
        QStringList answers = right;
        answers[1] = "5";
        fillBoxes(s, answers);
        run.click(screen, "Command1");
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(shown(s, numbered("Image", 2 * i + 2)), i != 1);
            QCOMPARE(shown(s, numbered("Image", 2 * i + 1)), i == 1);
            QCOMPARE(shown(s, numbered("Image", 17 + i)), i != 1);
        }
        QCOMPARE(texts(s, {"Label22", "Label23"}), QStringList({"7", "1"}));
        QVERIFY(s.cmd("Command1")->isEnabled());

        // the same check again: the same marks and counts, nothing added up
        run.click(screen, "Command1");
        QCOMPARE(texts(s, {"Label22", "Label23"}), QStringList({"7", "1"}));

        // column 2 corrected, column 5 spoilt: each column shows the face of its latest verdict
        answers[1] = right[1];
        answers[4] = "x";
        fillBoxes(s, answers);
        run.click(screen, "Command1");
        QVERIFY(shown(s, "Image4") && !shown(s, "Image3") && shown(s, "Image18"));
        QVERIFY(shown(s, "Image9") && !shown(s, "Image10") && !shown(s, "Image21"));
        QCOMPARE(texts(s, {"Label22", "Label23"}), QStringList({"7", "1"}));
        QCOMPARE(exercise::answerCounts(*run.program).right, qint16(7));
        QCOMPARE(exercise::answerCounts(*run.program).wrong, qint16(0));

        // again: boxes empty, marks and cups hidden, counts blank, check available
        run.click(screen, "Command2");
        for (int k = 1; k <= 24; ++k)
            QVERIFY(!shown(s, numbered("Image", k)));
        QCOMPARE(text(s, "Combo1"), QString());
        QCOMPARE(texts(s, {"Label22", "Label23"}), QStringList({"", ""}));
        QVERIFY(run.fakes.media.commands.isEmpty());

        // the worked example's box changes nothing
        s.box("Combo9")->setText("7");
        QCOMPARE(texts(s, {"Label22", "Label23"}), QStringList({"", ""}));
    }

    // A pupil fills Form17's boxes, presses again by its access key under start, checks, and
    // then presses start: start leaves nothing of that example (boxes, faces, cups, counts).
    void minuendTableStartLeavesNoTrace()
    {
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, "Form17");
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        QCOMPARE(QApplication::focusWidget(), s.control("Combo1"));
        script(run, {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2});
        accessKey(s, Qt::Key_T);
        QTRY_COMPARE(text(s, "Label4"), QString("1"));
        QVERIFY(!s.cmd("Command4")->isHidden());
        fillBoxes(s, {"2", "2", "2", "2", "2", "2", "2", "9"});
        run.click("Form17", "Command1");
        QVERIFY(shown(s, "Image17") && shown(s, "Image15"));
        QCOMPARE(texts(s, {"Label22", "Label23"}), QStringList({"7", "1"}));

        run.click("Form17", "Command4");
        QVERIFY(s.cmd("Command4")->isHidden());
        for (int k = 1; k <= 24; ++k)
            QVERIFY(!shown(s, numbered("Image", k)));
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(text(s, numbered("Combo", k)), QString());
        QCOMPARE(texts(s, {"Label22", "Label23"}), QStringList({"", ""}));
        QVERIFY(s.cmd("Command1")->isEnabled());
    }

    // ---------------------------------------------------------------- Form30, five rows minus k

    void fiveRowsDraws_data()
    {
        QTest::addColumn<int>("k"); // 0: no k chosen
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QStringList>("minuends");
        // two alike: all five again; with k one below k: all five again
        QTest::newRow("no k") << 0 << QList<int>{1, 1, 2, 3, 4, 1, 2, 3, 4, 5} << QStringList{"1", "2", "3", "4", "5"};
        QTest::newRow("k 1") << 1 << QList<int>{1, 2, 3, 4, 5} << QStringList{"1", "2", "3", "4", "5"};
        QTest::newRow("k 5") << 5 << QList<int>{5, 6, 7, 8, 4, 10, 9, 8, 7, 5} << QStringList{"10", "9", "8", "7", "5"};
        QTest::newRow("k 2") << 2 << QList<int>{2, 3, 1, 4, 5, 2, 3, 9, 4, 5} << QStringList{"2", "3", "9", "4", "5"};
    }
    void fiveRowsDraws()
    {
        QFETCH(int, k);
        QFETCH(QList<int>, numbers);
        QFETCH(QStringList, minuends);
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, "Form30");
        if (k > 0)
            run.click("Form30", numbered("Command", 3 + k));
        QCOMPARE(texts(s, {"Label6", "Label7", "Label8", "Label9", "Label10"}),
                 QStringList(5, k > 0 ? QString::number(k) : QString()));
        script(run, numbers);
        run.click("Form30", "Command3");
        QCOMPARE(run.fakes.random.draws, numbers.size());
        QCOMPARE(texts(s, {"Label1", "Label2", "Label3", "Label4", "Label5"}), minuends);
    }

    void fiveRowsVisit_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QStringList>("words"); // caption, start, again, check, clear, back, heading, message
        QTest::newRow("Turkmen") << "Kelvora_turkm" << QStringList{"Ayyirmak",     "B&aslamak",
                                                                   "&Tazeden",     "&Barlamak",
                                                                   "&Arassalamak", "&Yza",
                                                                   "Dogry jogap",  "Katakchalarni to'liq to'ltiring"};
        QTest::newRow("Uzbek") << "Kelvora_uzb" << QStringList{"Ayirish",          "&Boslash",
                                                               "&Qayta ishlash",   "&Tekshirish",
                                                               "To&zalash",        "&Orqaga",
                                                               "To'g'ri javoblar", "Katakchalarni to'liq to'ltiring"};
        QTest::newRow("Russian") << "Kelvora_rus" << QStringList{"Вычитание",         "Н&ачать",
                                                                 "&Заново",           "&Проверить",
                                                                 "&Очистить",         "&Назад",
                                                                 "ПРАВИЛЬНЫЕ ОТВЕТЫ", "Заполните ячейки полностью"};
        QTest::newRow("Kazakh") << "Kelvora_qaz" << QStringList{"Азайту",         "&Бастау",
                                                                "&Кайта iстеу",   "&Тексеру",
                                                                "Ta&зaлaу",       "&Кейiнге",
                                                                "ДУРЫС ЖАУАБТАР", "Ketekshelerdi toliq toltirin"};
    }
    void fiveRowsVisit()
    {
        QFETCH(QString, edition);
        QFETCH(QStringList, words);
        const QStringList counts{"Label24", "Label26", "Label28"};
        const QStringList correct{"Label13", "Label15", "Label17", "Label19", "Label21"};
        Run run(edition);
        Screen& s = openCourseScreen(run, "Form30");
        QCOMPARE(s.window()->windowTitle(), words[0]);
        QCOMPARE(texts(s, {"Command3", "Command2", "Command1", "Command9", "Command13", "Label14"}), words.mid(1, 6));
        QVERIFY(s.cmd("Command2")->isHidden() && !s.cmd("Command3")->isHidden());
        QVERIFY(!s.cmd("Command1")->isEnabled());
        for (const QString& c : correct + QStringList{"Label14"})
            QVERIFY(!shown(s, c));

        // k = 3 and the first draw
        run.click("Form30", "Command6");
        script(run, {3, 9, 5, 10, 4});
        run.click("Form30", "Command3");
        QVERIFY(s.cmd("Command3")->isHidden() && !s.cmd("Command2")->isHidden());
        QVERIFY(s.cmd("Command1")->isEnabled());

        // one box empty: the message alone
        fillBoxes(s, {" 0", "6", "2", "7"});
        run.click("Form30", "Command1");
        QCOMPARE(run.fakes.messages.texts, QStringList{words[7]});
        QVERIFY(!shown(s, "Image3"));

        // row 4 wrong: its sad face, the heading and its correct result
        fillBoxes(s, {" 0", "6", "2", "5", " 1"});
        run.click("Form30", "Command1");
        for (int g = 0; g < 5; ++g) {
            QCOMPARE(shown(s, numbered("Image", 2 * g + 3)), g != 3);
            QCOMPARE(shown(s, numbered("Image", 2 * g + 2)), g == 3);
            QCOMPARE(shown(s, correct[g]), g == 3);
        }
        QVERIFY(shown(s, "Label14"));
        QCOMPARE(text(s, "Label19"), QString("7"));
        QCOMPARE(texts(s, counts), QStringList({"4", "1", "5"}));
        QVERIFY(!s.cmd("Command1")->isEnabled());

        // again: marks and correct results hidden, the heading stays
        script(run, {10, 9, 8, 7, 6});
        run.click("Form30", "Command2");
        QVERIFY(!shown(s, "Image8") && !shown(s, "Label19"));
        QVERIFY(shown(s, "Label14"));
        QCOMPARE(text(s, "Combo1"), QString());
        QVERIFY(s.cmd("Command1")->isEnabled());

        // clear: the counts only
        run.click("Form30", "Command9");
        QCOMPARE(texts(s, counts), QStringList({"", "", ""}));
        fillBoxes(s, {"7", "6", "5", "4", "3"});
        run.click("Form30", "Command1");
        QCOMPARE(texts(s, counts), QStringList({"5", "0", "5"}));

        run.click("Form30", "Command13");
        run.settle();
        QCOMPARE(run.visible()->name(), QString("Form33"));
    }

    // A k chosen after a draw blanks the minuends and check waits for the next draw: no row is
    // judged against 0 - k and no negative result is shown. Before the first draw check waits
    // too, also for again pressed from the keyboard, which start hides at load.
    void fiveRowsChooserAfterDraw()
    {
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, "Form30");
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        accessKey(s, Qt::Key_T); // again lies hidden under start
        QTest::qWait(200);
        QCOMPARE(text(s, "Label1"), QString());
        QVERIFY(!s.cmd("Command1")->isEnabled());

        script(run, {1, 2, 3, 4, 5});
        run.click("Form30", "Command3");
        fillBoxes(s, {"1", "2", "3", "4", "5"});
        run.click("Form30", "Command7"); // k = 4
        QCOMPARE(texts(s, {"Label1", "Label2", "Label3", "Label4", "Label5"}), QStringList(5, QString()));
        QCOMPARE(texts(s, {"Label6", "Label10"}), QStringList({"4", "4"}));
        QCOMPARE(text(s, "Combo1"), QString("1")); // the answers stay
        QVERIFY(!s.cmd("Command1")->isEnabled());
        run.click("Form30", "Command1");
        for (int k = 2; k <= 11; ++k)
            QVERIFY(!shown(s, numbered("Image", k)));
        QVERIFY(!shown(s, "Label14") && !shown(s, "Label13"));
        QCOMPARE(texts(s, {"Label24", "Label26", "Label28"}), QStringList({"", "", ""}));

        script(run, {4, 5, 6, 7, 8});
        run.click("Form30", "Command2");
        QVERIFY(s.cmd("Command1")->isEnabled());
        fillBoxes(s, {"0", "1", "2", "3", "4"});
        run.click("Form30", "Command1");
        QCOMPARE(texts(s, {"Label24", "Label26", "Label28"}), QStringList({"5", "0", "5"}));
    }

    // ---------------------------------------------------------------- Form23, the table

    void subtractionTable()
    {
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, "Form23");
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        QCOMPARE(QApplication::focusWidget(), s.control("Command2"));
        QCOMPARE(s.window()->windowTitle(), QString("Ayyirmak jedweli"));
        QVERIFY(s.find("Combo37") && !s.find("Combo38"));
        QCOMPARE(text(s, "Label10"), QString("-"));

        // the expected text of every box: r - c, row by row
        QStringList expected{"0"};
        for (int r = 2; r <= 9; ++r)
            for (int c = 1; c < r; ++c)
                expected << QString::number(r - c);
        QCOMPARE(expected.size(), 37);

        // one box empty: the message, no colour
        for (int k = 2; k <= 37; ++k)
            s.box(numbered("Combo", k))->setText(expected[k - 1]);
        run.click("Form23", "Command1");
        QCOMPARE(run.fakes.messages.texts, QStringList{"Katakchalarni to'liq to'ltiring"});
        QCOMPARE(backOf(s, "Combo2"), QColor(Qt::white));

        s.box("Combo1")->setText("0");
        s.box("Combo5")->setText(" 3");  // 4 - 1
        s.box("Combo30")->setText("8");  // 9 - 1
        s.box("Combo37")->setText("01"); // 9 - 8
        run.click("Form23", "Command1");
        const QColor yellow(255, 255, 0), red(255, 0, 0);
        for (int k = 1; k <= 37; ++k)
            QCOMPARE(backOf(s, numbered("Combo", k)), k == 5 || k == 37 ? red : yellow);
        QVERIFY(s.cmd("Command1")->isEnabled());

        // clear: empty and white
        run.click("Form23", "Command2");
        for (int k = 1; k <= 37; ++k) {
            QCOMPARE(text(s, numbered("Combo", k)), QString());
            QCOMPARE(backOf(s, numbered("Combo", k)), QColor(Qt::white));
        }
        run.click("Form23", "Command13");
        run.settle();
        QCOMPARE(run.visible()->name(), QString("Form33"));
    }

    // ---------------------------------------------------------------- Form27, fixed numbers minus k

    void fixedNumbers()
    {
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, "Form27");
        QCOMPARE(texts(s, {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"}),
                 QStringList({"1", "9", "8", "7", "6", "5", "4"}));
        QVERIFY(s.cmd("Command11")->isEnabled());

        // one box empty: the message, check stays available
        fillBoxes(s, {"8", "7", "6", "5", "4"});
        run.click("Form27", "Command11");
        QCOMPARE(run.fakes.messages.texts, QStringList{"Katakchalarni to'liq to'ltiring"});
        QVERIFY(s.cmd("Command11")->isEnabled());

        // k = 1: one wrong; counts of the check, then check waits for again
        fillBoxes(s, {"8", "7", "6", "5", "9", " 3"});
        run.click("Form27", "Command11");
        for (int g = 0; g < 6; ++g) {
            QCOMPARE(shown(s, numbered("Image", 2 * g + 2)), g != 4);
            QCOMPARE(shown(s, numbered("Image", 2 * g + 1)), g == 4);
        }
        QCOMPARE(texts(s, {"Label11", "Label12"}), QStringList({"5", "1"}));
        QVERIFY(!s.cmd("Command11")->isEnabled());

        // a choice beeps, writes k, empties the boxes and hides the faces; check stays waiting
        run.click("Form27", "Image23");
        QCOMPARE(run.fakes.beeper.count, 1);
        QCOMPARE(text(s, "Label1"), QString("4"));
        QCOMPARE(text(s, "Combo1"), QString());
        QVERIFY(!shown(s, "Image2") && !shown(s, "Image9"));
        QCOMPARE(texts(s, {"Label11", "Label12"}), QStringList({"5", "1"}));
        QVERIFY(!s.cmd("Command11")->isEnabled());

        // again: check available, counts blank; k = 4 asks 5 down to 0
        run.click("Form27", "Command12");
        QVERIFY(s.cmd("Command11")->isEnabled());
        QCOMPARE(texts(s, {"Label11", "Label12"}), QStringList({"", ""}));
        fillBoxes(s, {"5", "4", "3", "2", "1", " 0"});
        run.click("Form27", "Command11");
        QCOMPARE(texts(s, {"Label11", "Label12"}), QStringList({"6", "0"}));
        QVERIFY(run.fakes.media.commands.isEmpty());
    }
};

QTEST_MAIN(SubtractionTest)
#include "tst_subtraction.moc"
