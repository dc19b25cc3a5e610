/*
 * Pins down the order in which an event runs its listeners, and what an Invoke does when a
 * listener adds or removes others while it runs. Each listener logs to a vector that is compared
 * with the expected calls.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Event;
using engine::ListenerHandle;

TEST(Event, ListenersRunInOrderAddedAndADuplicateRunsTwice) {
    Event<int> event;
    std::vector<int> calls;
    auto listener = [&](int v) { calls.push_back(v); };
    event.Add([&](int v) { calls.push_back(v * 10); });
    event.Add(listener);
    event.Add(listener);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{20, 2, 2}));
}

TEST(Event, AListenerRemovingItselfDuringInvokeLetsTheOthersRun) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of Add because the lambda captures it by reference and reads it only during
    // Invoke, after the handle has been assigned.
    ListenerHandle self;
    event.Add([&] { calls.push_back("a"); });
    self = event.Add([&] {
        calls.push_back("once");
        event.Remove(self);
    });
    event.Add([&] { calls.push_back("c"); });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "once", "c", "a", "c"}));
}

TEST(Event, RemovingALaterListenerDuringInvokeSkipsItAndAddedOnesWaitForTheNextInvoke) {
    Event<> event;
    std::vector<std::string> calls;
    ListenerHandle later;
    event.Add([&] {
        calls.push_back("first");
        event.Remove(later);
        event.Add([&] { calls.push_back("added"); });
    });
    later = event.Add([&] { calls.push_back("later"); });
    event.Invoke();
    // The listener added by this Invoke is already registered, yet must not show up here.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}
