#pragma once

#include <QValidator>

namespace qm530 {

// Keeps the in-place editor's text to what its keys can type (digits, colon
// and semicolon), whatever way the text arrives: pasted with Ctrl+V or the
// middle button, dropped, or from an input method. Other characters are
// dropped and the rest is kept.
class EditorCharacterFilter final : public QValidator {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditorCharacterFilter)

public:
    explicit EditorCharacterFilter(QObject* parent = nullptr)
        : QValidator(parent) {}

    State validate(QString& input, int& position) const override;

    static bool isAccepted(QChar character);
};

} // namespace qm530
