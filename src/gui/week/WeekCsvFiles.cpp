/*
 * Moves week CSV text between disk and the core parser, and turns each failure into a message
 * ready to show. Reading stops at the first problem: opening, size, then parsing.
 */
#include "gui/week/WeekCsvFiles.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

// A full week is about 300 kB; anything far larger is not a week file.
constexpr qint64 kLargestFile = 8 * 1024 * 1024;

// For the import side only: the title is fixed to Import CSV.
UserMessage warning(const QString& text) {
    return {text.toStdString(), "Import CSV", UserMessage::Icon::Warning};
}

} // namespace

std::variant<ImportedWeek, UserMessage> readWeekCsvFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return warning(u"%1\ncould not be read: %2"_s.arg(path, file.errorString()));
    if (file.size() > kLargestFile)
        return warning(u"%1\nis too large for a week of events."_s.arg(path));
    // Bounds the memory used whatever size() reported. The view passed to the parser points into
    // these bytes, so they must outlive the call.
    const QByteArray bytes = file.read(kLargestFile + 1);
    auto read =
        readWeekCsv(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (auto* error = std::get_if<CsvError>(&read))
        return warning(u"%1\nLine %2: %3\nNothing was imported."_s.arg(
            path, QString::number(error->line), QString::fromStdString(error->reason)));
    return std::get<ImportedWeek>(std::move(read));
}

std::optional<UserMessage> writeWeekCsvFile(const QString& path, const std::string& text) {
    // QSaveFile writes to a temporary file and puts it in place on commit(). Returning before
    // that, as on a short write, leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit())
        return UserMessage{
            u"%1\ncould not be written: %2"_s.arg(path, file.errorString()).toStdString(),
            "Export CSV", UserMessage::Icon::Warning};
    return std::nullopt;
}

} // namespace qm530
