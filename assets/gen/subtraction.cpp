// Pictures of the subtraction exercises: the green titles of the chapter's screens in each
// edition's words, the small red question mark over the missing group of balls, and the
// heading over the term tables' worked example in the Russian edition.
#include "assetgen.h"
#include "paint.h"

using namespace assetgen;
using namespace paint;

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// Glossy green words with a dark outline and a soft shadow, filling the picture.
void greenTitle(QPainter& p, int W, int H, const QString& text)
{
    TextStyle s;
    s.glossyLetters = true;
    s.letterColours = {QColor(20, 160, 40)};
    s.outline = QColor(10, 80, 20);
    s.outlineWidth = H > 60 ? 2 : 1.2;
    s.shadow = true;
    s.minSqueeze = 0.7;
    fitText(p, QRectF(3, 3, W - 6, H - 6), text, s);
}

struct Title {
    const char* name; // picture name without the language code
    const char* code;
    int width, height;
    const char* words;
};

// Subtraction (the exercise screens), find the difference, find the minuend, and the
// subtraction table. The Russian title of the difference table is the chapter's word, so that
// screen shows course/title_sub_ru.
const Title kTitles[] = {
    {"course/title_sub_", "tk", 510, 71, "Aýyrmak"},
    {"course/title_sub_", "uz", 283, 71, "Ayirish"},
    {"course/title_sub_", "ru", 283, 71, "Вычитание"},
    {"course/title_sub_", "kz", 283, 71, "Азайту"},
    {"course/title_diff_", "tk", 850, 85, "Tapawutni tapmak"},
    {"course/title_diff_", "uz", 510, 71, "Ayirmani aniqlang"},
    {"course/title_diff_", "kz", 510, 71, "Айырманы табу"},
    {"course/title_minuend_", "tk", 850, 85, "Kemelijini tapmak"},
    {"course/title_minuend_", "uz", 510, 71, "Kamayuvchini toping"},
    {"course/title_minuend_", "ru", 567, 71, "Найдите уменьшаемое"},
    {"course/title_minuend_", "kz", 510, 71, "Азайғышты табу"},
    {"course/title_subtable_", "tk", 510, 71, "Aýyrmak jedweli"},
    {"course/title_subtable_", "uz", 510, 71, "Ayirish jadvali"},
    {"course/title_subtable_", "ru", 510, 71, "Таблица вычитания"},
    {"course/title_subtable_", "kz", 510, 71, "Азайту кестесі"},
};

} // namespace

PICTURE("course/question_red_43", 43, 43, Png)
{
    questionMark(p, QRectF(2, 1, W - 4, H - 2));
}

// the heading over the worked example of the term tables, Russian edition
PICTURE("course/example_primer", 170, 43, Png)
{
    TextStyle s;
    s.glossyLetters = true;
    s.letterColours = {QColor(20, 70, 220)};
    s.outline = darker(QColor(20, 70, 220), 260);
    s.outlineWidth = 1.2;
    s.shadow = true;
    s.minSqueeze = 0.7;
    fitText(p, QRectF(3, 3, W - 6, H - 6), u("Пример :"), s);
}

REGISTER_ASSETS
{
    for (const Title& t : kTitles)
        addPicture(QLatin1String(t.name) + QLatin1String(t.code), t.width, t.height, Png,
                   [&t](QPainter& p, int W, int H) { greenTitle(p, W, H, u(t.words)); });
}
