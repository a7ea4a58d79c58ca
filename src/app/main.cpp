#include "mainwindow/TimerApplication.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"QM530"_s);
    QApplication::setOrganizationName(u"Local AppWizard-Generated Applications"_s);

    qm530::TimerApplication timerApp;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!timerApp.start(arguments))
        return 1;
    return QApplication::exec();
}
