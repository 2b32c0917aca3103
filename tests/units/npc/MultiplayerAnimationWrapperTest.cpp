/*
 * Checks that an animation pick follows the global generator by seeding a second generator alike
 * and comparing draw for draw, and that an empty list falls back to a shared animation without
 * drawing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/util/CVRandom.h"
#include "units/npc/skills/MultiplayerAnimationSkillDefinitionWrapper.h"

namespace {

using Corvane::Gameplay::Unit::Npc::MultiplayerAnimationSkillDefinitionWrapper;
using Corvane::Gameplay::Wrappers::CVRandom;

TEST(MultiplayerAnimationWrapperTest, EachCastDrawsOneOfItsAnimationsFromTheGlobalGeneratorAndKeepsItsIndex) {
    MultiplayerAnimationSkillDefinitionWrapper cast;
    EXPECT_EQ(cast.GetLastSkillIndex(), 0) << "before the first draw";
    for (const char* name : {"Slash", "Stab", "Swing"}) cast.Animations.push_back({name, name, 1.0f, nullptr});
    CVRandom::GlobalRandom().SetSeed(21);
    CVRandom same(21);
    std::set<std::string> drawn;
    for (int i = 0; i < 60; ++i) {
        // Both ends of the range are included, so three animations give the indices 0, 1 and 2;
        // exactly one draw per cast keeps the two generators in step.
        const int expected = same.RangeI(0, 2);
        const auto& animation = cast.GetRandomAnimation();
        EXPECT_EQ(cast.GetLastSkillIndex(), expected) << "a draw from 0 to the count less one";
        // Comparing addresses shows that the element of the list itself comes back, not a copy of
        // it.
        EXPECT_EQ(&animation, &cast.Animations[static_cast<std::size_t>(expected)]);
        drawn.insert(animation.AnimationName);
    }
    EXPECT_EQ(drawn.size(), 3u) << "every animation comes up";
}

TEST(MultiplayerAnimationWrapperTest, WithoutAnimationsTheSharedEmptyOneComesAndNothingIsDrawn) {
    MultiplayerAnimationSkillDefinitionWrapper first;
    MultiplayerAnimationSkillDefinitionWrapper second;
    CVRandom::GlobalRandom().SetSeed(4);
    // Holds the first value of seed 4, which the global generator must still have ahead of it
    // after both calls.
    const int next = CVRandom(4).RangeI(0, 100);
    const auto& a = first.GetRandomAnimation();
    const auto& b = second.GetRandomAnimation();
    EXPECT_EQ(&a, &b) << "one empty animation for the type";
    EXPECT_TRUE(a.AnimationName.empty());
    EXPECT_EQ(a.Events, nullptr);
    EXPECT_EQ(first.GetLastSkillIndex(), 0);
    EXPECT_EQ(CVRandom::GlobalRandom().RangeI(0, 100), next) << "the global generator was not drawn from";
}

}  // namespace
