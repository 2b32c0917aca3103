/*
 * Follows a skill that sends a unit to a forced position, from creation to removal. SkillUtil
 * makes it, the caller adds it to the unit's caster, Cast asks the movement for a path, and the
 * movement's OnReachTarget event ends the cast. Arrival also takes the skill off the unit unless
 * its definition says to keep it; a kept one leaves when the unit dies. The tests raise the events
 * by hand, so they need not wait for a walk to finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"
#include "support/DynamicSkills.h"
#include "support/EngineFixture.h"
#include "support/MeleeUnitSettings.h"
#include "support/MovementLevel.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevel.h"
#include "units/core/skills/GoToForcedTargetComponent.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Skills;
using TestSupport::MakeMeleeUnit;
using TestSupport::TestMeleeUnit;

class GoToForcedTargetTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        units = std::make_unique<TestSupport::UnitLevel>();
        walking = std::make_unique<TestSupport::MovementLevel>(std::initializer_list<std::string_view>{"..........", "..........", ".........."}, false);
        unit = MakeMeleeUnit({.Name = "Spawned", .Position = {1, 0, 1}, .Damage = 0});
    }
    void TearDown() override {
        Platform::Engine::Reset();
        walking.reset();
        units.reset();
        EngineFixture::TearDown();
    }
    // Searches by address and calls nothing on the skill.
    bool Listed(GoToForcedTargetComponent* skill) const {
        const auto& skills = unit->Components.SkillCaster.Skills;
        return std::find(skills.begin(), skills.end(), skill) != skills.end();
    }

    std::unique_ptr<TestSupport::UnitLevel> units;
    std::unique_ptr<TestSupport::MovementLevel> walking;
    TestMeleeUnit* unit = nullptr;
};

TEST_F(GoToForcedTargetTest, ASpawnedUnitWalksToItsPositionFirstAndLosesTheSkillOnArrival) {
    auto* holder = Platform::GameObject::Create("Holder");
    holder->GetTransform().SetPosition({7, 0, 3});
    GoToForcedPositionDefinition definition;
    definition.Position = {2, 0, 2};
    // The holder stands at x = 7 and the fixed position at x = 2, so the x of the target tells
    // which of the two was used.
    definition.PositionHolder = &holder->GetTransform();
    GoToForcedTargetComponent* skill = SkillUtil::CreateGoToTargetSkill(*unit, definition);
    ASSERT_NE(skill, nullptr);
    EXPECT_FALSE(Listed(skill)) << "the factory only makes the skill: its caller adds it";
    // Adding does two things that the next checks tell apart: it lists the skill with the caster
    // and registers it under its component id.
    TestSupport::AddedToCaster(*unit, skill);
    EXPECT_TRUE(Listed(skill));
    EXPECT_EQ(unit->FindEntityComponent(EntityComponentIds::GoToForcedTargetComponent), skill);
    EXPECT_FLOAT_EQ(skill->TargetPosition().x, 7.0f) << "the holder's position wins";
    // The largest 32-bit integer, compared as a float, puts this walk ahead of skills with
    // ordinary priorities.
    EXPECT_FLOAT_EQ(skill->CalculatePriority(unit->Components.SkillCaster).Priority, static_cast<float>(2147483647));
    EXPECT_FALSE(skill->GetDefinition()->GetIsBasicAttack());
    EXPECT_FLOAT_EQ(skill->GetDefinition()->GetCooldown(), 0.0f);
    EXPECT_EQ(skill->GetDefinition()->GetPositionChooserType(), SkillCastPositionChooserType::AnyPosition);

    skill->Cast();
    EXPECT_TRUE(skill->Active());
    EXPECT_EQ(unit->Components.SkillCaster.CurrentSkill, skill);
    ASSERT_NE(unit->Components.Movement.CalculatingPath, nullptr) << "a path is asked for";
    EXPECT_FLOAT_EQ(unit->Components.Movement.CalculatingPath->OriginalEndPoint.x, 7.0f);

    // The reference reads as null once the object is destroyed, while the plain pointer would say
    // nothing about that.
    const Platform::ObjectRef<GoToForcedTargetComponent> ref(skill);
    // Plays the part of the arrival. The skill leaves both lists during this call but is destroyed
    // later, so the reference is checked only after a step.
    unit->Components.Movement.OnReachTarget.Call();
    EXPECT_FALSE(Listed(skill));
    EXPECT_EQ(unit->FindEntityComponent(EntityComponentIds::GoToForcedTargetComponent), nullptr);
    Step();
    EXPECT_EQ(ref.Get(), nullptr) << "destroyed after the frame that removed it";
}

TEST_F(GoToForcedTargetTest, AKeptSkillStaysAfterArrivalAndEveryOneLeavesAtTheUnitsDeath) {
    GoToForcedPositionDefinition definition;
    // Arrival then ends the cast but leaves the skill on the unit, where it can be listed without
    // being active.
    definition.RemoveFromEntityAfterFinish = false;
    definition.Position = {4, 0, 2};
    GoToForcedTargetComponent* skill = TestSupport::AddedToCaster(*unit, SkillUtil::CreateGoToTargetSkill(*unit, definition));
    ASSERT_NE(skill, nullptr);
    skill->Cast();
    unit->Components.Movement.OnReachTarget.Call();
    EXPECT_FALSE(skill->Active());
    EXPECT_TRUE(Listed(skill));
    EXPECT_NE(unit->Components.SkillCaster.CurrentSkill, skill) << "the cast is over";
    unit->Components.Movement.OnReachTarget.Call();  // no longer listening

    // Death removes even a skill that is marked to be kept.
    unit->Components.Unit.OnDeath.Call(&unit->Components.Unit);
    EXPECT_FALSE(Listed(skill));

    // A unit destroyed with the skill on it, mid-walk: nothing is reached afterwards (under the sanitizer).
    TestMeleeUnit* other = MakeMeleeUnit({.Name = "Other", .Position = {3, 0, 3}, .Damage = 0});
    // Uses the same definition, so this skill too would outlast an arrival; here it is the loss of
    // its unit that takes it away.
    GoToForcedTargetComponent* walkingSkill = TestSupport::AddedToCaster(*other, SkillUtil::CreateGoToTargetSkill(*other, definition));
    ASSERT_NE(walkingSkill, nullptr);
    walkingSkill->Cast();
    ASSERT_TRUE(walkingSkill->Active());
    const Platform::ObjectRef<GoToForcedTargetComponent> walkingRef(walkingSkill);
    // Takes effect at once, with the walk just begun and no frame in between, so the reference is
    // already null without a step.
    Platform::Object::DestroyImmediate(other->GetGameObject());
    EXPECT_EQ(walkingRef.Get(), nullptr) << "the skill went with its unit";
    // Gives anything still pending from the walk, such as its path, the frames to finish without
    // reaching into the destroyed unit.
    Step(3);
    // The first unit's movement heard nothing of the other's walk.
    EXPECT_FALSE(Listed(skill));
    EXPECT_NE(unit->Components.SkillCaster.CurrentSkill, walkingSkill);
}

}  // namespace
