#pragma once

#include <QObject>
#include <QString>

namespace qm530 {

// The document holds no schedule data (the view does), only the title that the
// frame shows. Nothing ever marks it modified, so closing never asks to save.
class ScheduleDocument final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScheduleDocument)

public:
    explicit ScheduleDocument(QObject* parent = nullptr)
        : QObject(parent) {}

    // A new document: the default title of a document without a name.
    bool newDocument();

    QString title() const { return m_title; }
    void setTitle(const QString& title);

    static QString defaultTitle();

Q_SIGNALS:
    void titleChanged(const QString& title);

private:
    QString m_title = defaultTitle();
};

} // namespace qm530
