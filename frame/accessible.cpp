#include "accessible.h"

#include "controls.h"
#include "picture_names.h"
#include "screen.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <type_traits>

namespace frame {

namespace {

// The property of a control kept from screen readers.
constexpr char unreadProperty[] = "frameUnread";
bool isUnread(const QWidget* control)
{
    return control->property(unreadProperty).toBool();
}

// The name of a picture that acts on a click but has no spoken name: its resource name's last
// part in words, so that it is never announced without one ("course/speaker_off": "speaker off").
QString nameFromResource(const QString& picture)
{
    QString stem = picture.mid(picture.lastIndexOf(u'/') + 1);
    for (const char* code : {"_tk", "_uz", "_ru", "_kz", "_qq"})
        if (stem.endsWith(QLatin1String(code)))
            stem.chop(3);
    return stem.replace(u'_', u' ');
}

// A caption or a picture. While a handler waits for its click it is a push button named by
// what it shows, whose Press action does what the click does; otherwise it is static text or a
// graphic. It asks each time, since a screen wires its handlers after making its controls.
// A caption's words are its text, as a label's are on the desktop. A control named by its
// heading gives its own words (a count, a correct answer, a grade) as its text and its
// description: a screen reader takes nothing else from it beside its name.
template <class Control>
class ControlAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ControlAccessible(Control* c, QAccessible::Role resting) : QAccessibleWidget(c), resting_(resting) {}

    QAccessible::Role role() const override { return control()->actsOnClick() ? QAccessible::Button : resting_; }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (isUnread(control()))
            s.invisible = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (isUnread(control()) && (t == QAccessible::Name || t == QAccessible::Description))
            return {};
        const QString heading = control()->accessibleName();
        if (t == QAccessible::Name) {
            if (!heading.isEmpty())
                return heading;
            const QString words = wordsOf(control());
            if (words.isEmpty() && control()->actsOnClick())
                if (auto* p = qobject_cast<const Picture*>(control()))
                    return nameFromResource(p->pictureName());
            return words;
        }
        if (t == QAccessible::Description && !heading.isEmpty())
            return wordsOf(control());
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface && !isUnread(control()) &&
            (std::is_same_v<Control, Label> || !control()->accessibleName().isEmpty()))
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QStringList actionNames() const override
    {
        // As for a button: no Press while it is unavailable.
        QStringList names = QAccessibleWidget::actionNames();
        if (control()->actsOnClick() && control()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // As a click: only where the pupil could click it.
        if (control()->actsOnClick() && control()->isEnabled() && control()->isVisible())
            emit control()->clicked();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The words as read-only text, with no caret or selection; each letter stands where the
    // control does.
    QString text(int start, int end) const override
    {
        const QString words = wordsOf(control());
        if (end < 0 || end > words.size())
            end = int(words.size());
        start = std::clamp(start, 0, end);
        return words.mid(start, end - start);
    }
    int characterCount() const override { return int(wordsOf(control()).size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint& point) const override { return rect().contains(point) ? 0 : -1; }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    Control* control() const { return static_cast<Control*>(widget()); }
    QAccessible::Role resting_;
};

// Qt makes an accessible interface for each control whose text, visibility or focus changes,
// whether or not a screen reader listens. While none does, a screen window and its controls
// get this stand-in, which costs far less to make; when a reader arrives the stand-ins go, and
// the controls get their real interfaces as the reader asks for them.
class Unheard : public QAccessibleObject {
public:
    explicit Unheard(QObject* o) : QAccessibleObject(o) { all().insert(this); }
    ~Unheard() override { all().remove(this); }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override { return {}; }

    static QSet<Unheard*>& all()
    {
        static QSet<Unheard*> live;
        return live;
    }
};

bool readerListens = false;

struct ReaderWatch : QAccessible::ActivationObserver {
    void accessibilityActiveChanged(bool active) override
    {
        readerListens = active;
        if (!active)
            return;
        const QSet<Unheard*> standIns = Unheard::all();
        for (Unheard* u : standIns)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(u));
    }
};

// A screen window or one of the controls that a design makes.
bool isScreenPart(const QString& className)
{
    static const QSet<QString> parts = {QStringLiteral("frame::ScreenWindow"), QStringLiteral("frame::Button"),
                                        QStringLiteral("frame::Label"),        QStringLiteral("frame::Picture"),
                                        QStringLiteral("frame::TextBox"),      QStringLiteral("frame::AnswerBox"),
                                        QStringLiteral("frame::Line"),         QStringLiteral("frame::Shape")};
    return parts.contains(className);
}

QAccessibleInterface* controlAccessible(const QString& className, QObject* object)
{
    if (!readerListens && isScreenPart(className))
        return new Unheard(object);
    if (className == QLatin1String("frame::Label"))
        if (auto* l = qobject_cast<Label*>(object))
            return new ControlAccessible<Label>(l, QAccessible::StaticText);
    if (className == QLatin1String("frame::Picture"))
        if (auto* p = qobject_cast<Picture*>(object))
            return new ControlAccessible<Picture>(p, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    static ReaderWatch watch;
    readerListens = QAccessible::isActive();
    QAccessible::installActivationObserver(&watch);
    QAccessible::installFactory(controlAccessible);
}

void prepareAccessibility(QWidget* window)
{
    QAccessible::queryAccessibleInterface(window);
    for (QWidget* w : window->findChildren<QWidget*>())
        QAccessible::queryAccessibleInterface(w);
}

namespace {
QString spokenNameFor(const QByteArray& key)
{
    static const size_t count = [] {
        size_t n = 0;
        while (assets::pictureNames[n].picture)
            ++n;
        return n;
    }();
    const assets::PictureName* begin = assets::pictureNames;
    const assets::PictureName* end = begin + count;
    const auto* it = std::lower_bound(begin, end, key, [](const assets::PictureName& n, const QByteArray& k) {
        return std::strcmp(n.picture, k.constData()) < 0;
    });
    return it != end && key == it->picture ? QString::fromUtf8(it->spoken) : QString();
}
} // namespace

QString spokenNameOf(const QString& picture, const QString& language)
{
    const QString own = spokenNameFor((picture + u'@' + language).toUtf8());
    return own.isEmpty() ? spokenNameFor(picture.toUtf8()) : own;
}

QString wordsOf(const QWidget* control)
{
    if (auto* l = qobject_cast<const Label*>(control))
        return l->caption();
    if (auto* p = qobject_cast<const Picture*>(control)) {
        const auto* window = qobject_cast<const ScreenWindow*>(p->window());
        return spokenNameOf(p->pictureName(), window ? langCode(window->screen().program().edition().lang) : QString());
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(control))
        return QString(b->text()).remove(u'&');
    return control ? control->accessibleName() : QString();
}

void keepFromScreenReaders(QWidget* control)
{
    if (control)
        control->setProperty(unreadProperty, true);
}

void announceNewWords(QWidget* control, const QString& before)
{
    if (!QAccessible::isActive() || isUnread(control))
        return;
    QAccessibleTextUpdateEvent text(control, 0, before, wordsOf(control));
    QAccessible::updateAccessibility(&text);
    // a control named by its heading reads its words as its description too
    if (!control->accessibleName().isEmpty()) {
        QAccessibleEvent description(control, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&description);
    }
}

void nameByHeadings(const Screen& screen, const Design& design)
{
    for (const Ctl& heading : design.controls) {
        if (!heading.role.endsWith(headingSuffix))
            continue;
        const QString headed = heading.role.chopped(headingSuffix.size());
        const QString words = wordsOf(screen.control(heading.name));
        for (const Ctl& row : design.controls)
            if (row.role == headed && (heading.group < 0 || row.group == heading.group))
                if (QWidget* w = screen.control(row.name))
                    w->setAccessibleName(words);
    }
}

} // namespace frame
