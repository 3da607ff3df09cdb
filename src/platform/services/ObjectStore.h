#pragma once

#include <map>
#include <set>

#include "platform/services/Record.h"

/// Keeps whole records under text keys, each as the file KEY.json with the version before it in KEY.previous.json.
/// Whatever fails, and wherever the process dies, one of the two is whole; a file that can't be read is moved to
/// KEY.unreadable-N.json and never written over. Failures go to the error log and into the results.
class ObjectStore {
public:
    enum class Outcome {
        Absent,
        Loaded,
        Restored,  ///< the newest version is unreadable or gone; the record is the one before it
        Lost,      ///< something was stored, but no version can be read
    };

    /// Changes `record` only for `Loaded` and `Restored`. After a failed save it gives what that save was to write.
    template <class T>
    Outcome Load(const std::string& key, T& record) {
        return LoadText(key, [&record](std::string_view json) { record = FromJson<T>(json); });
    }
    /// False when the record didn't reach the disk. Load the key first, or the file it replaces isn't kept.
    template <class T>
    bool Save(const std::string& key, const T& record) {
        return SaveText(key, ToJson(record));
    }
    /// Deletes both versions.
    bool Delete(const std::string& key);

private:
    using Parser = std::function<void(std::string_view)>;

    struct Entry {
        /// The last text known to be whole in the main file.
        std::optional<std::string> stored;
        /// The newest text, while the main file doesn't hold it.
        std::optional<std::string> unsaved;
        /// Files that could be neither read nor moved. Nothing is saved until they are out of the way.
        std::set<std::string> unreadable;
    };

    Outcome LoadText(const std::string& key, const Parser& parse);
    bool SaveText(const std::string& key, std::string text);
    static std::optional<std::string> ReadWhole(const std::string& file, const Parser& parse, Entry& entry);
    static bool SetAside(const std::string& key, Entry& entry);

    std::map<std::string, Entry> entries;
};
