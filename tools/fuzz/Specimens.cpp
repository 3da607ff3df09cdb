/*
 * Builds plausible game records out of dice draws. SaveAtRank starts from NewPlayer() and derives
 * money, upgrades, skins and tutorial step from one rank, so that they agree with each other.
 * Snapshots and move logs take their positions from the same room bounds. The asset services must
 * be in place before a save or a room is built, because prices and row counts come from them.
 */
#include "fuzz/Specimens.h"

#include "content/rooms/RoomAssets.h"
#include "content/rooms/RoomLayout.h"
#include "content/stream/StreamAssets.h"
#include "foundation/save/GameSetting.h"
#include "foundation/save/NewPlayer.h"
#include "online/api/APIManager.h"
#include "online/api/TextCipher.h"

namespace {

constexpr float halfRoom = room::halfWidth - 0.5f;
constexpr int rivals = 50;

Vec3 AnySpot(Dice& dice) {
    return {dice.Float(-halfRoom, halfRoom), room::floorY, dice.Float(-halfRoom, halfRoom)};
}

std::vector<RoomSaveData> AnyFurniture(Dice& dice) {
    std::vector<RoomSaveData> pieces(dice.Int(1, 21));
    for (RoomSaveData& piece : pieces) {
        const auto kinds = static_cast<int>(Service<RoomAssets>().furniture.data.size());
        // Braces evaluate from left to right, so the draws keep a fixed order and the same dice
        // give the same furniture.
        piece = {dice.Int(0, kinds), AnySpot(dice), {0, dice.Float(0, 360), 0}};
    }
    return pieces;
}

/// Some levels of each row that those earnings have unlocked.
std::vector<ItemSaveData> Upgrades(const ItemDataList& list, double earnings, int mostLevels, Dice& dice) {
    std::vector<ItemSaveData> bought;
    for (const ItemDataRow& row : list.data) {
        // The + 1 keeps a bought row from being stored at level 0; a row that costs more than the
        // earnings is left out altogether.
        if (row.itemBasePrice <= earnings) bought.push_back({row.itemID, dice.Int(0, mostLevels) + 1});
    }
    return bought;
}

/// The first seven places each bring a step; later every fifth does.
int TutorialStepAt(int rank) {
    // Rank 45 gives 8, rank 40 gives 9 and rank 10 gives 15. The cap matters from rank 5 down,
    // where the division alone would give 16.
    return rank >= 46 ? 4 + (PlayerSaveData::lowestRank - rank) : std::min(8 + (45 - rank) / 5, 15);
}

}  // namespace

VQJSaveData SaveAtRank(int rank, Dice& dice) {
    const StreamAssets& stream = Service<StreamAssets>();
    const int wins = PlayerSaveData::lowestRank - rank;
    // Multiplies before the integer division to keep the proportion: 25 wins in a table of 102
    // rows give row 1 + 25 * 100 / 50 = 51. The table needs at least two rows, or the unsigned
    // size - 2 would wrap.
    const double earnings = stream.items->data.at(1 + wins * (stream.items->data.size() - 2) / rivals).itemBasePrice;

    VQJSaveData data = NewPlayer();
    PlayerSaveData& player = data.playerData;
    player.channelName = "Monkey";
    player.currentRank = rank;
    player.money = player.totalMoey = player.view = earnings * 100;
    player.premiumMoney = dice.OneOf({0, 100, 100'000});
    player.battleTicket = dice.Int(0, 11);
    player.currentStage = wins * 20;
    data.itemData = Upgrades(*stream.items, earnings, 100, dice);
    data.itemDataTap = Upgrades(*stream.multipliers, earnings, 1, dice);
    for (int id = 1; id <= wins; ++id) {
        if (dice.OneIn(2)) data.skinData.push_back({id, true});
    }
    data.roomSaveDataList.front().roomData = AnyFurniture(dice);
    data.roomItemData = {{dice.Int(0, 20), true}};
    data.trophyStateData = {{0, TrophyStateSaveData::STATE::REWARDS}};
    data.eventData.isInit = true;
    data.eventData.tutorialProgress = TutorialStepAt(rank);
    return data;
}

ServerSaveData AnySnapshot(Dice& dice) {
    return {.streamerID = dice.Int(-1, rivals),
            .streamerName = ToBytes("となりの Neighbour"),
            .message = ToBytes("Make yourself at home"),
            .playerPosData = {.position = AnySpot(dice)},
            .roomMatData = NewRoom().roomMatData,
            .roomData = AnyFurniture(dice)};
}

MoveRecorderServerData AnyMoveLog(Dice& dice) {
    MoveRecorderServerData log{.streamerid = dice.Int(-1, rivals), .name = ToBytes("Ghost")};
    for (int samples = dice.Int(1, 12); samples > 0; --samples) {
        const Vec3 spot = AnySpot(dice);
        log.data.push_back({spot.x, spot.z, dice.Float(0, 1.5f)});
    }
    return log;
}

ServerSendData AnyProfile(Dice& dice) {
    return {.id = dice.Int(1, 10),
            .guid = fmt::format("{:064x}", dice.Int(0, 1000)),
            .view = std::pow(10.0, dice.Float(0, 30)),
            .streamerName = "Neighbour",
            .streamerID = dice.Int(-1, rivals),
            .message = "Hello",
            .playTime = "01:02:03",
            .appVer = "1.0.0"};
}

std::string SealedSnapshot(std::string_view json) {
    // The order matters: a reader has to decipher first and decompress afterwards.
    return TextCipher::Encrypt(APIManager::CompressToString(json), GameSetting::API_ENC);
}
