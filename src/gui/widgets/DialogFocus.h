#pragma once

class QWidget;

namespace qm530 {

// The dialog opens with the keys on its first field, and the field shows it:
// the style frames keyboard focus only once the window has seen a key move
// it, which a dialog just opened has not. Shown, the dialog asks to be the
// active window, so that the keys do not stay with the window under it.
void openOnField(QWidget& dialog, QWidget& field);

} // namespace qm530
