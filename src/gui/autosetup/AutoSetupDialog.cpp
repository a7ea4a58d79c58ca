/*
 * Shows the Auto Setup form and, on OK, hands its values and the week tables to runAutoSetupOk,
 * which decides the outcome. The dialog only presents that outcome: a problem in its label, a
 * message in a box, the focus on the field concerned, or closing with the result kept. A form that
 * drew a warning about a new Selection is remembered, and pressing OK again on equal values
 * confirms it.
 */
#include "gui/autosetup/AutoSetupDialog.h"

#include "gui/widgets/DialogFocus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

// Just enough for a time such as "00:00".
constexpr int kTimeLimit = 5;

// This and its counterpart below convert through UTF-8, so text passes between widgets and core
// unchanged.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}
std::string ss(const QString& text) {
    return text.toStdString();
}

QLabel* centredLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLineEdit* centredEdit(int id, const QString& name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(Qt::AlignCenter);
    edit->setObjectName(name);
    edit->setProperty("controlId", id);
    return edit;
}

// form() passes on the index and never the text, so reordering or inserting items changes what a
// choice means to runAutoSetupOk.
QComboBox* dropDownList(int id, const QString& name, const QStringList& items, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setProperty("controlId", id);
    // Inserted by position and never sorted: the program works with the positions.
    combo->addItems(items);
    return combo;
}

} // namespace

AutoSetupDialog::AutoSetupDialog(WeekTables& tables, MessageBoxes& messages, QWidget* parent)
    : QDialog(parent)
    , m_tables(tables)
    , m_messages(messages) {
    setWindowTitle(u"Auto Setup"_s);
    setModal(true);
    // The widgets must exist before they are chained for Tab and filled.
    buildControls();
    setTabOrder();
    start();
    openOnField(*this, *m_weekday);
}

void AutoSetupDialog::buildControls() {
    // Position 0 is Sunday and 6 is Saturday.
    m_weekday = dropDownList(IdWeekday, u"weekday"_s,
                             {u" Sunday"_s, u" Monday"_s, u" Tuesday"_s, u" Wednesday"_s,
                              u" Thursday"_s, u" Friday"_s, u" Saturday"_s},
                             this);
    m_startTime = centredEdit(IdStartTime, u"startTime"_s, this);
    m_endTime = centredEdit(IdEndTime, u"endTime"_s, this);
    m_interval = centredEdit(IdInterval, u"interval"_s, this);
    // The blank first entry is position 0, which makes Melody 1 and Voice 2; the AC list likewise
    // has ON at 1 and OFF at 2.
    m_melodyVoice =
        dropDownList(IdMelodyVoice, u"melodyVoice"_s, {QString(), u" Melody"_s, u" Voice"_s}, this);
    m_selection = centredEdit(IdSelection, u"selection"_s, this);
    m_ac = dropDownList(IdAc, u"ac"_s, {QString(), u"  ON"_s, u"  OFF"_s}, this);

    // Interval and Selection take digits only. The Interval limit of three is a
    // validator, not a maximum length, so that "%d  Minute" can still be shown.
    m_interval->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d{0,3}"_s), m_interval));
    // The pattern also accepts an empty field and any number of digits, so runAutoSetupOk has to
    // deal with both.
    m_selection->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), m_selection));

    auto* timeGroup = new QGroupBox(u"Time"_s, this);
    auto* timeGrid = new QGridLayout(timeGroup);
    timeGrid->addWidget(centredLabel(u"A Day of the Week:"_s, timeGroup), 0, 0);
    timeGrid->addWidget(m_weekday, 0, 1);
    timeGrid->addWidget(centredLabel(u"     Start Time        :"_s, timeGroup), 1, 0);
    timeGrid->addWidget(m_startTime, 1, 1);
    timeGrid->addWidget(centredLabel(u"     End Time         :"_s, timeGroup), 2, 0);
    timeGrid->addWidget(m_endTime, 2, 1);
    timeGrid->addWidget(centredLabel(u"      Interval           :"_s, timeGroup), 3, 0);
    timeGrid->addWidget(m_interval, 3, 1);

    auto* optionGroup = new QGroupBox(u"Option"_s, this);
    auto* optionGrid = new QGridLayout(optionGroup);
    optionGrid->addWidget(centredLabel(u"  Melody / Voice    :"_s, optionGroup), 0, 0);
    optionGrid->addWidget(m_melodyVoice, 0, 1);
    optionGrid->addWidget(centredLabel(u"     Selection         :"_s, optionGroup), 1, 0);
    optionGrid->addWidget(m_selection, 1, 1);
    optionGrid->addWidget(centredLabel(u"          AC               :"_s, optionGroup), 2, 0);
    optionGrid->addWidget(m_ac, 2, 1);
    for (QGridLayout* grid : {timeGrid, optionGrid}) {
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
    }

    auto* channelGroup = new QGroupBox(u"Output Channel"_s, this);
    auto* channelRow = new QHBoxLayout(channelGroup);
    // Index 2 becomes "CH3" with the name "ch3" and the id IdCh1 + 2, so the channel ids must be
    // consecutive.
    for (std::size_t ch = 0; ch < m_channels.size(); ++ch) {
        const int number = static_cast<int>(ch) + 1;
        m_channels[ch] = new QCheckBox(u"CH"_s + QString::number(number), channelGroup);
        m_channels[ch]->setObjectName(u"ch"_s + QString::number(number));
        m_channels[ch]->setProperty("controlId", IdCh1 + static_cast<int>(ch));
        channelRow->addWidget(m_channels[ch]);
    }

    // Problems are shown in the dialog, not in a box, so that the field keeps
    // what was typed and the user can correct it in place.
    m_problem = new QLabel(this);
    m_problem->setObjectName(u"problem"_s);
    m_problem->setWordWrap(true);
    // A palette role instead of a fixed colour lets the text follow the desktop's theme.
    m_problem->setForegroundRole(QPalette::Link);
    m_problem->setVisible(false);

    m_ok = new QPushButton(u"OK"_s, this);
    m_ok->setObjectName(u"ok"_s);
    m_ok->setProperty("controlId", IdOk);
    // Enter in a field presses OK and so goes through confirm() like a click.
    m_ok->setDefault(true);
    m_cancel = new QPushButton(u"Cancel"_s, this);
    m_cancel->setObjectName(u"cancel"_s);
    m_cancel->setProperty("controlId", IdCancel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addStretch();
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(timeGroup);
    layout->addWidget(optionGroup);
    layout->addWidget(channelGroup);
    layout->addWidget(m_problem);
    layout->addLayout(buttons);
    // The dialog keeps to the size its layout asks for: it grows when the problem label appears,
    // shrinks when it goes, and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (QLineEdit* edit : {m_startTime, m_endTime, m_interval, m_selection})
        edit->installEventFilter(this);
    // Connected to confirm() and not to accept(), so that OK closes the dialog only once the form
    // has been accepted.
    connect(m_ok, &QPushButton::clicked, this, &AutoSetupDialog::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &AutoSetupDialog::reject);
}

// Selection comes last, after Cancel, although it is shown between Melody / Voice and AC.
void AutoSetupDialog::setTabOrder() {
    const std::array<QWidget*, 13> order{m_weekday,     m_startTime,   m_endTime,     m_interval,
                                         m_melodyVoice, m_ac,          m_channels[0], m_channels[1],
                                         m_channels[2], m_channels[3], m_ok,          m_cancel,
                                         m_selection};
    // Each call places the second widget after the first, so the pairs must run from front to
    // back; 13 widgets make 12 pairs.
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void AutoSetupDialog::start() {
    m_selection->setText(u"0"_s);
    m_weekday->setCurrentIndex(0);
    m_melodyVoice->setCurrentIndex(0);
    m_ac->setCurrentIndex(0);
    m_startTime->setText(u"00:00"_s);
    m_endTime->setText(u"00:00"_s);
    // A validator restrains the user's typing, not setText, so the words can stand here until the
    // field gets the focus.
    m_interval->setText(u"1  Minute"_s);
    m_startTime->setMaxLength(kTimeLimit);
    m_endTime->setMaxLength(kTimeLimit);
    m_weekday->setFocus(Qt::OtherFocusReason);
}

bool AutoSetupDialog::eventFilter(QObject* watched, QEvent* event) {
    // Fields are checked on OK only, never when the focus moves: Tab through
    // a half-typed form says nothing and changes nothing.
    if (event->type() == QEvent::FocusIn && watched == m_interval)
        intervalFocused();
    // The event is passed on, not swallowed, so the field still handles its own focus change.
    return QDialog::eventFilter(watched, event);
}

void AutoSetupDialog::intervalFocused() {
    // "15  Minute" becomes "15", all selected: a typed number replaces it and
    // Tab keeps it.
    const int number = signedLeadingNumber(ss(m_interval->text()));
    // Only the worded form is rewritten; an empty field or digits such as "005" stay as typed.
    if (m_interval->text().endsWith(u"Minute"_s))
        m_interval->setText(QString::number(number));
    m_interval->selectAll();
}

// The form is read once, so the values compared with the warned ones, given to runAutoSetupOk and
// remembered are the same.
void AutoSetupDialog::confirm() {
    const AutoSetupForm typed = form();
    // If the warning came for Selection 5 and the user changes it to 6, the forms differ and OK
    // counts as unconfirmed again. The remembered form stays until another warning replaces it.
    const NewSelection newSelection = m_warnedForm && *m_warnedForm == typed
                                          ? NewSelection::Confirmed
                                          : NewSelection::Unconfirmed;
    const AutoSetupOkResult result = runAutoSetupOk(typed, m_tables, newSelection);
    // OK reports one problem at a time, the first in the dialog's order; the
    // fields keep what was typed.
    for (const AutoSetupField field : {AutoSetupField::StartTime, AutoSetupField::EndTime,
                                       AutoSetupField::Interval, AutoSetupField::Selection})
        setProblem(field, std::nullopt);
    // All four entries were just cleared, so the label can show only this attempt's problem.
    if (result.problem)
        setProblem(result.problem->field, result.problem->text);
    // Shown before the switch, so that the focus is set, or the dialog closed, after this call.
    if (result.message)
        m_messages.show(*result.message, this);
    switch (result.outcome) {
    case AutoSetupOkResult::Outcome::FieldProblem:
        if (result.problem) {
            // When Interval gains the focus here, the event filter also cuts "1  Minute" down to
            // its number.
            fieldEdit(result.problem->field)->setFocus(Qt::OtherFocusReason);
            fieldEdit(result.problem->field)->selectAll();
        }
        return;
    case AutoSetupOkResult::Outcome::NewSelectionToConfirm:
        // With the form remembered and the focus on OK, pressing the button again without an edit
        // confirms the new Selection.
        m_warnedForm = typed;
        m_ok->setFocus(Qt::OtherFocusReason);
        return;
    case AutoSetupOkResult::Outcome::SelectionNotInteger:
        m_selection->setFocus(Qt::OtherFocusReason);
        m_selection->selectAll();
        return;
    case AutoSetupOkResult::Outcome::Accepted:
        showFields(result.fields);
        // The results must be stored before accept(), whose signals may lead a receiver to read
        // them.
        m_written = result.written;
        m_report = result.report;
        accept();
        return;
    }
}

// Texts go out unchecked. The interval is still "1  Minute" if its field never had the focus, so
// the receiver must understand that form as well as plain digits.
AutoSetupForm AutoSetupDialog::form() const {
    AutoSetupForm form;
    form.weekdayPosition = m_weekday->currentIndex();
    form.startTime = ss(m_startTime->text());
    form.endTime = ss(m_endTime->text());
    form.interval = ss(m_interval->text());
    form.soundPosition = m_melodyVoice->currentIndex();
    form.acPosition = m_ac->currentIndex();
    form.selection = ss(m_selection->text());
    for (std::size_t ch = 0; ch < m_channels.size(); ++ch)
        form.channels[ch] = m_channels[ch]->isChecked();
    return form;
}

// Puts the normalised times and interval back into their fields; the other controls keep the
// user's choices.
void AutoSetupDialog::showFields(const NormalisedInterval& fields) {
    m_startTime->setText(qs(fields.start.text));
    m_endTime->setText(qs(fields.end.text));
    m_interval->setText(qs(fields.text));
}

// Each field has its own entry, indexed by the enum's value, and the label shows the first that is
// not empty. The enum's order therefore decides which problem is seen, and m_problems needs an
// entry for each enumerator.
void AutoSetupDialog::setProblem(AutoSetupField field, const std::optional<std::string>& problem) {
    m_problems[static_cast<std::size_t>(field)] = problem ? qs(*problem) : QString();
    QString shown;
    for (const QString& text : m_problems) {
        if (!text.isEmpty()) {
            shown = text;
            break;
        }
    }
    m_problem->setText(shown);
    m_problem->setVisible(!shown.isEmpty());
}

QLineEdit* AutoSetupDialog::fieldEdit(AutoSetupField field) const {
    switch (field) {
    case AutoSetupField::StartTime:
        return m_startTime;
    case AutoSetupField::EndTime:
        return m_endTime;
    case AutoSetupField::Interval:
        return m_interval;
    case AutoSetupField::Selection:
        return m_selection;
    }
    // Reached only by a value outside the enumerators above; callers use the pointer without a
    // check, so it must not be null.
    return m_startTime;
}

} // namespace qm530
