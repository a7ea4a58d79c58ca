#include "gui/schedule/InPlaceEditor.h"

#include "gui/schedule/EditorCharacterFilter.h"

#include <QLineEdit>

namespace qm530 {

InPlaceEditor::~InPlaceEditor() {
    delete m_edit.data();
}

void InPlaceEditor::open(const QRect& rect, const QString& text, ListColumn column) {
    if (m_edit.isNull()) {
        m_edit = new QLineEdit(&m_parent);
        m_edit->setFrame(true);
        m_edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QObject::connect(m_edit.data(), &QLineEdit::textChanged, m_edit.data(),
                         [this] { m_onTextChanged(); });
    }
    m_parent.update(rect);
    m_edit->setGeometry(rect);
    // The cell's own text goes in unchecked: only the user's edits are filtered.
    delete m_edit->validator();
    m_edit->setValidator(nullptr);
    m_cellText = text;
    m_edit->setText(text);
    m_edit->setValidator(new EditorCharacterFilter(column, m_onRefused, m_edit));
    m_edit->show();
    m_edit->selectAll();
    m_edit->setFocus(Qt::OtherFocusReason);
    m_onTextChanged(); // a move to another cell may leave the text as it was
}

void InPlaceEditor::close() {
    if (m_edit.isNull())
        return;
    QLineEdit* edit = m_edit.data();
    m_edit.clear();
    // The editor may be the receiver of the event being handled: hide it now,
    // delete it once that event is done.
    const bool hadFocus = edit->hasFocus();
    edit->hide();
    QObject::disconnect(edit, &QLineEdit::textChanged, nullptr, nullptr);
    edit->deleteLater();
    m_onTextChanged();
    // The keyboard goes back to the list the editor lies on.
    if (hadFocus) {
        QWidget* list = m_parent.parentWidget() ? m_parent.parentWidget() : &m_parent;
        list->setFocus(Qt::OtherFocusReason);
    }
}

QLineEdit* InPlaceEditor::widget() const {
    return m_edit.data();
}

bool InPlaceEditor::isEditorOrChild(const QObject* object) const {
    for (const QObject* o = object; o != nullptr; o = o->parent()) {
        if (o == m_edit.data())
            return m_edit.data() != nullptr;
    }
    return false;
}

QString InPlaceEditor::text() const {
    return m_edit.isNull() ? QString() : m_edit->text();
}

bool InPlaceEditor::hasTypedText() const {
    return !m_edit.isNull() && m_edit->text() != m_cellText;
}

void InPlaceEditor::redoText() {
    if (!m_edit.isNull())
        m_edit->redo();
}

} // namespace qm530
