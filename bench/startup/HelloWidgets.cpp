// The yardstick for the program's start-up: the smallest Qt Widgets program
// that shows a main window, built with the same options as the program.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(u"Hello"_s));
    window.show();
    return QApplication::exec();
}
