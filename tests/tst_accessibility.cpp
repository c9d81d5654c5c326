// What a screen reader finds on every screen of every program: each control that acts on a click
// is a named push button whose Press action does what the click does, each counter carries the
// name of its heading, and whatever a heading names reads its own words beside that name.
#include "accessible.h"
#include "exercise_screen.h"
#include "support.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <algorithm>
#include <functional>

using namespace frame;
using testing::Run;

namespace {

QAccessibleInterface* accessibleOf(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w);
}

bool pressable(QAccessibleInterface* a)
{
    return a && a->actionInterface() &&
           a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// Everything a pupil could notice after a click: which screens stand, every control's text,
// picture, visibility and availability, and what reached the machine.
QStringList stateOf(const Run& run)
{
    QStringList out{QStringLiteral("ends %1").arg(run.ends)};
    for (Screen* s : run.program->loadedScreens()) {
        out << s->name() + (s->isVisible() ? " shown" : " hidden");
        QStringList controls;
        for (auto it = s->controls().cbegin(); it != s->controls().cend(); ++it) {
            const auto* p = qobject_cast<const Picture*>(it.value());
            controls << QStringLiteral("%1 '%2' %3 %4%5")
                            .arg(it.key(), testing::textOf(it.value()), p ? p->pictureName() : QString())
                            .arg(it.value()->isVisible())
                            .arg(it.value()->isEnabled());
        }
        controls.sort();
        out << controls;
    }
    const FakePlatform& f = run.fakes;
    out << "media: " + f.media.commands.join(u'|') << "started: " + f.starter.started.join(u'|')
        << "messages: " + f.messages.texts.join(u'|') << QStringLiteral("beeps %1").arg(f.beeper.count)
        << QStringLiteral("draws %1").arg(f.random.draws);
    return out;
}

// The state of a fresh run of the screen after `act` on one of its controls.
QStringList after(const QString& edition, const QString& screen, const QString& control,
                  const std::function<void(QWidget*)>& act)
{
    Run run(edition);
    run.screen(screen).show();
    run.settle();
    if (act)
        act(run.screen(screen).control(control));
    run.settle();
    return stateOf(run);
}

// A control named by a heading reads its own words as its text and description; a caption
// reads its words as text whatever its name; any other control has no text to read.
void checkReadsItsWords(QWidget* w, const QString& where)
{
    QAccessibleInterface* a = accessibleOf(w);
    const bool headed = !w->accessibleName().isEmpty() && (qobject_cast<Label*>(w) || qobject_cast<Picture*>(w));
    // what is kept from screen readers reads nothing (keptNumberUnread)
    if ((!headed && !qobject_cast<Label*>(w)) || (w->isVisible() && a->state().invisible))
        return;
    QAccessibleTextInterface* t = a->textInterface();
    QVERIFY2(t, qPrintable(where + ": reads no words"));
    QCOMPARE(t->text(0, t->characterCount()), wordsOf(w));
    QCOMPARE(a->text(QAccessible::Description), headed ? wordsOf(w) : QString());
}

// A pupil's judged answers on a shown screen.
using Judge = std::function<void(Run&, Screen&)>;

void click(Screen& s, const QString& control)
{
    testing::clickControl(s.control(control));
}

// 3 + 4 answered 7, then 5 + 5 answered 9.
void sumRightThenWrong(Run& run, Screen& s)
{
    testing::script(run, {3, 4, 5, 5});
    for (const char* c : {"Command14", "Command10", "Command1", "Command2", "Command12", "Command1"})
        click(s, c);
}

// The rows 2, 5 and 9 plus 1, each answered 0.
void rowsAllWrong(Run& run, Screen& s)
{
    testing::script(run, {2, 5, 9});
    click(s, "Command3");
    for (const char* box : {"Combo1", "Combo2", "Combo3"})
        exercise::setTextIn(s, box, "0");
    click(s, "Command1");
}

// Every number of the test drawn 1 and every open box answered 1: question 1 and the last cell
// of the row down to 1 are right, the other 29 open boxes wrong.
void testAllOnes(Run& run, Screen& s)
{
    testing::script(run, QList<int>(200, 1));
    click(s, "Command4");
    for (int b = 1; b <= 33; ++b)
        if (const QString box = QStringLiteral("Combo%1").arg(b); s.control(box)->isEnabled())
            exercise::setTextIn(s, box, "1");
    click(s, "Command1");
}

// The largest of 1 to 6 chosen, then the smallest.
void largestThenSmallest(Run& run, Screen& s)
{
    testing::script(run, {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6});
    for (const char* c : {"Command3", "Command1", "Label6", "Command3", "Command2", "Label1"})
        click(s, c);
}

QStringList editionScreenRows()
{
    QStringList rows;
    for (const Edition& e : editions())
        for (const QString& s : registeredScreens(e.program))
            rows << e.name + u'/' + s;
    return rows;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // A screen reader listens.
    void initTestCase()
    {
        installAccessibility();
        QAccessible::setActive(true);
    }

    void everyScreen_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        for (const QString& row : editionScreenRows())
            QTest::newRow(qPrintable(row)) << row.section(u'/', 0, 0) << row.section(u'/', 1);
    }

    // Every button, and every picture and caption that changes anything when clicked, is a
    // push button with a name and a Press action, and pressing it does what clicking it does.
    // Pictures and captions that do nothing when clicked are no buttons.
    void everyScreen()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        const QStringList untouched = after(edition, screen, {}, {});

        Run run(edition);
        Screen& s = run.screen(screen);
        s.show();
        run.settle();
        QStringList names = s.controls().keys();
        names.sort();
        for (const QString& name : names) {
            QWidget* w = s.control(name);
            QAccessibleInterface* a = accessibleOf(w);
            QVERIFY2(a, qPrintable(name));
            const QString where = edition + u'/' + screen + u'/' + name;
            // An unavailable button has no Press action until it is available again.
            const bool announcedButton = a->role() == QAccessible::Button && (pressable(a) || !w->isEnabled());

            if (qobject_cast<QAbstractButton*>(w)) {
                QVERIFY2(announcedButton, qPrintable(where + ": not a push button with Press"));
                QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(where + ": no name"));
                continue;
            }
            auto* picture = qobject_cast<Picture*>(w);
            if (!picture && !qobject_cast<Label*>(w))
                continue;
            // Only what a pupil can click.
            const bool clickable = w->isVisible() && w->isEnabled();
            const QStringList clicked = clickable ? after(edition, screen, name, testing::clickControl) : untouched;
            const bool actsOnClick = clicked != untouched;
            QVERIFY2(!actsOnClick || announcedButton,
                     qPrintable(where + ": acts on a click but is not a push button with Press"));
            if (!announcedButton) {
                QVERIFY2(!pressable(a), qPrintable(where + ": Press on a control that is no button"));
                continue;
            }
            // Named by what it shows: a caption by its text (a blank place, by nothing yet), a picture
            // by the spoken name the generator gave it.
            if (auto* label = qobject_cast<Label*>(w); label && label->accessibleName().isEmpty())
                QCOMPARE(a->text(QAccessible::Name), label->caption());
            if (picture)
                QVERIFY2(!spokenNameOf(picture->pictureName(), langCode(run.program->edition().lang)).isEmpty(),
                         qPrintable(where + ": picture " + picture->pictureName() + " has no spoken name"));
            if (!clickable)
                continue;
            const QStringList pressed = after(edition, screen, name, [](QWidget* c) {
                accessibleOf(c)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            });
            QCOMPARE(pressed, clicked);
        }

        // Counters carry their headings' names.
        if (auto* counting = dynamic_cast<exercise::ScoringScreen*>(&s)) {
            const exercise::CounterPanel& panel = counting->counterPanel();
            for (const QString& counter : {panel.right, panel.wrong, panel.total}) {
                if (counter.isEmpty())
                    continue;
                QAccessibleInterface* a = accessibleOf(s.control(counter));
                QVERIFY2(a, qPrintable(counter));
                const QString name = a->text(QAccessible::Name);
                QVERIFY2(!name.isEmpty() && name != s.lbl(counter)->caption(),
                         qPrintable(edition + u'/' + screen + u'/' + counter + ": named '" + name + "'"));
            }
        }
        // Whatever a heading names reads its own words beside the name, and every caption reads
        // its words as text.
        for (const QString& name : names)
            checkReadsItsWords(s.control(name), edition + u'/' + screen + u'/' + name);
    }

    // What a heading names after a judgement: a screen reader reads the current count, correct
    // answer, grade or score as the text and description of the control named by its heading.
    void headedWordsAfterAJudgement_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<Judge>("judge");
        QTest::addColumn<QStringList>("headed"); // control=words

        QTest::newRow("counters") << "Kelvora_turkm"
                                  << "Form18" << Judge(sumRightThenWrong)
                                  << QStringList{"Label6=1", "Label8=1", "Label10=2"};
        QTest::newRow("correct answers") << "Kelvora_rus"
                                         << "Form10" << Judge(rowsAllWrong)
                                         << QStringList{"Label13=3", "Label14=6", "Label15=10",
                                                        "Label2=0",  "Label4=3",  "Label6=3"};
        QTest::newRow("grade") << "Kelvora_uzb"
                               << "Form31" << Judge(testAllOnes) << QStringList{"Image6=2", "Label65=2", "Label67=29"};
        QTest::newRow("scores") << "Zumbakor_qaz"
                                << "Form11" << Judge(largestThenSmallest)
                                << QStringList{"Label9=1", "Label10=", "Label13=1", "Label14=0"};
    }

    void headedWordsAfterAJudgement()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        QFETCH(Judge, judge);
        QFETCH(QStringList, headed);

        Run run(edition);
        Screen& s = run.screen(screen);
        s.show();
        run.settle();
        judge(run, s);
        run.settle();
        for (const QString& expected : headed) {
            const QString name = expected.section(u'=', 0, 0), words = expected.section(u'=', 1);
            QWidget* w = s.control(name);
            QVERIFY2(w->isVisible(), qPrintable(name));
            QAccessibleInterface* a = accessibleOf(w);
            QVERIFY2(!w->accessibleName().isEmpty() && a->text(QAccessible::Name) == w->accessibleName(),
                     qPrintable(name + " is not named by its heading"));
            QVERIFY2(a->textInterface(), qPrintable(name + " reads no words"));
            QCOMPARE(a->textInterface()->text(0, a->textInterface()->characterCount()), words);
            QCOMPARE(a->text(QAccessible::Description), words);
        }
    }

    // The test keeps the number of pictured objects in white words on the white page: a screen
    // reader finds nothing to read there, before the draw or after it.
    void keptNumberUnread_data() { testing::addEditionRows(testing::courseEditions); }
    void keptNumberUnread()
    {
        QFETCH(QString, edition);
        Run run(edition);
        Screen& s = run.screen("Form31");
        s.show();
        run.settle();
        for (const bool drawn : {false, true}) {
            if (drawn)
                testAllOnes(run, s);
            QAccessibleInterface* a = accessibleOf(s.control("Label68"));
            QVERIFY(a);
            QVERIFY(a->state().invisible);
            QCOMPARE(a->text(QAccessible::Name), QString());
            QCOMPARE(a->text(QAccessible::Description), QString());
            QVERIFY(!a->textInterface());
        }
        QCOMPARE(s.lbl("Label68")->caption(), QStringLiteral("1"));
    }

    // The names as a pupil with a screen reader hears them: the edition's own words.
    void namesAreTheEditionsWords()
    {
        Run launcher("Vuzir");
        Screen& languages = launcher.screen("Form1");
        languages.show();
        QCOMPARE(accessibleOf(languages.control("Label5"))->text(QAccessible::Name),
                 languages.lbl("Label5")->caption());
        QCOMPARE(accessibleOf(languages.control("Label5"))->role(), QAccessible::Button);
        QCOMPARE(accessibleOf(languages.control("Image1"))->role(), QAccessible::Graphic); // the pupil: inert

        Run course("Kelvora_rus");
        Screen& chapters = course.screen("Form36");
        chapters.show();
        QCOMPARE(accessibleOf(chapters.control("Image4"))->text(QAccessible::Name), QStringLiteral("4. Сложение"));
        QCOMPARE(accessibleOf(chapters.control("Image9"))->text(QAccessible::Name), QStringLiteral("Выключить музыку"));

        Screen& exercise = course.screen("Form18");
        exercise.show();
        QCOMPARE(accessibleOf(exercise.control("Label6"))->text(QAccessible::Name), exercise.lbl("Label5")->caption());

        Run turkmen("Kelvora_turkm");
        Screen& headed = turkmen.screen("Form18");
        headed.show();
        QCOMPARE(accessibleOf(headed.control("Label6"))->text(QAccessible::Name),
                 spokenNameOf(headed.img("Image50")->pictureName(), "tk"));
    }

    // Pictures take no focus and the tab order is untouched: a screen reader's buttons are
    // reached by their Press action, not by the keyboard.
    void picturesTakeNoFocus()
    {
        Run run("Kelvora_turkm");
        Screen& s = run.screen("Form36");
        s.show();
        QCOMPARE(s.control("Image1")->focusPolicy(), Qt::NoFocus);
        QVERIFY(!(accessibleOf(s.control("Image1"))->state().focusable));
    }

    // A button pressed through the accessibility layer clicks it.
    void buttonPressClicks()
    {
        Run run("Kelvora_turkm");
        run.screen("Form38").show();
        accessibleOf(run.screen("Form38").control("Command2"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(run.program->existing("Form36") && run.program->existing("Form36")->isVisible());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
