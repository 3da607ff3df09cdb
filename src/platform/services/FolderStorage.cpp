/*
 * Stores named files in one folder, which a running copy holds under a lock where the file system
 * has locks. The lock is taken on construction or, if the folder can't be opened then, tried for
 * again before a write or a folder sync; reading goes on without it. Writing removes the old file
 * first, so replacing one without a moment of loss takes a write under another name, then Sync,
 * Rename and SyncFolder.
 */
#include "platform/services/FolderStorage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Reads errno, so it must directly follow the call it checks, before another one can overwrite the
// reason.
void Check(bool succeeded, std::string_view action, const std::filesystem::path& path) {
    if (!succeeded) throw StorageError(fmt::format("can't {} {}: {}", action, path.string(), std::strerror(errno)));
}

bool WasNotFound() {
    return errno == ENOENT || errno == ENOTDIR;
}

}  // namespace

/// A descriptor that is closed with the object.
class FolderStorage::File {
public:
    const int descriptor;

    // Without O_NONBLOCK, a pipe in a file's place would hang the game.
    File(const std::filesystem::path& path, int flags)
        : descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR)) {}
    File(const File&) = delete;
    ~File() {
        if (IsOpen()) close(descriptor);
    }

    bool IsOpen() const { return descriptor >= 0; }
};

// The base is built before the member, so the message reads the path before it is moved away.
FolderInUse::FolderInUse(std::filesystem::path folder)
    : StorageError(fmt::format("Glowreach Parade is already running with the saves in {}. Close the other copy first.",
                               folder.string())),
      folder(std::move(folder)) {}

std::filesystem::path FolderStorage::UserFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return std::filesystem::path(data) / "glowreach";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/glowreach";
}

FolderStorage::FolderStorage(std::filesystem::path folder) : folder(std::move(folder)) {
    // A false result is let pass, so that a folder that can't be opened is an error only once
    // something is written or synced; a folder in use throws here.
    Claim();
}

// Defined here, where `File` is complete, as the smart pointer to it needs.
FolderStorage::~FolderStorage() = default;

bool FolderStorage::Claim() {
    if (lock) return true;
    std::error_code seenWhenOpened;
    std::filesystem::create_directories(folder.parent_path(), seenWhenOpened);
    // Made apart from its parents, to be open to its owner only. A failure is ignored, since the
    // folder may already exist; if it matters, the opening below fails too.
    mkdir(folder.c_str(), S_IRWXU);
    auto opened = std::make_unique<File>(folder, O_RDONLY | O_DIRECTORY);
    if (!opened->IsOpen()) return false;
    // A file system without locks fails in another way, and is still good to save on.
    if (flock(opened->descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FolderInUse(folder);
    }
    // The lock lasts as long as this descriptor is open, so the descriptor is kept with the
    // object.
    lock = std::move(opened);
    return true;
}

bool FolderStorage::Exists(const std::string& name) {
    struct stat status;
    // lstat doesn't follow links, so a link that leads nowhere still counts as existing.
    if (lstat((folder / name).c_str(), &status) == 0) return true;
    Check(WasNotFound(), "look for", folder / name);
    return false;
}

std::optional<std::string> FolderStorage::Read(const std::string& name, std::size_t limit) {
    const File file(folder / name, O_RDONLY);
    if (!file.IsOpen() && WasNotFound()) return std::nullopt;
    Check(file.IsOpen(), "open", folder / name);
    std::string bytes;
    std::array<char, 16384> buffer;
    while (const ssize_t count = read(file.descriptor, buffer.data(), buffer.size())) {
        // An interrupted read gives -1, which keeps the loop going for another try; only 0, the
        // end of the file, stops it.
        Check(count > 0 || errno == EINTR, "read", folder / name);
        if (count > 0) bytes.append(buffer.data(), count);
        if (bytes.size() > limit) {
            throw StorageError(fmt::format("{} is longer than {} bytes", (folder / name).string(), limit));
        }
    }
    return bytes;
}

void FolderStorage::Write(const std::string& name, std::string_view bytes) {
    Check(Claim(), "open", folder);
    // A leftover could have wider permissions, or be a link to some other file.
    Remove(name);
    const File file(folder / name, O_WRONLY | O_CREAT | O_EXCL);
    Check(file.IsOpen(), "create", folder / name);
    while (!bytes.empty()) {
        const ssize_t count = write(file.descriptor, bytes.data(), bytes.size());
        Check(count > 0 || errno == EINTR, "write", folder / name);
        // A write may take only part of the bytes; the rest goes in the next round.
        if (count > 0) bytes.remove_prefix(count);
    }
}

void FolderStorage::Sync(const std::string& name) {
    const File file(folder / name, O_RDONLY);
    Check(file.IsOpen() && fsync(file.descriptor) == 0, "sync", folder / name);
}

void FolderStorage::Rename(const std::string& from, const std::string& to) {
    Check(rename((folder / from).c_str(), (folder / to).c_str()) == 0, "rename", folder / from);
}

void FolderStorage::SyncFolder() {
    // Some file systems can't sync a folder, and say so with EINVAL.
    Check(Claim() && (fsync(lock->descriptor) == 0 || errno == EINVAL), "sync", folder);
}

void FolderStorage::Remove(const std::string& name) {
    Check(unlink((folder / name).c_str()) == 0 || WasNotFound(), "remove", folder / name);
}
