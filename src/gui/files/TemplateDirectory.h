#pragma once

#include <QString>

namespace qm530 {

// The folder that holds the template "default.mdb" for a program running from
// programDirectory: beside it (the build tree), else the installed share/qm530
// (storage/TemplateLocation); programDirectory when neither has it.
QString templateDirectoryFor(const QString& programDirectory);

} // namespace qm530
