#include "gui/week/ImportPreviewDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

ImportPreviewDialog::ImportPreviewDialog(const std::array<WeekdayRowChange, 7>& changes,
                                         const QString& notice, QWidget* parent)
    : QDialog(parent)
    , m_table(new QTableWidget(static_cast<int>(changes.size()), 3)) {
    setObjectName(u"importPreviewDialog"_s);
    setWindowTitle(u"Import CSV"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"The file replaces all seven weekdays:"_s));

    m_table->setHorizontalHeaderLabels({u"Weekday"_s, u"Rows now"_s, u"Rows after"_s});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    for (int r = 0; r < static_cast<int>(changes.size()); ++r) {
        const WeekdayRowChange& change = changes[static_cast<std::size_t>(r)];
        const std::string_view name = weekdayName(change.day);
        m_table->setItem(r, 0,
                         new QTableWidgetItem(QString::fromLatin1(
                             name.data(), static_cast<qsizetype>(name.size()))));
        for (const auto& [column, value] : {std::pair{1, change.rowsNow}, {2, change.rowsAfter}}) {
            auto* item = new QTableWidgetItem(QString::number(value));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (change.rowsNow != change.rowsAfter) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            m_table->setItem(r, column, item);
        }
    }
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setMinimumHeight(m_table->verticalHeader()->length() +
                              m_table->horizontalHeader()->height() + 4);
    layout->addWidget(m_table);
    if (!notice.isEmpty()) {
        auto* label = new QLabel(notice);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace qm530
