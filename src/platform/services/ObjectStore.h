#pragma once

#include <map>
#include <set>

#include "platform/services/Record.h"

/// Keeps whole records under text keys, each as the file KEY.json with the version before it in KEY.previous.json.
/// Whatever fails, and wherever the process dies, one of the two is whole; a file that can't be read, or lacks any of
/// what a record writes, is moved to KEY.unreadable-N.json and never written over, and one whose values had to be
/// mended is copied to KEY.damaged-N.json before anything is written over it. The version that a load falls back on,
/// or mends, is written back to KEY.json at once.
/// Failures go to the error log and into the results; a save that fails leaves KEY.unsaved behind until one succeeds
/// or the next run has asked for it, so that the next run can tell what the last one lost.
class ObjectStore {
public:
    enum class Outcome {
        Absent,
        Loaded,
        Restored,  ///< the newest version is unreadable or gone; the record is the one before it
        Lost,      ///< something was stored, but no version can be read
        Repaired,  ///< the newest version was read, but `mend` had to change it
    };

    /// No record that the game keeps comes near this: a file that is longer is damaged.
    static constexpr std::size_t largestFile = std::size_t{16} << 20;

    /// Brings a record that was read into the range of values that it can hold, and says whether it changed anything.
    /// Where it can, it takes a value from `before`, the version before it, when there is one that can be read.
    template <class T>
    using Mend = std::function<bool(T& record, const T* before)>;

    /// Changes `record` only for `Loaded`, `Restored` and `Repaired`. After a failed save it gives what that save was
    /// to write. A version that lacks any of what `ToJson` writes can't be read. One that `mend` changed is used
    /// mended, and read as it was only from the copy.
    template <class T>
    Outcome Load(const std::string& key, T& record, const Mend<T>& mend = {}) {
        return LoadText(key,
                        [&record, &mend](std::string_view json, const Before& before) -> std::optional<std::string> {
                            record = FromWholeJson<T>(json);
                            if (!mend) return std::nullopt;
                            const std::optional<T> older = ReadBefore<T>(before);
                            if (!mend(record, older ? &*older : nullptr)) return std::nullopt;
                            return ToJson(record);
                        });
    }
    /// False when the record didn't reach the disk. Load the key first, or the file it replaces isn't kept.
    template <class T>
    bool Save(const std::string& key, const T& record) {
        return SaveText(key, ToJson(record));
    }
    /// Deletes both versions.
    bool Delete(const std::string& key);
    /// True, at the first call in a run, when the last save of the run before failed.
    bool LastSaveFailed(const std::string& key);

private:
    /// The text of the version before the one being read, when there is one.
    using Before = std::function<std::optional<std::string>()>;
    /// Reads a text into the record; gives the text of the record mended, when it had to be.
    using Parser = std::function<std::optional<std::string>(std::string_view, const Before&)>;

    struct Entry {
        /// The last text known to be whole in the main file.
        std::optional<std::string> stored;
        /// The newest text, while the main file doesn't hold it.
        std::optional<std::string> unsaved;
        /// Files that could be neither read nor moved. Nothing is saved until they are out of the way.
        std::set<std::string> unreadable;
        /// A version as it was before it was mended, while its copy isn't on the disk. Nothing is saved until it is,
        /// so that the file it came from still holds it.
        std::optional<std::string> damaged;
        /// Whether KEY.unsaved is on the disk; none until this run knows.
        std::optional<bool> unsavedMark;
        bool isLastSaveTold = false;
    };

    template <class T>
    static std::optional<T> ReadBefore(const Before& before) {
        const std::optional<std::string> text = before();
        if (!text) return std::nullopt;
        try {
            return FromWholeJson<T>(*text);
        } catch (const RecordError&) {
            return std::nullopt;
        }
    }

    Outcome LoadText(const std::string& key, const Parser& parse);
    bool SaveText(const std::string& key, std::string text);
    static std::optional<std::string> ReadWhole(const std::string& file, const Parser& parse, const Before& before,
                                                Entry& entry, std::optional<std::string>& mended);
    /// Moves the unreadable files aside and copies the damaged version; true when both are done, and a save may
    /// write over the files that they were in.
    static bool SetAside(const std::string& key, Entry& entry);
    /// True when the copy is on the disk.
    static bool KeepDamaged(const std::string& key, const std::string& text);
    static void WriteBack(const std::string& key, const Entry& entry);
    static void MarkUnsaved(const std::string& key, Entry& entry, bool isUnsaved);

    std::map<std::string, Entry> entries;
};
