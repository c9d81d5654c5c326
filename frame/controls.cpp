/*
 * Paints the controls of a screen and handles the mouse and keys of the answer box. Costly looks
 * are drawn through shared helpers: a paint method gathers a byte key of what its look depends on
 * and passes the drawing as a lambda, so whatever changes the pixels must also be in the key.
 * Plain rectangles, lines and styles whose looks are not copied are painted directly. The answer
 * box is a line edit that adds a drop button and a list window of its own, made at the first
 * opening and hidden between uses.
 */
#include "controls.h"

#include "accessible.h"
#include "looks.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace frame {

void ClickTracker::press(QMouseEvent* e)
{
    // A press of another button clears the flag, so a right press while the left button is held
    // cancels the click.
    pressed_ = e->button() == Qt::LeftButton;
}

bool ClickTracker::release(QMouseEvent* e, const QRect& inside)
{
    // A click needs both the press and the release of the left button, the release inside the
    // rectangle. The flag is cleared after any release, so that one press gives at most one click.
    const bool click = pressed_ && e->button() == Qt::LeftButton && inside.contains(e->position().toPoint());
    pressed_ = false;
    return click;
}

Button::Button(QWidget* parent) : QPushButton(parent)
{
    // Enter presses the button that has the focus.
    setAutoDefault(true);
}

void Button::paintEvent(QPaintEvent* e)
{
    coverLetters(text());
    QStyleOptionButton option;
    initStyleOption(&option);
    // The key below holds the icon's size but not its image, so two buttons with different icons
    // would share one look; a button with an icon is left to Qt.
    if (!option.icon.isNull() || !looksCopied(style())) {
        QPushButton::paintEvent(e);
        return;
    }
    // A button is drawn once per look and copied, as a box's panel is.
    struct {
        int state, features;
        QSize iconSize;
    } fixed{int(option.state), int(option.features), option.iconSize};
    const QByteArray more = wordsLook("push button", font(), fixed, option.text);
    QPainter p(this);
    drawLook(
        p, *this, rect(),
        [this, &option](QPainter& on, const QRect& r) {
            // The look goes into the rectangle and painter handed in, which need not be the
            // button's own. A painter opened on a widget starts with the widget's font, one on a
            // pixmap does not, so the font is set as well.
            option.rect = r;
            on.setFont(font());
            style()->drawControl(QStyle::CE_PushButton, &option, &on, this);
        },
        more);
}

Label::Label(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
    // Qt would otherwise guess the format, and words that look like tags would vanish from the
    // caption; paintLook draws them as plain text too.
    setTextFormat(Qt::PlainText);
}

// QLabel tells a screen reader of new words only while they are its name.
void Label::setCaption(const QString& t)
{
    if (t == text())
        return;
    // Taken before setText replaces it: announceNewWords gets the old words from here and reads
    // the new ones from the control, so it has to run last.
    const QString before = text();
    setText(t);
    announceNewWords(this, before);
}

void Label::setSingleBorder(bool on)
{
    border_ = on;
    const int m = on ? 1 : 0;
    // The border runs along rect() and the words are laid out in contentsRect(), so a margin of
    // one pixel keeps them apart.
    setContentsMargins(m, m, m, m);
    update();
}

void Label::setBackColour(std::optional<QColor> colour)
{
    // Only a fully opaque colour may set the attribute below. With it Qt no longer prepares the
    // ground for the paint event, and a half-transparent fill would lie over leftover pixels.
    back_ = colour;
    // what a filled caption covers is not drawn below it
    setAttribute(Qt::WA_OpaquePaintEvent, colour && colour->alpha() == 255);
    update();
}

namespace {
// One pixel wide along the inside of the rectangle.
void drawBorder(QPainter& p, const QRect& r, const QColor& colour)
{
    // The horizontal strips own the corners and the vertical ones leave them out, so that a
    // translucent colour is not laid twice: at a height of 10 the sides cover rows 1 to 8.
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
    p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), colour);
    p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), colour);
}
} // namespace

// What QLabel paints for plain words, with the fill and the border around them.
void Label::paintLook(QPainter& p) const
{
    if (back_)
        p.fillRect(rect(), *back_);
    if (!text().isEmpty()) {
        // The words decide the direction, not the widget's layout: visualAlignment swaps left and
        // right for a text that runs from right to left.
        const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        int flags = QStyle::visualAlignment(direction, alignment()) | Qt::TextExpandTabs;
        flags |= direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft;
        if (wordWrap())
            flags |= Qt::TextWordWrap;
        p.setFont(font());
        style()->drawItemText(&p, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
    }
    if (border_)
        drawBorder(p, rect(), borderColour());
}

void Label::paintEvent(QPaintEvent* e)
{
    coverLetters(text());
    QPainter p(this);
    const bool opaque = back_ && back_->alpha() == 255;
    // Without words there is at most a translucent fill and a border to draw, which is too little
    // to be worth remembering.
    if (text().isEmpty() && !opaque) {
        paintLook(p);
        return;
    }
    struct {
        quint64 back;
        int alignment, border, wordWrap, role;
        QRect contents;
    } fixed{back_ ? quint64(back_->rgba64()) : quint64(0),
            int(alignment()),
            int(border_),
            int(wordWrap()),
            int(foregroundRole()),
            contentsRect()};
    const QByteArray more = wordsLook("", font(), fixed, text());
    // A caption with words on a back colour of its own looks the same wherever it stands, and a
    // screen often has many alike (the numbers along a table): its look is drawn once and copied.
    if (opaque) {
        drawLook(
            p, *this, rect(), [this](QPainter& on, const QRect&) { paintLook(on); }, more);
        return;
    }
    // Words over what lies below are drawn once over the same pixels.
    QStyleOption option;
    // Carries the widget's state and palette to lookKey. Where that gives no key, the caption is
    // painted afresh each time.
    option.initFrom(this);
    std::optional<QByteArray> key = lookKey(style(), size(), devicePixelRatioF(), option);
    if (!key) {
        paintLook(p);
        return;
    }
    drawOverRemembered(p, *this, e->region(), *key + more, [this](QPainter& on) { paintLook(on); });
}

Picture::Picture(QWidget* parent) : QWidget(parent)
{
}

void Picture::setPicture(const QString& name, bool stretch)
{
    name_ = name;
    stretch_ = stretch;
    picture_ = sharedPicture(name, devicePixelRatioF());
    // Unstretched, the control takes the picture's size in logical pixels: 200 by 100 at a ratio
    // of 2 makes it 100 by 50. Stretched, it keeps its own size and the picture fills it.
    if (!stretch)
        resize(pixmap().deviceIndependentSize().toSize());
    update();
}

const QPixmap& Picture::pixmap() const
{
    // Lets the method return a reference even while no picture is set; callers test it with
    // isNull().
    static const QPixmap none;
    return picture_ ? *picture_ : none;
}

void Picture::paintEvent(QPaintEvent* e)
{
    const QPixmap& pm = pixmap();
    if (pm.isNull())
        return;
    QPainter p(this);
    // a 2x picture on a display scaled by 150 % is drawn smaller
    p.setRenderHint(QPainter::SmoothPixmapTransform, stretch_ || pm.devicePixelRatio() != devicePixelRatioF());
    drawInBands(p, e->rect(), [this, &pm](QPainter& on) {
        if (stretch_)
            on.drawPixmap(rect(), pm);
        else
            on.drawPixmap(0, 0, pm);
    });
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    loadFallbackFont();
}

AnswerBox::AnswerBox(QWidget* parent) : QLineEdit(parent)
{
    loadFallbackFont();
    // textEdited comes from the user's editing and not from setText, which emits changed itself,
    // so neither way reports a change twice.
    connect(this, &QLineEdit::textEdited, this, &AnswerBox::changed);
}

AnswerBox::~AnswerBox()
{
    // The list window is made without a parent, so the box has to delete it; before the first
    // opening this is null.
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
    // An index outside the list, -1 included, leaves the text as it is.
    if (index >= 0 && index < count())
        QLineEdit::setText(items_[index]);
}

QRect AnswerBox::dropButton() const
{
    // narrow, as a drop-down box's button is, so that two digits at a large size still fit
    const int w = qMin(qBound(13, height() * 2 / 5, 17), width() / 3);
    // One pixel is left for the frame on the right, above and below. A box of 60 by 40 gets
    // min(16, 20) = 16 for the width, so the button starts at x = 43 and is 38 high.
    return QRect(width() - w - 1, 1, w, height() - 2);
}

void AnswerBox::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    setTextMargins(0, 0, dropButton().width(), 0);
}

void AnswerBox::initStyleOption(QStyleOptionFrame* option) const
{
    QLineEdit::initStyleOption(option);
    // Qt also asks for this option outside painting, for size hints for example, and then needs
    // the real frame; the flag is therefore up only during the nested call in paintEvent.
    if (!panelDrawn_)
        return;
    // The panel is on the box already: the style draws none, and the words keep their place.
    const int w = option->lineWidth;
    option->rect.adjust(w, w, -w, -w);
    option->lineWidth = 0;
    option->palette.setBrush(QPalette::Base, Qt::NoBrush);
}

void AnswerBox::paintEvent(QPaintEvent* e)
{
    const QRect button = dropButton();
    const auto paintDropButton = [this](QPainter& on, const QRect& r) {
        QStyleOptionButton bevel;
        bevel.initFrom(this);
        bevel.palette = sharedPalette(bevel.palette);
        bevel.rect = r;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &bevel, &on, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.palette = bevel.palette;
        const int side = qMax(5, r.width() / 2);
        arrow.rect = QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &on, this);
    };
    if (!looksCopied(style())) {
        QLineEdit::paintEvent(e);
        // The line edit fills its whole panel, so the button comes after it. This painter opens
        // only once the base class has closed its own, as a widget takes one painter at a time.
        QPainter p(this);
        drawLook(p, *this, button, paintDropButton);
        return;
    }
    {
        // The panel and the drop button, the most costly parts of a box to draw, are drawn once
        // per look and copied; the words stay clear of the drop button (the box's text margin).
        QPainter p(this);
        // Filled while panelDrawn_ is still false, so that it describes the full frame and base
        // colour. The painter above ends with this block, before QLineEdit::paintEvent opens
        // another.
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        QByteArray more("line edit panel and drop button");
        // Panel and button are copied as one picture, so the button's place and size belong to the
        // key along with the panel's state.
        for (int n : {int(panel.state), panel.lineWidth, panel.midLineWidth, int(panel.features), button.x(),
                      button.y(), button.width(), button.height()})
            appendBytes(more, n);
        drawLook(
            p, *this, rect(),
            [this, &panel, &paintDropButton, button](QPainter& on, const QRect& r) {
                panel.rect = r;
                style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &on, this);
                paintDropButton(on, button.translated(r.topLeft()));
            },
            more);
    }
    // An empty box without the focus has no words, cursor or selection to draw.
    if (text().isEmpty() && placeholderText().isEmpty() && !hasFocus())
        return;
    panelDrawn_ = true;
    QLineEdit::paintEvent(e);
    panelDrawn_ = false;
}

void AnswerBox::mousePressEvent(QMouseEvent* e)
{
    // A press on the button is not passed on to the line edit, which would move the cursor.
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
        // A text that is not in the list gives -1, and either arrow then picks the first item. At
        // the ends the index is held: with three items, Down on the last gives 3, bounded to 2. An
        // empty list never gets here, since the upper bound would be -1.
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
        // Some styles activate an item on a single click, so both signals can arrive for one; the
        // second pick then sets the same text again.
        connect(list, &QListWidget::itemClicked, this, pick);
        connect(list, &QListWidget::itemActivated, this, pick);
        popup_ = list;
    }
    const int shown = qMin(count(), 10);
    const int rowHeight = list->sizeHintForRow(0);
    // At most ten rows show and the rest scroll: 14 items of 20 pixels with a frame of 1 make 10 *
    // 20 + 2 = 202.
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

// The end points are in the parent's coordinates. The widget is their bounding box widened by the
// pen's width, without which a level line would have a box one pixel high and a thick pen would be
// cut: (10, 20) to (110, 20) at width 3 covers y 17 to 23.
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
    // Subtracting pos() turns the parent's coordinates into the widget's own.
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
    // The largest circle that fits, centred: in 50 by 30 it is 30 wide and starts at x = 10.
    const int d = qMin(width(), height());
    return QRect((width() - d) / 2, (height() - d) / 2, d, d);
}

void Shape::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const auto draw = [this](QPainter& on) {
        on.setRenderHint(QPainter::Antialiasing, kind_ != ShapeKind::Rectangle);
        // Pulls the outline in by half the pen so that none of it is cut off. The right and bottom
        // lose the rounded-up half because Qt draws an outline one pixel past the rectangle there:
        // 40 wide with a pen of 3 gives 1 to 38, covering 0 to 39.
        const QRect r =
            figure().adjusted(borderWidth_ / 2, borderWidth_ / 2, -(borderWidth_ + 1) / 2, -(borderWidth_ + 1) / 2);
        on.setPen(QPen(border_, borderWidth_));
        on.setBrush(fill_ ? QBrush(*fill_) : Qt::NoBrush);
        if (kind_ == ShapeKind::Rectangle)
            on.drawRect(r);
        else if (kind_ == ShapeKind::RoundedRectangle)
            on.drawRoundedRect(r, qMin(r.width(), r.height()) * 0.12, qMin(r.width(), r.height()) * 0.12);
        else
            on.drawEllipse(r);
    };
    if (kind_ == ShapeKind::Rectangle) {
        draw(p);
        return;
    }
    // Smooth curves cost many times a copy.
    const quint32 look[] = {quint32(kind_), quint32(width()),          quint32(height()), quint32(borderWidth_),
                            border_.rgba(), fill_ ? fill_->rgba() : 0, fill_.has_value()};
    // The key holds what draw reads from the shape; a new property that alters the figure has to
    // join it. With elements of one type the array has no padding bytes, whose chance values would
    // make equal shapes differ.
    drawOverRemembered(p, *this, e->region(), QByteArray(reinterpret_cast<const char*>(look), sizeof look), draw);
}

QPalette controlPalette(const QPalette& window, Kind kind, std::optional<QColor> fore, std::optional<QColor> back)
{
    QPalette pal = window;
    // Captions, boxes and buttons take their words' colour from different roles, so all three are
    // set. The back colour goes to Window for a label and to Base for other kinds; a colour not
    // given stays the window's.
    if (fore) {
        pal.setColor(QPalette::WindowText, *fore);
        pal.setColor(QPalette::Text, *fore);
        pal.setColor(QPalette::ButtonText, *fore);
    }
    if (back)
        pal.setColor(kind == Kind::Label ? QPalette::Window : QPalette::Base, *back);
    return pal;
}

} // namespace frame
