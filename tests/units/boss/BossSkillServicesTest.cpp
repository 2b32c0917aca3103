#include <gtest/gtest.h>

#include "BossSkillTestFixture.h"
#include "platform/animation/Animator.h"
#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/boss/skills/IBossSkillServices.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;

class BossSkillServicesTest : public BossSkillTestFixture {};

// Without a level's services a skill still takes its events from the boss's own clip.
TEST_F(BossSkillServicesTest, TheDefaultServicesBakeASkillsEventsFromTheBossesClip) {
    services.reset();
    auto* boss = TestSupport::MakeTestBoss({.SetUp = false}, {});
    auto* animator = boss->GetGameObject()->GetComponent<Platform::Animator>();
    animator->AddClip(Platform::AnimationClip{"Leap", 1.5f, false, {{"OnStartApply", 0.3f}, {"OnEndApply", 0.9f}}});
    boss->AnimationComponent.Animator = animator;
    auto& defaults = BossSkills::IBossSkillServices::Current();

    BossSkills::BasicBossSkillSettings settings;
    settings.HasAnimation = true;
    settings.Animation.ClipName = "Leap";
    EXPECT_TRUE(defaults.BakeSkillSettings(settings, *boss));
    ASSERT_NE(settings.Animation.Events, nullptr);
    ASSERT_EQ(settings.Animation.Events->size(), 3u) << "the start event, then the clip's two";
    EXPECT_EQ((*settings.Animation.Events)[0].EventName, "OnStartAnimation");
    EXPECT_EQ((*settings.Animation.Events)[1].EventName, "OnStartApply");
    EXPECT_FLOAT_EQ((*settings.Animation.Events)[2].AnimationTime, 0.9f);

    // No such clip, or no animation at all: nothing is baked, and the skill is not refused.
    BossSkills::BasicBossSkillSettings missing;
    missing.HasAnimation = true;
    missing.Animation.ClipName = "NoSuchClip";
    EXPECT_TRUE(defaults.BakeSkillSettings(missing, *boss));
    EXPECT_EQ(missing.Animation.Events, nullptr);
    BossSkills::BasicBossSkillSettings still;
    still.Animation.ClipName = "Leap";
    EXPECT_TRUE(defaults.BakeSkillSettings(still, *boss));
    EXPECT_EQ(still.Animation.Events, nullptr);
}

}  // namespace
}  // namespace BossTests
