#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// A file operation that failed, and why.
struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The files of the app's own folder. Every call may throw `StorageError`; `ObjectStore` builds on them what survives
/// such a failure.
class Storage {
public:
    virtual ~Storage() = default;

    virtual bool Exists(const std::string& name) = 0;
    /// None when there is no such file. A file longer than `limit` bytes is an error, found without reading further,
    /// so that a name that leads to an endless device can't take all memory.
    virtual std::optional<std::string> Read(const std::string& name, std::size_t limit) = 0;
    /// A failure may leave any part of the bytes in the file.
    virtual void Write(const std::string& name, std::string_view bytes) = 0;
    /// Returns once the file's bytes are on the disk.
    virtual void Sync(const std::string& name) = 0;
    /// Replaces `to` in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Returns once the folder's names are on the disk.
    virtual void SyncFolder() = 0;
    /// A file that isn't there is no error.
    virtual void Remove(const std::string& name) = 0;
};
