#include "widgets/MessageBoxes.h"

#include <QMessageBox>
#include <QString>

namespace qm530 {

void QtMessageBoxes::show(const UserMessage& message, QWidget* parent) {
    using Icon = UserMessage::Icon;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (message.icon) {
    case Icon::None:
        icon = QMessageBox::NoIcon;
        break;
    case Icon::Information:
        icon = QMessageBox::Information;
        break;
    case Icon::Warning:
        icon = QMessageBox::Warning;
        break;
    case Icon::Critical:
        icon = QMessageBox::Critical;
        break;
    }
    const QString title =
        message.title.empty() ? QStringLiteral("QM530") : QString::fromStdString(message.title);
    QMessageBox box(icon, title, QString::fromStdString(message.text), QMessageBox::Ok, parent);
    box.exec();
}

} // namespace qm530
