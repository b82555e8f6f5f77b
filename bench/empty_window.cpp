// The yardstick of bench/startup: an empty Qt 6 window of the main window's size, started the same way.
// With --label it shows one line of text, the least a window with any text pays: Qt's font
// database, a font loaded, glyphs shaped and drawn.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("empty_window"));
    if (QApplication::arguments().contains(QStringLiteral("--label"))) {
        auto* label = new QLabel(QStringLiteral("Position du CG"), &window);
        label->move(20, 40);
    }
    window.resize(1015, 732);
    window.show();
    return QApplication::exec();
}
