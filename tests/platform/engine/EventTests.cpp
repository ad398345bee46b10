/*
 * Pins down how Event treats its listeners: they run in subscription order, may change the list
 * while a raise is under way, and can be removed through a connection or by object and method. The
 * tests subscribe small listeners that append to a string, a vector or a counter, raise the event
 * and compare the result. Lifetime is covered from both sides, with connections that outlive their
 * event and an event destroyed by its own listener.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

using Platform::Connection;
using Platform::Event;
using Platform::ScopedConnection;

namespace {

// The sign tells the two methods apart in one list: raising 3 stores 3 through On and -3 through
// Other.
struct Listener {
    std::vector<int> seen;
    void On(int v) { seen.push_back(v); }
    void Other(int v) { seen.push_back(-v); }
};

TEST(Event, RaisesInSubscriptionOrder) {
    Event<int> e;
    std::string order;
    e.Subscribe([&](int v) { order.append("a").append(std::to_string(v)); });
    e.Subscribe([&](int v) { order.append("b").append(std::to_string(v)); });
    e.Raise(1);
    EXPECT_EQ(order, "a1b1");
    EXPECT_EQ(e.Count(), 2u);
    e.Clear();
    EXPECT_FALSE(e.HasListeners());
}

TEST(Event, ChangesDuringARaise) {
    struct Case {
        const char* name;
        // listeners 0..2 are installed; listener 1 runs `during` the first raise
        std::function<void(Event<>&, std::vector<Connection>&, std::string&)> during;
        // One character per call: a digit is the index of the listener that ran, and n is the one
        // added during the raise. If listener 1 removes listener 2, the result is "01", because a
        // removed listener is skipped even in the current raise. An added one waits for the next
        // raise, so "012" is followed by "012n".
        std::string firstRaise;
        std::string secondRaise;
    };
    const std::vector<Case> cases = {
        {"removes itself", [](Event<>&, std::vector<Connection>& c, std::string&) { c[1].Disconnect(); },
         "012", "02"},
        {"removes a later one", [](Event<>&, std::vector<Connection>& c, std::string&) { c[2].Disconnect(); },
         "01", "01"},
        {"removes an earlier one",
         [](Event<>&, std::vector<Connection>& c, std::string&) { c[0].Disconnect(); }, "012", "12"},
        {"adds one",
         [](Event<>& e, std::vector<Connection>&, std::string& log) { e.Subscribe([&log] { log += "n"; }); },
         "012", "012n"},
        {"clears all", [](Event<>& e, std::vector<Connection>&, std::string&) { e.Clear(); }, "01", ""},
    };
    for (const auto& tc : cases) {
        Event<> e;
        std::string log;
        std::vector<Connection> c;
        // Limits the change to the first raise, so the second raise shows only its lasting effect.
        bool first = true;
        c.push_back(e.Subscribe([&] { log += "0"; }));
        c.push_back(e.Subscribe([&] {
            log += "1";
            if (first) {
                first = false;
                tc.during(e, c, log);
            }
        }));
        c.push_back(e.Subscribe([&] { log += "2"; }));
        e.Raise();
        EXPECT_EQ(log, tc.firstRaise) << tc.name;
        log.clear();
        e.Raise();
        EXPECT_EQ(log, tc.secondRaise) << tc.name;
    }
}

TEST(Event, MemberListenersAreRemovedByObjectAndMethod) {
    Event<int> e;
    Listener a, b;
    e.Subscribe(&a, &Listener::On);
    e.Subscribe(&a, &Listener::Other);
    e.Subscribe(&b, &Listener::On);
    // Object and method must both match. After this, a still gets the call through Other and b
    // through On.
    EXPECT_TRUE(e.Unsubscribe(&a, &Listener::On));
    EXPECT_FALSE(e.Unsubscribe(&a, &Listener::On)) << "only what was added can be removed";
    e.Raise(3);
    EXPECT_EQ(a.seen, (std::vector<int>{-3}));
    EXPECT_EQ(b.seen, (std::vector<int>{3}));
}

TEST(Event, ConnectionsOutliveTheirEventAndScopedOnesDisconnect) {
    // Declared outside the block so that it is still there after the event is destroyed.
    Connection plain;
    {
        Event<> e;
        int calls = 0;
        {
            ScopedConnection scoped = e.Subscribe([&] { ++calls; });
            // The move takes over the connection and the copy gets none, so only moved disconnects
            // when the inner block ends. The first raise makes calls 1 and the second leaves it
            // there.
            ScopedConnection moved = std::move(scoped);
            ScopedConnection copy = moved;
            EXPECT_FALSE(copy.Connected()) << "a copy starts unconnected";
            e.Raise();
        }
        e.Raise();
        EXPECT_EQ(calls, 1);
        plain = e.Subscribe([] {});
        EXPECT_TRUE(plain.Connected());
    }
    EXPECT_FALSE(plain.Connected());
    plain.Disconnect();  // harmless once the event is gone
}

TEST(Event, OwnerDyingDuringARaiseStopsTheRest) {
    auto owner = std::make_unique<Event<>>();
    int after = 0;
    // This destroys the event while its Raise is still on the stack. Raise has to notice that
    // before it goes on to the next listener, so after stays 0.
    owner->Subscribe([&] { owner.reset(); });
    owner->Subscribe([&] { ++after; });
    owner->Raise();
    EXPECT_EQ(after, 0);
}

TEST(Event, CopiesHaveNoListeners) {
    Event<int> e;
    int calls = 0;
    e.Subscribe([&](int) { ++calls; });
    Event<int> copy = e;
    copy.Raise(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(copy.Count(), 0u);
}

}  // namespace
