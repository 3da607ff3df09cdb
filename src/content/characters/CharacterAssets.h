#pragma once

#include <map>
#include <memory>
#include <vector>

#include "stream/avatar/StreamerDataRow.h"

class CharacterModel;

/// The streamers of assets/characters/streamers.tsv, each with its look. Nothing is modelled or painted until it is
/// first seen.
class CharacterAssets {
public:
    /// The row of rank 0.
    StreamerDataRowPtr defaultRow;
    /// In the file's order.
    std::vector<StreamerDataRowPtr> rivals;

    CharacterAssets();

    const CharacterModel& ModelOf(const StreamerDataRow& row) const { return *models.at(row.streamerID); }

private:
    std::map<int, std::shared_ptr<const CharacterModel>> models;
};
