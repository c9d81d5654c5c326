// Texts of the test and the worksheets: captions, buttons, the lines of the printed page, and
// the message when a worksheet cannot be printed.
#include "course_words.h"

using namespace course::words;

// clang-format off
static const frame::TextTable texts("course", frame::courseLangs, {
    // the test
    // screen    control     words
    {"Form31",   "",         {"Barlag isi", "Nazorat ishi", "Контрольные работа", "Бакылау жумысы"}},
    {"Form31",   "Command4", start},
    {"Form31",   "Command2", again},
    {"Form31",   "Command1", check},
    {"Form31",   "Command3", back},
    {"Form31",   "Label64",  rightAnswers},
    {"Form31",   "Label66",  wrongAnswers},

    // the worksheets
    {"Form41",                       "",          addition},
    {"Form42",                       "",          subtraction},
    {"Form43",                       "",          {"Denesdirmek", "Taqqoslash", "Сравнение", "Салыстыру"}},
    {{"Form41", "Form42", "Form43"}, "Command1",  {"&Cap etmak", "&Bosmaga chiqarish", "&Печать", "Бас&пага шыгару"}},
    {{"Form41", "Form42", "Form43"}, "Command2",  {"&Tazelemak", "&Yangilash", "&Обновить", "&Жаналау"}},
    {{"Form41", "Form42", "Form43"}, "Command13", back},

    // the printed page: class line after 47 spaces, heading after its indent, footer after 16 spaces
    {{"Form41", "Form42"}, "ClassLine",     {"1 - synp", "1 - sinf", "1 - класс", "1 - класс"}},
    {"Form43",             "ClassLine",     {"1 - synp", "1 - sinf", "1 - klass", "1 - класс"}},
    {"Form41",             "HeadingIndent", {"46", "46", "44", "46"}},
    {"Form41",             "Heading",       {"G o s m a k", "Q o' sh i sh", "С Л О Ж Е Н И Е", "К о с у"}},
    {"Form42",             "HeadingIndent", {"44", "45", "43", "45"}},
    {"Form42",             "Heading",       {"A y y i r m a k", "A y i r i sh", "В Ы Ч И Т А Н И Е", "A з а й т у"}},
    {"Form43",             "HeadingIndent", {"39", "41", "41", "41"}},
    {"Form43",             "Heading",       {"D e n e s d i r m e k    ( < , > , = )", "T a q q o s l a sh    ( < , > , = )", "С Р А В Н Е Н И Е    ( < , > , = )", "С А Л Ы С Т Ы Р У    ( < , > , = )"}},
    {{"Form41", "Form42"}, "Footer",        {"F.A. ____________________________  Bahosi <___>", "F.I. ____________________________  Bahosi <___>", "Ф.И. ____________________________  Оценка <___>", "Ф.A. ____________________________  Багасы <___>"}},
    {"Form43",             "Footer",        {"F.A. ____________________________  Bahosi <___>", "F.I. ____________________________  Bahosi <___>", "F.A. ____________________________  Bahasi <___>", "F.A. ____________________________  Багасы <___>"}},

    // no default printer, or the job failed
    {{"Form41", "Form42", "Form43"}, "PrintFailedMessage", {"Iş kagyzyny çap edip bolmady", "Ish varag'ini chop etib bo'lmadi", "Не удалось напечатать лист с примерами", "Жұмыс парағын басып шығару мүмкін болмады"}},
});
// clang-format on
