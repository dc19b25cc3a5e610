// Timed sequences: C++20 coroutines started on a component.
//
//   Sequence Blink(Ref<Light> light) {
//       co_await WaitForSeconds(0.5);
//       ...
//   }
//   StartCoroutine(Blink(light));
//
// A sequence runs synchronously up to its first wait. Waits are taken up at frame step 4; every
// wait lasts at least until the next frame. A sequence ends with its owner: when the owner's
// object is deactivated or destroyed it is stopped, its frame (and locals) destroyed, and it is
// never resumed. Awaiting another Sequence starts it on the same owner and resumes when it ends.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Component;

// Names a started sequence; stays valid (and harmless) after the sequence ended.
struct SequenceHandle {
    uint64_t id = 0;
    [[nodiscard]] bool IsRunning() const;
    explicit operator bool() const { return id != 0; }
};

// Child: waiting for a sequence this one started to end; that sequence's end resumes it.
enum class WaitKind { None, Seconds, NextFrame, Condition, Child };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double deadline = 0;             // Seconds: game time to resume at
    std::function<bool()> condition; // Condition: resume once true
};

class Sequence {
public:
    struct promise_type {
        uint64_t id = 0;
        WaitState wait;
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    ~Sequence();

    // Hands the coroutine to the scheduler.
    Handle Release() { return std::exchange(_handle, {}); }

    // Awaiting a sequence inside another starts it on the same owner and waits for its end.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    explicit Sequence(Handle handle) : _handle(handle) {}
    Handle _handle;
};

struct WaitForSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// GCC 12 destroys temporaries of a co_await expression twice. When the condition captures
// anything with a destructor (a shared_ptr, a string), name the wait first:
//     WaitUntil done{[request] { return request->IsDone(); }};
//     co_await done;
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

// Waits for a sequence started elsewhere (possibly on another component) to end.
struct WaitForSequence {
    SequenceHandle sequence;
    bool await_ready() const noexcept { return !sequence.IsRunning(); }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

} // namespace engine
