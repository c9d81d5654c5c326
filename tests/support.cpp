/*
 * Drives a whole program on test doubles: a Run builds it for one edition, simulated clicks walk
 * its screens, and small helpers read or set what the controls hold. Reads of a control go through
 * find, so a wrong name ends the test process with a message rather than handing on a null
 * pointer. Numbers are scripted before the click that draws them. The process helpers near the end
 * read /proc and therefore need Linux; a caller takes a snapshot of process ids before a launch
 * and compares against it afterwards.
 */
#include "support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>

#include <csignal>
#include <sys/types.h>

namespace testing {

namespace {
// Every test runs with strict control names: a name a screen does not have stops the test
// with a message naming the screen and the name.
const bool strictNames = [] {
    // Runs while the namespace constant is initialised, so no test has to switch it on itself.
    frame::setStrictNames(true);
    return true;
}();
} // namespace

// The name must belong to a known edition, because the result of the lookup is dereferenced at
// once.
Run::Run(const QString& editionName) : Run(*frame::findEdition(editionName))
{
}

Run::Run(const frame::Edition& edition)
{
    frame::loadBundledFonts();
    program = std::make_unique<frame::Program>(edition, fakes.platform());
    // The lambda keeps this Run's address, so the Run has to stay where it was built.
    program->onEnd = [this] { ++ends; };
}

Run::~Run()
{
    // The program goes first and its deferred deletions are flushed while the fakes it was built
    // on still exist.
    program.reset();
    settle();
}

frame::Screen* Run::visible() const
{
    frame::Screen* found = nullptr;
    for (frame::Screen* s : program->loadedScreens())
        if (s->isVisible()) {
            // A second visible screen gives null, so comparing the result with a screen also
            // proves that no other one is showing.
            if (found)
                return nullptr;
            found = s;
        }
    return found;
}

QStringList Run::loadedNames() const
{
    QStringList names;
    for (frame::Screen* s : program->loadedScreens())
        names << s->name();
    // Sorted, so that expected lists do not depend on the order in which screens were loaded.
    names.sort();
    return names;
}

void Run::click(const QString& screen, const QString& control)
{
    clickControl(find(program->screen(screen), control));
}

void Run::settle()
{
    // processEvents alone does not deliver deferred deletions when no event loop is running, so
    // they are sent explicitly first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void addEditionRows(const QStringList& editions)
{
    QTest::addColumn<QString>("edition");
    for (const QString& e : editions)
        QTest::newRow(qPrintable(e)) << e;
}

QString byEdition(const QString& edition, const QStringList& texts)
{
    // The column is the edition's place in its own program's list: "Kelvora_rus" and
    // "Zumbakor_qaz" both give 2. An edition in neither list gives -1 and stops the test below.
    const qsizetype column =
        courseEditions.contains(edition) ? courseEditions.indexOf(edition) : puzzleEditions.indexOf(edition);
    if (column < 0 || column >= texts.size())
        qFatal("no text for the edition %s", qPrintable(edition));
    return texts[column];
}

float fractionFor(int n)
{
    // Each number owns a tenth of the range, and adding 0.05 aims at its middle, away from
    // rounding at the edges: 7 gives 0.65, 10 gives 0.95.
    return (n - 1) / 10.0f + 0.05f;
}

float fractionForZeroToNine(int n)
{
    // The same middle of a tenth, counted from zero: 0 gives 0.05, 7 gives 0.75.
    return n / 10.0f + 0.05f;
}

void script(frame::FakePlatform& fakes, const QList<int>& numbers, FractionRule fraction)
{
    for (int n : numbers)
        fakes.random.script.push_back(fraction(n));
}

void script(Run& run, const QList<int>& numbers, FractionRule fraction)
{
    script(run.fakes, numbers, fraction);
}

CourseRoad courseRoad(const QString& screen)
{
    // clang-format off
    static const QHash<QString, CourseRoad> roads{
        // counting
        {"Form11", {"Image1", "Form35", "Image1"}}, {"Form28", {"Image1", "Form35", "Image2"}},
        // ordering
        {"Form6",  {"Image2", "Form37", "Image1"}}, {"Form13", {"Image2", "Form37", "Image2"}},
        {"Form14", {"Image2", "Form37", "Image3"}},
        // comparison
        {"Form1",  {"Image3", "Form34", "Image1"}}, {"Form15", {"Image3", "Form34", "Image2"}},
        {"Form9",  {"Image3", "Form34", "Image3"}}, {"Form16", {"Image3", "Form34", "Image4"}},
        {"Form24", {"Image3", "Form34", "Image5"}}, {"Form39", {"Image3", "Form34", "Image6"}},
        {"Form43", {"Image3", "Form34", "Image8"}},
        // addition
        {"Form18", {"Image4", "Form29", "Image1"}}, {"Form19", {"Image4", "Form29", "Image2"}},
        {"Form4",  {"Image4", "Form29", "Image3"}}, {"Form2",  {"Image4", "Form29", "Image4"}},
        {"Form3",  {"Image4", "Form29", "Image5"}}, {"Form10", {"Image4", "Form29", "Image6"}},
        {"Form12", {"Image4", "Form29", "Image7"}}, {"Form25", {"Image4", "Form29", "Image8"}},
        {"Form26", {"Image4", "Form29", "Image9"}}, {"Form7",  {"Image4", "Form29", "Image10"}},
        {"Form22", {"Image4", "Form29", "Image24"}}, {"Form41", {"Image4", "Form29", "Image26"}},
        // subtraction
        {"Form5",  {"Image5", "Form33", "Image1"}}, {"Form20", {"Image5", "Form33", "Image2"}},
        {"Form21", {"Image5", "Form33", "Image3"}}, {"Form8",  {"Image5", "Form33", "Image4"}},
        {"Form27", {"Image5", "Form33", "Image5(0)"}}, {"Form32", {"Image5", "Form33", "Image6"}},
        {"Form17", {"Image5", "Form33", "Image7"}}, {"Form30", {"Image5", "Form33", "Image8"}},
        {"Form42", {"Image5", "Form33", "Image10"}}, {"Form23", {"Image5", "Form33", "Image22"}},
        // the test
        {"Form31", {"", "Form36", "Image6"}},
    };
    // clang-format on
    const auto road = roads.constFind(screen);
    if (road == roads.cend())
        qFatal("no menu opens %s", qPrintable(screen));
    return *road;
}

// For Form10 the clicks are Command2 on Form38, Image4 on Form36, then Image6 on Form29. Their
// order matters, since each click opens the screen that the next one needs.
frame::Screen& openCourseScreen(Run& run, const QString& screen)
{
    const CourseRoad road = courseRoad(screen);
    run.program->start();
    run.click("Form38", "Command2");
    if (!road.bar.isEmpty())
        run.click("Form36", road.bar);
    run.click(road.menu, road.picture);
    return run.screen(screen);
}

QWidget* find(frame::Screen& s, const QString& control)
{
    QWidget* w = s.control(control);
    if (!w)
        qFatal("%s has no control %s", qPrintable(s.name()), qPrintable(control));
    return w;
}

QString textOf(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* c = qobject_cast<frame::AnswerBox*>(w))
        return c->text();
    if (auto* t = qobject_cast<QLineEdit*>(w))
        return t->text();
    // Any other kind of widget reads as empty, just like an empty box.
    return {};
}

bool shown(frame::Screen& s, const QString& control)
{
    // isHidden looks at the control's own flag, so a control can count as shown while its window
    // is not.
    return !find(s, control)->isHidden();
}

bool enabled(frame::Screen& s, const QString& control)
{
    return find(s, control)->isEnabled();
}

QString text(frame::Screen& s, const QString& control)
{
    return textOf(find(s, control));
}

int number(frame::Screen& s, const QString& control)
{
    // Empty or non-numeric text reads as 0, so a blanked counter and a real "0" look alike here;
    // compare the text to tell them apart.
    return text(s, control).toInt();
}

QColor backOf(frame::Screen& s, const QString& box)
{
    return find(s, box)->palette().color(QPalette::Base);
}

QStringList texts(frame::Screen& s, const QStringList& controls)
{
    QStringList all;
    for (const QString& c : controls)
        all << text(s, c);
    return all;
}

void put(frame::Screen& s, const QString& box, const QString& text)
{
    s.box(box)->setText(text);
}

void fill(frame::Screen& s, const QStringList& boxes, const QStringList& texts)
{
    // Missing texts count as empty, so a short list clears the remaining boxes; surplus texts are
    // ignored.
    for (qsizetype k = 0; k < boxes.size(); ++k)
        put(s, boxes[k], texts.value(k));
}

QString numbered(const QString& stem, int k)
{
    return stem + QString::number(k);
}

QStringList names(const QString& stem, int first, int count, int step)
{
    QStringList all;
    // With stem "Label", first 13, count 5 and step 2 this gives Label13, Label15, Label17,
    // Label19 and Label21.
    for (int k = 0; k < count; ++k)
        all << numbered(stem, first + step * k);
    return all;
}

void clickControl(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

QSet<qint64> processesOf(const QString& path)
{
    QSet<qint64> pids;
    // The exe links in /proc name the real file, so symbolic links in the given path are resolved
    // before comparing.
    const QString wanted = QFileInfo(path).canonicalFilePath();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (number && QFileInfo(QStringLiteral("/proc/%1/exe").arg(entry)).symLinkTarget() == wanted)
            pids.insert(pid);
    }
    return pids;
}

// The snapshot must be taken before the launch, or the new process would already be in it.
qint64 waitForNewProcess(const QString& path, const QSet<qint64>& before)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        for (qint64 pid : processesOf(path))
            if (!before.contains(pid))
                return pid;
        QTest::qWait(25);
    }
    return 0;
}

namespace {
// Alive and not a zombie waiting to be reaped.
bool isRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The line reads "pid (name) state ...", and the name may itself hold spaces or brackets. In
    // "42 (a (b)) S 1" only the last bracket leads to the state, two characters on.
    const qsizetype end = line.lastIndexOf(')');
    return end > 0 && line.size() > end + 2 && line[end + 2] != 'Z' && line[end + 2] != 'X';
}

} // namespace

bool staysRunning(qint64 pid, int ms)
{
    if (pid <= 0)
        return false;
    QTest::qWait(ms);
    return isRunning(pid);
}

void stopProcess(qint64 pid)
{
    // To kill, a pid of zero or below means a group of processes, not a single one.
    if (pid <= 0)
        return;
    ::kill(pid_t(pid), SIGTERM);
    QElapsedTimer t;
    t.start();
    while (isRunning(pid) && t.elapsed() < 3000)
        QTest::qWait(25);
    // SIGKILL cannot be caught or ignored, so it ends a program that outlasted the three seconds.
    if (isRunning(pid))
        ::kill(pid_t(pid), SIGKILL);
}

// A failed check returns from this function only, so the calling test carries on after it.
void checkSizableWindow(frame::Screen& s)
{
    QWidget* w = s.window();
    const QSize design = w->size();
    QVERIFY(w->maximumWidth() > design.width() && w->maximumHeight() > design.height());
    QHash<QString, QRect> places;
    for (auto it = s.controls().cbegin(); it != s.controls().cend(); ++it)
        places.insert(it.key(), it.value()->geometry());
    // Taken before the resize, as the reference for the pixel comparison.
    const QImage before = w->grab().toImage();

    const QSize larger = design + QSize(300, 200);
    w->resize(larger);
    QCoreApplication::processEvents();
    QCOMPARE(w->size(), larger);
    for (auto it = s.controls().cbegin(); it != s.controls().cend(); ++it)
        QCOMPARE(it.value()->geometry(), places.value(it.key()));
    const QImage after = w->grab().toImage();
    QVERIFY(after.copy(QRect(QPoint(), design)) == before);
    // no background picture reaches this far
    QCOMPARE(after.pixelColor(larger.width() - 1, larger.height() - 1), frame::bgr(s.design().window.back));

    w->showMaximized();
    // Maximising may complete later through the window system, so the state is polled rather than
    // read once.
    QTRY_VERIFY(w->isMaximized());
    for (auto it = s.controls().cbegin(); it != s.controls().cend(); ++it)
        QCOMPARE(it.value()->geometry(), places.value(it.key()));
}

} // namespace testing
