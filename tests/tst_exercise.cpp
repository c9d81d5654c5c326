// The exercise-screen pattern and the first addition screens: sum, first addend, missing addend.
#include "support.h"

#include "counts.h"
#include "number_draw.h"

#include <QApplication>
#include <cmath>

using namespace frame;
using testing::courseEditions;
using testing::openCourseScreen;
using testing::Run;
using testing::script;
using testing::shown;

namespace {

struct EditionTexts {
    QString caption, start, again, check, back, message4, message18, right, wrong;
};

EditionTexts textsOf(const QString& edition)
{
    if (edition == "Kelvora_uzb")
        return {"Yig'indi",
                "&Boslash",
                "&Qayta ishlash",
                "&Tekshirish",
                "&Orqaga",
                "Katakchaga son kiriting",
                "Katakchaga son kiriting",
                "to'g'ri.wav",
                "noto'g'ri.wav"};
    if (edition == "Kelvora_rus")
        return {"Сложение",
                "Н&ачать",
                "&Заново",
                "&Проверить",
                "&Назад",
                "Вставьте цифру в ячейку",
                "Вставьте число в ячейку",
                "правилно.wav",
                "неправилно.wav"};
    if (edition == "Kelvora_qaz")
        return {"Косу",
                "&Бастау",
                "&Кайта iстеу",
                "&Тексеру",
                "&Кейiнге",
                "Ketekshege san kiritin",
                "Ketekshege san kiritin",
                "duris.wav",
                "qate.wav"};
    return {
        "Gosmak",    "B&aslamak", "&Tazeden", "&Barlamak", "&Yza", "Katakchaga son kiriting", "Katakchaga son kiriting",
        "dogri.wav", "yalnis.wav"};
}

// The answer the screen expects, from the numbers it shows.
int expectedAnswer(Screen& s)
{
    const int a = s.lbl("Label1")->text().toInt(), b = s.lbl("Label4")->text().toInt();
    return s.name() == "Form18" ? a + b : b - a;
}

// The digit key that writes n.
QString keyFor(int n)
{
    return n == 10 ? "Command15" : testing::numbered("Command", 3 + n);
}

QStringList counterTexts(Screen& s)
{
    return testing::texts(s, {"Label6", "Label8", "Label10"});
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

    // Form18 and Form19 draw both numbers again until the pair holds.
    void twinDraws_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("Form18 sum above 10") << "Form18" << QList<int>{8, 5, 3, 7} << "3"
                                             << "7";
        QTest::newRow("Form18 sum 10 kept") << "Form18" << QList<int>{9, 1} << "9"
                                            << "1";
        QTest::newRow("Form19 b below a") << "Form19" << QList<int>{8, 3, 4, 4} << "4"
                                          << "4";
        QTest::newRow("Form19 twice") << "Form19" << QList<int>{2, 1, 10, 9, 1, 10} << "1"
                                      << "10";
    }
    void twinDraws()
    {
        QFETCH(QString, screen);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, a);
        QFETCH(QString, b);
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, screen);
        script(run, numbers);
        run.click(screen, "Command14");
        QCOMPARE(run.fakes.random.draws, numbers.size());
        QCOMPARE(run.fakes.random.reseeds, 1);
        QCOMPARE(s.lbl("Label1")->text(), a);
        QCOMPARE(s.lbl("Label4")->text(), b);
    }

    // Many real draws respect each screen's condition.
    void drawsKeepTheirConditions_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("Form4") << "Form4";
        QTest::newRow("Form18") << "Form18";
        QTest::newRow("Form19") << "Form19";
    }
    void drawsKeepTheirConditions()
    {
        QFETCH(QString, screen);
        Run run("Kelvora_turkm");
        Screen& s = openCourseScreen(run, screen);
        run.click(screen, "Command14");
        QSet<int> answers;
        for (int i = 0; i < 2000; ++i) {
            run.click(screen, "Command2");
            const int a = s.lbl("Label1")->text().toInt(), b = s.lbl("Label4")->text().toInt();
            QVERIFY(a >= 1 && a <= 10 && b >= 1 && b <= 10);
            QVERIFY(screen == "Form18" ? a + b <= 10 : b >= a);
            answers.insert(expectedAnswer(s));
        }
        QCOMPARE(answers.size(), screen == "Form18" ? 9 : 10); // 2..10, or 0..9
    }

    // The whole road of a visit on each screen in each edition.
    void visit_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        for (const QString& e : courseEditions)
            for (const char* s : {"Form4", "Form18", "Form19"})
                QTest::newRow(qPrintable(e + "/" + s)) << e << s;
    }
    void visit()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        const EditionTexts t = textsOf(edition);
        Run run(edition);
        Screen& s = openCourseScreen(run, screen);
        QCOMPARE(run.visible(), &s);
        QStringList expected{"Form29", "Form36", screen};
        expected.sort();
        QCOMPARE(run.loadedNames(), expected);

        // loaded: texts of the edition, check disabled, blank counters, no feedback
        QCOMPARE(s.window()->windowTitle(), t.caption);
        QCOMPARE(s.cmd("Command14")->text(), t.start);
        QCOMPARE(s.cmd("Command2")->text(), t.again);
        QCOMPARE(s.cmd("Command1")->text(), t.check);
        QCOMPARE(s.cmd("Command13")->text(), t.back);
        QCOMPARE(s.cmd("Command14")->geometry(), s.cmd("Command2")->geometry());
        QVERIFY(!s.cmd("Command1")->isEnabled());
        QCOMPARE(counterTexts(s), QStringList({"", "", ""}));
        for (const char* pic : {"Image22", "Image23", "Image24", "Image25"})
            QVERIFY(!shown(s, pic));

        // a digit key replaces, never appends; it works before the first draw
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
        QCOMPARE(run.fakes.messages.texts, QStringList{screen == "Form4" ? t.message4 : t.message18});
        QCOMPARE(run.fakes.messages.titles, QStringList{edition});
        QVERIFY(s.cmd("Command1")->isEnabled());
        QCOMPARE(counterTexts(s), QStringList({"", "", ""}));
        QVERIFY(run.fakes.media.commands.isEmpty());
        for (const char* pic : {"Image22", "Image23", "Image24", "Image25"})
            QVERIFY(!shown(s, pic));

        // a right answer by its digit key
        run.click(screen, keyFor(expectedAnswer(s)));
        run.click(screen, "Command1");
        QVERIFY(shown(s, "Image23") && !shown(s, "Image22"));
        QVERIFY(shown(s, "Image25") && !shown(s, "Image24"));
        QCOMPARE(run.fakes.media.commands, QStringList{"play " + t.right});
        QCOMPARE(counterTexts(s), QStringList({"1", "0", "1"}));
        QVERIFY(!s.cmd("Command1")->isEnabled());
        run.click(screen, "Command1"); // locked
        QCOMPARE(run.fakes.media.commands.size(), 1);

        // again: feedback hidden, box emptied, counter labels kept
        run.click(screen, "Command2");
        for (const char* pic : {"Image22", "Image23", "Image24", "Image25"})
            QVERIFY(!shown(s, pic));
        QCOMPARE(s.txt("Text1")->text(), QString());
        QCOMPARE(counterTexts(s), QStringList({"1", "0", "1"}));
        QVERIFY(s.cmd("Command1")->isEnabled());
        if (screen == "Form4")
            QVERIFY(shown(s, "Image21"));

        // a wrong answer, typed
        s.txt("Text1")->setText(QString::number(expectedAnswer(s) + 1) + "x");
        run.click(screen, "Command1");
        QVERIFY(shown(s, "Image22") && !shown(s, "Image23"));
        QVERIFY(shown(s, "Image24") && !shown(s, "Image25"));
        QCOMPARE(run.fakes.media.commands, QStringList({"play " + t.right, "play " + t.wrong}));
        QCOMPARE(counterTexts(s), QStringList({"1", "1", "2"}));
        QCOMPARE(run.fakes.messages.texts.size(), 1);

        // back, and a new visit starts at 0 with blank labels
        run.click(screen, "Command13");
        run.settle();
        QCOMPARE(run.visible()->name(), QString("Form29"));
        QCOMPARE(run.loadedNames(), QStringList({"Form29", "Form36"}));
        run.click("Form29", testing::courseRoad(screen).picture);
        QCOMPARE(run.visible(), &s);
        QCOMPARE(counterTexts(s), QStringList({"", "", ""}));
        QVERIFY(!s.cmd("Command14")->isHidden());
        QVERIFY(!s.cmd("Command1")->isEnabled());
        QCOMPARE(exercise::answerCounts(*run.program).right, qint16(0));
        QCOMPARE(exercise::answerCounts(*run.program).wrong, qint16(0));
    }

    // A box holding a blank is not empty, but it is no number: neither a blank nor letters are
    // a right 0 on Form19 with a = b; "10" is wrong.
    void blankAnswerReadsZero_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        QTest::newRow("blank") << " " << false;
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("zero with letters") << "0abc" << true;
        QTest::newRow("ten") << "10" << false;
        QTest::newRow("beyond range") << "1e999" << false;
    }
    void blankAnswerReadsZero()
    {
        QFETCH(QString, answer);
        QFETCH(bool, right);
        Run run("Kelvora_rus");
        Screen& s = openCourseScreen(run, "Form19");
        script(run, {4, 4});
        run.click("Form19", "Command14");
        s.txt("Text1")->setText(answer);
        run.click("Form19", "Command1");
        QVERIFY(run.fakes.messages.texts.isEmpty());
        QCOMPARE(shown(s, "Image23"), right);
        QCOMPARE(counterTexts(s), right ? QStringList({"1", "0", "1"}) : QStringList({"0", "1", "1"}));
    }

    // Form18: 3 + 4 with a typed 7 followed by letters is right.
    void typedNumberWithLetters()
    {
        Run run("Kelvora_uzb");
        Screen& s = openCourseScreen(run, "Form18");
        script(run, {3, 4});
        run.click("Form18", "Command14");
        s.txt("Text1")->setText("7 olma");
        run.click("Form18", "Command1");
        QVERIFY(shown(s, "Image23"));
        QCOMPARE(run.fakes.media.commands, QStringList{"play to'g'ri.wav"});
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
        QCOMPARE(counterTexts(s), QStringList({"32767", "2", "32769"}));
        run.click("Form4", "Command2");
        run.click("Form4", keyFor(expectedAnswer(s)));
        run.click("Form4", "Command1");
        QCOMPARE(counterTexts(s), QStringList({"32767", "2", "32769"}));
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
    void typingAfterStart_data()
    {
        QTest::addColumn<QString>("screen");
        for (const char* s : {"Form4", "Form18", "Form19"})
            QTest::newRow(s) << s;
    }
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

    void firstFocus_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Form18") << "Form18"
                                << "Command14";
        QTest::newRow("Form19") << "Form19"
                                << "Command15";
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
