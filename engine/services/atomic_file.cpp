/*
 * Writes a file by filling a uniquely named temporary beside it and renaming that over the target
 * once its bytes are synced. The policy check runs before anything is created and again just
 * before the rename. The first step to fail supplies the error text, and later steps are skipped
 * apart from closing and unlinking the temporary. A separate sweep finds temporaries left by dead
 * processes, relying on the same name suffix.
 */
#include "engine/services/atomic_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Reads errno, so call it straight after the failing call, before a close or unlink can overwrite
// the cause.
std::string Reason(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write may accept only part of the data: if 4 of 10 bytes go out, the next pass offers
        // the remaining 6.
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Without this the rename itself may be lost on power failure, leaving the old file in place;
// still "old or new", so a failure here is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a directory";
    }
    if (S_ISLNK(mode)) {
        return "a symbolic link";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    return S_ISSOCK(mode) ? "a socket" : "not a regular file";
}

bool MayReplace(const std::filesystem::path& file, ReplacePolicy policy, std::string& error) {
    struct stat info {};
    // A failed lstat, as when nothing is there yet, also passes; a real path problem then surfaces
    // in a later step with its own message. lstat rather than stat, so a link is judged itself and
    // not by its target.
    if (policy == ReplacePolicy::AnyEntry || ::lstat(file.c_str(), &info) != 0 || S_ISREG(info.st_mode)) {
        return true;
    }
    error = "will not replace " + file.string() + ": it is " + KindOf(info.st_mode) +
            ", and only a regular file is replaced";
    return false;
}

} // namespace

constexpr std::string_view TemporarySuffix = ".tmp-XXXXXX";

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents, std::string& error,
                         ReplacePolicy policy) {
    if (!MayReplace(file, policy, error)) {
        return false;
    }
    std::filesystem::path folder = file.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create " + folder.string() + ": " + ec.message();
            return false;
        }
    }
    // mkostemp opens with O_CREAT | O_EXCL, which never follows a link and never reuses a file.
    std::string name = file.string() + std::string(TemporarySuffix);
    // Fills in the X's inside `name` itself, so `temporary` can only be built afterwards. The file
    // is created with mode 0600, which the rename carries over to the target.
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error = Reason("cannot create a temporary file beside", file);
        return false;
    }
    const std::filesystem::path temporary(name);
    bool ok = WriteAll(fd, contents);
    if (!ok) {
        error = Reason("cannot write", temporary);
    } else if (::fsync(fd) != 0) {
        ok = false;
        error = Reason("cannot sync", temporary);
    }
    // The descriptor is closed even after a failure, but `ok` keeps the earlier error from being
    // overwritten.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Reason("cannot close", temporary);
    }
    // Looked at again: the write took a while, and the entry may have changed meanwhile.
    if (ok && !MayReplace(file, policy, error)) {
        ok = false;
    } else if (ok && ::rename(temporary.c_str(), file.c_str()) != 0) {
        ok = false;
        error = Reason("cannot replace", file);
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

void RemoveLeftoverTemporaries(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".tmp-";
    // For "prefs.json" the prefix has 15 characters and the X's add 11 - 5 = 6, so only
    // 21-character names match; "prefs.json.tmp-old" stays.
    const std::size_t length = prefix.size() + TemporarySuffix.size() - std::string_view(".tmp-").size();
    std::error_code ec;
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == length && name.rfind(prefix, 0) == 0 && entry.is_regular_file(ec)) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

} // namespace engine
