#pragma once
#include "design.h"
#include "fonts.h"
#include "geometry.h"
#include "pictures.h"

#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <optional>

namespace frame {

// Turns a press and a release of the left button inside a control into one click.
class ClickTracker {
public:
    void press(QMouseEvent* e);
    bool release(QMouseEvent* e, const QRect& inside);

private:
    bool pressed_ = false;
};

class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A caption on the screen; clickable, word-wrapped within its width.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);
    QString caption() const { return text(); }
    void setCaption(const QString& t);
    // True when a handler waits for its click; a screen reader then sees a push button.
    bool actsOnClick() const { return isSignalConnected(QMetaMethod::fromSignal(&Label::clicked)); }
    // A single border: a one-pixel frame in the platform's dark frame colour, whatever the
    // colour of the text.
    void setSingleBorder(bool on);
    static QColor borderColour() { return QColor(100, 100, 100); }
    // The back colour fills the caption's rectangle under its text; without one, what lies
    // below shows through.
    void setBackColour(std::optional<QColor> colour);
    std::optional<QColor> backColour() const { return back_; }
signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override { click_.press(e); }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (click_.release(e, rect()))
            emit clicked();
    }

private:
    void paintLook(QPainter& p) const;

    ClickTracker click_;
    bool border_ = false;
    std::optional<QColor> back_;
};

// A picture at its own size or stretched to its box; a click anywhere in its rectangle,
// transparent parts included, counts.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent);
    void setPicture(const QString& name, bool stretch);
    const QString& pictureName() const { return name_; }
    const QPixmap& pixmap() const;
    const SharedPicture& shared() const { return picture_; }
    // True when a handler waits for its click; a screen reader then sees a push button.
    bool actsOnClick() const { return isSignalConnected(QMetaMethod::fromSignal(&Picture::clicked)); }
signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override { click_.press(e); }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (click_.release(e, rect()))
            emit clicked();
    }

private:
    QString name_;
    SharedPicture picture_;
    bool stretch_ = false;
    ClickTracker click_;
};

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);
};

// An editable drop-down answer box with a fixed list: no completion, nothing added to the
// list on Enter, a picked item's text becomes the box text exactly. `changed` fires when the
// pupil types and when the program sets a different text, not when an item is picked.
// It is a line edit with a drop button of its own whose list is made when it first drops
// down, so that a screen of many boxes opens quickly; it answers to the calls of a combo box
// that the screens and tests use (count, itemText, setCurrentIndex, lineEdit ...).
class AnswerBox : public QLineEdit {
    Q_OBJECT
public:
    explicit AnswerBox(QWidget* parent);
    ~AnswerBox() override;
    QString text() const { return QLineEdit::text(); }
    void setText(const QString& t);
    // Adds an item unless the list has it already, so a list never grows without bound.
    void addOnce(const QString& item);

    void addItem(const QString& item) { items_ << item; }
    void addItems(const QStringList& items) { items_ << items; }
    int count() const { return int(items_.size()); }
    QString itemText(int index) const { return items_.value(index); }
    int findText(const QString& text) const { return int(items_.indexOf(text)); }
    QString currentText() const { return QLineEdit::text(); }
    // A pick from the list: the item's text exactly, with no change event.
    void setCurrentIndex(int index);
    // The text set by the program without a change event (the design state).
    void setEditText(const QString& t) { QLineEdit::setText(t); }
    QLineEdit* lineEdit() { return this; }
    void showPopup();
    void hidePopup();
    bool isPopupVisible() const;
signals:
    void changed();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void initStyleOption(QStyleOptionFrame* option) const override;

private:
    QRect dropButton() const;
    bool panelDrawn_ = false; // while the line edit paints over a panel drawn already

    QStringList items_;
    QWidget* popup_ = nullptr; // the list, made on first use
};

// A straight line between two points, drawn in its colour and width.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, QPoint from, QPoint to, const QColor& colour, int width);
    QPoint from() const { return from_; }
    QPoint to() const { return to_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint from_, to_;
    QColor colour_;
    int width_;
};

// A rectangle, a circle (diameter the smaller side, centred) or an oval.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget* parent, ShapeKind kind);
    void setFill(const std::optional<QColor>& fill)
    {
        fill_ = fill;
        update();
    }
    std::optional<QColor> fill() const { return fill_; }
    void setBorder(const QColor& colour, int width)
    {
        border_ = colour;
        borderWidth_ = width;
        update();
    }
    ShapeKind kind() const { return kind_; }
    QRect figure() const; // the drawn figure, in the shape's own coordinates

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ShapeKind kind_;
    std::optional<QColor> fill_;
    QColor border_ = Qt::black;
    int borderWidth_ = 1;
};

// A control's palette: its window's with the design's text colour (fore) and back colour (a
// caption's background, a box's field).
QPalette controlPalette(const QPalette& window, Kind kind, std::optional<QColor> fore, std::optional<QColor> back);

} // namespace frame
