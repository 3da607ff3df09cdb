#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "server/SqlConnection.h"

/// The one thread that writes to a database. Every commit is synced to the disk, which is slow, so all the changes that
/// arrive during one commit share the next. If one of them fails, they all do.
class SqlWriter {
public:
    using Change = std::function<void(SqlConnection&)>;
    using Committed = std::function<void()>;

    /// Refuses a database that can't be written.
    explicit SqlWriter(const std::filesystem::path& file);
    ~SqlWriter();

    /// Returns once the change is on the disk; throws, with nothing changed, if it could not be put there.
    /// `afterCommit` runs on the writer's thread after the commit and before the next one, so what it keeps follows the
    /// database's order.
    void Write(const Change& change, const Committed& afterCommit = {});

private:
    struct Batch {
        std::vector<std::pair<const Change*, const Committed*>> changes;
        bool isDone = false;
        std::exception_ptr failure;
    };

    void Work();
    std::exception_ptr Commit(const Batch& batch);

    SqlConnection connection;
    std::mutex mutex;
    std::condition_variable arrived;
    std::condition_variable committed;
    std::shared_ptr<Batch> next;
    bool isClosing = false;
    std::jthread thread;
};
