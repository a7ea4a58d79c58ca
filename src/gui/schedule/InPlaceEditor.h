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
// onRefused runs when an edit brought anything else and was refused.
class InPlaceEditor final {
public:
    InPlaceEditor(QWidget& parent, std::function<void()> onRefused)
        : m_parent(parent)
        , m_onRefused(std::move(onRefused)) {}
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

private:
    QWidget& m_parent;
    std::function<void()> m_onRefused;
    QPointer<QLineEdit> m_edit;
};

} // namespace qm530
