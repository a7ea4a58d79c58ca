/*
 * Turns the state of seven check boxes and two radio buttons into a list of target weekdays and a
 * copy mode. Toggling a weekday box or the Merge button runs updateOk, which reads the widgets
 * afresh, so OK and the warning need no stored copy of the choice. The source weekday can't be
 * chosen: its box is disabled, and the code that checks boxes in bulk or collects the targets
 * skips it. The warning's words come from a function the caller hands over; without one the label
 * stays hidden.
 */
#include "gui/week/CopyWeekdayDialog.h"

#include "gui/widgets/DialogFocus.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {
QString nameOf(Weekday day) {
    const std::string_view name = weekdayName(day);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}
} // namespace

CopyWeekdayDialog::CopyWeekdayDialog(Weekday source, QWidget* parent)
    : QDialog(parent)
    , m_source(source) {
    setObjectName(u"copyWeekdayDialog"_s);
    setWindowTitle(u"Copy Weekday To"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"Copy %1 to:"_s.arg(nameOf(source))));

    auto* days = new QGridLayout;
    for (const Weekday day : kAllWeekdays) {
        auto* box = new QCheckBox(nameOf(day));
        box->setEnabled(day != source);
        m_boxes[index(day)] = box;
        const int i = static_cast<int>(index(day));
        // Four to a column: indexes 0 to 3 fill rows 0 to 3 of column 0, and 4 to 6 fill rows 0 to
        // 2 of column 1. That leaves (3, 1) and (4, 1) free for the two shortcut buttons.
        days->addWidget(box, i % 4, i / 4);
        connect(box, &QCheckBox::toggled, this, &CopyWeekdayDialog::updateOk);
    }
    auto* workdays = new QPushButton(u"Mon–Fri"_s);
    auto* all = new QPushButton(u"All"_s);
    // Push buttons in a dialog are auto-default, so Enter could press a shortcut instead of OK.
    workdays->setAutoDefault(false);
    all->setAutoDefault(false);
    days->addWidget(workdays, 3, 1);
    days->addWidget(all, 4, 1);
    connect(workdays, &QPushButton::clicked, this, &CopyWeekdayDialog::checkWorkdays);
    connect(all, &QPushButton::clicked, this, &CopyWeekdayDialog::checkAll);
    layout->addLayout(days);

    auto* modes = new QGroupBox(u"What the chosen weekdays hold now"_s);
    auto* modeLayout = new QVBoxLayout(modes);
    m_replace = new QRadioButton(u"&Replace it"_s);
    m_merge = new QRadioButton(u"&Merge with it (as Paste does)"_s);
    m_replace->setChecked(true);
    modeLayout->addWidget(m_replace);
    modeLayout->addWidget(m_merge);
    layout->addWidget(modes);
    // One connection covers both radio buttons: they exclude each other, so Merge toggles on every
    // switch.
    connect(m_merge, &QRadioButton::toggled, this, &CopyWeekdayDialog::updateOk);

    m_warning = new QLabel(this);
    m_warning->setObjectName(u"mergeWarning"_s);
    m_warning->setWordWrap(true);
    m_warning->hide();
    layout->addWidget(m_warning);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // updateOk uses m_ok, m_merge and m_warning, so it can first run here, once they all exist.
    updateOk();
    // The keys start on the first weekday the shown one can be copied to.
    for (QCheckBox* box : m_boxes) {
        if (box->isEnabled()) {
            openOnField(*this, *box);
            break;
        }
    }
}

std::vector<Weekday> CopyWeekdayDialog::targets() const {
    std::vector<Weekday> chosen;
    for (const Weekday day : kAllWeekdays) {
        if (day != m_source && m_boxes[index(day)]->isChecked())
            chosen.push_back(day);
    }
    return chosen;
}

CopyMode CopyWeekdayDialog::mode() const {
    return m_merge->isChecked() ? CopyMode::Merge : CopyMode::Replace;
}

void CopyWeekdayDialog::setMode(CopyMode mode) {
    (mode == CopyMode::Merge ? m_merge : m_replace)->setChecked(true);
}

void CopyWeekdayDialog::checkWorkdays() {
    for (const Weekday day : kAllWeekdays) {
        const bool workday = weekdayNumber(day) <= weekdayNumber(Weekday::Friday);
        // Sets every box, so an earlier Saturday or Sunday is unchecked. With Wednesday as the
        // source, Monday, Tuesday, Thursday and Friday end up checked.
        m_boxes[index(day)]->setChecked(workday && day != m_source);
    }
}

void CopyWeekdayDialog::checkAll() {
    for (const Weekday day : kAllWeekdays)
        m_boxes[index(day)]->setChecked(day != m_source);
}

void CopyWeekdayDialog::setMergeWarning(MergeWarning warning) {
    m_mergeWarning = std::move(warning);
    updateOk();
}

// isHidden() reads the label's own flag, so the answer is right even before the dialog is shown.
QString CopyWeekdayDialog::shownWarning() const {
    return m_warning->isHidden() ? QString() : m_warning->text();
}

void CopyWeekdayDialog::updateOk() {
    // The warning is worked out even with no targets, so the caller's function must accept an
    // empty list. It is tested first because calling an empty std::function throws.
    m_ok->setEnabled(!targets().empty());
    const QString warning =
        m_mergeWarning && mode() == CopyMode::Merge ? m_mergeWarning(targets()) : QString();
    m_warning->setText(warning);
    m_warning->setVisible(!warning.isEmpty());
}

} // namespace qm530
