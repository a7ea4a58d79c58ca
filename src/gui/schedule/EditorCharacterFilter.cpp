#include "gui/schedule/EditorCharacterFilter.h"

#include "core/editing/CellText.h"

#include <algorithm>
#include <optional>
#include <string>

namespace qm530 {

QValidator::State EditorCharacterFilter::validate(QString& input, int& position) const {
    (void)position; // a taken text keeps its length, so the caret stays where it is
    const bool ascii =
        std::all_of(input.cbegin(), input.cend(), [](QChar c) { return c.unicode() < 0x80; });
    const std::optional<std::string> taken =
        ascii ? takenCellText(m_column, input.toStdString()) : std::nullopt;
    if (!taken) {
        if (m_onRefused)
            m_onRefused();
        return Invalid;
    }
    input = QString::fromStdString(*taken);
    return Acceptable;
}

} // namespace qm530
