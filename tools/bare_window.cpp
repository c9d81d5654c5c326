// The yardstick of the start-up tool: an empty Qt window of a given client size and nothing
// else, started the way the programs start.
//   bare_window WIDTH HEIGHT
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    QWidget window;
    window.setFixedSize(args.value(1, QStringLiteral("959")).toInt(), args.value(2, QStringLiteral("539")).toInt());
    window.show();
    return QApplication::exec();
}
