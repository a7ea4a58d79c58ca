#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

namespace qm530 {

// The week as a document: the title the window shows, and the history of
// changes, whose clean state is the week as last opened or saved. Text typed
// in the list's editor and not yet stored counts as a change too.
class ScheduleDocument final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScheduleDocument)

public:
    // Enough to take back a long session's edits; each step keeps only the
    // weekdays it changed.
    static constexpr int kUndoLimit = 100;

    explicit ScheduleDocument(QObject* parent = nullptr);

    // A new document: the default title of a document without a name.
    bool newDocument();

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    static QString defaultTitle();

    QUndoStack& history() { return m_history; }
    bool isModified() const { return !m_history.isClean() || m_typedText; }
    // The list's editor holds text other than its cell's.
    void setTypedText(bool typed);
    // The week now is what the file holds (after Save).
    void markSaved() { m_history.setClean(); }
    // Another week replaced this one (New, Open): nothing to undo, nothing modified.
    void forgetHistory() { m_history.clear(); }

Q_SIGNALS:
    void titleChanged(const QString& title);
    void modifiedChanged(bool modified);

private:
    void updateModified();

    QString m_title = defaultTitle();
    QUndoStack m_history;
    bool m_typedText = false;
    bool m_modifiedShown = false;
};

} // namespace qm530
