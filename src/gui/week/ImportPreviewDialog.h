#pragma once

#include "core/csv/ImportPreview.h"

#include <QDialog>

class QTableWidget;

namespace qm530 {

// What an import would do, weekday by weekday (rows now -> rows after, the
// minutes added, removed and changed), and what it would merge; OK imports.
class ImportPreviewDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImportPreviewDialog)

public:
    ImportPreviewDialog(const ImportPreview& changes, const QString& notice,
                        QWidget* parent = nullptr);

    QTableWidget& table() { return *m_table; }

private:
    QTableWidget* m_table = nullptr;
};

} // namespace qm530
