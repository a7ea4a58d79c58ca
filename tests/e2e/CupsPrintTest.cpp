// Printing as users print: through a print server. The test starts a private
// CUPS scheduler on its own port and folders with a cups-pdf queue, prints the
// weekday and the week through the real print dialog, and reads back the PDF
// files the queue writes.
#include "MainWindowHarness.h"
#include "TestEnvironment.h"
#include "core/editing/ScheduleState.h"
#include "gui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace qm530;
using qm530::test::tableEvent;

namespace {

const QString kCupsd = u"/usr/sbin/cupsd"_s;
const QString kLpadmin = u"/usr/sbin/lpadmin"_s;
const QString kCupsPdfBackend = u"/usr/lib/cups/backend/cups-pdf"_s;
const QString kCupsPdfPpd = u"/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"_s;
// cups-pdf reads its settings from this folder only, one file per queue name.
const QString kCupsPdfConfigFolder = u"/etc/cups"_s;

QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(60000);
    if (exitCode)
        *exitCode = finished ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// A scheduler of the test's own: configuration, spool, logs and output under
// one temporary folder, listening on a free port of the loopback interface.
class PrivateCupsServer final {
public:
    ~PrivateCupsServer() {
        if (m_cupsd.state() != QProcess::NotRunning) {
            m_cupsd.terminate();
            if (!m_cupsd.waitForFinished(10000))
                m_cupsd.kill();
            m_cupsd.waitForFinished(5000);
        }
        if (!m_queueConfig.isEmpty())
            QFile::remove(m_queueConfig);
    }

    // An empty text when the server runs; otherwise why not.
    QString start() {
        for (const QString& tool : {kCupsd, kLpadmin, kCupsPdfBackend, kCupsPdfPpd}) {
            if (!QFile::exists(tool))
                return tool +
                       u" is missing (scripts/setup.sh installs cups and printer-driver-cups-pdf)"_s;
        }
        if (!m_dir.isValid())
            return u"no temporary folder"_s;
        const QDir root(m_dir.path());
        for (const QString& sub : {u"etc/ppd"_s, u"spool/tmp"_s, u"cache"_s, u"state"_s, u"log"_s,
                                   u"out"_s, u"pdfspool"_s})
            root.mkpath(sub);
        // The scheduler's helpers run as another user and must reach the spool.
        for (const QString& sub : {QString(), u"spool"_s, u"spool/tmp"_s, u"out"_s, u"pdfspool"_s})
            QFile::setPermissions(root.filePath(sub), QFile::Permissions(0x7777));
        m_port = freePort();
        if (m_port == 0)
            return u"no free port"_s;
        const QString path = m_dir.path();
        if (!writeFile(root.filePath(u"etc/cupsd.conf"_s),
                       u"Listen 127.0.0.1:%1\nLogLevel warn\nDefaultAuthType None\n"
                       "WebInterface No\nBrowsing No\n"
                       "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                       "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                       "</Policy>\n"_s.arg(m_port)) ||
            !writeFile(root.filePath(u"etc/cups-files.conf"_s),
                       u"ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                       "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                       "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                       "Sandboxing Relaxed\n"_s.arg(path)))
            return u"cannot write the scheduler's configuration"_s;
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        m_cupsd.start(kCupsd, {u"-f"_s, u"-c"_s, root.filePath(u"etc/cupsd.conf"_s), u"-s"_s,
                               root.filePath(u"etc/cups-files.conf"_s)});
        if (!m_cupsd.waitForStarted(10000))
            return u"cupsd did not start: "_s + m_cupsd.errorString();
        for (int attempt = 0; attempt < 100; ++attempt) {
            QTcpSocket probe;
            probe.connectToHost(u"127.0.0.1"_s, m_port);
            if (probe.waitForConnected(100))
                return {};
            if (m_cupsd.state() == QProcess::NotRunning)
                break;
            QTest::qWait(50);
        }
        return u"cupsd does not answer: "_s + QString::fromUtf8(m_cupsd.readAll()) + errorLog();
    }

    QString server() const { return u"127.0.0.1:%1"_s.arg(m_port); }
    QString outFolder() const { return m_dir.filePath(u"out"_s); }

    // A cups-pdf queue whose files land in outFolder; empty text when added.
    QString addPdfQueue(const QString& queue) {
        m_queueConfig = u"%1/cups-pdf-%2.conf"_s.arg(kCupsPdfConfigFolder, queue);
        if (!writeFile(m_queueConfig,
                       u"Out %1\nAnonDirName %1\nSpool %2\nUserPrefix \nLog %3\n"_s.arg(
                           outFolder(), m_dir.filePath(u"pdfspool"_s), m_dir.filePath(u"log"_s)))) {
            m_queueConfig.clear();
            return u"cannot write %1/cups-pdf-%2.conf (cups-pdf reads its settings only there)"_s
                .arg(kCupsPdfConfigFolder, queue);
        }
        int exitCode = 0;
        const QString output =
            run(kLpadmin,
                {u"-h"_s, server(), u"-p"_s, queue, u"-E"_s, u"-v"_s, u"cups-pdf:/"_s + queue,
                 u"-P"_s, kCupsPdfPpd, u"-o"_s, u"pdftops-renderer-default=pdftocairo"_s},
                &exitCode);
        return exitCode == 0 ? QString() : u"lpadmin failed: "_s + output;
    }

    // True once the queue has no job left: cups-pdf has finished its files.
    bool queueIsEmpty(const QString& queue) const {
        int exitCode = 0;
        const QString jobs = run(u"lpstat"_s, {u"-h"_s, server(), u"-o"_s, queue}, &exitCode);
        return exitCode == 0 && jobs.trimmed().isEmpty();
    }

    QString errorLog() const {
        QFile log(m_dir.filePath(u"log/error_log"_s));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

private:
    static quint16 freePort() {
        QTcpServer probe;
        return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
    }

    QTemporaryDir m_dir;
    QProcess m_cupsd;
    quint16 m_port = 0;
    QString m_queueConfig;
};

// The PDF files the queue has written so far, oldest first.
QStringList pdfFiles(const QString& folder) {
    QStringList paths;
    for (const QFileInfo& info :
         QDir(folder).entryInfoList({u"*.pdf"_s}, QDir::Files, QDir::Time | QDir::Reversed))
        paths.append(info.filePath());
    return paths;
}

// Whether the page holds the word turned by a quarter (landscape on an upright
// sheet, as the queue delivers it) or upright on a wide sheet; false for an
// upright page. Empty reason when the word was found.
bool printedLandscape(const QString& pdf, const QString& word, QString* reason) {
    const QString boxes = run(u"pdftotext"_s, {u"-bbox"_s, u"-l"_s, u"1"_s, pdf, u"-"_s});
    const QRegularExpressionMatch page =
        QRegularExpression(u"<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""_s).match(boxes);
    const QRegularExpressionMatch box =
        QRegularExpression(
            u"xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"_s +
            word + u"<"_s)
            .match(boxes);
    if (!page.hasMatch() || !box.hasMatch()) {
        *reason = boxes.left(2000);
        return false;
    }
    reason->clear();
    const bool wide = page.captured(1).toDouble() > page.captured(2).toDouble();
    const bool turned = box.captured(4).toDouble() - box.captured(2).toDouble() >
                        box.captured(3).toDouble() - box.captured(1).toDouble();
    return wide != turned;
}

// Chooses the queue in the real print dialog (when given) and prints.
void answerNextPrintDialog(const QString& queue, QString* shownPrinter) {
    QTimer::singleShot(0, [queue, shownPrinter] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        auto* printers = dialog->findChild<QComboBox*>(u"printers"_s);
        if (printers != nullptr) {
            if (!queue.isEmpty())
                printers->setCurrentIndex(printers->findText(queue));
            *shownPrinter = printers->currentText();
        }
        dialog->accept();
    });
}

} // namespace

class CupsPrintTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        const QString failure = m_server.start();
        if (!failure.isEmpty())
            QSKIP(qPrintable(u"no private print server: "_s + failure));
        m_queue = u"qm530-%1"_s.arg(QCoreApplication::applicationPid());
        const QString queueFailure = m_server.addPdfQueue(m_queue);
        if (!queueFailure.isEmpty())
            QSKIP(qPrintable(u"no cups-pdf queue: "_s + queueFailure));
        // Every printer lookup of this process goes to the private server.
        qputenv("CUPS_SERVER", m_server.server().toUtf8());
    }

    void weekdayAndWeekArriveAsPdfFromTheQueue() {
        test::MainWindowHarness window;
        window.setWeekday(Weekday::Wednesday, {tableEvent("07:30", "Melody", "4", "ON", "1000"),
                                               tableEvent("13:05", "Voice", "12", "", "0001")});
        window.setWeekday(Weekday::Friday, {tableEvent("12:30", "Melody", "9")});
        window.commands().context().showWeekday(Weekday::Wednesday);

        QString shown;
        answerNextPrintDialog(m_queue, &shown);
        window.press(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(shown, m_queue);
        QTRY_VERIFY2_WITH_TIMEOUT(m_server.queueIsEmpty(m_queue), qPrintable(m_server.errorLog()),
                                  120000);
        QCOMPARE(pdfFiles(m_server.outFolder()).size(), 1);
        const QString weekday = pdfFiles(m_server.outFolder()).constLast();
        const QString weekdayText = run(u"pdftotext"_s, {u"-layout"_s, weekday, u"-"_s});
        QVERIFY2(weekdayText.contains(u"Schedule of Wednesday"_s), qPrintable(weekdayText));
        QVERIFY2(weekdayText.contains(QRegularExpression(u"1 +AM +07:30 +Melody +4 +ON +ON"_s)),
                 qPrintable(weekdayText));

        // The next job goes where the last one went: nothing is chosen this time.
        shown.clear();
        answerNextPrintDialog(QString(), &shown);
        QCOMPARE(window.commands().week().printWeek(false), SchedulePrinter::Outcome::Printed);
        QCOMPARE(shown, m_queue);
        QTRY_VERIFY2_WITH_TIMEOUT(m_server.queueIsEmpty(m_queue), qPrintable(m_server.errorLog()),
                                  120000);
        QCOMPARE(pdfFiles(m_server.outFolder()).size(), 2);
        const QString week = pdfFiles(m_server.outFolder()).constLast();
        const QString weekText = run(u"pdftotext"_s, {u"-layout"_s, week, u"-"_s});
        for (const QString& word :
             {u"Monday"_s, u"Wednesday"_s, u"Sunday"_s, u"12:00"_s, u"AC ON"_s})
            QVERIFY2(weekText.contains(word), qPrintable(weekText));
        if (const QByteArray keep = qgetenv("QM530_KEEP_PRINT"); !keep.isEmpty())
            QFile::copy(week, QString::fromLocal8Bit(keep));
        QString reason;
        QVERIFY2(printedLandscape(week, u"Wednesday"_s, &reason), qPrintable(reason));
        QVERIFY(reason.isEmpty());

        // Print Setup on that queue: landscape, and the next Print keeps it.
        QTimer::singleShot(0, [] {
            auto* setup = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (setup == nullptr)
                return;
            if (auto* landscape = setup->findChild<QRadioButton*>(u"landscape"_s))
                landscape->click();
            setup->accept();
        });
        window.menuAction(u"&File"_s, u"P&rint Setup..."_s)->trigger();
        shown.clear();
        answerNextPrintDialog(QString(), &shown);
        window.press(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(shown, m_queue);
        QTRY_VERIFY2_WITH_TIMEOUT(m_server.queueIsEmpty(m_queue), qPrintable(m_server.errorLog()),
                                  120000);
        QCOMPARE(pdfFiles(m_server.outFolder()).size(), 3);
        const QString turnedWeekday = pdfFiles(m_server.outFolder()).constLast();
        QVERIFY2(printedLandscape(turnedWeekday, u"Wednesday"_s, &reason), qPrintable(reason));
        QVERIFY(reason.isEmpty());
        // The first weekday job was upright: the check tells the two apart.
        QVERIFY(!printedLandscape(weekday, u"Wednesday"_s, &reason));
        QVERIFY2(reason.isEmpty(), qPrintable(reason));
    }

private:
    PrivateCupsServer m_server;
    QString m_queue;
};

QM530_TEST_MAIN(CupsPrintTest)
#include "CupsPrintTest.moc"
