#pragma once

#include "adapters/serial/SerialLink.h"
#include "adapters/settings/AppSettings.h"
#include "core/exchange/ExchangeShell.h"
#include "gui/widgets/DialogFocus.h"
#include "gui/widgets/MessageBoxes.h"
#include "gui/widgets/PictureButton.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

namespace qm530 {

// One check box of a device dialog: which box, its control id, its text and
// where it sits in the "Select the Day" group.
struct DeviceBoxSpec {
    DeviceBox box;
    int id;
    const char16_t* text;
    int row;
    int column;
};

// What the Download and Upload dialogs share: the serial port, the three
// exchange timers (ids 1..3), the picture check boxes, the progress bar and the
// buttons, and the shell calls an exchange makes on them. The dialog itself
// holds no exchange rules: it owns the exchange and forwards every event to it.
//
// timerScale multiplies every timer interval. Tests shrink it; the exchanges
// count ticks, so they behave the same, only sooner.
template <class Shell, class Exchange> class DeviceDialog : public QDialog, public Shell {
public:
    static constexpr int kOkId = 1;
    static constexpr int kCancelId = 2;

    ~DeviceDialog() override { m_comm.close(); }

    PictureButton* box(DeviceBox which) const { return m_boxes[index(which)]; }
    QProgressBar* progressBar() const { return m_progress; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QLabel* portStatus() const { return m_portStatus; }
    bool isTimerRunning(int id) const { return validTimer(id) && timer(id).isActive(); }
    Qt::TimerType timerType(int id) const { return timer(id).timerType(); }
    const SerialLink& port() const { return m_comm; }
    const Exchange& exchange() const { return m_exchange; }
    Exchange& exchange() { return m_exchange; }

    // The exchange's calls (ExchangeShell).
    void write(std::span<const std::uint8_t> bytes) override { m_comm.write(bytes); }
    void startTimer(int id, int milliseconds) override {
        if (validTimer(id))
            timer(id).start(scaled(milliseconds));
    }
    void stopTimer(int id) override {
        if (validTimer(id))
            timer(id).stop();
    }
    void setProgressRange(int minimum, int maximum) override {
        m_progress->setRange(minimum, maximum);
    }
    void setProgress(int position) override { m_progress->setValue(position); }
    void setBoxPicture(DeviceBox which, BoxPicture picture) override {
        PictureButton* button = box(which);
        if (!button)
            return;
        switch (picture) {
        case BoxPicture::NormalDownHover:
            button->setPictures(kUnticked, kTicked, kUnderMouse);
            break;
        case BoxPicture::CheckMarkOnly:
            button->setPictures(kTicked);
            break;
        case BoxPicture::TransferMark:
            button->setPictures(kTransferred);
            break;
        }
    }
    void setBoxChecked(DeviceBox which, bool checked) override {
        if (PictureButton* button = box(which))
            button->setChecked(checked);
    }
    void setBoxesEnabled(bool enabled) override {
        for (PictureButton* button : m_boxes)
            if (button)
                button->setEnabled(enabled);
    }
    // Modal: the exchanges drop their own response ticks that come while it is open.
    void showMessage(const UserMessage& message) override { m_messages.show(message, this); }
    void endDialog(DialogResult result) override {
        for (QTimer& t : m_timers)
            t.stop();
        m_ended = true;
        done(result == DialogResult::OK ? QDialog::Accepted : QDialog::Rejected);
    }

    // Cancel, Esc and the close box go to the exchange, which decides when to end.
    void reject() override {
        if (!m_ended)
            m_exchange.cancel();
    }

protected:
    // The exchange reads (Download) or writes (Upload) the weekday tables.
    template <class Tables>
    DeviceDialog(Tables& tables, const AppSettings& settings, MessageBoxes& messages,
                 QWidget* parent, double timerScale)
        : QDialog(parent)
        , m_comm(settings.serialDevicePathLookup())
        , m_messages(messages)
        , m_timerScale(timerScale)
        , m_exchange(tables, *this) {
        for (std::size_t i = 0; i < m_timers.size(); ++i) {
            const int id = static_cast<int>(i) + 1;
            QObject::connect(&m_timers[i], &QTimer::timeout, this, [this, id] { onTimer(id); });
        }
        // Coarse ticks may come 5 % early, into the margin a full frame leaves
        // before the time-out at 9600 bit/s.
        timer(kResponseTimer).setTimerType(Qt::PreciseTimer);
        QObject::connect(
            &m_comm, &SerialLink::dataReceived, this,
            [this](std::span<const std::uint8_t> chunk) { m_exchange.receive(chunk); });
        // Nothing can answer any more: the exchange ends without waiting for its time-out.
        QObject::connect(&m_comm, &SerialLink::lineLost, this, [this] {
            using namespace Qt::Literals::StringLiterals;
            showPortStatus(u"%1 (%2) was closed: the line went away."_s.arg(m_comm.deviceName(),
                                                                            m_comm.devicePath()));
            if (!m_ended)
                m_exchange.lineLost();
        });
    }

    // Builds the controls: the boxes in "Select the Day", the vertical progress
    // bar (and whatever statusExtra holds) in "Status", then the two buttons.
    void buildControls(const QString& caption, std::span<const DeviceBoxSpec> boxes, int progressId,
                       const QString& okText, QWidget* statusExtra = nullptr) {
        using namespace Qt::Literals::StringLiterals;
        setWindowTitle(caption);
        auto* selectGroup = new QGroupBox(u"Select the Day"_s, this);
        auto* grid = new QGridLayout(selectGroup);
        int widest = 0;
        for (const DeviceBoxSpec& spec : boxes) {
            auto* button = new PictureButton(PictureButton::Kind::CheckBox,
                                             QString::fromUtf16(spec.text), selectGroup);
            setControlId(button, spec.id);
            // The caption stands beside the picture, on the dialog's own background.
            button->setForegroundRole(QPalette::WindowText);
            widest = std::max(widest, button->fontMetrics().horizontalAdvance(button->text()));
            grid->addWidget(button, spec.row, spec.column);
            m_boxes[index(spec.box)] = button;
            const DeviceBox which = spec.box;
            QObject::connect(button, &QAbstractButton::clicked, this, [this, which, button] {
                m_exchange.onBoxClicked(which, button->isChecked());
            });
        }
        // The caption is centred over the whole button: leave the picture room on both sides.
        for (PictureButton* button : m_boxes)
            if (button)
                button->setFixedSize(widest + 2 * (kPictureSize + 8), kPictureSize);

        auto* statusGroup = new QGroupBox(u"Status"_s, this);
        auto* statusLayout = new QVBoxLayout(statusGroup);
        m_progress = new QProgressBar(statusGroup);
        setControlId(m_progress, progressId);
        m_progress->setOrientation(Qt::Vertical);
        m_progress->setTextVisible(false);
        m_progress->setMinimumHeight(4 * kPictureSize);
        statusLayout->addWidget(m_progress, 1, Qt::AlignHCenter);
        if (statusExtra) {
            statusExtra->setParent(statusGroup);
            statusLayout->addWidget(statusExtra, 0, Qt::AlignHCenter);
        }

        m_ok = new QPushButton(okText, this);
        setControlId(m_ok, kOkId);
        m_ok->setDefault(true);
        m_ok->setAutoDefault(true);
        m_cancel = new QPushButton(u"Cancel"_s, this);
        setControlId(m_cancel, kCancelId);
        m_cancel->setAutoDefault(false);
        QObject::connect(m_ok, &QPushButton::clicked, this, [this] { m_exchange.confirm(); });
        QObject::connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });

        auto* buttons = new QVBoxLayout;
        buttons->addWidget(m_ok);
        buttons->addWidget(m_cancel);
        buttons->addStretch(1);
        m_buttonColumn = buttons;
        auto* top = new QHBoxLayout;
        top->addWidget(selectGroup);
        top->addWidget(statusGroup);
        top->addLayout(buttons);
        // Why the port is not there, beside the fixed message text.
        m_portStatus = new QLabel(this);
        m_portStatus->setObjectName(u"portStatus"_s);
        m_portStatus->setWordWrap(true);
        m_portStatus->hide();
        auto* whole = new QVBoxLayout(this);
        whole->addLayout(top);
        whole->addWidget(m_portStatus);
        whole->setSizeConstraint(QLayout::SetFixedSize);
        openOnField(*this, *m_boxes[index(DeviceBox::Monday)]);
    }

    // Port 1 at the chosen speed, opened, then the exchange's initialisation.
    void openPort(int baudRate) {
        m_comm.configure(1, static_cast<std::uint32_t>(baudRate));
        const bool opened = m_comm.open(this);
        if (!opened)
            showPortStatus(m_comm.failureReason());
        m_exchange.start(opened);
    }

    // An option of the dialog, at the foot of the button column.
    void addOption(QWidget* option) { m_buttonColumn->addWidget(option); }

    static void setControlId(QWidget* control, int id) {
        control->setProperty("controlId", id);
        control->setObjectName(QStringLiteral("control%1").arg(id));
    }

private:
    static constexpr int kUnticked = 154, kTransferred = 155, kTicked = 156, kUnderMouse = 158;
    static constexpr int kPictureSize = 32;

    static std::size_t index(DeviceBox which) { return static_cast<std::size_t>(which); }
    static bool validTimer(int id) { return id >= 1 && id <= 3; }
    QTimer& timer(int id) { return m_timers[static_cast<std::size_t>(id - 1)]; }
    const QTimer& timer(int id) const { return m_timers[static_cast<std::size_t>(id - 1)]; }
    int scaled(int milliseconds) const {
        return std::max(1, static_cast<int>(std::lround(milliseconds * m_timerScale)));
    }

    void showPortStatus(const QString& text) {
        m_portStatus->setText(text);
        m_portStatus->show();
    }

    void onTimer(int id) {
        if (!m_ended)
            m_exchange.tick(id);
    }

    SerialLink m_comm;
    MessageBoxes& m_messages;
    double m_timerScale = 1.0;
    std::array<QTimer, 3> m_timers;
    std::array<PictureButton*, kDeviceBoxCount> m_boxes{};
    QProgressBar* m_progress = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_portStatus = nullptr;
    bool m_ended = false;
    // Last: it is built with this dialog as its shell.
    Exchange m_exchange;
    QVBoxLayout* m_buttonColumn = nullptr;
};

} // namespace qm530
