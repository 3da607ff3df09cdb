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

std::string UnsavedMark(const std::string& key) {
    return key + ".unsaved";
}

/// KEY.KIND-N.json, with the first N that no file has.
std::string FreeName(const std::string& key, std::string_view kind) {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.{}-{}.json", key, kind, number);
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
    const Before none = [] { return std::nullopt; };
    Entry& entry = entries[key];
    if (entry.unsaved) {
        parse(*entry.unsaved, none);
        return Outcome::Loaded;
    }

    const std::size_t knownUnreadable = entry.unreadable.size();
    // What mending takes values from: one that can't be read gives none, and is found out when it is needed.
    const Before previous = [&key, &entry]() -> std::optional<std::string> {
        if (entry.unreadable.contains(PreviousFile(key))) return std::nullopt;
        try {
            return Service<Storage>().Read(PreviousFile(key), largestFile);
        } catch (const StorageError&) {
            return std::nullopt;
        }
    };
    std::optional<std::string> mended;
    const std::optional<std::string> lastWhole =
        std::exchange(entry.stored, ReadWhole(MainFile(key), parse, previous, entry, mended));
    if (entry.stored && mended) {
        // Not even the next save is to keep it as the previous version: that one may be sound.
        entry.damaged = std::exchange(entry.stored, std::nullopt);
        entry.unsaved = std::move(mended);
        if (SetAside(key, entry)) WriteBack(key, entry);
        return Outcome::Repaired;
    }
    if (entry.stored) return Outcome::Loaded;

    // What this run last saw in the main file is newer than the previous version on disk.
    if (lastWhole) parse(*lastWhole, none);
    entry.unsaved = lastWhole ? lastWhole : ReadWhole(PreviousFile(key), parse, none, entry, mended);
    if (entry.unsaved && mended) entry.damaged = std::exchange(entry.unsaved, std::move(mended));
    const bool foundUnreadable = entry.unreadable.size() > knownUnreadable;
    if (SetAside(key, entry) && entry.unsaved) WriteBack(key, entry);
    if (entry.unsaved) return Outcome::Restored;
    return foundUnreadable ? Outcome::Lost : Outcome::Absent;
}

void ObjectStore::WriteBack(const std::string& key, const Entry& entry) {
    // A version that was restored or mended goes into the main file at once, so that the next run, should this one
    // end without a save, neither does the same again nor tells it again. It stays unsaved to this run all the same:
    // not having been read whole from the main file, it isn't to become the previous version at the next save.
    Replace(MainFile(key), *entry.unsaved);
}

bool ObjectStore::SaveText(const std::string& key, std::string text) {
    Entry& entry = entries[key];
    entry.unsaved = std::move(text);
    if (!SetAside(key, entry)) {
        MarkUnsaved(key, entry, true);
        return false;
    }
    // The previous version is a copy, not the main file renamed, so that the main file is never missing. Failing to
    // keep it is no reason to lose the new one as well.
    if (entry.stored && entry.stored != entry.unsaved) Replace(PreviousFile(key), *entry.stored);
    const bool saved = Replace(MainFile(key), *entry.unsaved);
    MarkUnsaved(key, entry, !saved);
    if (saved) entry.stored = std::exchange(entry.unsaved, std::nullopt);
    return saved;
}

bool ObjectStore::Delete(const std::string& key) {
    if (!SetAside(key, entries[key])) return false;
    entries.erase(key);
    return Attempt(MainFile(key) + " was not deleted", [&key](Storage& storage) {
        storage.Remove(PreviousFile(key));
        storage.Remove(MainFile(key));
        storage.Remove(UnsavedMark(key));
        storage.SyncFolder();
    });
}

bool ObjectStore::LastSaveFailed(const std::string& key) {
    Entry& entry = entries[key];
    if (std::exchange(entry.isLastSaveTold, true)) return false;
    if (!entry.unsavedMark) {
        Attempt(UnsavedMark(key) + " can't be looked for",
                [&](Storage& storage) { entry.unsavedMark = storage.Exists(UnsavedMark(key)); });
    }
    if (!entry.unsavedMark.value_or(false)) return false;
    // Told once: a run that ends without saving isn't to tell the next one again.
    MarkUnsaved(key, entry, false);
    return true;
}

std::optional<std::string> ObjectStore::ReadWhole(const std::string& file, const Parser& parse, const Before& before,
                                                  Entry& entry, std::optional<std::string>& mended) {
    if (entry.unreadable.contains(file)) return std::nullopt;
    try {
        std::optional<std::string> text = Service<Storage>().Read(file, largestFile);
        if (text) mended = parse(*text, before);
        return text;
    } catch (const StorageError& error) {
        Log::Error("{} is unreadable: {}", file, error.what());
    } catch (const RecordError& error) {
        Log::Error("{} is damaged: {}", file, error.what());
    }
    entry.unreadable.insert(file);
    return std::nullopt;
}

bool ObjectStore::KeepDamaged(const std::string& key, const std::string& text) {
    std::string copy;
    if (Attempt(key + " held values out of range, and can't be kept as it was",
                [&](Storage&) { copy = FreeName(key, "damaged"); }) &&
        Replace(copy, text)) {
        Log::Warning("{} held values out of range, and is kept as it was as {}", key, copy);
        return true;
    }
    return false;
}

void ObjectStore::MarkUnsaved(const std::string& key, Entry& entry, bool isUnsaved) {
    if (entry.unsavedMark == isUnsaved) return;
    // On a full disk an empty file still has room.
    const bool marked = Attempt(UnsavedMark(key) + " can't be changed", [&](Storage& storage) {
        if (isUnsaved) {
            storage.Write(UnsavedMark(key), "");
        } else {
            storage.Remove(UnsavedMark(key));
        }
        storage.SyncFolder();
    });
    // A failure may have left either.
    entry.unsavedMark = marked ? std::optional(isUnsaved) : std::nullopt;
}

bool ObjectStore::SetAside(const std::string& key, Entry& entry) {
    std::erase_if(entry.unreadable, [&key](const std::string& file) {
        return Attempt(file + " can't be set aside, so nothing is saved over it", [&](Storage& storage) {
            if (!storage.Exists(file)) return;
            const std::string aside = FreeName(key, "unreadable");
            storage.Rename(file, aside);
            Log::Error("{} is kept as {}", file, aside);
        });
    });
    if (entry.damaged && KeepDamaged(key, *entry.damaged)) entry.damaged.reset();
    return entry.unreadable.empty() && !entry.damaged;
}
