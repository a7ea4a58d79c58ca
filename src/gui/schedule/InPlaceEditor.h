#pragma once

#include "core/schedule/ListRows.h"

#include <QPointer>
#include <QString>

#include <functional>

class QLineEdit;
class QObject;
class QRect;
class QWidget;

namespace qm530 {

// The single-line editor laid over a Time or Selection cell. It exists only
// while open; at most one exists. Its text holds only what its cell takes;
// onRefused runs when an edit brought anything else and was refused;
// onTextChanged after every change of its text, and when it closes.
class InPlaceEditor final {
public:
    InPlaceEditor(QWidget& parent, std::function<void()> onRefused,
                  std::function<void()> onTextChanged)
        : m_parent(parent)
        , m_onRefused(std::move(onRefused))
        , m_onTextChanged(std::move(onTextChanged)) {}
    ~InPlaceEditor();
    InPlaceEditor(const InPlaceEditor&) = delete;
    InPlaceEditor& operator=(const InPlaceEditor&) = delete;

    // Opens (or moves) the editor of the column's cell over rect with text,
    // all of it selected and focused.
    void open(const QRect& rect, const QString& text, ListColumn column);
    // Closes the editor; the cell below keeps its text. Safe inside the
    // editor's own event handling.
    void close();

    bool isOpen() const { return !m_edit.isNull(); }
    QLineEdit* widget() const;
    bool isEditorOrChild(const QObject* object) const;

    QString text() const;
    // Open with a text other than the cell's: an edit not yet stored.
    bool hasTypedText() const;
    // The editor's own redo of its text (Ctrl+Y is no line-edit key everywhere).
    void redoText();

private:
    QWidget& m_parent;
    std::function<void()> m_onRefused;
    std::function<void()> m_onTextChanged;
    QPointer<QLineEdit> m_edit;
    QString m_cellText;
};

} // namespace qm530
