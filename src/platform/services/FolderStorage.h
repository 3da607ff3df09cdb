#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/Storage.h"

/// Another copy of the game holds the folder. The message is one line for the log.
struct FolderInUse : StorageError {
    std::filesystem::path folder;

    explicit FolderInUse(std::filesystem::path folder);
};

/// Storage in a folder on disk, with files that only their owner can read. It holds a lock on the folder for as long
/// as it lives, so that two copies of the game never write over each other's saves.
class FolderStorage : public Storage {
public:
    /// glowreach/ under XDG_DATA_HOME, by default ~/.local/share.
    static std::filesystem::path UserFolder();

    /// Throws `FolderInUse` when another copy holds the folder. A folder that can't be made or opened is not an error
    /// yet: the game runs, and each save tries again and reports its failure.
    explicit FolderStorage(std::filesystem::path folder);
    ~FolderStorage() override;

    bool Exists(const std::string& name) override;
    std::optional<std::string> Read(const std::string& name, std::size_t limit) override;
    void Write(const std::string& name, std::string_view bytes) override;
    void Sync(const std::string& name) override;
    void Rename(const std::string& from, const std::string& to) override;
    void SyncFolder() override;
    void Remove(const std::string& name) override;

private:
    class File;

    /// Makes and locks the folder; false when it can't be opened.
    bool Claim();

    std::filesystem::path folder;
    std::unique_ptr<File> lock;
};
