#pragma once

#include <string>

#include "stream/avatar/StreamerDataRow.h"

/// One entry of the ladder: a rival, the player or a band's header.
class StreamerData {
public:
    /// What the entry offers.
    enum class STREAMER_STATE { NONE = 0, BATTLE = 1, SKIN = 2, HEADER = 999 };

    /// 0 for the player's entry and for a header.
    int streamerID = 0;
    /// The place that is shown.
    int streamerRank = 0;
    std::string streamerName;
    std::string headerText;
    bool isPlayerData = false;
    STREAMER_STATE state = STREAMER_STATE::NONE;
    /// The entry's own copy of a row.
    StreamerDataRowPtr data;

    /// Takes the row, with its id, its rank and its name in the current language.
    void UpdateData(StreamerDataRowPtr d);
    /// Takes the row, and gives it this entry's name in both languages.
    void UpdateDataPlayer(StreamerDataRowPtr d);
    void UpdateDataHeader() { data = std::make_shared<StreamerDataRow>(); }
    LocalizationText CreatePlayerName(int lang) const { return {lang, streamerName}; }
};
