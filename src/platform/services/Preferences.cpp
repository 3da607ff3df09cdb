/*
 * Loads the whole list of entries at construction, works on it in memory and saves it whole at
 * `Flush`. Loading first also lets the store keep the replaced version.
 */
#include "platform/services/Preferences.h"

#include <algorithm>

#include "platform/services/ObjectStore.h"
#include "platform/services/Services.h"

namespace {

constexpr const char* storeKey = "preferences";

}  // namespace

Preferences::Preferences() {
    Service<ObjectStore>().Load(storeKey, stored);
}

std::string Preferences::Get(std::string_view key) const {
    const auto found = std::ranges::find(stored.entries, key, &Entry::key);
    return found == stored.entries.end() ? "" : found->value;
}

void Preferences::Set(std::string key, std::string value) {
    // Keeps keys unique, as `Get` stops at the first match: setting a key twice leaves one entry,
    // at the end.
    Delete(key);
    stored.entries.push_back({std::move(key), std::move(value)});
}

void Preferences::Delete(std::string_view key) {
    std::erase_if(stored.entries, [key](const Entry& entry) { return entry.key == key; });
}

bool Preferences::Flush() const {
    return Service<ObjectStore>().Save(storeKey, stored);
}
