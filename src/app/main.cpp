#include "adapters/odbc/PrivateOdbcIni.h"
#include "app/ProgramOptions.h"
#include "gui/mainwindow/TimerApplication.h"
#include "gui/widgets/MessageBoxes.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char** argv) {
    QStringList commandLine;
    for (int i = 0; i < argc; ++i)
        commandLine.append(QString::fromLocal8Bit(argv[i]));
    // Before QApplication, which needs a display: --help answers without one.
    const qm530::ProgramOptions options(commandLine);
    if (options.exitCode())
        return *options.exitCode();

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
    if (!timerApp.start(options.files()))
        return 1;
    return QApplication::exec();
}
