/*
 * Prepares the data folder from which a game starts: a save for the player, and a server database
 * with neighbours and the walks of their visitors. Sound records come from the specimens, are
 * turned into JSON and may then have values replaced. The player's save is tested with the reader
 * until one passes, while the neighbours' records are stored untested.
 */
#include "monkey/StartingPoint.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "fuzz/Mutations.h"
#include "fuzz/Specimens.h"
#include "online/api/APIManager.h"
#include "platform/services/Storage.h"
#include "server/PlayerStore.h"

namespace {

constexpr int neighbours = 8;

int RankFor(Progress progress, Dice& dice) {
    if (progress == Progress::Early) return dice.Int(45, 51);
    // Everything that is neither Early nor Middle ends up here, so StoreSave turns NewPlayer away
    // beforehand.
    return progress == Progress::Middle ? dice.Int(10, 45) : dice.Int(1, 4);
}

/// A save that the reader refuses would only start a new player.
std::string AbsurdYetReadable(const std::string& json, Dice& dice) {
    while (true) {
        // Each try starts again from the sound JSON, so damage doesn't pile up from one to the
        // next.
        const std::string absurd = WithAbsurdValues(json, dice.OneOf({3, 15, 60}), dice);
        try {
            // Parsed only to see whether it throws; the record itself is dropped.
            FromWholeJson<VQJSaveData>(absurd);
            return absurd;
        } catch (const RecordError&) {
        }
    }
}

std::string SometimesAbsurd(const std::string& json, Dice& dice) {
    return dice.OneIn(2) ? WithAbsurdValues(json, dice.Int(1, 8), dice) : json;
}

}  // namespace

void StoreSave(Progress progress, bool isAbsurd, Dice& dice) {
    if (progress == Progress::NewPlayer) return;
    const std::string json = ToJson(SaveAtRank(RankFor(progress, dice), dice));
    Service<Storage>().Write(fmt::format("{}.json", VQJSaveDataMaanger::saveKey),
                             isAbsurd ? AbsurdYetReadable(json, dice) : json);
}

void StoreNeighbours(const std::filesystem::path& folder, Dice& dice) {
    PlayerStore store(folder / "server.db");
    std::vector<PlayerProfile> profiles;
    for (int i = 0; i < neighbours; ++i) {
        const ServerSendData sent = AnyProfile(dice);
        profiles.push_back({.guid = sent.guid,
                            .view = sent.view,
                            .streamerName = dice.OneIn(2) ? AwkwardText(dice) : sent.streamerName,
                            .streamerID = sent.streamerID,
                            .userdata = SealedSnapshot(SometimesAbsurd(ToJson(AnySnapshot(dice)), dice))});
    }
    const std::vector<PlayerId> ids = store.Register(profiles);
    for (const PlayerId room : ids) {
        // Compressed but not enciphered, unlike the snapshots above.
        const std::string log = APIManager::CompressToString(SometimesAbsurd(ToJson(AnyMoveLog(dice)), dice));
        // Keeps a room from being its own visitor, which takes at least two players: the first
        // room gets the last player, and all others get the first.
        store.AddMoveLog(room, room == ids.front() ? ids.back() : ids.front(), log);
    }
}
