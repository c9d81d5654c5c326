// The yardstick of the start-up tool: a Qt window of a given client size that shows one word in
// the application's default font, and nothing else. Any window with text pays for the font
// set-up and the text libraries; what a program takes beyond this is its own.
//   bare_window WIDTH HEIGHT
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    QWidget window;
    window.setFixedSize(args.value(1, QStringLiteral("959")).toInt(), args.value(2, QStringLiteral("539")).toInt());
    QLabel word(QStringLiteral("Qt"), &window);
    word.move(8, 8);
    window.show();
    return QApplication::exec();
}
