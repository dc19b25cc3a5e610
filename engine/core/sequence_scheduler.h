// Runs timed sequences for the runtime: starts them, takes up their waits at frame step 4 and
// stops them with their owner.
#pragma once

#include "engine/core/object.h"
#include "engine/core/sequence.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;

class SequenceScheduler {
public:
    SequenceScheduler() = default;
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    SequenceHandle Start(Component& owner, Sequence sequence);
    // Starts child on the owner of the running sequence parent and makes parent wait for it.
    // False when the child ended at once, so the parent goes on without suspending.
    bool StartChild(uint64_t parent, Sequence child);

    void Stop(uint64_t id);
    void StopOwnedBy(const Component& owner);
    void StopOwnedBy(const GameObject& object);

    // Called at the start of every frame: waits issued during a frame are taken up from the next.
    void BeginFrame(long frame) { _frame = frame; }
    // Frame step 4: resumes every sequence whose wait issued before this frame is over.
    void ResumeReady(double time);

    [[nodiscard]] bool IsRunning(uint64_t id) const;
    [[nodiscard]] int RunningCount() const;

private:
    struct Record {
        uint64_t id = 0;
        Sequence::Handle handle;
        Ref<Component> owner;
        uint64_t parent = 0; // a sequence waiting for this one to end
        long waitFrame = 0;  // the frame the current wait was issued in
        bool running = false;
        bool stopped = false;
    };

    // Suspended at the co_await of a sequence it started, which resumes it when it ends.
    static bool WaitsForChild(const Record& record);
    Record* Find(uint64_t id);
    const Record* Find(uint64_t id) const;
    // Resumes until the next wait or the end; ends the record if it finished or was stopped.
    void Resume(uint64_t id);
    void End(Record& record);
    void Compact();

    // Records stay where they are (unique_ptr) because resuming one may start others.
    std::vector<std::unique_ptr<Record>> _records; // in start order; ended ones compacted away
    std::unordered_map<uint64_t, Record*> _byId;
    uint64_t _nextId = 1;
    long _frame = 0;
    int _depth = 0; // nesting of Resume calls; compaction waits until it is back to 0
};

} // namespace engine
