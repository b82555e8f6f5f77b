// The yardstick of bench/startup: an empty Qt 6 window of the main window's size, started the same way.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("empty_window"));
    window.resize(1015, 732);
    window.show();
    return QApplication::exec();
}
