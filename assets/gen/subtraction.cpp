// Pictures of the subtraction exercises: the groups of 1 to 10 balls, the small red question
// mark over the missing group, the green titles of the chapter's screens in each edition's
// words, and the heading over the term tables' worked example in the Russian edition.
#include "assetgen.h"
#include "paint.h"

using namespace assetgen;
using namespace paint;

namespace {

// k balls in two rows, the upper row holding the larger half: toys, not the balloons of the sky
// behind them.
void ballGroup(QPainter& p, int W, int H, int k)
{
    const std::vector<QRectF> cells = groupCells(QRectF(0, 0, W, H), k, 2);
    for (size_t i = 0; i < cells.size(); ++i)
        ball(p, cells[i].adjusted(1, 1, -1, -1), bright(int(i) * 3), bright(int(i) * 3 + 5));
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
const Title titles[] = {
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
    lettering(p, QRectF(2, 2, W - 4, H - 4), u("Пример :"), QColor(20, 70, 220));
}

REGISTER_ASSETS
{
    static const int widths[] = {39, 39, 80, 80, 123, 123, 164, 164, 198, 198};
    for (int k = 1; k <= 10; ++k)
        addPicture(QStringLiteral("course/balls_%1").arg(k), widths[k - 1], k >= 9 ? 101 : 102, Png,
                   [k](QPainter& p, int W, int H) { ballGroup(p, W, H, k); });
    for (const Title& t : titles)
        addPicture(QLatin1String(t.name) + QLatin1String(t.code), t.width, t.height, Png,
                   [&t](QPainter& p, int W, int H) {
                       lettering(p, QRectF(3, 3, W - 6, H - 6), u(t.words), QColor(20, 160, 40));
                   });
}
