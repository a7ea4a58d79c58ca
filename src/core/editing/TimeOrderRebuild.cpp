#include "core/editing/TimeOrderRebuild.h"

#include "core/editing/MergeReport.h"
#include "core/editing/ScheduleState.h"
#include "core/protocol/DecodeTransferImage.h"
#include "core/schedule/DisplayText.h"
#include "core/schedule/TableListSync.h"

#include <string>

namespace qm530 {

namespace {

// Encodes list or clip rows into the image as the table rows they stand for,
// in the order given, and shows each to the watch when there is one. The rows
// are read through storedTextsOf: the texts the commit would store are
// encoded without being stored first.
class ShownRowsEncoder final {
public:
    ShownRowsEncoder(TransferImage& image, MergeWatch* watch)
        : m_image(image)
        , m_watch(watch) {}

    template <typename Row> void encode(const Row& row) {
        const EventTexts texts = storedTextsOf(row, m_time);
        m_image.encodeEvent(texts);
        if (m_watch)
            m_watch->addRow(texts);
    }

private:
    TransferImage& m_image;
    MergeWatch* m_watch;
    std::string m_time; // one buffer for the Time text of every row
};

// The commit's part that the decode leaves standing: the list rows above the
// decoded ones (every list row if the decode failed) go into the shown
// weekday, as commitList would have stored them before the encode.
void storeRowsNotDecoded(const ListRows& list, bool decoded, ScheduleTable& shown) {
    const int first = decoded ? shown.count() : 0;
    for (int i = first; i < list.size(); ++i)
        storeDisplayRow(list.row(i), shown.row(i + 1));
}

// Commits the list and the extra rows and passes them through the image into
// the shown weekday; then reloads the list. The reload runs after a failed
// decode too, so that the list and the work count mirror the weekday again.
std::optional<UserMessage> passThroughImage(ScheduleState& state, const ClipBuffer* extra,
                                            MergeReport* report) {
    WeekTables& tables = state.tables;
    const ListRows& list = state.list;
    if (list.empty()) {
        // This commit empties rows too: it has no rows left over for the decode.
        commitList(list, tables);
    } else {
        // The counts as the commit leaves them; a decode sets them again.
        tables.currentTable().setCount(list.size());
        tables.setWorkCount(list.size());
    }

    // Watching costs a pass over the rows; only callers that show a report pay it.
    std::optional<MergeWatch> watch;
    if (report)
        watch.emplace();
    state.transferImage.clear();
    ShownRowsEncoder encoder(state.transferImage, watch ? &*watch : nullptr);
    for (int i = 0; i < list.size(); ++i)
        encoder.encode(list.row(i));
    if (extra) {
        for (int i = 0; i < extra->count(); ++i)
            encoder.encode(extra->row(i));
    }

    std::optional<UserMessage> message =
        decodeTransferImage(state.transferImage.image(), deviceLetter(tables.current()), tables);
    storeRowsNotDecoded(list, !message, tables.currentTable());
    reloadShownWeekday(tables, state.list);
    if (report)
        *report = !message ? watch->report() : MergeReport{};
    return message;
}

} // namespace

std::optional<UserMessage> rebuildByTime(ScheduleState& state, MergeReport* report) {
    return passThroughImage(state, nullptr, report);
}

std::optional<UserMessage> rebuildByTimeWith(ScheduleState& state, const ClipBuffer& extra,
                                             MergeReport* report) {
    return passThroughImage(state, &extra, report);
}

} // namespace qm530
