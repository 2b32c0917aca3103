#include <gtest/gtest.h>

#include "BossSkillTestFixture.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "support/BossControllerServicesRecorder.h"
#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/rules/CarrierUtil.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;

class BossSkillServicesTest : public BossSkillTestFixture {};

// Without a level's services a skill still takes its events from the boss's own clip.
TEST_F(BossSkillServicesTest, TheDefaultServicesBakeASkillsEventsFromTheBossesClip) {
    // Must come before Current() is asked below, or the fixture's recorder would still be in
    // place. The reset in TearDown then finds an empty pointer and does nothing.
    services.reset();
    auto* boss = TestSupport::MakeTestBoss({.SetUp = false}, {});
    auto* animator = boss->GetGameObject()->GetComponent<Platform::Animator>();
    // The clip's own events sit at 0.3 and 0.9. The baked list puts OnStartAnimation in front of
    // them, so index 2 below is OnEndApply at 0.9.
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
    // The clip exists on the animator and HasAnimation is left at its default, so the null events
    // show that the flag decides, not the name.
    still.Animation.ClipName = "Leap";
    EXPECT_TRUE(defaults.BakeSkillSettings(still, *boss));
    EXPECT_EQ(still.Animation.Events, nullptr);
}

// The throw of a carried unit by hand: the tapped unit becomes the boss's forced target, or its plain
// target, the carried unit flies off its carry point towards the origin, and the input marker hides.
TEST_F(BossSkillServicesTest, ThrowingAUnitSetsTheTargetEndsTheCarryAtTheOriginAndHidesTheMarker) {
    services.reset();
    // Lives across both cases, so its hide count keeps growing; each case compares with the count
    // taken just before its own throw.
    TestSupport::BossControllerServicesRecorder controllerServices;
    struct Case {
        bool Forced;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.Forced ? "as the forced target" : "as the plain target");
        // A new boss for each case, so the forced target of the first case cannot show up in the
        // plain one.
        auto* boss = TestSupport::MakeTestBoss({}, {});
        auto* point = Platform::GameObject::Create("CarryDummy");
        point->GetTransform().SetParent(boss->GetTransform(), false);
        boss->CarrierComponent.CarryPoint = &point->GetTransform();
        auto* carried = TestSupport::MakeMeleeUnit({.Name = "Carried", .Position = {2, 0, 0}, .Flags = EntityContraint::CanBeCarried});
        auto* tapped = Hero("Tapped", {4, 0, 0});
        // The throw needs a carry in progress; without this assert, the check that nothing is
        // carried afterwards could pass with no throw at all.
        ASSERT_TRUE(CarrierUtil::StartCarryingEntity(boss->CarrierComponent, *carried));
        const int hiddenBefore = controllerServices.MarkerHidden;

        BossSkills::IBossSkillServices::Current().ThrowUnit(*boss, *tapped, c.Forced);
        EXPECT_FALSE(CarrierUtil::IsCarrying(boss->CarrierComponent));
        EXPECT_NE(carried->GetGameObject()->GetTransform().Parent(), &point->GetTransform()) << "off the carry point";
        EXPECT_EQ(CombatUtil::GetCurrentTarget(boss->CombatantComponent), tapped);
        EXPECT_EQ(CombatUtil::HasForcedTarget(boss->CombatantComponent), c.Forced);
        EXPECT_EQ(controllerServices.MarkerHidden, hiddenBefore + 1);
        Platform::Object::Destroy(carried->GetGameObject());
        Platform::Object::Destroy(tapped->GetGameObject());
        Platform::Object::Destroy(boss->GetGameObject());
        Step(1);
    }
}

}  // namespace
}  // namespace BossTests
