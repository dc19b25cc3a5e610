// Event<Args...>: listeners called synchronously in the order they were added. Adding the same
// listener twice calls it twice; Remove takes the handle that Add returned. A listener may add or
// remove listeners while the event is being invoked: removed ones are skipped at once, added ones
// are first called on the next Invoke.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

struct ListenerHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerHandle Add(Listener listener) {
        _listeners.push_back({_nextId, std::move(listener)});
        return {_nextId++};
    }

    void Remove(ListenerHandle handle) {
        for (auto& entry : _listeners) {
            if (entry.id == handle.id) {
                entry.listener = nullptr;
                _hasHoles = true;
            }
        }
        Compact();
    }

    void Clear() {
        for (auto& entry : _listeners) {
            entry.listener = nullptr;
        }
        _hasHoles = !_listeners.empty();
        Compact();
    }

    void Invoke(Args... args) {
        ++_invoking;
        const std::size_t count = _listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_listeners[i].listener) {
                // Copied: the listener may remove itself, which must not destroy it mid-call.
                Listener listener = _listeners[i].listener;
                listener(args...);
            }
        }
        --_invoking;
        Compact();
    }

    [[nodiscard]] std::size_t ListenerCount() const {
        return static_cast<std::size_t>(std::count_if(_listeners.begin(), _listeners.end(),
                                                      [](const Entry& e) { return e.listener != nullptr; }));
    }

private:
    struct Entry {
        uint64_t id;
        Listener listener;
    };

    void Compact() {
        if (_invoking == 0 && _hasHoles) {
            std::erase_if(_listeners, [](const Entry& e) { return !e.listener; });
            _hasHoles = false;
        }
    }

    std::vector<Entry> _listeners;
    uint64_t _nextId = 1;
    int _invoking = 0;
    bool _hasHoles = false;
};

} // namespace engine
