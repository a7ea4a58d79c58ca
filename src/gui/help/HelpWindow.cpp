#include "gui/help/HelpWindow.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

// The README of this copy of the program: installed beside it under any
// prefix, installed from the package, or at the top of the source tree
// whose build/bin it runs from.
QString readmeOnThisSystem() {
    const QDir programs(QCoreApplication::applicationDirPath());
    for (const QString& path :
         {programs.filePath(u"../share/doc/qm530/README.md"_s), u"/usr/share/doc/qm530/README.md"_s,
          programs.filePath(u"../../README.md"_s)}) {
        if (QFileInfo(path).isFile())
            return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    }
    return {};
}

QString helpPage() {
    QFile file(u":/help/help.html"_s);
    if (!file.open(QIODevice::ReadOnly))
        return u"<p>The help page is missing from this build.</p>"_s;
    QString page = QString::fromUtf8(file.readAll());
    const QString readme = readmeOnThisSystem();
    return page.replace(
        u"{{README_HERE}}"_s,
        readme.isEmpty() ? QString()
                         : u" On this system it is <code>%1</code>."_s.arg(readme.toHtmlEscaped()));
}

} // namespace

HelpWindow* HelpWindow::showFor(QWidget* parent) {
    auto* window =
        parent ? parent->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!window) {
        window = new HelpWindow(parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent)
    , m_page(new QTextBrowser(this)) {
    setWindowTitle(u"QM530 Help"_s);
    setModal(false);
    m_page->setOpenLinks(false);
    m_page->setHtml(helpPage());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_page);
    layout->addWidget(buttons);

    // Wide enough for the tables without a horizontal scroll bar, and never
    // larger than the screen it opens on.
    const QSize wanted(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 40);
    resize(wanted.boundedTo(screen()->availableGeometry().size() * 9 / 10));
    m_page->setFocus();
}

} // namespace qm530
