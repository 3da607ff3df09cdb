/*
 * Fills a ladder entry from a row, for a rival or for the player.
 */
#include "career/ladder/StreamerData.h"

#include "foundation/save/VQJSaveDataMaanger.h"

void StreamerData::UpdateData(StreamerDataRowPtr d) {
    data = std::move(d);
    const VQJSaveDataMaanger* save = VQJSaveDataMaanger::Find();
    streamerName = TextIn(data->streamerName, save ? save->GetLang() : language::english);
    streamerID = data->streamerID;
    streamerRank = data->streamerRank;
}

void StreamerData::UpdateDataPlayer(StreamerDataRowPtr d) {
    data = std::move(d);
    // Writes into the row itself, so pass a clone, and set `streamerName` beforehand.
    data->streamerName = {CreatePlayerName(language::japanese), CreatePlayerName(language::english)};
}
