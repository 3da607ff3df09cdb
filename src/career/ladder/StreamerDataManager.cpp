/*
 * Builds the ladder as one flat list of rivals, band headers and the player, and hands it to a
 * scroll list cell by cell. `CreateData` starts from scratch each time: it walks the rivals from a
 * little above the player, inserts the player at the saved rank and shifts those below by one. It
 * also counts the entries above the player, so that the list can jump there.
 */
#include "career/ladder/StreamerDataManager.h"

#include <algorithm>

#include "career/ladder/StreamerDataView.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "stream/avatar/StreamerDataMaster.h"

namespace {

using enum StreamerData::STREAMER_STATE;

constexpr int rivalsShownAbove = 5;
constexpr int lastBandStart = 40;

struct Band {
    int rank;
    const char* japanese;
    const char* other;
};

constexpr Band bands[] = {{1, "ゴッドランク", "钻石级"},
                          {10, "プラチナランク", "白金级"},
                          {20, "ゴールドランク", "黄金等级"},
                          {30, "シルバーランク", "银牌"},
                          {lastBandStart, "ブロンズランク", "青铜军衔"}};

}  // namespace

void StreamerDataManager::Init() {
    scroller->SetSource(*this);
    CreateData();
}

void StreamerDataManager::CreateData() {
    const VQJSaveDataMaanger* saves = VQJSaveDataMaanger::Find();
    const int playerRank = saves ? saves->GetRanking() : 0;
    const std::vector<StreamerDataRowPtr>& rivals = StreamerDataMaster::Instance()->data;
    // Rank 20 starts at index 15, and ranks up to 5 start at 0. With `useLimit` the list never
    // starts before `rankLimit`.
    const int start = std::max(std::max(playerRank, rivalsShownAbove) - rivalsShownAbove, useLimit ? rankLimit : 0);
    entries.clear();
    Log::Debug("{}/{}", start, rivals.size());

    // In these cases no listed rival stands directly above the player, so the loop would never set
    // the flag and those below would offer nothing.
    bool passed = playerRank == 1 || (useLimit && playerRank == rankLimit + 1);
    bool found = false;
    int jump = 0;
    for (int i = start; i < std::ssize(rivals); ++i) {
        const Entry entry = std::make_shared<StreamerData>();
        // A clone, because the rank is shifted below and the master list must keep its own
        // numbers.
        const StreamerDataRowPtr rival = rivals[i]->Clone();
        const bool isNext = playerRank == rival->streamerRank + 1;
        // For a player at 20, the rival at 19 offers the battle, those further up offer nothing,
        // and those from 20 down offer their skin.
        entry->state = isNext ? BATTLE : passed ? SKIN : NONE;
        passed |= isNext;
        if (playerRank == rival->streamerRank) {
            AddHeader(playerRank);
            entries.push_back(AddPlayerData(playerRank));
            found = true;
            jump = std::max(jump - 1, 0);
        }
        // The player takes the place, so the rival at 20 becomes 21. This must follow the
        // comparison above, which needs the original rank, and precede the header, which goes by
        // the shown one.
        if (rival->streamerRank >= playerRank) ++rival->streamerRank;
        AddHeader(rival->streamerRank);
        entry->UpdateData(rival);
        entries.push_back(entry);
        if (!found) ++jump;
    }
    // A list that starts this far down has already skipped the rank at which the last band's
    // header would be added.
    if (start >= lastBandStart) entries.insert(entries.begin(), GetHeaderData("青铜"));
    // No rival holds the player's rank, so the player goes to the very end.
    if (!found) entries.push_back(AddPlayerData(PlayerSaveData::lowestRank));
    UpdateData();
    JumpIndex(jump);
}

StreamerDataManager::Entry StreamerDataManager::AddPlayerData(int playerRank) const {
    const VQJSaveDataMaanger* saves = VQJSaveDataMaanger::Find();
    Entry entry = CreatePlayerData(playerRank);
    entry->isPlayerData = true;
    entry->state = saves && saves->GetSkinID() != PlayerSaveData::defaultSkin ? SKIN : NONE;
    entry->UpdateDataPlayer(playerDefaultData->Clone());
    return entry;
}

StreamerDataManager::Entry StreamerDataManager::CreatePlayerData(int rank) {
    Entry entry = std::make_shared<StreamerData>();
    entry->streamerRank = rank;
    if (const auto* saves = VQJSaveDataMaanger::Find()) entry->streamerName = saves->GetChannelName().value_or("");
    return entry;
}

void StreamerDataManager::AddHeader(int rank) {
    // Matches only the first rank of a band: 20 gets a header, 21 doesn't.
    const auto band = std::ranges::find(bands, rank, &Band::rank);
    if (band != std::end(bands)) entries.push_back(GetHeaderData(InLanguage(band->japanese, band->other)));
}

StreamerDataManager::Entry StreamerDataManager::GetHeaderData(std::string text) {
    Entry entry = std::make_shared<StreamerData>();
    entry->headerText = std::move(text);
    entry->state = HEADER;
    entry->UpdateDataHeader();
    return entry;
}

CellView& StreamerDataManager::GetCellView(ScrollList& list, int index) {
    auto& cell = list.TakeCell<StreamerDataView>(cellViewTemplate, index);
    // The index counts headers and the player too, since they all share `entries`.
    cell.SetData(entries[index]);
    return cell;
}
