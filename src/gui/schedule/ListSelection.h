#pragma once

#include "schedule/ListRows.h"

class QItemSelectionModel;

namespace qm530 {

// The view's selection and the list rows' selected flags are brought into step
// around every core operation: the user's clicks go down before it, the core's
// result comes back up after it.
void pullSelection(const QItemSelectionModel& selection, ListRows& rows);
void pushSelection(const ListRows& rows, QItemSelectionModel& selection);

} // namespace qm530
