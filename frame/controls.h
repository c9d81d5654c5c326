#pragma once
#include "design.h"
#include "geometry.h"

#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <functional>

#include <memory>
#include <vector>

namespace frame {

// A decoded picture that loaded screens share; it is dropped when its last user lets go.
using SharedPicture = std::shared_ptr<const QPixmap>;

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

// Line edits are slow to make, each wiring up its editing machinery. A program keeps ready as
// many answer boxes and text boxes as the largest window it has made took; they are made once
// the program is idle after a screen closes, so a screen of many boxes opens quickly.
class SpareBoxes {
public:
    SpareBoxes();
    ~SpareBoxes();
    // Starts counting the boxes that a window takes.
    void newWindow() { answerBoxes_.taken = textBoxes_.taken = 0; }
    AnswerBox* answerBox(QWidget* parent) { return take(answerBoxes_, parent); }
    TextBox* textBox(QWidget* parent) { return take(textBoxes_, parent); }
    // Makes up the stock; the program does it while idle.
    void restock();
    int spares() const { return int(answerBoxes_.spare.size() + textBoxes_.spare.size()); }

private:
    template <class Box>
    struct Stock {
        std::vector<Box*> spare; // children of the holder
        int taken = 0;           // by the window being made
        int wanted = 0;          // the most that one window took
    };
    template <class Box>
    Box* take(Stock<Box>& stock, QWidget* parent)
    {
        stock.wanted = std::max(stock.wanted, ++stock.taken);
        if (stock.spare.empty())
            return new Box(parent);
        Box* box = stock.spare.back();
        stock.spare.pop_back();
        box->setParent(parent);
        return box;
    }
    template <class Box>
    void restock(Stock<Box>& stock);

    std::unique_ptr<QWidget> holder_; // never shown
    Stock<AnswerBox> answerBoxes_;
    Stock<TextBox> textBoxes_;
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

// Draws a part of a control that paint() draws with the style (a drop button, a box's panel) into
// area. The drawing is made once per look (style, size, device pixel ratio, state and palette of
// the control, and whatever else `more` names) and copied after that; it comes out the same to
// the pixel. Where a look lets a few pixels of what lies below show through, they are read from
// the image being painted on and a drawing is kept for each set of colours found there; where
// they cannot be read, paint() draws.
void drawLook(QPainter& p, const QWidget& control, const QRect& area,
              const std::function<void(QPainter&, const QRect&)>& paint, const QByteArray& more = {});

// Draws what draw() paints over the control, within the part being painted. Where the painter
// paints straight onto an image, the finished pixels are kept with the pixels that lay below, and
// the same drawing of the same part over the same pixels is a copy after that: it comes out the
// same to the pixel.
void drawOverRemembered(QPainter& p, const QWidget& control, const QRegion& painted, const QByteArray& look,
                        const std::function<void(QPainter&)>& draw);

// Forgets every look and drawing kept for copying: whatever is painted next is drawn.
void forgetDrawings();

// Paint a large picture, or anything large, a band of rows at a time, each pixel as one call
// would: the source part of a picture with its top left corner at `at`; what draw() paints
// within area.
void drawPixmapInBands(QPainter& p, QPoint at, const QPixmap& pixmap, const QRect& source);
void drawInBands(QPainter& p, const QRect& area, const std::function<void(QPainter&)>& draw);

// A control's font as its design row names it.
struct ControlFont {
    Face face = Face::SansSerif;
    double pt = 8.25;
    bool bold = false;
    friend bool operator==(const ControlFont&, const ControlFont&) = default;
};
// A control's font at its design size, in the bundled face that stands for the named one.
QFont designFont(Face face, double pt, bool bold);
// The font that most rows of a design take (a window's font, which its controls inherit).
ControlFont commonFont(const Design& design);
// A control's palette: its window's with the design's text colour (fore) and back colour (a
// caption's background, a box's field). Controls of the same colours share one palette.
QPalette controlPalette(const QPalette& window, Kind kind, std::optional<QColor> fore, std::optional<QColor> back);
// Loads the bundled font that every screen uses (the sans serif face); every program calls it
// before its first screen. The other faces and weights follow when designFont first asks for
// them.
void loadBundledFonts();
// Letters that the faces lack come from DejaVu Sans, which every build carries and which is
// loaded when a text first needs it: captions, buttons, message boxes and printed lines pass
// their texts here before they are drawn, and a text or answer box loads it as it is made,
// since a pupil may type any letter there.
void coverLetters(const QString& text);
void loadFallbackFont();
QString familyOf(Face face);

// A picture from the program's resources for a display of the given pixel ratio: beyond 100 %
// its form drawn at twice the size, whose own pixel ratio of 2 keeps the picture's size on the
// screen. Decoded once for all its users at a time.
SharedPicture sharedPicture(const QString& name, qreal devicePixelRatio);
QPixmap resourcePicture(const QString& name, qreal devicePixelRatio = 1);
// A decoded picture goes when its last user lets go, except that the pictures of the screen
// that closed last stay until the next screen closes: a screen shown again, or the one a
// pupil goes back to, needs no decoding.
void keepUntilNextClose(std::vector<SharedPicture> pictures);
// The opaque ones among the pictures kept take the display's own pixel form, for every window
// that shows them, so that they need no conversion as they are drawn; the program does it while
// idle (a program's first window keeps the smaller form, for a quick start).
void convertKeptPictures();

} // namespace frame
