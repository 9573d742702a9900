// Single-instance guard through flock(2): released by the kernel when the process
// ends; the call of a second start is one datagram on a local socket.
#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <functional>

namespace zembrol::platform {

namespace {
constexpr char kShow[] = "show";

// The socket's address: a name in the abstract namespace made of the lock file's full
// path (hashed: the path may be longer than an address holds; both ends hash it with
// the same standard library, so they meet at the same name).
socklen_t AddressOf(const std::string& lockFile, sockaddr_un* address) {
    char* real = realpath(lockFile.c_str(), nullptr);
    const std::string path = real ? real : lockFile;
    std::free(real);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016zx", std::hash<std::string>{}(path));
    const std::string name = std::string("zembrol-") + hex;
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path + 1, name.data(), name.size());   // sun_path[0] = 0: abstract
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
}
}  // namespace

InstanceLock::~InstanceLock() {
    if (socket_ >= 0) close(socket_);
    if (fd_ >= 0) close(fd_);
}

InstanceLock::Result InstanceLock::Acquire(const std::string& lockFile) {
    // Only a regular file of its own is the lock: a link is not followed (it would make
    // or lock a file elsewhere) and a FIFO or a device is not waited on.
    int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) return Result::Unavailable;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return Result::Unavailable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool busy = errno == EWOULDBLOCK;
        close(fd);
        return busy ? Result::HeldByAnother : Result::Unavailable;
    }
    fd_ = fd;
    lockFile_ = lockFile;
    return Result::Acquired;
}

bool InstanceLock::Listen() {
    if (fd_ < 0 || socket_ >= 0) return socket_ >= 0;
    const int s = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    sockaddr_un address;
    const socklen_t length = AddressOf(lockFile_, &address);
    if (bind(s, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        close(s);
        return false;
    }
    socket_ = s;
    return true;
}

bool InstanceLock::ShowRequested() {
    if (socket_ < 0) return false;
    bool asked = false;
    char message[16];
    for (;;) {
        const ssize_t n = recv(socket_, message, sizeof message, 0);
        if (n < 0) break;   // nothing more waiting
        asked = asked || (static_cast<size_t>(n) == sizeof kShow - 1 && std::memcmp(message, kShow, sizeof kShow - 1) == 0);
    }
    return asked;
}

bool InstanceLock::CallRunningCopy(const std::string& lockFile) {
    const int s = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    sockaddr_un address;
    const socklen_t length = AddressOf(lockFile, &address);
    const bool sent = sendto(s, kShow, sizeof kShow - 1, MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&address),
                             length) == static_cast<ssize_t>(sizeof kShow - 1);
    close(s);
    return sent;
}

}  // namespace zembrol::platform
