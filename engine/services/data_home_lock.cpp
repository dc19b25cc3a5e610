#include "engine/services/data_home_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

// The holder writes its process id into the lock file, so the second one can name it.
std::string HolderOf(int fd) {
    char buffer[32] = {};
    const ssize_t length = ::pread(fd, buffer, sizeof buffer - 1, 0);
    std::string_view text(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    return text.empty() ? "another Skyline" : "another Skyline (process " + std::string(text) + ")";
}

} // namespace

DataHomeLock::DataHomeLock(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / "skyline.lock";
    // flock rather than fcntl locks: it is tied to this open file, so it also excludes a second
    // opening inside the same process, and closing any other descriptor of the file keeps it.
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (_fd < 0) {
        _problem = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        if (reason == EWOULDBLOCK) {
            _state = State::HeldElsewhere;
            _problem = HolderOf(_fd) + " is using " + folder.string();
        } else {
            _problem = "cannot lock " + file.string() + ": " + std::strerror(reason);
        }
        ::close(_fd);
        _fd = -1;
        return;
    }
    _state = State::Held;
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(_fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(_fd, pid.data(), pid.size(), 0);
    }
}

DataHomeLock::~DataHomeLock() {
    if (_fd >= 0) {
        ::close(_fd);
    }
}

} // namespace engine
