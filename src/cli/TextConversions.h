#pragma once

#include <QFile>
#include <QString>

#include <string>

namespace qm530::cli {

// The core speaks UTF-8 texts, paths as the file system spells them; Qt
// speaks QString.
inline QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}
inline QString fromPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}
inline std::string toPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace qm530::cli
