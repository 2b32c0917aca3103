/*
 * Steps simulated time in 0.1 s frames and reads the outcome from the animator: its journal of
 * calls for the rare idles, and its speed and event switch for the other two components. The
 * random generator is shared, so the idle test seeds it before it creates anything. The components
 * get no reference to the animator here; they share its game object.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/util/CVRandom.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "units/core/rules/AnimationEventSupressor.h"
#include "units/core/rules/RandomAnimationSpeedController.h"
#include "units/core/rules/RareIdleController.h"

namespace {

using namespace Corvane::Gameplay::Unit;

class IdleVarietyTest : public TestSupport::EngineFixture {};

TEST_F(IdleVarietyTest, RareIdlesComeEvery8To15SecondsAndNeverRepeat) {
    Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(11);
    auto* go = Platform::GameObject::Create("Boss");
    auto* animator = go->AddComponent<Platform::Animator>();
    go->AddComponent<RareIdleController>();
    // 70 frames of 0.1 s make 7 s, one second short of the earliest idle.
    Step(7 * 10, 0.1f);
    EXPECT_TRUE(animator->Journal().empty()) << "nothing before 8 s";
    Step(8 * 10 * 20, 0.1f);  // 160 s more
    std::string previous;
    int idles = 0;
    for (const auto& call : animator->Journal()) {
        ASSERT_EQ(call.Op, Platform::AnimatorCall::Kind::CrossFade);
        EXPECT_FLOAT_EQ(call.Value, 0.2f);
        EXPECT_TRUE(call.Name == "IdleRare01" || call.Name == "IdleRare02" || call.Name == "IdleRare03") << call.Name;
        EXPECT_NE(call.Name, previous) << "the same rare idle twice in a row";
        previous = call.Name;
        ++idles;
    }
    // The run lasts 7 + 160 = 167 s. Gaps of 15 s give 167 / 15, about 11 idles, and gaps of 8 s
    // about 20, so both bounds leave a little slack for frame rounding.
    EXPECT_GE(idles, 10);
    EXPECT_LE(idles, 21);
}

TEST_F(IdleVarietyTest, SpeedRangeAndEventSwitch) {
    auto* go = Platform::GameObject::Create("Model");
    // The object stays inactive until the animator is there and the range is set, so activation
    // meets the finished set-up. A range of 0 leaves no spread around speed 1.
    go->SetActive(false);
    auto* animator = go->AddComponent<Platform::Animator>();
    go->AddComponent<RandomAnimationSpeedController>()->SpeedRange = 0.0f;
    go->AddComponent<AnimationEventSupressor>();
    go->SetActive(true);
    EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);
    EXPECT_FALSE(animator->FireEvents());

    auto* bare = Platform::GameObject::Create("NoAnimator");
    bare->AddComponent<RareIdleController>();
    bare->AddComponent<RandomAnimationSpeedController>();
    Step(300, 0.1f);  // no animator: nothing happens and nothing fails
}

}  // namespace
