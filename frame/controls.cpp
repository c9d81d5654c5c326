#include "controls.h"

#include <QFontDatabase>
#include <QHash>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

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

AnswerBox::AnswerBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    connect(lineEdit(), &QLineEdit::textEdited, this, &AnswerBox::changed);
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
