#include "files/QtFileChooser.h"

#include <QFileDialog>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {
const QString kFilter = u"Database file(*.mdb)"_s;
const QString kSuffix = u"mdb"_s;
} // namespace

QStringList QtFileChooser::chooseFilesToOpen(QWidget* parent) {
    QFileDialog dialog(parent, QString(), QString(), kFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setDefaultSuffix(kSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

std::optional<QString> QtFileChooser::chooseSaveTarget(QWidget* parent) {
    QFileDialog dialog(parent, QString(), QString(), kFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(kSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace qm530
