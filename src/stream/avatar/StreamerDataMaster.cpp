/*
 * Orders the scene's streamer rows by rank and finds one by its id, handing out the shared row
 * itself.
 */
#include "stream/avatar/StreamerDataMaster.h"

#include <algorithm>

void StreamerDataMaster::Start() {
    // Stable, so rows of equal rank keep their authored order.
    std::ranges::stable_sort(data, {}, &StreamerDataRow::streamerRank);
}

StreamerDataRowPtr FindStreamer(int streamerID) {
    const StreamerDataMaster* master = StreamerDataMaster::Instance();
    if (!master) return nullptr;
    // The rows are ordered by rank, not by id, hence a linear search.
    const auto row = std::ranges::find(master->data, streamerID, &StreamerDataRow::streamerID);
    return row == master->data.end() ? nullptr : *row;
}

StreamerDataRowPtr FindStreamerOrDefault(int streamerID) {
    if (StreamerDataRowPtr row = FindStreamer(streamerID)) return row;
    const StreamerDataMaster* master = StreamerDataMaster::Find();
    return master ? master->defaultData : nullptr;
}
