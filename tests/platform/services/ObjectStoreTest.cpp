/*
 * Runs ObjectStore on a disk in memory that can fail at a chosen call, and checks which versions
 * of a record survive. A Session is one run of the program; handing its files to a new Session
 * plays a restart, and handing over AfterPowerCut() plays a crash. The fault tests move the
 * failing call along one step at a time, so the order of the store's disk calls is tested without
 * being spelled out. The last two tests use FolderStorage on a real temporary folder.
 */
#include "platform/services/ObjectStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "drive/TempFolder.h"
#include "platform/scene/Engine.h"
#include "platform/services/FolderStorage.h"
#include "platform/services/Log.h"
#include "platform/services/Storage.h"

namespace {

using enum ObjectStore::Outcome;
using testing::Contains;
using testing::HasSubstr;
using testing::Pair;
using Files = std::map<std::string, std::string>;

struct Diary {
    // Stays 0 when a load finds nothing, which tells it apart from the saved days, which count
    // from 1.
    int day = 0;
    RECORD_FIELDS(day)
};

/// Files that end with the process, and never fail.
class MemoryStorage : public Storage {
public:
    std::map<std::string, std::string> files;

    bool Exists(const std::string& name) override { return files.contains(name); }
    std::optional<std::string> Read(const std::string& name, std::size_t limit) override {
        if (!files.contains(name)) return std::nullopt;
        // A file of exactly the limit is still read. One byte more throws instead of returning a
        // shortened text.
        if (files.at(name).size() > limit) throw StorageError(name + " is too long");
        return files.at(name);
    }
    void Write(const std::string& name, std::string_view bytes) override { files[name] = bytes; }
    void Sync(const std::string&) override {}
    void Rename(const std::string& from, const std::string& to) override {
        // Taking the entry out first means that a missing source throws before the target is
        // touched. An existing target is replaced.
        auto file = files.extract(from);
        if (!file) throw StorageError("can't rename " + from + ": no such file");
        files[to] = std::move(file.mapped());
    }
    void SyncFolder() override {}
    void Remove(const std::string& name) override { files.erase(name); }
};

/// Fails its calls from `failFrom` up to `failUntil`. A failed write leaves half of the bytes.
class FaultyStorage : public MemoryStorage {
public:
    // Counts failed calls too, so a retry gets a new number and can succeed where the first try
    // failed.
    int calls = 0;
    // The range is half open, so with both at 0 no call fails.
    int failFrom = 0;
    int failUntil = 0;

    /// What a power cut leaves: names at once, but only the bytes that were synced.
    Files AfterPowerCut() const {
        // Works on a copy, so a test can look at the crash and then carry on with the same disk.
        Files left = files;
        for (auto& [name, bytes] : left) {
            if (unsynced.contains(name)) bytes.clear();
        }
        return left;
    }

    // Step() counts the call and throws if it is due to fail. The qualified name then picks the
    // base version; a plain call would come back here without end.
    bool Exists(const std::string& name) override { return Step().MemoryStorage::Exists(name); }
    std::optional<std::string> Read(const std::string& name, std::size_t limit) override {
        return Step().MemoryStorage::Read(name, limit);
    }
    void Write(const std::string& name, std::string_view bytes) override {
        unsynced.insert(name);
        // Half is stored before Step() can throw, so a failure leaves it behind: of the nine bytes
        // {"day":1} the first four remain. Without a failure the next line completes the file.
        MemoryStorage::Write(name, bytes.substr(0, bytes.size() / 2));
        Step().MemoryStorage::Write(name, bytes);
    }
    // A failed sync throws before the erase, so the bytes still count as unsynced.
    void Sync(const std::string& name) override { Step().unsynced.erase(name); }
    void Rename(const std::string& from, const std::string& to) override {
        Step().MemoryStorage::Rename(from, to);
        // The mark follows the bytes to their new name. Renaming a file that was never synced
        // therefore leaves an empty one after a power cut.
        if (unsynced.erase(from)) unsynced.insert(to);
    }
    void SyncFolder() override { Step(); }
    void Remove(const std::string& name) override { Step().MemoryStorage::Remove(name); }

private:
    FaultyStorage& Step() {
        const int call = calls++;
        if (call >= failFrom && call < failUntil) throw StorageError("the disk failed");
        return *this;
    }

    // Names of the files whose latest bytes a power cut would lose.
    std::set<std::string> unsynced;
};

/// One run of a program on these files.
struct Session {
    Engine engine;
    // Shared with the engine, so the test can break and inspect the same disk that the store uses.
    std::shared_ptr<FaultyStorage> disk = std::make_shared<FaultyStorage>();
    ObjectStore store;
    int errors = 0;

    explicit Session(Files files) {
        disk->files = std::move(files);
        engine.Provide<Storage>(disk);
        // Only messages at the Error level are counted. The sink keeps a pointer to this session,
        // so a session must stay where it was built.
        Service<Log>().sink = [this](Log::Level level, const std::string&) { errors += level == Log::Level::Error; };
    }

    /// Days before the first are mended to the day before's, where that is a day, else to the first.
    std::pair<ObjectStore::Outcome, int> Load(bool isMended = false) {
        // Several sessions can be alive at once, so the engine of this one has to be made current
        // before its store is used.
        engine.MakeCurrent();
        Diary diary;
        // Returns whether it changed anything. Day 0 becomes 2 after a day 2, but 1 after a day -1
        // or when there is no version before, in which case the pointer is null.
        const auto mend = [](Diary& read, const Diary* before) {
            if (read.day >= 1) return false;
            read.day = before && before->day >= 1 ? before->day : 1;
            return true;
        };
        const ObjectStore::Outcome outcome =
            isMended ? store.Load<Diary>("diary", diary, mend) : store.Load("diary", diary);
        return {outcome, diary.day};
    }
    bool Save(int day) {
        engine.MakeCurrent();
        return store.Save("diary", Diary{day});
    }
    void Fail(int skip, int count) {
        // Counts from the calls already made: after 5 calls, Fail(2, 1) makes only call number 7
        // throw. Fail(0, 0) leaves an empty range and so heals the disk.
        disk->failFrom = disk->calls + skip;
        disk->failUntil = disk->failFrom + count;
    }
};

// Has to exceed the number of calls that a test makes before it heals the disk.
constexpr int forGood = 1000;
const std::string dayOne = ToJson(Diary{1});
const std::string dayTwo = ToJson(Diary{2});
// The newest version holds day 2 and the previous one day 1, so the day alone tells which was
// read.
const Files twoDays = {{"diary.json", dayTwo}, {"diary.previous.json", dayOne}};

TEST(ObjectStore, WhicheverCallOfASaveFailsTheOldOrTheNewRecordIsWhole) {
    // Failing once is a passing fault; failing for good is also what the files see when the process dies.
    for (const int failures : {1, forGood}) {
        int call = 0;
        // Has no end of its own, because the number of calls in a save isn't known here. It stops
        // once a save finishes before reaching the call that should fail.
        for (;; ++call) {
            SCOPED_TRACE(fmt::format("{} failures from call {}", failures, call));
            Session run(twoDays);
            run.Load();
            run.Fail(call, failures);
            const bool saved = run.Save(3);
            if (run.disk->calls <= run.disk->failFrom) break;
            EXPECT_GT(run.errors, 0);

            const auto [outcome, day] = Session(run.disk->AfterPowerCut()).Load();
            EXPECT_EQ(outcome, Loaded);
            // Day 3 is allowed even after a reported failure, since the fault can come when the
            // new record is already in place. Day 2 is allowed only if the save admitted that it
            // failed.
            EXPECT_TRUE(day == 3 || (day == 2 && !saved)) << day;
            EXPECT_THAT(run.disk->AfterPowerCut().at("diary.previous.json"), testing::AnyOf(dayOne, dayTwo));

            run.Fail(0, 0);
            // The same run gets its day 3 back even where the disk still holds day 2, so a failed
            // save doesn't undo what the player did.
            EXPECT_THAT(run.Load(), Pair(Loaded, 3));
            EXPECT_TRUE(run.Save(4));
            EXPECT_THAT(Session(run.disk->AfterPowerCut()).Load(), Pair(Loaded, 4));
        }
        // Keeps the loop honest: if it stopped early, the checks above would pass without having
        // tried much.
        EXPECT_GE(call, 8);
    }
}

TEST(ObjectStore, WhicheverCallOfARecoveryFailsNothingIsWrittenOver) {
    for (const int failures : {1, forGood}) {
        for (int call = 0; call < 16; ++call) {
            SCOPED_TRACE(fmt::format("{} failures from call {}", failures, call));
            Session run(
                {{"diary.json", "{\"day\":"}, {"diary.previous.json", dayOne}, {"diary.unreadable-1.json", "old"}});
            // The range starts before the load and can reach into the save, so the fault may hit
            // either of them.
            run.Fail(call, failures);
            run.Load();
            run.Save(5);
            run.Fail(0, 0);
            EXPECT_TRUE(run.Save(6));
            // The older file already has the name with number 1, so the broken record must be set
            // aside under another one.
            for (const std::string& kept : {std::string("{\"day\":"), std::string("old")}) {
                EXPECT_THAT(run.disk->files, Contains(Pair(HasSubstr("unreadable"), kept)));
            }

            // A version that has to be mended is written over only once it is kept as it was.
            const std::string dayZero = ToJson(Diary{0});
            Session mending({{"diary.json", dayZero}});
            mending.Fail(call, failures);
            mending.Load(true);
            // The name doesn't matter at this point, only that some file still has the original
            // bytes after a power cut.
            EXPECT_THAT(mending.disk->AfterPowerCut(), Contains(Pair(testing::_, dayZero)));
            mending.Save(5);
            EXPECT_THAT(mending.disk->AfterPowerCut(), Contains(Pair(testing::_, dayZero))) << "by a save";
            mending.Fail(0, 0);
            EXPECT_TRUE(mending.Save(6));
            EXPECT_THAT(mending.disk->files,
                        Contains(Pair(testing::AnyOf(HasSubstr("damaged"), HasSubstr("unreadable")), dayZero)));
        }
    }
}

TEST(ObjectStore, ALoadFallsBackToThePreviousVersionAndSaysSoOnce) {
    // `first` is what the first load reports. `second` is what a repeated load reports, both in
    // the same run and after a restart.
    struct Case {
        Files files;
        ObjectStore::Outcome first;
        int day;
        ObjectStore::Outcome second;
    };
    for (const Case& given : std::vector<Case>{
             {{}, Absent, 0, Absent},
             {{{"diary.json.tmp", dayTwo}}, Absent, 0, Absent},
             {twoDays, Loaded, 2, Loaded},
             {{{"diary.json", ""}, {"diary.previous.json", dayOne}}, Restored, 1, Loaded},
             {{{"diary.previous.json", dayOne}}, Restored, 1, Loaded},
             {{{"diary.json", R"({"day":"two"})"}}, Lost, 0, Absent},
             {{{"diary.json", "a"}, {"diary.previous.json", "b"}}, Lost, 0, Absent},
             // What lacks anything that the store writes didn't come whole from it.
             {{{"diary.json", "{}"}, {"diary.previous.json", dayOne}}, Restored, 1, Loaded},
             {{{"diary.json", R"({"day":null})"}}, Lost, 0, Absent},
         }) {
        SCOPED_TRACE(testing::PrintToString(given.files));
        Session run(given.files);
        EXPECT_THAT(run.Load(), Pair(given.first, given.day));
        EXPECT_THAT(run.Load(), Pair(given.second, given.day));
        // The version that was fallen back on is written back, and nothing else is left.
        const bool isWrittenBack = given.first == Restored;
        // The bool adds one for a restored record. An empty newest file beside a good previous one
        // makes three: the bad file set aside, the record written back, and the previous one. A
        // lost record is only renamed, so the count stays.
        EXPECT_EQ(run.disk->files.size(), given.files.size() + isWrittenBack);
        EXPECT_THAT(Session(run.disk->files).Load(), Pair(given.second, given.day)) << "after leaving without a save";
        if (isWrittenBack) {
            EXPECT_TRUE(run.Save(5));
            EXPECT_EQ(run.disk->files.at("diary.previous.json"), dayOne) << "the one fallen back on stays the previous";
        }
    }
}

TEST(ObjectStore, AFileThatIsDamagedWhileTheGameRunsCostsNothing) {
    Session run(twoDays);
    run.Load();
    run.disk->files["diary.json"] = "junk";
    // Day 2 can't come from the previous file, which holds day 1. It comes from what the run
    // itself remembers.
    EXPECT_THAT(run.Load(), Pair(Restored, 2));
}

TEST(ObjectStore, ASaveKeepsTheOneBeforeAndDeleteTakesBoth) {
    Session run({});
    run.Load();
    // Saving day 2 twice must not push day 1 out of the previous file. Comparing the whole map
    // also shows that no temporary file stays behind.
    for (const int day : {1, 2, 2}) run.Save(day);
    EXPECT_EQ(run.disk->files, twoDays);
    run.store.Delete("diary");
    EXPECT_THAT(run.Load(), Pair(Absent, 0));
}

TEST(ObjectStore, AMendedVersionIsUsedMendedAndKeptAsItWasOnce) {
    const std::string dayZero = ToJson(Diary{0});
    for (const bool isNewest : {true, false}) {
        SCOPED_TRACE(isNewest ? "newest" : "previous");
        // In the first case day 0 is mended from the previous day 1. In the second the newest is
        // junk, so day 0 is the fallback and has nothing before it to take a value from.
        Session run(isNewest ? Files{{"diary.json", dayZero}, {"diary.previous.json", dayOne}}
                             : Files{{"diary.json", "junk"}, {"diary.previous.json", dayZero}});
        EXPECT_THAT(run.Load(true), Pair(isNewest ? Repaired : Restored, 1));
        EXPECT_THAT(run.Load(true), Pair(Loaded, 1));
        EXPECT_EQ(run.disk->files.at("diary.damaged-1.json"), dayZero);
        EXPECT_FALSE(run.disk->files.contains("diary.damaged-2.json"));
        // The mended value must already be on disk, or this run would mend it again and keep a
        // second copy.
        Session leftWithoutASave(run.disk->files);
        EXPECT_THAT(leftWithoutASave.Load(true), Pair(Loaded, 1));
        EXPECT_FALSE(leftWithoutASave.disk->files.contains("diary.damaged-2.json"));

        EXPECT_TRUE(run.Save(3));
        EXPECT_EQ(run.disk->files.at("diary.previous.json"), isNewest ? dayOne : dayZero) << "not the mended one";
        EXPECT_TRUE(run.Save(4));
        // From the second save on, the versions move along as usual.
        EXPECT_EQ(run.disk->files.at("diary.previous.json"), ToJson(Diary{3}));
        EXPECT_THAT(Session(run.disk->files).Load(true), Pair(Loaded, 4));
    }
    Session before(twoDays);
    EXPECT_THAT(before.Load(true), Pair(Loaded, 2)) << "a sound version is not mended";
    EXPECT_TRUE(before.Save(3));
    EXPECT_EQ(before.disk->files.at("diary.previous.json"), dayTwo);
}

TEST(ObjectStore, AMendedValueTakesTheOneBeforeWhereThatIsSound) {
    const std::string dayZero = ToJson(Diary{0});
    // Only the first row has a usable day before it. -1 can be read but is unsound, "{}" lacks its
    // day, and the last two give no record, so these all end at day 1.
    for (const auto& [before, day] : std::vector<std::pair<std::optional<std::string>, int>>{
             {dayTwo, 2}, {ToJson(Diary{-1}), 1}, {"{}", 1}, {"junk", 1}, {std::nullopt, 1}}) {
        SCOPED_TRACE(before.value_or("no version before"));
        Files files = {{"diary.json", dayZero}};
        if (before) files["diary.previous.json"] = *before;
        Session run(files);
        EXPECT_THAT(run.Load(true), Pair(Repaired, day));
        EXPECT_EQ(run.disk->files.at("diary.damaged-1.json"), dayZero);
        if (before) {
            EXPECT_EQ(run.disk->files.at("diary.previous.json"), *before) << "left as it was";
        }
    }
}

TEST(ObjectStore, TheRunAfterAFailedSaveIsToldOnce) {
    for (const bool isSavedAfter : {true, false}) {
        Session run(twoDays);
        run.Load();
        EXPECT_FALSE(run.store.LastSaveFailed("diary"));
        run.Fail(0, forGood);
        EXPECT_FALSE(run.Save(3));
        run.Fail(0, 0);
        if (isSavedAfter) {
            EXPECT_TRUE(run.Save(4));
        }
        // Every call failed, yet a failed write still leaves its file name. That name alone is the
        // mark, so it counts even when a power cut empties the file. A later save that succeeds
        // removes it.
        EXPECT_EQ(run.disk->AfterPowerCut().contains("diary.unsaved"), !isSavedAfter);

        Session next(run.disk->files);
        EXPECT_THAT(next.Load(), Pair(Loaded, isSavedAfter ? 4 : 2));
        EXPECT_EQ(next.store.LastSaveFailed("diary"), !isSavedAfter);
        // Asking a second time in the same run gives false.
        EXPECT_FALSE(next.store.LastSaveFailed("diary"));
        Session after(next.disk->files);
        after.Load();
        EXPECT_FALSE(after.store.LastSaveFailed("diary")) << "the run after that";
    }
}

TEST(FolderStorage, AFileLongerThanTheLimitIsAnErrorEvenWhenItHasNoEnd) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    FolderStorage storage(folder.Path());
    storage.Write("short", "0123456789");
    // This device never ends and reports no useful length, so the limit has to hold during the
    // reading and can't rely on a size asked for beforehand.
    fs::create_symlink("/dev/zero", folder.Path() / "endless");
    EXPECT_EQ(storage.Read("short", 10), "0123456789");
    for (const auto& [name, limit] : {std::pair{"short", 9}, {"endless", ObjectStore::largestFile}}) {
        EXPECT_THAT([&] { storage.Read(name, limit); },
                    testing::ThrowsMessage<StorageError>(testing::HasSubstr("is longer than")));
    }
}

TEST(FolderStorage, FilesAreTheOwnersAloneAndTheFolderIsOneCopys) {
    namespace fs = std::filesystem;
    const TempFolder home;
    const fs::path folder = home.Path() / "share/glowreach";
    {
        FolderStorage storage(folder);
        storage.Write("save", "old");
        // Opens the file to everybody between the writes, to show that a write sets the
        // permissions again and doesn't only choose them for a new file.
        fs::permissions(folder / "save", fs::perms::all);
        storage.Write("save", "new");
        EXPECT_EQ(storage.Read("save", 3), "new");
        EXPECT_EQ(fs::status(folder / "save").permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THAT([&] { FolderStorage second(folder); },
                    testing::ThrowsMessage<StorageError>(testing::HasSubstr("already running")));
    }
    // The first storage is gone with its scope, so the folder can be taken again.
    EXPECT_NO_THROW(FolderStorage{folder});
}

}  // namespace
