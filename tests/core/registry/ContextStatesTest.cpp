/*
 * Checks a per-context store that holds at most one state per kind, in slots numbered by an enum.
 * Get makes a state on first use, and Clear or the store's end undoes the states in reverse order
 * of making. The state types here report their destruction to one shared log, so a test reads the
 * order of teardown from it. That log outlives a test, which is why the tests empty it first.
 * Later tests cover storage that passes from one context to the next, and destruction put off
 * while a call scope is open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/registry/ContextStates.h"

namespace {

using Corvane::Util::ContextStates;

// Count must stay last: its value, 3, is the number of slots the tests pass to the constructor.
enum class Kind : std::size_t { First, Second, Third, Count };

std::vector<std::string> gone;
ContextStates* reached = nullptr;

// Slot tells the store which place a type takes, so one template yields a separate state type for
// each kind. Its destructor logs the kind's number, for example "0" for First.
template <Kind K>
struct Named final : ContextStates::State {
    static constexpr Kind Slot = K;
    ~Named() override { gone.push_back(std::to_string(static_cast<int>(K))); }
    int value = 0;
};

// A state whose undoing asks its own kind again (a controller's release reaching its own static name).
struct Asking final : ContextStates::State {
    // Shares its slot with Reusable, so a context in these tests uses one of the two, not both.
    static constexpr Kind Slot = Kind::Third;
    ~Asking() override {
        gone.push_back("asking");
        // The pointer is set only around the clear under test. At other times it is null and the
        // destructor just logs.
        if (reached != nullptr) reached->Get<Named<Kind::Second>>();
    }
};

// A kind whose buffers are worth keeping: its Reuse puts its values back and keeps their room.
struct Reusable final : ContextStates::State {
    static constexpr Kind Slot = Kind::Third;
    ~Reusable() override { gone.push_back("reusable"); }
    // Clearing a vector drops its elements but leaves its capacity, which is what the last test
    // measures.
    void Reuse() { values.clear(); }
    std::vector<int> values;
};

TEST(ContextStatesTest, AStateIsMadeOnFirstUseKeptAndGoesWithItsOwnerTheLastMadeFirst) {
    gone.clear();
    {
        ContextStates states(static_cast<std::size_t>(Kind::Count));
        EXPECT_EQ(states.Count(), 0u);
        states.Get<Named<Kind::Second>>().value = 7;
        states.Get<Named<Kind::First>>();
        EXPECT_EQ(states.Get<Named<Kind::Second>>().value, 7) << "the same state again";
        EXPECT_EQ(states.Count(), 2u);
        EXPECT_TRUE(gone.empty());
    }
    // Second was made before First, so teardown logs "0" and then "1": the order follows making,
    // not the enum.
    EXPECT_EQ(gone, (std::vector<std::string>{"0", "1"}));
}

TEST(ContextStatesTest, ClearingWhileAStateAsksForAnotherKindLeavesNothingBehind) {
    gone.clear();
    ContextStates states(static_cast<std::size_t>(Kind::Count));
    reached = &states;
    states.Get<Named<Kind::First>>();
    states.Get<Asking>();
    // Clear has to go on until no state is left. Asking's destructor fills the Second slot while
    // the clear is under way, and a single pass over the states present at the start would miss
    // it.
    states.Clear();
    reached = nullptr;
    EXPECT_EQ(states.Count(), 0u);
    // The third goes first; the second, made by its undoing, goes next, and the first last.
    EXPECT_EQ(gone, (std::vector<std::string>{"asking", "1", "0"}));
    EXPECT_EQ(states.Get<Named<Kind::First>>().value, 0) << "usable again after a clear";
}


TEST(ContextStatesTest, AKindMadeAgainAfterItsStateWentIsFreshInTheStorageItGaveBack) {
    gone.clear();
    // Used after its state has ended only to compare addresses, never to read through.
    const Named<Kind::First>* first = nullptr;
    {
        ContextStates states(static_cast<std::size_t>(Kind::Count));
        Named<Kind::First>& made = states.Get<Named<Kind::First>>();
        made.value = 7;
        first = &made;
    }
    EXPECT_EQ(gone, std::vector<std::string>{"0"}) << "its destructor ran";
    ContextStates next(static_cast<std::size_t>(Kind::Count));
    const Named<Kind::First>& again = next.Get<Named<Kind::First>>();
    EXPECT_EQ(&again, first) << "the storage was kept for the kind";
    EXPECT_EQ(again.value, 0) << "no value of the state before";
    // The two states have unrelated types, so their addresses are compared as untyped pointers.
    EXPECT_NE(static_cast<const void*>(&next.Get<Named<Kind::Second>>()), static_cast<const void*>(first)) << "another kind has storage of its own";
}

// A context's list may end the context from inside its call: the states it clears meanwhile stay until
// the outermost call returns, and then go the last made first.
TEST(ContextStatesTest, StatesClearedWhileAListIsCalledGoWhenTheOutermostCallReturns) {
    gone.clear();
    ContextStates states(static_cast<std::size_t>(Kind::Count));
    states.Get<Named<Kind::First>>();
    states.Get<Named<Kind::Second>>();
    {
        // The scope names no particular store and Deferred is asked of the class, so putting off
        // destruction is not tied to one context.
        const ContextStates::CallScope outer;
        {
            const ContextStates::CallScope inner;
            states.Clear();
            EXPECT_EQ(states.Count(), 0u) << "out of their slots at once";
            EXPECT_EQ(states.Find<Named<Kind::First>>(), nullptr);
            EXPECT_EQ(ContextStates::Deferred(), 2u);
        }
        EXPECT_TRUE(gone.empty()) << "an inner call's end keeps them";
        // This First goes into the emptied slot and is not among the two put off. It outlives the
        // outer scope, and the later Clear adds the third entry, "0".
        EXPECT_EQ(states.Get<Named<Kind::First>>().value, 0) << "the kind is made anew meanwhile";
    }
    EXPECT_EQ(gone, (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(ContextStates::Deferred(), 0u);
    states.Clear();
    EXPECT_EQ(gone, (std::vector<std::string>{"1", "0", "0"})) << "outside any call a clear destroys at once";
}

TEST(ContextStatesTest, AReusedKindIsKeptWholeForTheNextContextEmptiedWithItsRoom) {
    gone.clear();
    const Reusable* first = nullptr;
    {
        ContextStates states(static_cast<std::size_t>(Kind::Count));
        Reusable& made = states.Get<Reusable>();
        // A hundred elements force a buffer whose size can be recognised in the next context.
        made.values.assign(100, 7);
        first = &made;
    }
    EXPECT_TRUE(gone.empty()) << "kept, not destroyed";
    ContextStates next(static_cast<std::size_t>(Kind::Count));
    const Reusable& again = next.Get<Reusable>();
    EXPECT_EQ(&again, first);
    EXPECT_TRUE(again.values.empty()) << "no value of the context before";
    EXPECT_GE(again.values.capacity(), 100u) << "its room kept";
}
}  // namespace
