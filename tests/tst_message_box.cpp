// Message boxes as the pupil meets them: real modal boxes over the screens, with the delayed
// clicks of access keys pressed just before arriving while a box waits.
#include "support.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace frame;
using testing::Run;

namespace {

// Presses a button's access key on its window, Cyrillic letters too; the button is clicked a
// tenth of a second later.
void pressAccessKey(Screen& s, const QString& button)
{
    const QKeyCombination key = QKeySequence::mnemonic(testing::textOf(s.control(button)))[0];
    const QString letter = QString(QChar(char16_t(key.key()))).toLower();
    QTest::sendKeyEvent(QTest::Press, s.window(), key.key(), letter, Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, s.window(), key.key(), letter, Qt::AltModifier);
}

} // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    // Check, then back 12 ms later, by their access keys on a screen whose answer is empty: check's
    // click opens the message box, and back's click comes while the box waits. The screen stays as
    // it is behind the box, and after OK back's access key leads back.
    void backWhileMessageWaits_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("start"); // pressed first where check waits for an example
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("menu");
        struct Row {
            const char *screen, *start, *check, *back, *menu;
        };
        const Row square{"Form9", "", "Command1", "Command3", "Form26"};
        const Row form18{"Form18", "Command14", "Command1", "Command13", "Form29"};
        // The Kazakh course edition's back shares its access key with again, which only moves the
        // focus between them.
        const std::pair<const char*, Row> rows[] = {
            {"Zumbakor_turkm", square}, {"Zumbakor_qq", square}, {"Zumbakor_qaz", square}, {"Zumbakor_rus", square},
            {"Kelvora_turkm", form18},  {"Kelvora_uzb", form18}, {"Kelvora_rus", form18},
        };
        for (const auto& [edition, r] : rows)
            QTest::addRow("%s %s", edition, r.screen) << edition << r.screen << r.start << r.check << r.back << r.menu;
    }
    void backWhileMessageWaits()
    {
        QFETCH(QString, edition);
        QFETCH(QString, screen);
        QFETCH(QString, start);
        QFETCH(QString, check);
        QFETCH(QString, back);
        QFETCH(QString, menu);
        Run run(edition);
        RealPlatform real;
        run.fakes.messages.shows = real.platform().messages;
        Screen& s = run.screen(screen);
        s.show();
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        if (!start.isEmpty())
            testing::clickControl(s.control(start));
        const QPointer<QWidget> window = s.window();
        const QPointer<QAbstractButton> backButton = s.cmd(back);

        // OK is pressed once back's click has come
        QString shown;
        QTimer pupil;
        pupil.setInterval(5);
        connect(&pupil, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || (backButton && backButton->isDown()))
                return;
            shown = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        pupil.start();
        pressAccessKey(s, check);
        QTest::qSleep(12); // no events between the two keys
        pressAccessKey(s, back);
        QVERIFY(backButton->isDown());
        QTRY_VERIFY(!shown.isEmpty());
        QVERIFY(!backButton->isDown());
        run.settle();

        QCOMPARE(run.fakes.messages.texts, QStringList{shown});
        QCOMPARE(run.loadedNames(), QStringList{screen});
        QCOMPARE(s.window(), window.data());
        QVERIFY(s.isVisible());
        QVERIFY(!QApplication::activeModalWidget());

        s.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        pressAccessKey(s, back);
        QTRY_COMPARE(run.loadedNames(), QStringList{menu});
    }

    // The program closes every screen while a message box waits, as closing one by its frame
    // does: the windows are hidden at once and go once the box has returned, the box's own with
    // them, and the check that opened the box goes on quietly on its closed screen.
    void programClosesWhileMessageWaits()
    {
        Run run("Kelvora_turkm");
        RealPlatform real;
        run.fakes.messages.shows = real.platform().messages;
        Screen& s = run.screen("Form2");
        s.show();
        // a whole chosen after the draw blanks the part: check asks for again
        testing::clickControl(s.control("Command2")); // start
        testing::clickControl(s.control("Image9"));   // the whole 6
        testing::clickControl(s.control("Command8")); // the key 2
        const QPointer<QWidget> window = s.window();
        bool keptUnderBox = false;
        run.fakes.messages.onShow = [&](const QString&) {
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                run.program->closeAll();
                run.settle();
                keptUnderBox = window && window->isHidden() && QApplication::activeModalWidget() == box;
                box->button(QMessageBox::Ok)->click();
            });
        };
        testing::clickControl(s.control("Command16")); // check
        QCOMPARE(run.fakes.messages.texts,
                 QStringList{run.program->edition().textOr("Form2", "PressAgainMessage", {})});
        QVERIFY(keptUnderBox);
        QCOMPARE(run.ends, 1);
        QVERIFY(run.loadedNames().isEmpty());
        run.settle();
        QVERIFY(!window);
    }
};

QTEST_MAIN(MessageBoxTest)
#include "tst_message_box.moc"
