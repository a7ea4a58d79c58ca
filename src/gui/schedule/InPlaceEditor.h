#pragma once

#include <QPointer>
#include <QString>

class QLineEdit;
class QObject;
class QRect;
class QWidget;

namespace qm530 {

// The single-line editor laid over a Time or Selection cell. It exists only
// while open; at most one exists. Its text holds only what its keys can type.
class InPlaceEditor final {
public:
    explicit InPlaceEditor(QWidget& parent)
        : m_parent(parent) {}
    ~InPlaceEditor();
    InPlaceEditor(const InPlaceEditor&) = delete;
    InPlaceEditor& operator=(const InPlaceEditor&) = delete;

    // Opens (or moves) the editor over rect with text, all of it selected and focused.
    void open(const QRect& rect, const QString& text);
    // Closes the editor; the cell below keeps its text. Safe inside the
    // editor's own event handling.
    void close();

    bool isOpen() const { return !m_edit.isNull(); }
    QLineEdit* widget() const;
    bool isEditorOrChild(const QObject* object) const;

    QString text() const;

private:
    QWidget& m_parent;
    QPointer<QLineEdit> m_edit;
};

} // namespace qm530
