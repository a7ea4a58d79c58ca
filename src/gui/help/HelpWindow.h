#pragma once

#include <QDialog>

class QTextBrowser;
class QWidget;

namespace qm530 {

// The built-in help: one page over the program's resources, shown in a plain
// text browser so that no web browser or help viewer is needed.
class HelpWindow final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpWindow)

public:
    // Shows the help beside parent, without blocking it; a help window that
    // parent already has is raised instead of opening a second one.
    static HelpWindow* showFor(QWidget* parent);

    explicit HelpWindow(QWidget* parent = nullptr);

    QTextBrowser* page() const { return m_page; }

private:
    QTextBrowser* m_page = nullptr;
};

} // namespace qm530
