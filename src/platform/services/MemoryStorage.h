/*
 * Keeps each file as one map entry, so a write or a rename takes effect at once and the two syncs
 * have nothing to do.
 */
#pragma once

#include <map>

#include "platform/services/Storage.h"

/// Storage that ends with the process, for runs that must leave the player's saves alone.
class MemoryStorage : public Storage {
public:
    std::map<std::string, std::string> files;

    bool Exists(const std::string& name) override { return files.contains(name); }
    std::optional<std::string> Read(const std::string& name) override {
        return files.contains(name) ? std::optional(files.at(name)) : std::nullopt;
    }
    void Write(const std::string& name, std::string_view bytes) override { files[name] = bytes; }
    void Sync(const std::string&) override {}
    void Rename(const std::string& from, const std::string& to) override {
        // Extracting first leaves the map as it was when `from` is missing, and lets a file be
        // renamed to its own name. A file already at `to` is replaced.
        auto file = files.extract(from);
        if (!file) throw StorageError("can't rename " + from + ": no such file");
        files[to] = std::move(file.mapped());
    }
    void SyncFolder() override {}
    void Remove(const std::string& name) override { files.erase(name); }
};
