#pragma once
#include <QString>
#include <QStringList>
#include <Qt>
#include <map>
#include <optional>
#include <vector>

namespace frame {

enum class Kind { Button, Label, Picture, TextBox, AnswerBox, Line, Shape, Timer };
enum class ShapeKind { Rectangle, Circle, Oval, RoundedRectangle };

// The fonts a screen names; each maps to a bundled free font of the same look.
enum class Face { SansSerif, Arial, TimesNewRoman };

// clang-format off
// One row of a screen's design table: a control in its design state. Places are in twips
// (left, top, width, height; a line gives x1, y1, x2, y2). Colours are 0x00BBGGRR values.
// Rows are read top to bottom: among buttons, boxes and text boxes, and among pictures,
// labels, lines and shapes, the row written first lies on top; buttons and boxes always lie
// above pictures, labels, lines and shapes.
struct Ctl {
    QString name;
    Kind kind = Kind::Label;
    int left = 0, top = 0, width = 0, height = 0;
    QString text;        // caption or box text; the edition's text replaces it where it has one
    QString picture;     // resource name, "@" standing for the edition's language
    bool stretch = false;
    Face face = Face::SansSerif;
    double pt = 8.25;
    bool bold = false;
    std::optional<quint32> fore, back;
    bool transparent = false; // labels: no back colour
    bool border = false;
    Qt::Alignment align = Qt::AlignLeft;
    bool visible = true, enabled = true;
    int tab = -1;            // tab index; -1: in the order of the rows
    QStringList items;       // a drop-down box's fixed list
    int interval = 0;        // a timer's interval in milliseconds
    int lineWidth = 1;       // lines and shape borders, in pixels
    ShapeKind shape = ShapeKind::Rectangle;
    bool filled = false;     // shapes: opaque back colour
    // What the row is in its screen's pattern ("check", "answer", "mark.right" ...), and the
    // row, box or group of the screen it belongs to (-1: none). The pattern reads its parts
    // from these, so a screen names each control once.
    QString role;
    int group = -1;
    QString target;          // the screen the control opens, where the pattern opens one

    Ctl font(double size, bool isBold = false) const { Ctl c = *this; c.pt = size; c.bold = isBold; return c; }
    Ctl arial() const { Ctl c = *this; c.face = Face::Arial; return c; }
    Ctl times() const { Ctl c = *this; c.face = Face::TimesNewRoman; return c; }
    Ctl color(quint32 v) const { Ctl c = *this; c.fore = v; return c; }
    Ctl backColor(quint32 v) const { Ctl c = *this; c.back = v; c.filled = true; return c; }
    Ctl clear() const { Ctl c = *this; c.transparent = true; return c; }
    Ctl boxed() const { Ctl c = *this; c.border = true; return c; }
    Ctl centred() const { Ctl c = *this; c.align = Qt::AlignHCenter; return c; }
    Ctl right() const { Ctl c = *this; c.align = Qt::AlignRight; return c; }
    Ctl hidden() const { Ctl c = *this; c.visible = false; return c; }
    Ctl disabled() const { Ctl c = *this; c.enabled = false; return c; }
    Ctl tabIndex(int i) const { Ctl c = *this; c.tab = i; return c; }
    Ctl stretched(int w, int h) const { Ctl c = *this; c.stretch = true; c.width = w; c.height = h; return c; }
    Ctl sized(int w, int h) const { Ctl c = *this; c.width = w; c.height = h; return c; }
    Ctl list(QStringList l) const { Ctl c = *this; c.items = std::move(l); return c; }
    Ctl thick(int w) const { Ctl c = *this; c.lineWidth = w; return c; }
    Ctl circle() const { Ctl c = *this; c.shape = ShapeKind::Circle; return c; }
    Ctl oval() const { Ctl c = *this; c.shape = ShapeKind::Oval; return c; }
    Ctl rounded() const { Ctl c = *this; c.shape = ShapeKind::RoundedRectangle; return c; }
    Ctl caption(const QString& t) const { Ctl c = *this; c.text = t; return c; }
    Ctl as(const QString& r, int g = -1) const { Ctl c = *this; c.role = r; c.group = g; return c; }
    Ctl opens(const QString& screen) const { Ctl c = *this; c.target = screen; return c; }
};

// Command buttons are 13.5 pt unless a screen says otherwise.
inline Ctl button(const QString& name, int l, int t, int w, int h, const QString& text = {})
{
    Ctl c; c.name = name; c.kind = Kind::Button; c.left = l; c.top = t; c.width = w; c.height = h;
    c.text = text; c.pt = 13.5;
    return c;
}
inline Ctl label(const QString& name, int l, int t, int w, int h, const QString& text = {})
{
    Ctl c; c.name = name; c.kind = Kind::Label; c.left = l; c.top = t; c.width = w; c.height = h; c.text = text;
    return c;
}
// A picture at its own size; .stretched(w, h) scales it to a box.
inline Ctl picture(const QString& name, int l, int t, const QString& pic)
{
    Ctl c; c.name = name; c.kind = Kind::Picture; c.left = l; c.top = t; c.picture = pic;
    return c;
}
inline Ctl textBox(const QString& name, int l, int t, int w, int h, const QString& text = {})
{
    Ctl c; c.name = name; c.kind = Kind::TextBox; c.left = l; c.top = t; c.width = w; c.height = h; c.text = text;
    return c;
}
inline Ctl answerBox(const QString& name, int l, int t, int w, int h, QStringList items = {})
{
    Ctl c; c.name = name; c.kind = Kind::AnswerBox; c.left = l; c.top = t; c.width = w; c.height = h;
    c.items = std::move(items);
    return c;
}
inline Ctl line(const QString& name, int x1, int y1, int x2, int y2, quint32 colour = 0)
{
    Ctl c; c.name = name; c.kind = Kind::Line; c.left = x1; c.top = y1; c.width = x2; c.height = y2; c.fore = colour;
    return c;
}
inline Ctl shape(const QString& name, int l, int t, int w, int h)
{
    Ctl c; c.name = name; c.kind = Kind::Shape; c.left = l; c.top = t; c.width = w; c.height = h;
    return c;
}
inline Ctl timer(const QString& name, int intervalMs)
{
    Ctl c; c.name = name; c.kind = Kind::Timer; c.interval = intervalMs;
    return c;
}

// The window of a screen.
struct Form {
    QString caption;            // the edition's caption replaces it where it has one
    int width = 14385, height = 8085; // client area, twips
    quint32 back = 0x00FFFFFF;
    QString picture;            // background, drawn at its own size from the top left corner
    bool placedBySystem = false; // opens where the windowing system puts it, not centred

    Form withPicture(const QString& p) const { Form f = *this; f.picture = p; return f; }
    Form backColor(quint32 v) const { Form f = *this; f.back = v; return f; }
    Form size(int w, int h) const { Form f = *this; f.width = w; f.height = h; return f; }
    Form systemPlaced(bool b = true) const { Form f = *this; f.placedBySystem = b; return f; }
};
// The caption is the edition's; a caption given here stands only where no edition has one.
inline Form form(const QString& caption = {}) { Form f; f.caption = caption; return f; }
// clang-format on

// The rows of a design table, written as single rows and as groups that a builder makes
// (digit keys, a counter panel, a menu header), joined in the order they are written.
struct Rows : std::vector<Ctl> {
    struct Item {
        Item(Ctl row) : rows{std::move(row)} {}
        Item(std::vector<Ctl> many) : rows(std::move(many)) {}
        std::vector<Ctl> rows;
    };
    Rows() = default;
    Rows(std::vector<Ctl> all) : std::vector<Ctl>(std::move(all)) {}
    Rows(std::initializer_list<Item> items)
    {
        for (const Item& i : items)
            insert(end(), i.rows.begin(), i.rows.end());
    }
};

struct Design {
    Form window;
    Rows controls;
    // The row of that name, or null.
    const Ctl* row(const QString& name) const
    {
        for (const Ctl& c : controls)
            if (c.name == name)
                return &c;
        return nullptr;
    }
};

// A screen whose design differs by language keeps one table per language, made on first use.
// Key is what the screen's layout depends on (usually its edition's language).
template <class ScreenClass, class Key>
const Design& designFor(Key key, Design (*make)(Key))
{
    static std::map<Key, Design> designs;
    auto it = designs.find(key);
    if (it == designs.end())
        it = designs.emplace(key, make(key)).first;
    return it->second;
}

} // namespace frame
