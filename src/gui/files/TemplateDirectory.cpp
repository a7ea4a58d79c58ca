/*
 * Finds the template's folder by letting templateDirectory test paths on the real disk, where only
 * a file counts, not a directory.
 */
#include "gui/files/TemplateDirectory.h"

#include "core/storage/TemplateLocation.h"

#include <QFileInfo>

namespace qm530 {

QString templateDirectoryFor(const QString& programDirectory) {
    return QString::fromStdString(
        templateDirectory(programDirectory.toStdString(), [](const std::string& path) {
            return QFileInfo(QString::fromStdString(path)).isFile();
        }));
}

} // namespace qm530
