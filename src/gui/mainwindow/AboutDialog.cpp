/*
 * Builds a small fixed-content dialog whose OK button accepts it, which ends the caller's exec.
 */
#include "gui/mainwindow/AboutDialog.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent) {
    setObjectName(u"aboutDialog"_s);
    setWindowTitle(u"About QM530"_s);
    // The child widgets inherit this font from the dialog; the style hint picks a sans serif
    // substitute where the family is not installed.
    QFont dialogFont(u"MS Sans Serif"_s, 8);
    dialogFont.setStyleHint(QFont::SansSerif);
    setFont(dialogFont);

    auto* icon = new QLabel(this);
    icon->setObjectName(u"icon"_s);
    icon->setPixmap(QPixmap(u":/qm530.png"_s));
    // The label does not scale its pixmap, so a larger image would be cut off at this size.
    icon->setFixedSize(32, 32);

    auto* version = new QLabel(u"QM530 Version 1.1"_s, this);
    version->setObjectName(u"version"_s);
    auto* about = new QLabel(u"Weekly schedule editor for the QM-530 program timer"_s, this);
    about->setObjectName(u"about"_s);

    auto* ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"ok"_s);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setHorizontalSpacing(14);
    // The icon spans both text rows, and the stretch on column 1 gives spare width to the text,
    // keeping OK at the right edge.
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(version, 0, 1);
    layout->addWidget(about, 1, 1);
    layout->addWidget(ok, 0, 2, Qt::AlignTop);
    layout->setColumnStretch(1, 1);
    setSizeGripEnabled(false);
}

} // namespace qm530
