#include "gui/mainwindow/MainStatusBar.h"

#include "core/menu/MenuTable.h"

#include <QLabel>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace qm530 {

namespace {

QLabel* makePane(const QString& widest, QWidget* parent) {
    auto* pane = new QLabel(parent);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(widest) + 12);
    return pane;
}

} // namespace

MainStatusBar::MainStatusBar(QWidget* parent)
    : QStatusBar(parent)
    , m_idle(new QLabel(this))
    , m_caps(makePane(u"CAP"_s, this))
    , m_num(makePane(u"NUM"_s, this))
    , m_scroll(makePane(u"SCRL"_s, this))
    , m_poll(new QTimer(this)) {
    setObjectName(u"statusbar"_s);
    m_idle->setText(QString::fromUtf8(kIdlePrompt.data(), qsizetype(kIdlePrompt.size())));
    // A normal widget: a highlighted command's prompt covers it, and it shows
    // again when the prompt is cleared.
    addWidget(m_idle, 1);
    addPermanentWidget(m_caps);
    addPermanentWidget(m_num);
    addPermanentWidget(m_scroll);

    // Reading the lock keys takes six round trips to the X server: the first
    // reading waits until start-up has shown the window.
    QTimer::singleShot(0, this, &MainStatusBar::startWatchingLockKeys);
}

void MainStatusBar::startWatchingLockKeys() {
    refreshLockKeys();
    if (m_lockKeys) {
        // Lock keys can change while another window has the keyboard.
        m_poll->setInterval(500);
        connect(m_poll, &QTimer::timeout, this, &MainStatusBar::refreshLockKeys);
        m_poll->start();
    } else {
        const QString why = u"The windowing system does not report the lock keys"_s;
        for (QLabel* pane : {m_caps, m_num, m_scroll})
            pane->setToolTip(why);
    }
}

QString MainStatusBar::idleText() const {
    return m_idle->text();
}

void MainStatusBar::refreshLockKeys() {
    showLockKeys(queryLockKeys());
}

void MainStatusBar::showLockKeys(const std::optional<LockKeys>& keys) {
    m_lockKeys = keys;
    m_caps->setText(keys && keys->capsLock ? u"CAP"_s : QString());
    m_num->setText(keys && keys->numLock ? u"NUM"_s : QString());
    m_scroll->setText(keys && keys->scrollLock ? u"SCRL"_s : QString());
}

} // namespace qm530
