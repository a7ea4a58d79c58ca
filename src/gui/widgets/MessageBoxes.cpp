/*
 * Translates the program's own messages into QMessageBox calls and the pressed button back into
 * the interface's answers. All three public methods go through runBox, which blocks until the box
 * is closed; they differ in the buttons they pass and in how they read the result.
 */
#include "gui/widgets/MessageBoxes.h"

#include <QMessageBox>
#include <QString>

namespace qm530 {

namespace {
QMessageBox::Icon boxIcon(UserMessage::Icon messageIcon) {
    using Icon = UserMessage::Icon;
    // Holds for a value outside the enum too.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (messageIcon) {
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
    return icon;
}

// The driver's own text stays behind "Show Details..." so the message reads in words.
int runBox(const UserMessage& message, QMessageBox::StandardButtons buttons, QWidget* parent) {
    // A message without a title gets the program's name.
    const QString title =
        message.title.empty() ? QStringLiteral("QM530") : QString::fromStdString(message.title);
    QMessageBox box(boxIcon(message.icon), title, QString::fromStdString(message.text), buttons,
                    parent);
    if (!message.detail.empty())
        box.setDetailedText(QString::fromStdString(message.detail));
    // Only ask() passes No, so Enter on a yes/no question picks the answer that changes nothing.
    if (buttons.testFlag(QMessageBox::No))
        box.setDefaultButton(QMessageBox::No);
    return box.exec();
}
} // namespace

void QtMessageBoxes::show(const UserMessage& message, QWidget* parent) {
    runBox(message, QMessageBox::Ok, parent);
}

// Anything but Yes counts as No, closing the box included.
bool QtMessageBoxes::ask(const UserMessage& question, QWidget* parent) {
    return runBox(question, QMessageBox::Yes | QMessageBox::No, parent) == QMessageBox::Yes;
}

MessageBoxes::SaveChoice QtMessageBoxes::askToSave(const UserMessage& question, QWidget* parent) {
    switch (
        runBox(question, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent)) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    // Closing the box lands here too, so nothing is saved or discarded without a clear choice.
    default:
        return SaveChoice::Cancel;
    }
}

} // namespace qm530
