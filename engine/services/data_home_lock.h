// One game at a time keeps its progress in a data home. The first process to open the folder's
// preference store takes an advisory lock on "<folder>/skyline.lock" and holds it until it quits;
// a second process on the same folder sees the lock taken and must leave the store alone.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class DataHomeLock {
public:
    enum class State {
        Held,          // this process holds the folder
        HeldElsewhere, // another process does: Problem() names it
        Unavailable,   // no lock file could be made (a read-only or missing folder): Problem() says why
    };

    // Creates the folder and its lock file as needed. Never blocks.
    explicit DataHomeLock(const std::filesystem::path& folder);
    ~DataHomeLock();
    DataHomeLock(const DataHomeLock&) = delete;
    DataHomeLock& operator=(const DataHomeLock&) = delete;

    [[nodiscard]] State GetState() const { return _state; }
    [[nodiscard]] const std::string& Problem() const { return _problem; }

private:
    int _fd = -1;
    State _state = State::Unavailable;
    std::string _problem;
};

} // namespace engine
