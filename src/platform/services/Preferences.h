#pragma once

#include <string>
#include <vector>

#include "platform/services/Record.h"

/// Small texts by key, kept apart from the save. Changes stay in memory until `Flush`.
class Preferences {
public:
    Preferences();

    /// Empty for a key that isn't there.
    std::string Get(std::string_view key) const;
    void Set(std::string key, std::string value);
    void Delete(std::string_view key);
    void DeleteAll() { stored.entries.clear(); }
    bool Flush() const;

private:
    struct Entry {
        std::string key;
        std::string value;
        RECORD_FIELDS(key, value)
    };
    struct Stored {
        std::vector<Entry> entries;
        RECORD_FIELDS(entries)
    };

    Stored stored;
};
