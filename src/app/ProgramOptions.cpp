/*
 * Declares the known options to a QCommandLineParser and turns the outcome into one of two
 * results: an exit code for help, version or a usage error, or the list of files named. The
 * constructor returns as soon as an exit code is set, so the file list is then empty.
 */
#include "app/ProgramOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

constexpr int kUsageError = 2;

// What QGuiApplication and QApplication take from the command line themselves.
void acceptQtOptions(QCommandLineParser& parser) {
    // These take a value. Were they not declared so, "-platform offscreen" would be refused as
    // unknown, or "offscreen" taken for a file.
    for (const QString& name :
         {u"platform"_s, u"platformpluginpath"_s, u"platformtheme"_s, u"plugin"_s,
          u"qmljsdebugger"_s, u"qwindowgeometry"_s, u"qwindowicon"_s, u"qwindowtitle"_s,
          u"session"_s, u"display"_s, u"geometry"_s, u"style"_s, u"stylesheet"_s}) {
        QCommandLineOption option(name, QString(), u"value"_s);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // These stand alone; with a value name they would swallow the argument after them.
    for (const QString& name :
         {u"reverse"_s, u"widgetcount"_s, u"nograb"_s, u"dograb"_s, u"sync"_s}) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void print(std::FILE* out, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), out);
}

} // namespace

ProgramOptions::ProgramOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        u"The schedule editor for the QM-530 program timer. qm530ctl drives the device "
        "from a terminal."_s);
    // Not addHelpOption(): its --help-all only works through process(), which needs an application.
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Shows this help and ends."_s);
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(u"file"_s, u"A schedule file (.mdb) to open."_s, u"[file]"_s);
    acceptQtOptions(parser);

    // parse() only reports an error, unlike process(), which would end the program itself.
    if (!parser.parse(arguments)) {
        print(stderr, u"qm530: %1\nTry \"qm530 --help\".\n"_s.arg(parser.errorText()));
        m_exitCode = kUsageError;
        return;
    }
    // Asked before the version, so help wins when both are given.
    if (parser.isSet(help)) {
        // Without an application the parser cannot know the program's name.
        print(stdout, parser.helpText().replace(u"<executable_name>"_s, u"qm530"_s));
        m_exitCode = 0;
        return;
    }
    if (parser.isSet(version)) {
        print(stdout, u"qm530 " QM530_VERSION "\n"_s);
        m_exitCode = 0;
        return;
    }
    // The program's name, which parse() expects as the first argument, is not among these.
    m_files = parser.positionalArguments();
}

} // namespace qm530
