#include "platform/services/ObjectStore.h"

#include <utility>

#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/services/Storage.h"

namespace {

std::string MainFile(const std::string& key) {
    return key + ".json";
}

std::string PreviousFile(const std::string& key) {
    return key + ".previous.json";
}

std::string FreeNameForUnreadable(const std::string& key) {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.unreadable-{}.json", key, number);
        if (!Service<Storage>().Exists(name)) return name;
    }
}

bool Attempt(std::string_view failure, const std::function<void(Storage&)>& work) {
    try {
        work(Service<Storage>());
        return true;
    } catch (const StorageError& error) {
        Log::Error("{}: {}", failure, error.what());
        return false;
    }
}

/// The file is at all times either its old self or the whole new text.
bool Replace(const std::string& file, std::string_view text) {
    const std::string temporary = file + ".tmp";
    const bool replaced = Attempt(file + " was not saved", [&](Storage& storage) {
        storage.Write(temporary, text);
        storage.Sync(temporary);
        storage.Rename(temporary, file);
        storage.SyncFolder();
    });
    if (!replaced) Attempt(temporary + " may be left over", [&](Storage& storage) { storage.Remove(temporary); });
    return replaced;
}

}  // namespace

ObjectStore::Outcome ObjectStore::LoadText(const std::string& key, const Parser& parse) {
    Entry& entry = entries[key];
    if (entry.unsaved) {
        parse(*entry.unsaved);
        return Outcome::Loaded;
    }

    const std::size_t knownUnreadable = entry.unreadable.size();
    const std::optional<std::string> lastWhole = std::exchange(entry.stored, ReadWhole(MainFile(key), parse, entry));
    if (entry.stored) return Outcome::Loaded;

    // What this run last saw in the main file is newer than the previous version on disk.
    if (lastWhole) parse(*lastWhole);
    entry.unsaved = lastWhole ? lastWhole : ReadWhole(PreviousFile(key), parse, entry);
    const bool foundUnreadable = entry.unreadable.size() > knownUnreadable;
    SetAside(key, entry);
    if (entry.unsaved) return Outcome::Restored;
    return foundUnreadable ? Outcome::Lost : Outcome::Absent;
}

bool ObjectStore::SaveText(const std::string& key, std::string text) {
    Entry& entry = entries[key];
    entry.unsaved = std::move(text);
    if (!SetAside(key, entry)) return false;
    // The previous version is a copy, not the main file renamed, so that the main file is never missing. Failing to
    // keep it is no reason to lose the new one as well.
    if (entry.stored && entry.stored != entry.unsaved) Replace(PreviousFile(key), *entry.stored);
    if (!Replace(MainFile(key), *entry.unsaved)) return false;
    entry.stored = std::exchange(entry.unsaved, std::nullopt);
    return true;
}

bool ObjectStore::Delete(const std::string& key) {
    if (!SetAside(key, entries[key])) return false;
    entries.erase(key);
    return Attempt(MainFile(key) + " was not deleted", [&key](Storage& storage) {
        storage.Remove(PreviousFile(key));
        storage.Remove(MainFile(key));
        storage.SyncFolder();
    });
}

std::optional<std::string> ObjectStore::ReadWhole(const std::string& file, const Parser& parse, Entry& entry) {
    if (entry.unreadable.contains(file)) return std::nullopt;
    try {
        std::optional<std::string> text = Service<Storage>().Read(file);
        if (text) parse(*text);
        return text;
    } catch (const StorageError& error) {
        Log::Error("{} is unreadable: {}", file, error.what());
    } catch (const RecordError& error) {
        Log::Error("{} is damaged: {}", file, error.what());
    }
    entry.unreadable.insert(file);
    return std::nullopt;
}

bool ObjectStore::SetAside(const std::string& key, Entry& entry) {
    std::erase_if(entry.unreadable, [&key](const std::string& file) {
        return Attempt(file + " can't be set aside, so nothing is saved over it", [&](Storage& storage) {
            if (!storage.Exists(file)) return;
            const std::string aside = FreeNameForUnreadable(key);
            storage.Rename(file, aside);
            Log::Error("{} is kept as {}", file, aside);
        });
    });
    return entry.unreadable.empty();
}
