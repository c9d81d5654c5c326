#include "controls.h"

#include <QFontDatabase>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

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

void Label::setSingleBorder(bool on)
{
    border_ = on;
    const int m = on ? 1 : 0;
    setContentsMargins(m, m, m, m);
    update();
}

void Label::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    if (!border_)
        return;
    QPainter p(this);
    p.setPen(QPen(borderColour(), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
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

AnswerBox::AnswerBox(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &AnswerBox::changed);
}

AnswerBox::~AnswerBox()
{
    delete popup_;
}

void AnswerBox::setText(const QString& t)
{
    if (t == text())
        return;
    QLineEdit::setText(t);
    emit changed();
}

void AnswerBox::addOnce(const QString& item)
{
    if (findText(item) < 0)
        addItem(item);
}

void AnswerBox::setCurrentIndex(int index)
{
    if (index >= 0 && index < count())
        QLineEdit::setText(items_[index]);
}

QRect AnswerBox::dropButton() const
{
    // narrow, as a drop-down box's button is, so that two digits at a large size still fit
    const int w = qMin(qBound(13, height() * 2 / 5, 17), width() / 3);
    return QRect(width() - w - 1, 1, w, height() - 2);
}

void AnswerBox::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    setTextMargins(0, 0, dropButton().width(), 0);
}

void AnswerBox::paintEvent(QPaintEvent* e)
{
    QLineEdit::paintEvent(e);
    QPainter p(this);
    const QRect b = dropButton();
    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = b;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &p, this);
    QStyleOption arrow;
    arrow.initFrom(this);
    const int side = qMax(5, b.width() / 2);
    arrow.rect = QRect(b.center().x() - side / 2, b.center().y() - side / 2, side, side);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p, this);
}

void AnswerBox::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && dropButton().contains(e->position().toPoint())) {
        setFocus(Qt::MouseFocusReason);
        isPopupVisible() ? hidePopup() : showPopup();
        return;
    }
    QLineEdit::mousePressEvent(e);
}

void AnswerBox::keyPressEvent(QKeyEvent* e)
{
    // as in a drop-down box: F4 or Alt+Down opens the list, Up and Down pick the neighbour item
    const bool alt = e->modifiers() & Qt::AltModifier;
    if (e->key() == Qt::Key_F4 || (alt && e->key() == Qt::Key_Down)) {
        showPopup();
        return;
    }
    if (!alt && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && count() > 0) {
        const int at = findText(text());
        const int next = at < 0 ? 0 : at + (e->key() == Qt::Key_Down ? 1 : -1);
        setCurrentIndex(qBound(0, next, count() - 1));
        return;
    }
    QLineEdit::keyPressEvent(e);
}

bool AnswerBox::isPopupVisible() const
{
    return popup_ && popup_->isVisible();
}

void AnswerBox::showPopup()
{
    if (count() == 0 || !isEnabled())
        return;
    auto* list = qobject_cast<QListWidget*>(popup_);
    if (!list) {
        list = new QListWidget;
        list->setWindowFlags(Qt::Popup);
        list->setFont(font());
        list->addItems(items_);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const auto pick = [this](QListWidgetItem* item) {
            setCurrentIndex(item->listWidget()->row(item));
            hidePopup();
        };
        connect(list, &QListWidget::itemClicked, this, pick);
        connect(list, &QListWidget::itemActivated, this, pick);
        popup_ = list;
    }
    const int shown = qMin(count(), 10);
    const int rowHeight = list->sizeHintForRow(0);
    list->resize(width(), rowHeight * shown + 2 * list->frameWidth());
    list->setCurrentRow(qMax(0, findText(text())));
    list->move(mapToGlobal(QPoint(0, height())));
    list->show();
    list->setFocus(Qt::PopupFocusReason);
}

void AnswerBox::hidePopup()
{
    if (popup_)
        popup_->hide();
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
