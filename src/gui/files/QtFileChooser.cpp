/*
 * Runs the Qt file dialogs modally and hands back plain paths, or an empty result when the user
 * cancels. Open and Save share one name filter and one default suffix.
 */
#include "gui/files/QtFileChooser.h"

#include <QFileDialog>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {
const QString kFilter = u"Database file(*.mdb)"_s;
const QString kSuffix = u"mdb"_s;
} // namespace

QStringList QtFileChooser::chooseFilesToOpen(QWidget* parent, const QString& folder) {
    QFileDialog dialog(parent, QString(), folder, kFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setDefaultSuffix(kSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

std::optional<QString> QtFileChooser::chooseSaveTarget(QWidget* parent, const QString& folder,
                                                       const QString& fileName) {
    QFileDialog dialog(parent, QString(), folder, kFilter);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix comes back with this one: "week" is returned as "week.mdb".
    dialog.setDefaultSuffix(kSuffix);
    // Qt's own overwrite question is off because ScheduleFileCommands::confirmReplace asks it;
    // with both, the user would have to answer twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QString QtFileChooser::chooseFolder(QWidget* parent, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, u"Back up device into"_s, start);
}

} // namespace qm530
