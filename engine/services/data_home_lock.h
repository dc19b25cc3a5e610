// One game at a time keeps its progress in a data home. The first process to open the folder's
// preference store takes an advisory lock on the folder itself and holds it until it quits; a second
// process on the same folder sees the lock taken and must leave the store alone. The folder is there
// whenever a store is, so nothing planted beside the store (a directory or a link where a lock file
// would be) can keep the lock from being taken; a game that gets no lock at all cannot prove it holds
// the folder, and must not save either.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class DataHomeLock {
public:
    enum class State {
        Held,          // this process holds the folder
        HeldElsewhere, // another process does: Problem() names it
        Unavailable,   // no lock could be had (a folder that cannot be made or opened): Problem() says why
    };

    // Creates the folder as needed. Never blocks.
    explicit DataHomeLock(const std::filesystem::path& folder);
    ~DataHomeLock();
    DataHomeLock(const DataHomeLock&) = delete;
    DataHomeLock& operator=(const DataHomeLock&) = delete;

    [[nodiscard]] State GetState() const { return _state; }
    [[nodiscard]] const std::string& Problem() const { return _problem; }

    // True while the folder at the path is still the one this lock holds: false once it was removed
    // or replaced while the game ran, as another game may then hold the folder that is there now.
    [[nodiscard]] bool StillHeld() const;

private:
    std::filesystem::path _folder;
    int _fd = -1;
    State _state = State::Unavailable;
    std::string _problem;
};

} // namespace engine
