/*
 * Keeps players, their rooms, likes and move logs in an SQLite file, with one connection for
 * changes and another for reading. Changes go through `writer` without holding `mutex`; reads hold
 * it for as long as they use `reader`. The view counts are also held in memory, filled from the
 * file at the start and brought up to date by the second function that registering and updating
 * pass to the writer. Players are found by a hash of their `guid`, which itself is never stored.
 */
#include "server/PlayerStore.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>

namespace {

// Snapshots have a table of their own, so that the rows that lists read stay small. `revision` orders the updates
// whatever the clock does. `IsDamaged` takes a file whose tables were made by other text than this for damaged, so a
// change here needs a migration of the files made before it, or the game's own server sets them aside.
constexpr SqlConnection::Sql schema = R"(
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        guid_hash TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL DEFAULT '',
        views REAL NOT NULL DEFAULT 0,
        streamer INTEGER NOT NULL DEFAULT -1,
        updated TEXT NOT NULL DEFAULT '',
        revision INTEGER NOT NULL DEFAULT 0,
        likes INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS players_by_views ON players (views DESC, id);
    CREATE INDEX IF NOT EXISTS players_by_revision ON players (revision);

    CREATE TABLE IF NOT EXISTS rooms (
        id INTEGER PRIMARY KEY,
        snapshot TEXT NOT NULL,
        message TEXT NOT NULL,
        play_time TEXT NOT NULL,
        app_version TEXT NOT NULL);

    CREATE TABLE IF NOT EXISTS likes (
        id INTEGER PRIMARY KEY,
        room INTEGER NOT NULL,
        player INTEGER NOT NULL,
        UNIQUE (room, player));
    CREATE INDEX IF NOT EXISTS likes_by_player ON likes (player);
    CREATE TRIGGER IF NOT EXISTS count_like AFTER INSERT ON likes
        BEGIN UPDATE players SET likes = likes + 1 WHERE id = new.room; END;

    CREATE TABLE IF NOT EXISTS move_logs (
        id INTEGER PRIMARY KEY,
        room INTEGER NOT NULL,
        visitor INTEGER NOT NULL,
        log TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS move_logs_by_room ON move_logs (room);
)";

/// A `guid` is far too random to be guessed, so a plain hash keeps it safe.
std::string Hashed(std::string_view guid) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(guid.data()), guid.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::optional<std::int64_t> FirstInteger(SqlRows rows) {
    return rows.Next() ? std::optional(rows.Integer(0)) : std::nullopt;
}

/// One `guid` is one player, in whatever case its digits come.
std::string Key(std::string_view guid) {
    std::string lower(guid);
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c; });
    return Hashed(lower);
}

// Looks under the key in small letters first, then under the hash of the `guid` as it came. A row
// found the second way is moved to the new key, so this may write even when the caller only asks,
// and it needs the writing connection. The move can't break the UNIQUE rule, because the first
// search has just shown the new key to be free.
std::optional<PlayerId> OwnerOf(SqlConnection& sql, std::string_view guid) {
    const std::string key = Key(guid);
    const std::optional<PlayerId> owner = FirstInteger(sql.Query("SELECT id FROM players WHERE guid_hash = ?", key));
    // Equal hashes mean that the `guid` had no capitals to change, so a second search would find
    // nothing new.
    if (owner || key == Hashed(guid)) return owner;
    // Keys were once hashed as the digits came, so a player who still has capitals may be stored under them.
    const std::optional<PlayerId> earlier =
        FirstInteger(sql.Query("SELECT id FROM players WHERE guid_hash = ?", Hashed(guid)));
    if (earlier) sql.Run("UPDATE players SET guid_hash = ? WHERE id = ?", key, *earlier);
    return earlier;
}

// The row has only its key and the column defaults until `WriteProfile` fills it in.
PlayerId AddPlayer(SqlConnection& sql, std::string_view guid) {
    return FirstInteger(sql.Query("INSERT INTO players (guid_hash) VALUES (?) RETURNING id", Key(guid))).value();
}

// Expects the player's row to exist. The new revision is one above the highest of all players: a
// first player goes from 0 to 1, the next one to 2, and an update of the first then makes it 3.
// The count of likes is left alone.
void WriteProfile(SqlConnection& sql, PlayerId id, const PlayerProfile& profile) {
    sql.Run(
        "UPDATE players SET name = ?, views = ?, streamer = ?, updated = ?,"
        " revision = (SELECT max(revision) + 1 FROM players) WHERE id = ?",
        profile.streamerName, profile.view, profile.streamerID, profile.updatetime, id);
    sql.Run("INSERT OR REPLACE INTO rooms (id, snapshot, message, play_time, app_version) VALUES (?, ?, ?, ?, ?)", id,
            profile.userdata, profile.message, profile.playTime, profile.appVer);
}

/// Each table, index and trigger, by name: its kind and its SQL.
std::map<std::string, std::pair<std::string, std::string>> Objects(SqlConnection& sql) {
    std::map<std::string, std::pair<std::string, std::string>> objects;
    for (SqlRows rows = sql.Query("SELECT name, type, sql FROM sqlite_master"); rows.Next();) {
        objects[rows.Text(0)] = {rows.Text(1), rows.Text(2)};
    }
    return objects;
}

std::vector<ListedPlayer> Listed(SqlRows rows) {
    std::vector<ListedPlayer> players;
    while (rows.Next()) players.push_back({rows.Integer(0), rows.Text(1), rows.Real(2), rows.Integer(3), rows.Text(4)});
    return players;
}

}  // namespace

// The tables must exist before `reader` asks for them, so the schema runs first. Its statements
// all say IF NOT EXISTS, so a file that is already filled keeps its rows.
PlayerStore::PlayerStore(const std::filesystem::path& file) : writer(file), reader(file) {
    writer.Write([](SqlConnection& sql) { sql.RunScript(schema); });
    for (SqlRows rows = reader.Query("SELECT id, views FROM players"); rows.Next();) {
        NoteViews(rows.Integer(0), rows.Real(1));
    }
}

bool PlayerStore::IsDamaged(const std::filesystem::path& file) {
    if (!exists(file)) return false;
    try {
        // A database in memory gives the schema's SQL in the form in which SQLite stores it, so
        // that both sides can be compared as plain text.
        SqlConnection fresh(":memory:");
        fresh.RunScript(schema);
        SqlConnection sql(file);
        SqlRows verdict = sql.Query("PRAGMA quick_check");
        if (!verdict.Next() || verdict.Text(0) != "ok") return true;
        // What is missing, the schema adds.
        const auto found = Objects(sql);
        // Only names that the schema uses are compared. A `players` table with another column
        // counts as damage; a table of an unrelated name doesn't.
        return std::ranges::any_of(Objects(fresh), [&found](const auto& object) {
            const auto same = found.find(object.first);
            return same != found.end() && same->second != object.second;
        });
    } catch (const SqlError& failure) {
        // A failure of another kind isn't reported as damage.
        return failure.IsDamage();
    }
}

PlayerId PlayerStore::Register(const PlayerProfile& profile) {
    return Register(std::vector{profile}).front();
}

// The ids come in the order of the profiles. If a `guid` occurs twice, the second finds the row
// that the first has just added, so both get the same id and the later profile stays.
std::vector<PlayerId> PlayerStore::Register(const std::vector<PlayerProfile>& profiles) {
    std::vector<PlayerId> ids;
    writer.Write(
        [&](SqlConnection& sql) {
            // Without this, a repeated run of the function would add to the ids of the run before,
            // and they would no longer match the profiles by index.
            ids.clear();
            for (const PlayerProfile& profile : profiles) {
                const std::optional<PlayerId> known = OwnerOf(sql, profile.guid);
                ids.push_back(known ? *known : AddPlayer(sql, profile.guid));
                WriteProfile(sql, ids.back(), profile);
            }
        },
        [&] {
            for (std::size_t i = 0; i < ids.size(); ++i) NoteViews(ids[i], profiles[i].view);
        });
    return ids;
}

bool PlayerStore::Update(PlayerId id, const PlayerProfile& profile) {
    bool isOwner = false;
    writer.Write(
        [&](SqlConnection& sql) {
            // An unknown `guid` gives an empty optional, which equals no id, so it is refused like
            // another player's.
            isOwner = OwnerOf(sql, profile.guid) == id;
            if (isOwner) WriteProfile(sql, id, profile);
        },
        [&] {
            if (isOwner) NoteViews(id, profile.view);
        });
    return isOwner;
}

// The order is that of the index `players_by_views`, so SQLite can stop after the first rows
// instead of sorting all players. The id settles ties.
std::vector<ListedPlayer> PlayerStore::MostViewed() {
    const std::scoped_lock lock(mutex);
    return Listed(reader.Query("SELECT id, name, views, streamer, updated FROM players ORDER BY views DESC, id LIMIT ?",
                               longestList));
}

std::vector<ListedPlayer> PlayerStore::LastUpdated() {
    const std::scoped_lock lock(mutex);
    return Listed(reader.Query("SELECT id, name, views, streamer, updated FROM players ORDER BY revision DESC LIMIT ?",
                               longestList));
}

std::vector<ListedPlayer> PlayerStore::LikedBy(PlayerId id) {
    const std::scoped_lock lock(mutex);
    return Listed(
        reader.Query("SELECT room, name, views, streamer, updated FROM likes JOIN players ON players.id = room"
                     " WHERE player = ? ORDER BY likes.id DESC LIMIT ?",
                     id, longestList));
}

// With views of 500, 300 and 300, a view of 300 ranks 2 and a view of 100 ranks 4. Slots that
// belong to no player hold the lowest double, so they never count as more than a finite view.
std::int64_t PlayerStore::RankOf(double view) {
    const std::scoped_lock lock(mutex);
    return 1 + std::ranges::count_if(views, [view](double other) { return other > view; });
}

bool PlayerStore::Knows(PlayerId id) {
    const std::scoped_lock lock(mutex);
    return reader.Query("SELECT 1 FROM players WHERE id = ?", id).Next();
}

std::optional<std::string> PlayerStore::Snapshot(PlayerId room) {
    const std::scoped_lock lock(mutex);
    SqlRows rows = reader.Query("SELECT snapshot FROM rooms WHERE id = ?", room);
    return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
}

// Reads the count that the trigger `count_like` keeps, so no likes are counted here. An unknown
// room gives an empty optional, not 0.
std::optional<std::int64_t> PlayerStore::Likes(PlayerId room) {
    const std::scoped_lock lock(mutex);
    return FirstInteger(reader.Query("SELECT likes FROM players WHERE id = ?", room));
}

// The UNIQUE pair makes a repeated like an ignored insert. The trigger doesn't fire for it, so the
// room's count stays right too.
void PlayerStore::AddLike(PlayerId room, PlayerId player) {
    writer.Write(
        [&](SqlConnection& sql) { sql.Run("INSERT OR IGNORE INTO likes (room, player) VALUES (?, ?)", room, player); });
}

void PlayerStore::AddMoveLog(PlayerId room, PlayerId visitor, const std::string& log) {
    writer.Write([&](SqlConnection& sql) {
        sql.Run("INSERT INTO move_logs (room, visitor, log) VALUES (?, ?, ?)", room, visitor, log);
        // Skips the room's newest logs and deletes the rest: after the 21st is added, the oldest
        // goes. SQLite takes no OFFSET without a LIMIT, and -1 means no limit.
        sql.Run(
            "DELETE FROM move_logs WHERE id IN"
            " (SELECT id FROM move_logs WHERE room = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
            room, moveLogsPerRoom);
    });
}

std::optional<std::string> PlayerStore::MoveLogFor(PlayerId room, PlayerId visitor) {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> logs;
    // The fixed order matters: the same draw must pick the same log for games to repeat.
    SqlRows rows = reader.Query("SELECT log FROM move_logs WHERE room = ? AND visitor != ? ORDER BY id", room, visitor);
    while (rows.Next()) logs.push_back(rows.Text(0));
    // Also keeps the remainder below from dividing by zero.
    if (logs.empty()) return std::nullopt;
    return logs[random() % logs.size()];
}

// Takes `mutex` itself, so a caller that already holds it would deadlock. The id is the index and
// must not be negative. Noting id 5 when there are 3 slots makes 6, with 3 and 4 as fillers.
void PlayerStore::NoteViews(PlayerId id, double view) {
    const std::scoped_lock lock(mutex);
    const auto index = static_cast<std::size_t>(id);
    if (index >= views.size()) views.resize(index + 1, std::numeric_limits<double>::lowest());
    views[index] = view;
}
