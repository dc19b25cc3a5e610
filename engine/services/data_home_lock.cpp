#include "engine/services/data_home_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// The holder leaves its process id in this file, so the second game can name it. Only a name tag:
// the lock is on the folder, and a tag that cannot be written or read changes nothing.
constexpr const char* kHolderFile = "skyline.lock";

// Opened without following a link or blocking, and only when it is a regular file.
int OpenHolderFile(const std::filesystem::path& folder, int flags) {
    const std::filesystem::path file = folder / kHolderFile;
    const int fd = ::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    struct stat info {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string HolderOf(const std::filesystem::path& folder) {
    char buffer[32] = {};
    ssize_t length = 0;
    if (const int fd = OpenHolderFile(folder, O_RDONLY); fd >= 0) {
        length = ::pread(fd, buffer, sizeof buffer - 1, 0);
        ::close(fd);
    }
    std::string_view text(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    return text.empty() ? "another Skyline" : "another Skyline (process " + std::string(text) + ")";
}

void LeaveHolderTag(const std::filesystem::path& folder) {
    const int fd = OpenHolderFile(folder, O_RDWR | O_CREAT);
    if (fd < 0) {
        return;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    ::close(fd);
}

} // namespace

DataHomeLock::DataHomeLock(const std::filesystem::path& folder) : _folder(folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // flock rather than fcntl locks: it is tied to this open file, so it also excludes a second
    // opening inside the same process, and closing any other descriptor of the folder keeps it.
    _fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_fd < 0) {
        _problem = "cannot open the data home " + folder.string() + " to lock it: " + std::strerror(errno);
        return;
    }
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        if (reason == EWOULDBLOCK) {
            _state = State::HeldElsewhere;
            _problem = HolderOf(folder) + " is using " + folder.string();
        } else {
            _problem = "cannot lock the data home " + folder.string() + ": " + std::strerror(reason);
        }
        ::close(_fd);
        _fd = -1;
        return;
    }
    _state = State::Held;
    LeaveHolderTag(folder);
}

DataHomeLock::~DataHomeLock() {
    if (_fd >= 0) {
        ::close(_fd);
    }
}

bool DataHomeLock::StillHeld() const {
    struct stat held {};
    struct stat there {};
    return _state == State::Held && ::fstat(_fd, &held) == 0 && ::stat(_folder.c_str(), &there) == 0 &&
           held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

} // namespace engine
