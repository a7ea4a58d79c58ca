/*
 * Supplies the transfer tests with a sample week, moves simulator tables to and from files, and
 * collects bytes from the line while the event loop runs. The sample events are built in the same
 * text forms that the table file parser yields, so a week can be compared event by event after a
 * round trip.
 */
#include "TransferTestSupport.h"

#include <QFile>

#include <cstdio>
#include <string>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace qm530::test {

std::optional<DeviceWeek> readSimulatorDump(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.readAll();
    return parseSimulatorTables(std::string_view(text.constData(), text.size()));
}

bool writeSimulatorTables(const QString& path, const DeviceWeek& tables) {
    QFile file(path);
    const QByteArray text = QByteArray::fromStdString(simulatorTableText(tables));
    // The file is opened before the write because && goes from left to right; a short write counts
    // as failure.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

namespace {

std::string timeText(int hour, int minute) {
    char text[32];
    std::snprintf(text, sizeof text, "           %02d:%02d", hour, minute);
    return text;
}

ScheduleEvent event(int hour, int minute, const char* sound, int selection, const char* ac,
                    const char* channels) {
    ScheduleEvent e;
    e.Time = timeText(hour, minute);
    e.MelodyVoice = sound;
    // An empty sound forces selection "0", the same rule that the table file parser applies.
    e.Selection = std::to_string(*sound ? selection : 0);
    e.AC = ac;
    e.ch1 = std::string(1, channels[0]);
    e.ch2 = std::string(1, channels[1]);
    e.ch3 = std::string(1, channels[2]);
    e.ch4 = std::string(1, channels[3]);
    return e;
}

void fill(ScheduleTable& table, const std::vector<ScheduleEvent>& events) {
    // Table rows count from 1 while the vector counts from 0, hence the + 1.
    for (std::size_t i = 0; i < events.size(); ++i)
        table.row(static_cast<int>(i) + 1) = events[i];
    table.setCount(static_cast<int>(events.size()));
}

} // namespace

std::unique_ptr<WeekTables> sampleWeek() {
    auto week = std::make_unique<WeekTables>();
    fill(week->weekday(Weekday::Monday),
         {event(0, 0, "Melody", 1, "", "1000"), event(8, 30, "Voice", 999, "ON", "0101"),
          event(23, 59, "", 0, "OFF", "0000")});
    fill(week->weekday(Weekday::Tuesday),
         {event(7, 59, "Melody", 300, "OFF", "1111"), event(8, 0, "Voice", 25, "", "0010")});
    std::vector<ScheduleEvent> busy;
    // Steps of seven minutes give 206 events, the last at 23:55. Minute 1001, for example, is
    // 16:41: odd, so "Voice"; 1001 % 1000 gives selection 1; and as it is not divisible by 3, AC
    // is "ON".
    for (int minute = 0; minute < 24 * 60; minute += 7)
        busy.push_back(event(minute / 60, minute % 60, minute % 2 ? "Voice" : "Melody",
                             minute % 1000, minute % 3 ? "ON" : "", "0001"));
    fill(week->weekday(Weekday::Wednesday), busy);
    fill(week->weekday(Weekday::Friday), {event(12, 0, "", 0, "ON", "1001")});
    fill(week->weekday(Weekday::Saturday),
         {event(6, 15, "Melody", 42, "", "0000"), event(18, 45, "Melody", 43, "ON", "0110")});
    fill(week->weekday(Weekday::Sunday), {event(10, 10, "Voice", 7, "OFF", "1100")});
    return week;
}

QByteArray readWhileRunning(PtyPair& line, qsizetype count, int msecs) {
    QByteArray received;
    // Short of count bytes on time-out: the caller's comparison shows it.
    (void)QTest::qWaitFor(
        [&] {
            // The read must not wait: blocking here would stop the event loop that the program's
            // port needs in order to write. A read may bring more than was missing, so surplus
            // bytes reach the caller's comparison as well.
            received += line.readFromSlave(0);
            return received.size() >= count;
        },
        msecs);
    return received;
}

std::vector<ScheduleEvent> eventsOf(const ScheduleTable& table) {
    std::vector<ScheduleEvent> events;
    for (int r = 1; r <= table.count(); ++r)
        events.push_back(table.row(r));
    return events;
}

} // namespace qm530::test
