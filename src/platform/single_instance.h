// The single-instance guard: an advisory lock on a file in the data folder, held
// for the whole run. A second start finds it locked, and may call the running copy
// to bring its window back: the running copy listens on a local socket named after
// the lock file (in the abstract namespace, so nothing is left on disk).
#pragma once

#include <string>

namespace zembrol::platform {

class InstanceLock {
public:
    enum class Result { Acquired, HeldByAnother, Unavailable };

    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // Unavailable means the lock file cannot be opened (no data folder, say) or is
    // not a regular file (a link, a FIFO): the guard then cannot tell, and the caller
    // goes on.
    Result Acquire(const std::string& lockFile);

    // The copy holding the lock listens for a second start's call; false when it cannot.
    bool Listen();
    // True when a second start has called since the last question (never blocks).
    bool ShowRequested();

    // A second start calls the copy holding `lockFile`; false when none listens.
    static bool CallRunningCopy(const std::string& lockFile);

private:
    int fd_ = -1;
    int socket_ = -1;
    std::string lockFile_;
};

}  // namespace zembrol::platform
