#include "gui/help/HelpWindow.h"

#include <QDialogButtonBox>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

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
    m_page->setSource(QUrl(u"qrc:/help/help.html"_s), QTextDocument::HtmlResource);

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
