#include "adapters/odbc/PrivateOdbcIni.h"
#include "gui/mainwindow/TimerApplication.h"
#include "gui/widgets/MessageBoxes.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char** argv) {
    // Before the first ODBC call: the data source lives in a file of this instance's own.
    const qm530::PrivateOdbcIni odbcIni;
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"QM530"_s);
    QApplication::setOrganizationName(u"Local AppWizard-Generated Applications"_s);
    if (!odbcIni.ok()) {
        qm530::QtMessageBoxes().show(
            {.text = odbcIni.error(), .title = {}, .icon = qm530::UserMessage::Icon::Critical},
            nullptr);
        return 1;
    }
    // Ctrl+C or kill must not leave the data source file behind until the next start.
    odbcIni.removeOnStopSignals();

    qm530::TimerApplication timerApp;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!timerApp.start(arguments))
        return 1;
    return QApplication::exec();
}
