/*
 * Runs coroutines as heap-held records that are looked up by id. Start registers a record and
 * resumes it up to its first wait; the awaiters at the end of the file write what it waits for
 * into its promise, and ResumeReady checks those waits and resumes the ones that are over. End
 * destroys the coroutine frame and may resume the parent that awaited it. _depth counts the
 * resumes and passes in progress, and End removes records only when it is zero, so pointers held
 * further up the call stack stay valid.
 */
#include "engine/core/sequence_scheduler.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <algorithm>

namespace engine {

SequenceScheduler::~SequenceScheduler() {
    for (auto& record : _records) {
        if (record->handle) {
            record->handle.destroy();
        }
    }
}

// Takes the coroutine out of the Sequence, whose destructor would otherwise destroy it. The
// sequence may already have ended when the handle is returned.
SequenceHandle SequenceScheduler::Start(Component& owner, Sequence sequence) {
    auto handle = sequence.Release();
    if (!handle) {
        return {};
    }
    auto record = std::make_unique<Record>();
    record->id = _nextId++;
    record->handle = handle;
    record->owner = &owner;
    handle.promise().id = record->id;
    // Kept in a local because Resume may end the sequence and free its record.
    uint64_t id = record->id;
    _byId[id] = record.get();
    _records.push_back(std::move(record));
    // Counted before the first run, because End takes it off again even if the sequence finishes
    // at once.
    ++owner._runningSequences;
    Resume(id);
    return {id};
}

// The result goes back through await_suspend: true keeps the parent suspended, false lets it carry
// on without waiting. The parent link is set only after the child's first run, so a child that
// ends during that run does not try to resume a parent that is still running.
bool SequenceScheduler::StartChild(uint64_t parent, Sequence child) {
    Record* parentRecord = Find(parent);
    Component* owner = parentRecord && !parentRecord->stopped ? parentRecord->owner.Get() : nullptr;
    if (!owner) {
        return false;
    }
    SequenceHandle started = Start(*owner, std::move(child));
    Record* childRecord = Find(started.id);
    if (!childRecord) {
        return false; // ended at once
    }
    childRecord->parent = parent; // the parent's wait already says Child (Sequence::await_suspend)
    return true;
}

bool SequenceScheduler::WaitsForChild(const Record& record) {
    return record.handle && record.handle.promise().wait.kind == WaitKind::Child;
}

SequenceScheduler::Record* SequenceScheduler::Find(uint64_t id) {
    auto it = _byId.find(id);
    return it == _byId.end() ? nullptr : it->second;
}

const SequenceScheduler::Record* SequenceScheduler::Find(uint64_t id) const {
    auto it = _byId.find(id);
    return it == _byId.end() ? nullptr : it->second;
}

// A sequence marked as stopped counts as ended even while its code is still on the call stack.
bool SequenceScheduler::IsRunning(uint64_t id) const {
    const Record* r = Find(id);
    return r && !r->stopped;
}

int SequenceScheduler::RunningCount() const {
    return static_cast<int>(
        std::count_if(_byId.begin(), _byId.end(), [](const auto& entry) { return !entry.second->stopped; }));
}

void SequenceScheduler::Resume(uint64_t id) {
    Record* record = Find(id);
    if (!record || record->stopped) {
        return;
    }
    // While this is set, Stop only marks the record, since a coroutine must not be destroyed while
    // it is executing.
    record->running = true;
    ++_depth;
    record->handle.resume();
    --_depth;
    // Resuming may have started sequences (moving nothing: records are heap-held) or stopped this one.
    record->running = false;
    if (record->stopped || record->handle.done()) {
        End(*record);
        return;
    }
    // ResumeReady skips the record until _frame has moved past this value, so even a wait of zero
    // seconds lasts until the next frame.
    record->waitFrame = _frame;
}

void SequenceScheduler::End(Record& record) {
    // Both are copied first because Compact below may free the record.
    uint64_t parent = record.parent;
    uint64_t id = record.id;
    if (Component* owner = record.owner.Get()) {
        --owner->_runningSequences;
    }
    // Set before the frame is destroyed, so destructors of its locals already see the sequence as
    // ended and a nested Stop returns early.
    record.stopped = true;
    record.handle.destroy();
    record.handle = {};
    _byId.erase(id);
    if (_depth == 0) {
        Compact();
    }
    // A parent waiting on this sequence goes on in the same frame.
    if (parent != 0) {
        if (Record* p = Find(parent); p && WaitsForChild(*p)) {
            Resume(parent);
        }
    }
}

void SequenceScheduler::Stop(uint64_t id) {
    Record* record = Find(id);
    if (!record || record->stopped) {
        return;
    }
    record->parent = 0; // a stopped sequence does not wake whoever waited on it
    if (record->running) {
        record->stopped = true; // ended by Resume once it suspends
        return;
    }
    End(*record);
}

void SequenceScheduler::StopOwnedBy(const Component& owner) {
    if (owner._runningSequences == 0) {
        return;
    }
    // Ids are collected first because Stop erases from _byId. They are handed out in rising order,
    // so sorting stops the oldest sequence first.
    std::vector<uint64_t> ids;
    for (auto& [id, record] : _byId) {
        if (record->owner.Get() == &owner) {
            ids.push_back(id);
        }
    }
    std::sort(ids.begin(), ids.end());
    for (uint64_t id : ids) {
        Stop(id);
    }
}

void SequenceScheduler::StopOwnedBy(const GameObject& object) {
    for (auto& component : object.Components()) {
        StopOwnedBy(*component);
    }
}

void SequenceScheduler::ResumeReady(double time) {
    // Game time is a sum of frame deltas; allow for its rounding so a 2 s wait after twenty
    // 0.1 s frames is not a frame late.
    constexpr double kTimeTolerance = 1e-6;
    // Sequences started during the pass are appended beyond this count and are not visited.
    std::size_t count = _records.size();
    // Holds off Compact while the loop runs, so indices and record pointers stay valid even if
    // sequences end on the way.
    ++_depth;
    for (std::size_t i = 0; i < count; ++i) {
        Record* record = _records[i].get();
        if (record->stopped || record->running || record->waitFrame >= _frame) {
            continue;
        }
        const WaitState& wait = record->handle.promise().wait;
        bool ready = false;
        switch (wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            ready = true;
            break;
        case WaitKind::Seconds:
            // With a deadline of 2.0, a time of 1.9999995 counts as reached and 1.99 does not.
            ready = time + kTimeTolerance >= wait.deadline;
            break;
        case WaitKind::Condition:
            ready = !wait.condition || wait.condition();
            break;
        case WaitKind::Child:
            ready = false; // the child's end resumes it
            break;
        }
        if (ready && !record->stopped) {
            Resume(record->id);
        }
    }
    --_depth;
    Compact();
}

void SequenceScheduler::Compact() {
    // A record that is marked as stopped but still executing keeps its handle, and so stays until
    // End has cleared it.
    std::erase_if(_records, [](const std::unique_ptr<Record>& r) { return r->stopped && !r->handle; });
}

// ---- awaiters -------------------------------------------------------------------------------

void Sequence::promise_type::unhandled_exception() {
    // The exception goes no further: the coroutine moves on to its final suspend point, so Resume
    // ends it like one that returned, and a waiting parent continues.
    LogError("CORE: a timed sequence ended by an exception");
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (_handle) {
        _handle.destroy();
    }
}

bool Sequence::await_suspend(Handle parent) {
    // Set before the child starts, because End resumes a parent only when its wait says Child.
    parent.promise().wait = {WaitKind::Child, 0, {}};
    return Runtime::Current().Sequences().StartChild(parent.promise().id, std::move(*this));
}

void WaitForSeconds::await_suspend(Sequence::Handle h) const {
    // Measured in game time: awaited at 3.0, a wait of 0.5 is due at 3.5. Zero or a negative value
    // is due at the next frame.
    h.promise().wait = {WaitKind::Seconds, Runtime::Current().Clock().time + seconds, {}};
}

void WaitForNextFrame::await_suspend(Sequence::Handle h) const {
    h.promise().wait = {WaitKind::NextFrame, 0, {}};
}

void WaitUntil::await_suspend(Sequence::Handle h) {
    // The condition moves into the promise, so one WaitUntil serves a single wait.
    h.promise().wait = {WaitKind::Condition, 0, std::move(condition)};
}

void WaitForSequence::await_suspend(Sequence::Handle h) const {
    // Polled each frame: the awaited sequence belongs to another owner and may be stopped.
    uint64_t awaited = sequence.id;
    // Captures the id by value, so the check does not depend on the awaiter or on the other
    // sequence's record still existing.
    h.promise().wait = {WaitKind::Condition, 0,
                        [awaited] { return !Runtime::Current().Sequences().IsRunning(awaited); }};
}

bool SequenceHandle::IsRunning() const {
    // Without a runtime nothing can be running, so a handle that outlives it reports false.
    Runtime* runtime = Runtime::TryCurrent();
    return runtime && runtime->Sequences().IsRunning(id);
}

} // namespace engine
