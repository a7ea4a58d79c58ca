#pragma once

#include "core/schedule/ListRows.h"

#include <QValidator>

#include <functional>

namespace qm530 {

// Keeps the in-place editor's text to what its cell takes, whatever way the
// text arrives: typed, pasted with Ctrl+V or the middle button, dropped, or
// from an input method. A change that brings anything else is refused whole
// (the old text stays) and reported; nothing is reshaped into another value.
class EditorCharacterFilter final : public QValidator {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditorCharacterFilter)

public:
    EditorCharacterFilter(ListColumn column, std::function<void()> onRefused,
                          QObject* parent = nullptr)
        : QValidator(parent)
        , m_column(column)
        , m_onRefused(std::move(onRefused)) {}

    State validate(QString& input, int& position) const override;

private:
    ListColumn m_column;
    std::function<void()> m_onRefused;
};

} // namespace qm530
