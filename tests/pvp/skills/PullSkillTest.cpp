// The deadly attraction in a battle of its own: every enemy around the caster that can be knocked and
// stunned is stunned and slid to the caster's side, and the whole circle is damaged.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Transform.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/skills/DeadlyAttractionSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/SkillBattle.h"
#include "support/SkillCast.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;
namespace SkillsNs = Gameplay::Unit::Skills;

// Damage is read when a skill is made, so a test sets it before adding units. Skills holds
// borrowed pointers in the order the skills were asked for.
struct PullAssets final : IMinionAssets {
    float Damage = 1.0f;
    std::vector<DeadlyAttractionSkillComponent*> Skills;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Pull") return nullptr;
        auto skill = std::make_unique<DeadlyAttractionSkillComponent>();
        skill->Name = "Pull";
        // The slide takes 30 frames at 60 a second. Started by the apply event at about frame 12,
        // it ends near frame 42, inside the 55 the tests run.
        skill->PullTimeToGoToTarget = 0.5f;
        skill->EffectToApply.StatusToApply = Gameplay::Unit::EntityStatus::Stunned;
        // Longer than the 55 frames run after the cast, so a stun given by the pull is still on
        // when it is checked.
        skill->EffectToApply.Duration = 3.0f;
        skill->BasicDefinition.Cast.Animations.push_back(TestSupport::SkillCast({0.2f}, 1.0f));
        skill->BasicDefinition.Basic.Cooldown = 20.0f;
        skill->BasicDefinition.Basic.IsBasicAttack = true;
        // Units without a model do not walk: the cast starts where the caster stands.
        skill->BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
        skill->BasicDefinition.Attack.Range = 10.0f;
        // The enemies in these tests stand 3 or 4 from the caster, so the circle holds them all
        // and a unit left alone was not simply out of reach.
        skill->BasicDefinition.Attack.Radius = 5.0f;
        skill->BasicDefinition.Attack.Damage = Damage;
        Skills.push_back(skill.get());
        return skill;
    }
};

// The pull asks for both flags before it moves or stuns a unit. The tests' rooted unit has the
// stun flag without the knockback one, which is enough to be passed over.
constexpr std::uint32_t Pullable = 1581059u | Gameplay::Unit::EntityContraint::CanTakeKnockback | Gameplay::Unit::EntityContraint::CanBeStunned;

class PullSkillTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Pull");
        ASSERT_TRUE(battle->Running());
    }
    void TearDown() override {
        battle.reset();
        EngineFixture::TearDown();
    }
    // The flags decide what the pull may do to the unit, so each caller names them. Ids run on
    // through a second SetUp.
    MultiplayerUnit* Add(Teams team, Platform::Vector3 at, std::uint32_t flags) { return TestSupport::SpawnBattleUnit(team, at, ++lastId, flags); }
    static float Lost(MultiplayerUnit& unit) { return unit.BasicComponents.Alive.Health.DefaultValue - unit.BasicComponents.Alive.Health.CurrentValue; }
    static bool Stunned(MultiplayerUnit& unit) {
        return Gameplay::Unit::StatusUtil::HasStatus(unit.BasicComponents.Status, Gameplay::Unit::EntityStatus::Stunned);
    }

    PullAssets assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
    int lastId = 0;
};

TEST_F(PullSkillTest, ThePullStunsAndSlidesWhatCanBeKnockedToTheCastersSideAndDamagesTheWholeCircle) {
    for (const float damage : {1.0f, 0.0f}) {
        SCOPED_TRACE(damage > 0.0f ? "a damaging pull" : "a pull of no damage");
        if (damage == 0.0f) {
            TearDown();
            // SetUp does not empty this list. Without the clear, Skills[0] would still point at a
            // skill of the battle just torn down.
            assets.Skills.clear();
            SetUp();
        }
        // Set before the units are added, as their skills copy it when they are made.
        assets.Damage = damage;
        Add(Teams::PlayerTeam, {0, 0, 0}, 1581059u);
        // This one slides 2.75, from z = 4 to 1.25, and the next slides 1.75, from x = 3 to 1.25.
        // Different starts and directions ending at the same distance show that the stop is
        // measured from the caster.
        MultiplayerUnit* a = Add(Teams::HeroesTeam, {0, 0, 4}, Pullable);
        MultiplayerUnit* b = Add(Teams::HeroesTeam, {3, 0, 0}, Pullable);
        MultiplayerUnit* rooted = Add(Teams::HeroesTeam, {-4, 0, 0}, 1581059u | Gameplay::Unit::EntityContraint::CanBeStunned);
        Step(6);
        // All copies are held back and the first alone released, so the single cast by hand is the
        // one pull in the run.
        for (auto* skill : assets.Skills) skill->SetCurrentCooldown(100.0f);
        assets.Skills[0]->SetCurrentCooldown(0.0f);
        assets.Skills[0]->Cast();
        Step(15 + 40);
        EXPECT_NEAR(a->GetTransform()->Position().z, 1.25f, 1e-3f) << "1.25 from the caster, on its line";
        EXPECT_NEAR(b->GetTransform()->Position().x, 1.25f, 1e-3f);
        EXPECT_FLOAT_EQ(rooted->GetTransform()->Position().x, -4.0f) << "it cannot be knocked: neither moved";
        EXPECT_TRUE(Stunned(*a));
        EXPECT_TRUE(Stunned(*b));
        EXPECT_FALSE(Stunned(*rooted)) << "nor stunned";
        // One comparison serves both rounds: with damage 1 each unit must have lost health, and
        // with damage 0 none may have, though the pull and the stun are expected in both.
        for (MultiplayerUnit* unit : {a, b, rooted}) EXPECT_EQ(Lost(*unit) > 0.0f, damage > 0.0f);
        EXPECT_FLOAT_EQ(Lost(*a), Lost(*rooted)) << "every unit in the circle struck once";
    }
}

// The units stand where two of the test above stood, with the same flags and damage. There both
// were struck, so health left whole here comes from the missing component.
TEST_F(PullSkillTest, AUnitWithoutEffectsInTheCircleEndsThePassAndNobodyIsStruck) {
    Add(Teams::PlayerTeam, {0, 0, 0}, 1581059u);
    MultiplayerUnit* bare = Add(Teams::HeroesTeam, {0, 0, 4}, Pullable);
    // It cannot be knocked: passed over whatever its place in the list, and struck only by the damage.
    MultiplayerUnit* rooted = Add(Teams::HeroesTeam, {-4, 0, 0}, 1581059u | Gameplay::Unit::EntityContraint::CanBeStunned);
    Step(6);
    // This takes the component out of the unit's lookup, while the object itself stays in
    // BasicComponents. The unit still passes the flag test, so the pull gets as far as asking for
    // its effects.
    bare->RemoveEntityComponent(bare->BasicComponents.Effects.UniqueComponentTypeId());
    ASSERT_EQ(bare->GetEntityComponent<Gameplay::Unit::Components::ApplicableEffectComponent>(Gameplay::Unit::EntityComponentIds::ApplicableEffectComponent),
              nullptr);
    for (auto* skill : assets.Skills) skill->SetCurrentCooldown(100.0f);
    assets.Skills[0]->SetCurrentCooldown(0.0f);
    assets.Skills[0]->Cast();
    Step(15 + 40);
    EXPECT_FLOAT_EQ(bare->GetTransform()->Position().z, 4.0f) << "not pulled";
    EXPECT_FALSE(Stunned(*bare));
    EXPECT_FLOAT_EQ(Lost(*bare), 0.0f);
    EXPECT_FLOAT_EQ(Lost(*rooted), 0.0f) << "the pass ended before the damage";
    // Put back so that the unit is torn down with the same components it was set up with.
    bare->AddEntityComponent(bare->BasicComponents.Effects);
}

}  // namespace
