#pragma once

#include <QDialog>

namespace qm530 {

// The About box: the program icon, its version and one line about it, and OK.
class AboutDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutDialog)

public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace qm530
