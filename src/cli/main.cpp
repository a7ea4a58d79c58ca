// qm530ctl: the QM-530 from a terminal, a script or cron; no display needed.
#include "adapters/odbc/PrivateOdbcIni.h"
#include "cli/ControlTool.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    // Before the first ODBC call: the data source lives in a file of this run's
    // own, so the user's odbc.ini and an open window are never touched.
    const qm530::PrivateOdbcIni odbcIni;
    QCoreApplication application(argc, argv);
    if (!odbcIni.ok()) {
        std::fprintf(stderr, "qm530ctl: DB Loading Error !: %s\n", odbcIni.error().c_str());
        return 5;
    }
    odbcIni.removeOnStopSignals();
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return qm530::cli::runControlTool(arguments);
}
