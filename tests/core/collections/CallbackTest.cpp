#include "core/collections/Callback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/LogSink.h"

namespace {

using Log = std::vector<std::string>;

// A subscriber whose handlers record their name; `then` lets a test act from inside a call.
struct Sub {
    Sub(std::string n, Log& l) : name(std::move(n)), log(&l) {}
    std::string name;
    Log* log;
    std::function<void()> then;
    void Hit() {
        log->push_back(name);
        if (then) then();
    }
    void Hit1(int) { Hit(); }
    void Hit2(int, int) { Hit(); }
    void Hit3(int, int, int) { Hit(); }
    void Peek(int) const { log->push_back(name + " const"); }
};

struct Base {
    virtual ~Base() = default;
    virtual void On(int v) { got = v; }
    int got = 0;
};
struct Other {
    int pad = 0;
};
struct Derived : Other, Base {
    void On(int v) override { got = v * 10; }
};

int freeValue = 0;
void FreeHandler(int v) { freeValue = v; }
void OtherFreeHandler(int v) { freeValue = -v; }

TEST(CallbackAction, EqualityIsByFunctionAndTarget) {
    using A = Corvane::Gameplay::Callbacks::Action<int>;
    Log log;
    Sub x("x", log), y("y", log);
    EXPECT_EQ(A(&x, &Sub::Hit1), A(&x, &Sub::Hit1));
    EXPECT_FALSE(A(&x, &Sub::Hit1) == A(&y, &Sub::Hit1));
    EXPECT_FALSE(A(&x, &Sub::Hit1) == A(&x, &Sub::Peek));
    EXPECT_EQ(A(&FreeHandler), A(&FreeHandler));
    EXPECT_FALSE(A(&FreeHandler) == A(&OtherFreeHandler));

    // A derived pointer and a base pointer to one object name the same target; virtual calls dispatch.
    Derived d;
    Base* asBase = &d;
    EXPECT_EQ(A(&d, &Base::On), A(asBase, &Base::On));
    A(asBase, &Base::On)(3);
    EXPECT_EQ(d.got, 30);

    auto lambda = [&log](int v) { log.push_back(std::to_string(v)); };
    EXPECT_EQ(A(&lambda), A(&lambda));
    A{&lambda}(7);
    A(&x, &Sub::Peek)(1);
    EXPECT_EQ(log, (Log{"7", "x const"}));
    EXPECT_FALSE(static_cast<bool>(A()));
    EXPECT_FALSE(static_cast<bool>(A(static_cast<void (*)(int)>(nullptr))));
}

TEST(Callback, CallOrderFollowsDirection) {
    for (bool forwards : {true, false}) {
        Log log;
        Sub a("a", log), b("b", log), c("c", log);
        Callback<> list(1, forwards);
        list.Register({&a, &Sub::Hit});
        list.Register({&b, &Sub::Hit});
        list.Register({&c, &Sub::Hit});
        list.Call();
        EXPECT_EQ(log, forwards ? Log({"a", "b", "c"}) : Log({"c", "b", "a"}));
    }
}

TEST(Callback, DuplicatesAreCalledTwiceAndUnregisteredOneAtATime) {
    Log log;
    Sub a("a", log);
    Callback<int> list;
    list.Register({&a, &Sub::Hit1});
    list.Register({&a, &Sub::Hit1});
    list.Call(1);
    EXPECT_EQ(log.size(), 2u);

    list.Unregister({&a, &Sub::Hit1});
    EXPECT_TRUE(list.IsRegisterd({&a, &Sub::Hit1}));
    EXPECT_EQ(list.Count(), 1);  // outside a call the entry goes at once
    list.Unregister({&a, &Sub::Hit1});
    EXPECT_FALSE(list.IsRegisterd({&a, &Sub::Hit1}));
    EXPECT_EQ(list.Count(), 0);
    log.clear();
    list.Call(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(list.Count(), 0);
    list.Unregister({&a, &Sub::Hit1});  // nothing left to mark
}

TEST(Callback, UnregisterMarksFirstOrLastMatchByArity) {
    Log log2, log3;
    Sub a2("a", log2), b2("b", log2), a3("a", log3), b3("b", log3);
    Callback<int, int> two(1, true);
    Callback<int, int, int> three(1, true);
    two.Register({&a2, &Sub::Hit2});
    two.Register({&b2, &Sub::Hit2});
    two.Register({&a2, &Sub::Hit2});
    three.Register({&a3, &Sub::Hit3});
    three.Register({&b3, &Sub::Hit3});
    three.Register({&a3, &Sub::Hit3});
    two.Unregister({&a2, &Sub::Hit2});
    three.Unregister({&a3, &Sub::Hit3});
    two.Call(0, 0);
    three.Call(0, 0, 0);
    EXPECT_EQ(log2, (Log{"b", "a"}));
    EXPECT_EQ(log3, (Log{"a", "b"}));
}

TEST(Callback, RegistrationDuringACallDependsOnDirection) {
    for (bool forwards : {true, false}) {
        Log log;
        Sub a("a", log), late("late", log);
        Callback<> list(1, forwards);
        a.then = [&] {
            list.Register({&late, &Sub::Hit});
            a.then = nullptr;
        };
        list.Register({&a, &Sub::Hit});
        list.Call();
        EXPECT_EQ(log, forwards ? Log({"a", "late"}) : Log({"a"}));
        log.clear();
        list.Call();
        EXPECT_EQ(log, forwards ? Log({"a", "late"}) : Log({"late", "a"}));
    }
}

TEST(Callback, UnregisteringDuringACallSkipsUnreachedEntriesAndSelf) {
    Log log;
    Sub a("a", log), b("b", log), c("c", log);
    Callback<> list(1, true);
    list.Register({&a, &Sub::Hit});
    list.Register({&b, &Sub::Hit});
    list.Register({&c, &Sub::Hit});
    a.then = [&] {
        list.Unregister({&c, &Sub::Hit});  // not reached yet: skipped in this call
        list.Unregister({&a, &Sub::Hit});  // itself: called this once
    };
    list.Call();
    EXPECT_EQ(log, (Log{"a", "b"}));
    log.clear();
    list.Call();
    EXPECT_EQ(log, (Log{"b"}));
}

// Subscribers that come and go without the list ever firing (handlers on the death list of a unit that
// never dies) must not pile up in it; entries dropped during a call are gone once the call ends.
TEST(Callback, UnregisteredEntriesDoNotStayInTheList) {
    Log log;
    Sub a("a", log), b("b", log), c("c", log);
    Callback<int> list;
    for (int round = 0; round < 50; ++round) {
        list.Register({&a, &Sub::Hit1});
        list.Register({&b, &Sub::Hit1});
        list.Unregister({&a, &Sub::Hit1});
        list.Unregister({&b, &Sub::Hit1});
    }
    EXPECT_EQ(list.Count(), 0);

    for (bool forwards : {true, false}) {
        SCOPED_TRACE(forwards ? "forwards" : "backwards");
        log.clear();
        Callback<int> walked(1, forwards);
        walked.Register({&a, &Sub::Hit1});
        walked.Register({&b, &Sub::Hit1});
        walked.Register({&c, &Sub::Hit1});
        // b drops itself and both others, whichever of them the walk has passed already.
        b.then = [&] {
            walked.Unregister({&a, &Sub::Hit1});
            walked.Unregister({&b, &Sub::Hit1});
            walked.Unregister({&c, &Sub::Hit1});
            EXPECT_EQ(walked.Count(), 3) << "marked, not moved, while the walk runs";
        };
        walked.Call(0);
        b.then = nullptr;
        EXPECT_EQ(log, forwards ? Log({"a", "b"}) : Log({"c", "b"}));
        EXPECT_EQ(walked.Count(), 0);
        walked.Register({&c, &Sub::Hit1});
        log.clear();
        walked.Call(0);
        EXPECT_EQ(log, Log({"c"}));
    }
}

struct Hit {
    int damage = 5;
};
struct HitTaker {
    std::vector<int> seen;
    void Take(int, int, Hit hit) {
        seen.push_back(hit.damage);
        hit.damage = 0;
    }
};

TEST(Callback, ValueArgumentsReachEveryActionUnchanged) {
    HitTaker first, second;
    Callback<int, int, Hit> list;
    list.Register({&first, &HitTaker::Take});
    list.Register({&second, &HitTaker::Take});
    list.Call(1, 2, Hit{});
    EXPECT_EQ(first.seen, std::vector<int>{5});
    EXPECT_EQ(second.seen, std::vector<int>{5});
}

TEST(Callback, AFailureEndsTheCallAndTheNextCallRunsAll) {
    Log log;
    Sub a("a", log), b("b", log), c("c", log), gone("gone", log);
    Callback<> list(1, true);
    list.Register({&gone, &Sub::Hit});
    list.Register({&a, &Sub::Hit});
    list.Register({&b, &Sub::Hit});
    list.Register({&c, &Sub::Hit});
    list.Unregister({&gone, &Sub::Hit});
    b.then = [] { throw std::runtime_error("handler failed"); };
    EXPECT_THROW(list.Call(), std::runtime_error);
    EXPECT_EQ(log, (Log{"a", "b"}));
    b.then = nullptr;
    log.clear();
    list.Call();
    EXPECT_EQ(log, (Log{"a", "b", "c"}));
}

// Entries marked by a call that failed, passed or not yet reached, leave the list with the next call,
// and a call that marks nothing after it leaves the others in place.
TEST(Callback, EntriesMarkedByAFailedCallLeaveWithTheNextCall) {
    for (bool forwards : {true, false}) {
        SCOPED_TRACE(forwards ? "forwards" : "backwards");
        Log log;
        Sub a("a", log), b("b", log), c("c", log);
        Callback<int> list(1, forwards);
        list.Register({&a, &Sub::Hit1});
        list.Register({&b, &Sub::Hit1});
        list.Register({&c, &Sub::Hit1});
        b.then = [&] {
            list.Unregister({&a, &Sub::Hit1});
            list.Unregister({&c, &Sub::Hit1});
            throw std::runtime_error("handler failed");
        };
        EXPECT_THROW(list.Call(0), std::runtime_error);
        EXPECT_EQ(list.Count(), 3);
        b.then = nullptr;
        log.clear();
        list.Call(0);
        EXPECT_EQ(log, Log({"b"}));
        EXPECT_EQ(list.Count(), 1);
        list.Register({&c, &Sub::Hit1});
        log.clear();
        list.Call(0);
        EXPECT_EQ(list.Count(), 2);
        EXPECT_EQ(log, forwards ? Log({"b", "c"}) : Log({"c", "b"}));
    }
}

// Most lists hold one listener; what it does to the list during its call must act as in any walk.
TEST(Callback, ALoneListenerMayChangeItsListDuringItsCall) {
    struct Case {
        const char* what;
        std::function<void(Callback<>&, Sub& self, Sub& other)> act;
        Log first;   // what the call reaches
        Log second;  // what the next call reaches
    };
    const std::vector<Case> cases = {
        {"unregisters itself", [](Callback<>& l, Sub& self, Sub&) { l.Unregister({&self, &Sub::Hit}); }, {"a"}, {}},
        {"clears the list", [](Callback<>& l, Sub&, Sub&) { l.Clear(); }, {"a"}, {}},
        {"swaps itself for another",
         [](Callback<>& l, Sub& self, Sub& other) {
             l.Unregister({&self, &Sub::Hit});
             l.Register({&other, &Sub::Hit});
         },
         {"a"},
         {"b"}},
        {"calls the list again", [](Callback<>& l, Sub&, Sub&) { l.Call(); }, {"a", "a"}, {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log log;
        Sub a("a", log), b("b", log);
        Callback<> list(1, false);
        bool once = true;
        a.then = [&] {
            if (!once) return;
            once = false;
            c.act(list, a, b);
        };
        list.Register({&a, &Sub::Hit});
        list.Call();
        EXPECT_EQ(log, c.first);
        log.clear();
        list.Call();
        EXPECT_EQ(log, c.second);
    }
}

// A listener that unregisters itself inside its call stays counted until the call returns, whether
// it is the list's only one or one of two; the list has let it go once the call is over.
TEST(Callback, AListenerUnregisteredInsideItsCallCountsUntilTheCallEnds) {
    for (int listeners : {1, 2}) {
        SCOPED_TRACE(listeners);
        Log log;
        Sub a("a", log), b("b", log);
        Callback<> list(2, false);
        int countInside = -1;
        a.then = [&] {
            list.Unregister({&a, &Sub::Hit});
            countInside = list.Count();
        };
        if (listeners == 2) list.Register({&b, &Sub::Hit});
        list.Register({&a, &Sub::Hit});
        list.Call();
        EXPECT_EQ(countInside, listeners);
        EXPECT_EQ(list.Count(), listeners - 1);
        log.clear();
        list.Call();
        EXPECT_EQ(log, listeners == 2 ? Log({"b"}) : Log{});
    }
}

TEST(Callback, ClearOrANestedCallDuringACallNeverSkipsOrRepeats) {
    for (bool forwards : {true, false}) {
        SCOPED_TRACE(forwards ? "forwards" : "backwards");
        // A nested call drops marked entries under the outer walk.
        Log log;
        Sub a("a", log), m("m", log), b("b", log), c("c", log);
        Callback<> list(1, forwards);
        list.Register({&a, &Sub::Hit});
        list.Register({&m, &Sub::Hit});
        list.Register({&b, &Sub::Hit});
        list.Register({&c, &Sub::Hit});
        bool nested = false;
        Sub& first = forwards ? a : c;
        first.then = [&] {
            if (nested) return;
            nested = true;
            list.Unregister({&m, &Sub::Hit});  // marked: the outer walk still stands on the list
            list.Call();
        };
        list.Call();
        // Outer: first; nested: all three; outer goes on with the two others, each exactly once more.
        EXPECT_EQ(log.size(), 6u);
        EXPECT_EQ(std::count(log.begin(), log.end(), "b"), 2);
        EXPECT_EQ(std::count(log.begin(), log.end(), "m"), 0);

        // Clear from inside a call ends it safely; a forwards walk still calls what is registered after.
        Log log2;
        Sub x("x", log2), y("y", log2), z("z", log2);
        Callback<> list2(1, forwards);
        list2.Register({&x, &Sub::Hit});
        list2.Register({&y, &Sub::Hit});
        Sub& clearer = forwards ? x : y;
        clearer.then = [&] {
            list2.Clear();
            list2.Register({&z, &Sub::Hit});
            clearer.then = nullptr;
        };
        list2.Call();
        EXPECT_EQ(log2, forwards ? Log({"x", "z"}) : Log({"y"}));
    }
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "an empty action registered on an event list".
TEST(Callback, EmptyActionsAreRefused) {
    Platform::LogSink::Clear();
    Callback<int> list;
    list.Register({});
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "empty action"));
    list.Call(1);
}

TEST(Callback, FreeFunctionsAndCopiesOfAnOwner) {
    Callback<int> list;
    list.Register(&FreeHandler);
    list.Call(4);
    EXPECT_EQ(freeValue, 4);
    Callback<int> copy(list);  // a cloned owner starts without the original's subscribers
    EXPECT_EQ(copy.Count(), 0);
    list.Unregister(&FreeHandler);
    list.Call(9);
    EXPECT_EQ(freeValue, 4);
}

}  // namespace
