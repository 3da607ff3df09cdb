/*
 * Gathers changes from many threads into shared transactions. Write adds its change to the waiting
 * batch and sleeps until Work, on the writer's thread, has taken that batch, committed it and
 * marked it done. The mutex guards the waiting batch, the closing flag and the results, and is
 * released during a commit so that the next batch can fill.
 */
#include "server/SqlWriter.h"

#include <fmt/format.h>

#include <utility>

SqlWriter::SqlWriter(const std::filesystem::path& file) : connection(file) {
    // SQLite opens a file that it may not write for reading only, and every commit would fail.
    if (connection.IsReadOnly()) throw SqlError(fmt::format("The database {} can't be written", file.string()));
    // Writers wait for a checkpoint, so many short ones are better than a few long ones.
    connection.RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = 250");
    thread = std::jthread([this] { Work(); });
}

SqlWriter::~SqlWriter() {
    // The lock ends with this body. The thread is the last member, so it is joined before the
    // members it uses are destroyed.
    const std::scoped_lock lock(mutex);
    isClosing = true;
    arrived.notify_one();
}

void SqlWriter::Write(const Change& change, const Committed& afterCommit) {
    std::unique_lock lock(mutex);
    if (!next) next = std::make_shared<Batch>();
    const std::shared_ptr<Batch> batch = next;
    // Pointers are enough, since this call blocks until the batch is done and keeps both objects
    // alive.
    batch->changes.emplace_back(&change, &afterCommit);
    arrived.notify_one();
    committed.wait(lock, [&batch] { return batch->isDone; });
    if (batch->failure) std::rethrow_exception(batch->failure);
}

void SqlWriter::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        arrived.wait(lock, [this] { return next || isClosing; });
        // A batch that is waiting at closing is still written, because the thread leaves only when
        // there is none.
        if (!next) return;
        const std::shared_ptr<Batch> batch = std::exchange(next, nullptr);
        lock.unlock();
        const std::exception_ptr failure = Commit(*batch);
        lock.lock();
        batch->failure = failure;
        batch->isDone = true;
        committed.notify_all();
    }
}

std::exception_ptr SqlWriter::Commit(const Batch& batch) {
    try {
        connection.Run("BEGIN IMMEDIATE");
        for (const auto& [change, afterCommit] : batch.changes) (*change)(connection);
        connection.Run("COMMIT");
    } catch (const std::exception&) {
        connection.RollBack();
        return std::current_exception();
    }
    for (const auto& [change, afterCommit] : batch.changes) {
        if (*afterCommit) (*afterCommit)();
    }
    return nullptr;
}
