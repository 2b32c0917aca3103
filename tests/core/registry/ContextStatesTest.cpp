#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/registry/ContextStates.h"

namespace {

using Corvane::Util::ContextStates;

enum class Kind : std::size_t { First, Second, Third, Count };

std::vector<std::string> gone;
ContextStates* reached = nullptr;

template <Kind K>
struct Named final : ContextStates::State {
    static constexpr Kind Slot = K;
    ~Named() override { gone.push_back(std::to_string(static_cast<int>(K))); }
    int value = 0;
};

// A state whose undoing asks its own kind again (a controller's release reaching its own static name).
struct Asking final : ContextStates::State {
    static constexpr Kind Slot = Kind::Third;
    ~Asking() override {
        gone.push_back("asking");
        if (reached != nullptr) reached->Get<Named<Kind::Second>>();
    }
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
    EXPECT_EQ(gone, (std::vector<std::string>{"0", "1"}));
}

TEST(ContextStatesTest, ClearingWhileAStateAsksForAnotherKindLeavesNothingBehind) {
    gone.clear();
    ContextStates states(static_cast<std::size_t>(Kind::Count));
    reached = &states;
    states.Get<Named<Kind::First>>();
    states.Get<Asking>();
    states.Clear();
    reached = nullptr;
    EXPECT_EQ(states.Count(), 0u);
    // The third goes first; the second, made by its undoing, goes next, and the first last.
    EXPECT_EQ(gone, (std::vector<std::string>{"asking", "1", "0"}));
    EXPECT_EQ(states.Get<Named<Kind::First>>().value, 0) << "usable again after a clear";
}

}  // namespace
