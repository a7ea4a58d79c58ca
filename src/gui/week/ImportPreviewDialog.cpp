/*
 * Fills a read-only table with one line for each weekday change and sizes it so that it shows
 * without scrolling. The constructor does all the work; afterwards the dialog only reports OK or
 * Cancel, and the import itself is left to the caller.
 */
#include "gui/week/ImportPreviewDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

// The caller gives the horizontal alignment only. setTextAlignment replaces the whole value, so
// the vertical part has to be added here.
QTableWidgetItem* textItem(const std::string& text, Qt::Alignment alignment, bool bold) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    if (bold) {
        // Starts from the item's own font, so only the weight changes.
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    return item;
}

} // namespace

ImportPreviewDialog::ImportPreviewDialog(const ImportPreview& changes, const QString& notice,
                                         QWidget* parent)
    : QDialog(parent)
    , m_table(new QTableWidget(static_cast<int>(changes.size()), 6)) {
    setObjectName(u"importPreviewDialog"_s);
    setWindowTitle(u"Import CSV"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"The file replaces all seven weekdays:"_s));

    m_table->setHorizontalHeaderLabels({u"Weekday"_s, u"Rows now"_s, u"Rows after"_s,
                                        u"Minutes added"_s, u"Minutes removed"_s,
                                        u"Minutes changed"_s});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    for (int r = 0; r < static_cast<int>(changes.size()); ++r) {
        const WeekdayChange& change = changes[static_cast<std::size_t>(r)];
        // Weekdays the import would alter stand out in bold across the whole line.
        const bool bold = !change.unchanged();
        // The order must match the header labels above, and the column numbers 1 and 2 below,
        // which right-align the two row counts.
        const std::string cells[] = {
            std::string(weekdayName(change.day)), std::to_string(change.rowsNow),
            std::to_string(change.rowsAfter),     minuteListText(change.added),
            minuteListText(change.removed),       minuteListText(change.changed)};
        for (int column = 0; column < 6; ++column)
            m_table->setItem(r, column,
                             textItem(cells[column],
                                      column == 1 || column == 2 ? Qt::AlignRight : Qt::AlignLeft,
                                      bold));
    }
    // Has to come after the cells are filled and before the header's length is measured for the
    // minimum size.
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);
    // The whole table at once: seven rows, six columns, no scrolling.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * m_table->frameWidth();
    // With the scroll bars off, anything beyond this size would be out of reach. The hidden
    // vertical header still knows the sum of the row heights, so its length serves as the height
    // of the body.
    m_table->setMinimumSize(m_table->horizontalHeader()->length() + frame,
                            m_table->verticalHeader()->length() +
                                m_table->horizontalHeader()->height() + frame);
    layout->addWidget(m_table);
    // The notice takes up room only when there is something to say.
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
