/*
 * Lets the user describe a batch of timed events and shows, before anything is added, what the
 * batch would do to the given schedule. The constructor builds the widgets, ticks the schedule's
 * current weekday, and only then connects the fields. From there each field change takes one path:
 * updatePlan reads the widgets through form, has planAddEvents work out a plan from that and the
 * state, and refreshes the preview, the verdict line and the OK button from it. The latest plan
 * stays in m_plan; accepting closes the dialog and applies nothing here.
 */
#include "gui/week/AddEventsDialog.h"

#include "core/editing/ScheduleState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

// The check boxes' texts, with mnemonics that no other field of the dialog uses.
constexpr std::array<const char16_t*, 7> kWeekdayTexts{
    u"&Monday", u"Tu&esday", u"&Wednesday", u"T&hursday", u"&Friday", u"Satu&rday", u"Su&nday"};

// The buddy is what makes the mnemonic in the text move the focus to that field. The label is
// created without a parent; the layout it is added to gives it one.
QLabel* buddyLabel(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

AddEventsDialog::AddEventsDialog(const ScheduleState& state, QWidget* parent)
    : QDialog(parent)
    , m_state(state) {
    setObjectName(u"addEventsDialog"_s);
    setWindowTitle(u"Add Events"_s);
    auto* layout = new QVBoxLayout(this);

    m_times = new QPlainTextEdit;
    m_times->setObjectName(u"times"_s);
    // Tab moves on: the list is separated by blanks, commas, semicolons or lines.
    m_times->setTabChangesFocus(true);
    // The style draws no focus frame round a text box, and the caret blinks:
    // the field the dialog opens on must show that it has the keys.
    m_times->setStyleSheet(u"QPlainTextEdit:focus { border: 2px solid palette(highlight); }"_s);
    m_times->setPlaceholderText(u"08:00 08:45 08:50 09:35    (7:30 on, 15:00 off: the AC there)"_s);
    // Room for four lines of text plus 12 pixels: with a line spacing of 16 the box is 76 pixels
    // high.
    m_times->setFixedHeight(m_times->fontMetrics().lineSpacing() * 4 + 12);
    layout->addWidget(buddyLabel(
        u"&Times (24-hour clock; blanks, commas, semicolons or line breaks between them):"_s,
        m_times));
    layout->addWidget(m_times);
    layout->addWidget(makeEventFields());
    layout->addWidget(makeWeekdayFields());

    m_preview = new QListWidget;
    m_preview->setObjectName(u"preview"_s);
    m_preview->setMinimumHeight(120);
    layout->addWidget(buddyLabel(u"What will be a&dded:"_s, m_preview));
    layout->addWidget(m_preview, 1);

    m_verdict = new QLabel;
    m_verdict->setObjectName(u"verdict"_s);
    m_verdict->setWordWrap(true);
    layout->addWidget(m_verdict);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(u"&OK"_s);
    // Enter in the times starts a new line (a separator); Ctrl+Enter is OK, from any field.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(keys, this);
        // animateClick does nothing on a disabled button, so the shortcut cannot accept a plan
        // that updatePlan has found not ready.
        connect(shortcut, &QShortcut::activated, m_ok, &QPushButton::animateClick);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Ticked before the fields are connected, so this does not start a plan of its own. The
    // explicit updatePlan below makes the first one, and it needs every widget it reads or writes
    // to exist by then.
    m_days[index(state.tables.current())]->setChecked(true);
    connectFields();
    updatePlan();
    m_times->setFocus();
    resize(560, sizeHint().height());
}

QWidget* AddEventsDialog::makeEventFields() {
    auto* box = new QGroupBox(u"Each event"_s);
    auto* grid = new QGridLayout(box);

    m_sound = new QComboBox;
    m_sound->setObjectName(u"sound"_s);
    // The order is a contract: form turns the index into a sound through kSounds, and updatePlan
    // takes index 2 as "No sound".
    m_sound->addItems({u"Melody"_s, u"Voice"_s, u"No sound"_s});
    m_selection = new QSpinBox;
    m_selection->setObjectName(u"selection"_s);
    m_selection->setRange(1, 999);
    m_ac = new QComboBox;
    m_ac->setObjectName(u"ac"_s);
    // Must keep the same order as kAcs in form, which translates by position.
    m_ac->addItems({u"No AC switch"_s, u"AC ON"_s, u"AC OFF"_s});
    grid->addWidget(buddyLabel(u"So&und:"_s, m_sound), 0, 0);
    grid->addWidget(m_sound, 0, 1);
    grid->addWidget(buddyLabel(u"&Selection:"_s, m_selection), 0, 2);
    grid->addWidget(m_selection, 0, 3);
    grid->addWidget(buddyLabel(u"&AC:"_s, m_ac), 0, 4);
    grid->addWidget(m_ac, 0, 5);

    auto* channels = new QHBoxLayout;
    channels->addWidget(new QLabel(u"Channels on:"_s));
    for (std::size_t c = 0; c < m_channels.size(); ++c) {
        m_channels[c] = new QCheckBox(u"ch&%1"_s.arg(c + 1));
        channels->addWidget(m_channels[c]);
    }
    channels->addStretch(1);
    grid->addLayout(channels, 1, 0, 1, 6);
    // The empty seventh column takes the spare width, so the fields keep together on the left.
    grid->setColumnStretch(6, 1);
    return box;
}

QWidget* AddEventsDialog::makeWeekdayFields() {
    auto* box = new QGroupBox(u"Weekdays"_s);
    auto* grid = new QGridLayout(box);
    for (const Weekday day : kAllWeekdays) {
        const int i = static_cast<int>(index(day));
        auto* dayBox = new QCheckBox(QString::fromUtf16(kWeekdayTexts[index(day)]));
        m_days[index(day)] = dayBox;
        // Four boxes to a row: index 5 lands in row 1, column 1. Seven days end at row 1, column
        // 2, which leaves column 3 free for the two shortcut buttons.
        grid->addWidget(dayBox, i / 4, i % 4);
    }
    auto* workdays = new QPushButton(u"Mon–Fr&i"_s);
    auto* all = new QPushButton(u"A&ll"_s);
    workdays->setObjectName(u"workdays"_s);
    all->setObjectName(u"allWeekdays"_s);
    for (QPushButton* button : {workdays, all}) {
        // Enter in the dialog is OK, never a shortcut button.
        button->setAutoDefault(false);
    }
    auto* shortcuts = new QHBoxLayout;
    shortcuts->addWidget(workdays);
    shortcuts->addWidget(all);
    grid->addLayout(shortcuts, 1, 3);
    connect(workdays, &QPushButton::clicked, this, &AddEventsDialog::checkWorkdays);
    connect(all, &QPushButton::clicked, this, &AddEventsDialog::checkAll);
    return box;
}

AddEventsForm AddEventsDialog::form() const {
    AddEventsForm form;
    form.times = m_times->toPlainText().toStdString();
    static constexpr std::array<AddedSound, 3> kSounds{AddedSound::Melody, AddedSound::Voice,
                                                       AddedSound::None};
    static constexpr std::array<AddedAc, 3> kAcs{AddedAc::None, AddedAc::On, AddedAc::Off};
    // A combo box without a current item reports -1; max raises that to 0, so the first entry is
    // used instead of an index far out of range.
    form.action.sound = kSounds.at(static_cast<std::size_t>(std::max(0, m_sound->currentIndex())));
    form.action.selection = m_selection->value();
    form.action.ac = kAcs.at(static_cast<std::size_t>(std::max(0, m_ac->currentIndex())));
    for (std::size_t c = 0; c < m_channels.size(); ++c)
        form.action.channels[c] = m_channels[c]->isChecked();
    // The days are collected in the order of kAllWeekdays, whatever order they were ticked in.
    for (const Weekday day : kAllWeekdays) {
        if (m_days[index(day)]->isChecked())
            form.weekdays.push_back(day);
    }
    return form;
}

// Also clears the days numbered after Friday. Each box that really changes emits toggled, so one
// click may run updatePlan several times.
void AddEventsDialog::checkWorkdays() {
    for (const Weekday day : kAllWeekdays)
        m_days[index(day)]->setChecked(weekdayNumber(day) <= weekdayNumber(Weekday::Friday));
}

void AddEventsDialog::checkAll() {
    for (QCheckBox* box : m_days)
        box->setChecked(true);
}

void AddEventsDialog::connectFields() {
    connect(m_times, &QPlainTextEdit::textChanged, this, &AddEventsDialog::updatePlan);
    connect(m_sound, &QComboBox::currentIndexChanged, this, &AddEventsDialog::updatePlan);
    connect(m_selection, &QSpinBox::valueChanged, this, &AddEventsDialog::updatePlan);
    connect(m_ac, &QComboBox::currentIndexChanged, this, &AddEventsDialog::updatePlan);
    for (QCheckBox* box : m_channels)
        connect(box, &QCheckBox::toggled, this, &AddEventsDialog::updatePlan);
    for (QCheckBox* box : m_days)
        connect(box, &QCheckBox::toggled, this, &AddEventsDialog::updatePlan);
}

// Disabling the selection keeps its number, and form still passes it on. A plan that is not ready
// must carry a refusal, because the verdict dereferences it.
void AddEventsDialog::updatePlan() {
    m_selection->setEnabled(m_sound->currentIndex() != 2);
    m_plan = planAddEvents(m_state, form());
    showPreview();
    m_ok->setEnabled(m_plan.ready());
    m_verdict->setText(fromUtf8(m_plan.ready() ? m_plan.summary() : *m_plan.refusal));
}

// Rebuilt from nothing each time: first the problems in the typed times, then the repeated ones,
// then the plan's own lines.
void AddEventsDialog::showPreview() {
    m_preview->clear();
    for (const std::string& problem : m_plan.times.problems)
        m_preview->addItem(fromUtf8(problem));
    for (const int minute : m_plan.times.repeated)
        m_preview->addItem(
            u"%1 is typed more than once: it is added once"_s.arg(fromUtf8(clockOfMinute(minute))));
    for (const PlanLine& line : m_plan.lines) {
        // Constructing the item with the list as its parent already appends it, so no addItem
        // follows.
        auto* item = new QListWidgetItem(fromUtf8(line.text), m_preview);
        // Fusions are what the user checks: they stand out.
        if (line.outcome == AddOutcome::Fused) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
    }
}

} // namespace qm530
