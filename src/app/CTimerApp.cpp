/*
 * Brings up the program's window and carries out the commands left over by the view and the frame.
 * InitInstance makes the document, then ProcessShellCommand builds the frame around it, takes a
 * named file into the title and lets the view do its initial update. The window is shown only if
 * all of that succeeded. Later commands come back through the frame's applicationCommand signal.
 */
#include "app/CTimerApp.h"

#include "app/AppSettings.h"
#include "app/CAboutDlg.h"
#include "app/CMainFrame.h"
#include "app/CQM7150Doc.h"
#include "app/MessageBoxes.h"
#include "schedule/CQM7150View.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

// The references are bound to the objects owned here, so the owning members must be initialised
// first, which means declared first in the class.
CTimerApp::CTimerApp()
    : m_ownMessages(std::make_unique<QtMessageBoxes>())
    , m_ownSettings(std::make_unique<AppSettings>())
    , m_messages(*m_ownMessages)
    , m_settings(*m_ownSettings) {}

// Both objects stay the caller's and must outlive this one.
CTimerApp::CTimerApp(MessageBoxes& messages, AppSettings& settings)
    : m_messages(messages)
    , m_settings(settings) {}

CTimerApp::~CTimerApp() = default;

// Usable only once ProcessShellCommand has made the frame.
CQM7150View& CTimerApp::view() {
    return m_frame->view();
}

bool CTimerApp::InitInstance(const QStringList& arguments) {
    // The standard profile settings, with a recent-file list of four entries.
    m_recentFiles = m_settings.recentFiles();

    m_document = std::make_unique<CQM7150Doc>();
    if (!ProcessShellCommand(arguments))
        return false;

    m_frame->show();
    return true;
}

bool CTimerApp::ProcessShellCommand(const QStringList& arguments) {
    // A new document: frame, view, then the view's initial update.
    m_document->OnNewDocument();
    m_frame = std::make_unique<CMainFrame>(*m_document, m_messages, m_settings);
    m_frame->PreCreateWindow();
    m_frame->OnCreate();
    connect(m_frame.get(), &CMainFrame::applicationCommand, this, &CTimerApp::OnCommand);

    // Only the first argument is looked at; further ones are ignored.
    if (!arguments.isEmpty()) {
        // A named file is opened through the document, which reads nothing
        // from it; its name becomes the title.
        const QFileInfo file(arguments.constFirst());
        if (!file.isFile() || !file.isReadable()) {
            m_messages.show({.text = "Failed to open document.",
                             .title = {},
                             .icon = UserMessage::Icon::Warning},
                            nullptr);
            return false;
        }
        m_document->setTitle(file.fileName());
        // The absolute path keeps the entry usable from another working directory. The list is
        // then read back, so that m_recentFiles matches what the settings hold.
        m_settings.addRecentFile(file.absoluteFilePath());
        m_recentFiles = m_settings.recentFiles();
    }
    m_frame->view().OnInitialUpdate();
    m_frame->updateCommandUI();
    return true;
}

void CTimerApp::OnCommand(CommandId id) {
    switch (id) {
    case CommandId::AppAbout:
        OnAppAbout();
        break;
    case CommandId::AppExit:
        OnAppExit();
        break;
    case CommandId::FilePrintSetup:
        OnFilePrintSetup();
        break;
    default:
        break;
    }
}

void CTimerApp::OnAppAbout() {
    CAboutDlg about(m_frame.get());
    about.exec();
}

void CTimerApp::OnAppExit() {
    m_frame->close();
}

void CTimerApp::OnFilePrintSetup() {
    view().printer().printSetup(m_frame.get());
}

} // namespace qm530
