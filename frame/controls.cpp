#include "controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFontDatabase>
#include <QHash>
#include <QItemDelegate>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

static void initFrameResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(fonts);
    Q_INIT_RESOURCE(sounds);
}

namespace frame {

void ClickTracker::press(QMouseEvent* e)
{
    pressed_ = e->button() == Qt::LeftButton;
}

bool ClickTracker::release(QMouseEvent* e, const QRect& inside)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && inside.contains(e->position().toPoint());
    pressed_ = false;
    return click;
}

Button::Button(QWidget* parent) : QPushButton(parent)
{
    // Enter presses the button that has the focus.
    setAutoDefault(true);
}

Label::Label(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

Picture::Picture(QWidget* parent) : QWidget(parent)
{
}

void Picture::setPicture(const QString& name, bool stretch)
{
    name_ = name;
    stretch_ = stretch;
    pixmap_ = resourcePicture(name);
    if (!stretch)
        resize(pixmap_.size());
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    if (pixmap_.isNull())
        return;
    QPainter p(this);
    if (stretch_) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), pixmap_);
    } else {
        p.drawPixmap(0, 0, pixmap_);
    }
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
}

QPalette coloured(QPalette palette, const std::optional<QColor>& text, const std::optional<QColor>& base)
{
    if (text) {
        palette.setColor(QPalette::WindowText, *text);
        palette.setColor(QPalette::Text, *text);
        palette.setColor(QPalette::ButtonText, *text);
    }
    if (base)
        palette.setColor(QPalette::Base, *base);
    return palette;
}

// A screen opens with several of these, so the box is built for speed: making it editable the
// usual way builds its drop-down list at once and a completer that is thrown away, and a font
// set afterwards is passed down to each part again. Here the list is made on its first opening,
// looking as it would have.
AnswerBox::AnswerBox(QWidget* parent, const QFont& font, const std::optional<QColor>& text,
                     const std::optional<QColor>& base)
    : QComboBox(parent)
{
    setFont(font);
    if (text || base)
        setPalette(coloured(palette(), text, base));
    // A line edit that has a completer gets none built over the list; this one, shared by every
    // box and never used, is taken off again at once.
    static QCompleter* const none = new QCompleter(qApp);
    auto* edit = new QLineEdit(this);
    edit->setCompleter(none);
    setLineEdit(edit);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    connect(edit, &QLineEdit::textEdited, this, &AnswerBox::changed);
    building_ = false;
}

void AnswerBox::changeEvent(QEvent* e)
{
    // The box would build its list just to pass the first font on; the list takes it when made.
    if (building_ && e->type() == QEvent::FontChange)
        QWidget::changeEvent(e);
    else
        QComboBox::changeEvent(e);
}

namespace {
// The one palette object of each set of colours in use. The style keeps what it has drawn for a
// palette object, and a palette set on a control is a new object each time a screen opens.
QPalette sharedPalette(const QPalette& palette)
{
    static QList<QPalette> inUse;
    for (const QPalette& p : std::as_const(inUse))
        if (p == palette)
            return p;
    if (inUse.size() < 64)
        inUse.append(palette);
    return palette;
}
} // namespace

void AnswerBox::paintEvent(QPaintEvent*)
{
    // As the box paints itself, with its colours in their shared palette, so the frame is drawn
    // once for every box of these colours.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.palette = sharedPalette(option.palette);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void AnswerBox::showPopup()
{
    // The list an editable box shows: plain rows on the box's back colour, a scroll bar where
    // the rows do not fit.
    if (!listReady_) {
        listReady_ = true;
        view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setItemDelegate(new QItemDelegate(this));
    }
    QComboBox::showPopup();
}

void AnswerBox::setText(const QString& t)
{
    if (t == currentText())
        return;
    setEditText(t);
    emit changed();
}

void AnswerBox::addOnce(const QString& item)
{
    if (findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        addItem(item);
}

Line::Line(QWidget* parent, QPoint from, QPoint to, const QColor& colour, int width)
    : QWidget(parent), from_(from), to_(to), colour_(colour), width_(qMax(1, width))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int pad = width_;
    setGeometry(QRect(from, to).normalized().adjusted(-pad, -pad, pad, pad));
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from_ - pos(), to_ - pos());
}

Shape::Shape(QWidget* parent, ShapeKind kind) : QWidget(parent), kind_(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect Shape::figure() const
{
    if (kind_ != ShapeKind::Circle)
        return rect();
    const int d = qMin(width(), height());
    return QRect((width() - d) / 2, (height() - d) / 2, d, d);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, kind_ != ShapeKind::Rectangle);
    const QRect r =
        figure().adjusted(borderWidth_ / 2, borderWidth_ / 2, -(borderWidth_ + 1) / 2, -(borderWidth_ + 1) / 2);
    p.setPen(QPen(border_, borderWidth_));
    p.setBrush(fill_ ? QBrush(*fill_) : Qt::NoBrush);
    if (kind_ == ShapeKind::Rectangle)
        p.drawRect(r);
    else if (kind_ == ShapeKind::RoundedRectangle)
        p.drawRoundedRect(r, qMin(r.width(), r.height()) * 0.12, qMin(r.width(), r.height()) * 0.12);
    else
        p.drawEllipse(r);
}

QString familyOf(Face face)
{
    switch (face) {
    case Face::SansSerif:
    case Face::Arial: return QStringLiteral("Liberation Sans");
    case Face::TimesNewRoman: return QStringLiteral("Liberation Serif");
    }
    return {};
}

QFont designFont(Face face, double pt, bool bold)
{
    QFont f;
    // Letters that a face lacks come from DejaVu Sans, which every build carries.
    f.setFamilies({familyOf(face), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(fontPixels(pt));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void loadBundledFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    initFrameResources();
    for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSerif-Regular.ttf",
                             "LiberationSerif-Bold.ttf", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QLatin1String(file));
}

QPixmap resourcePicture(const QString& name)
{
    static QHash<QString, QPixmap> cache;
    auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return *it;
    initFrameResources();
    QPixmap pm(QStringLiteral(":/pictures/") + name);
    if (pm.isNull())
        qWarning("no picture \"%s\"", qPrintable(name));
    cache.insert(name, pm);
    return pm;
}

} // namespace frame
