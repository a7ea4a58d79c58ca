/*
 * Asks one yes/no choice before printing; the caller reads withLists() after the dialog is
 * accepted.
 */
#include "gui/week/PrintWeekDialog.h"

#include "gui/widgets/DialogFocus.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

PrintWeekDialog::PrintWeekDialog(QWidget* parent)
    : QDialog(parent)
    , m_lists(new QCheckBox(u"Then each weekday's &list, Monday to Sunday"_s)) {
    setObjectName(u"printWeekDialog"_s);
    setWindowTitle(u"Print Week"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"A landscape page with the whole week."_s));
    layout->addWidget(m_lists);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Comes after the layout has made the box a child of the dialog, so that the focus set here is
    // the dialog's own.
    openOnField(*this, *m_lists);
}

// Unchecked at first, so the lists are printed only on request.
bool PrintWeekDialog::withLists() const {
    return m_lists->isChecked();
}

} // namespace qm530
