// qm530ctl: the QM-530 from a terminal, a script or cron; no display needed.
#include "ControlTool.h"
#include "PrivateOdbcIni.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    // Before the first ODBC call: the user's odbc.ini is never touched.
    qm530::cli::PrivateOdbcIni odbcIni;
    QCoreApplication application(argc, argv);
    if (!odbcIni.isValid()) {
        std::fputs("qm530ctl: DB Loading Error !: no private folder for the ODBC data source.\n",
                   stderr);
        return 5;
    }
    odbcIni.removeOnStopSignals();
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return qm530::cli::runControlTool(arguments);
}
