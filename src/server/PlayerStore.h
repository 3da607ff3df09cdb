#pragma once

#include <optional>
#include <random>

#include "server/SqlWriter.h"

using PlayerId = std::int64_t;

/// What a player uploads.
struct PlayerProfile {
    std::string guid;
    double view = 0;
    std::string streamerName;
    std::int64_t streamerID = -1;
    std::string message;
    std::string userdata;
    std::string playTime;
    std::string appVer;
    std::string updatetime;
};

/// What the lists tell of a player.
struct ListedPlayer {
    PlayerId id = 0;
    std::string streamerName;
    double view = 0;
    std::int64_t streamerID = -1;
    std::string updatetime;
};

/// Everything that the server keeps, for any number of threads. A change is on the disk when its call returns, and
/// reading never waits for the disk to sync. A room has the id of its owner.
class PlayerStore {
public:
    static constexpr std::int64_t longestList = 100;
    static constexpr std::int64_t moveLogsPerRoom = 20;

    explicit PlayerStore(const std::filesystem::path& file);

    /// Whether SQLite finds the file damaged, or it holds a table, index or trigger of one of this store's names that
    /// isn't this store's. It reads every page: some 300 ms for 100,000 players, a millisecond for one. A file that
    /// can't be read at all is left to the store to refuse.
    static bool IsDamaged(const std::filesystem::path& file);

    /// A known `guid` keeps its id and gets the new profile.
    PlayerId Register(const PlayerProfile& profile);
    /// Many players in one commit.
    std::vector<PlayerId> Register(const std::vector<PlayerProfile>& profiles);
    /// False unless the profile's `guid` is that player's.
    bool Update(PlayerId id, const PlayerProfile& profile);

    std::vector<ListedPlayer> MostViewed();
    std::vector<ListedPlayer> LastUpdated();
    /// The latest like first.
    std::vector<ListedPlayer> LikedBy(PlayerId id);
    /// One more than the number of players who have more views.
    std::int64_t RankOf(double view);

    bool Knows(PlayerId id);
    std::optional<std::string> Snapshot(PlayerId room);
    std::optional<std::int64_t> Likes(PlayerId room);
    /// A second like from the same player changes nothing.
    void AddLike(PlayerId room, PlayerId player);
    void AddMoveLog(PlayerId room, PlayerId visitor, const std::string& log);
    /// Any of the room's logs but that visitor's own.
    std::optional<std::string> MoveLogFor(PlayerId room, PlayerId visitor);

private:
    void NoteViews(PlayerId id, double view);

    SqlWriter writer;
    /// Guards the members below it.
    std::mutex mutex;
    SqlConnection reader;
    /// By player id. Counting through this is a hundred times quicker than counting through an index.
    std::vector<double> views;
    /// Always seeded alike, so that driven games repeat.
    std::minstd_rand random;
};
