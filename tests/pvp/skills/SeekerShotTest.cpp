// The seeker shots in a battle of their own: the unit's cast launches a seeker at its target, which
// only that target can take, and the seeker that struck ends on the target's torso; the dagger slows
// what it strikes, the poison shot poisons only a unit that can be infested.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerGameplayPanel.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/skills/BasicSkillProjectileComponent.h"
#include "pvp/skills/PoisonStrikeSkillComponent.h"
#include "pvp/skills/SlowDaggerSkillComponent.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/RecordingNpcProjectiles.h"
#include "support/ScenePoolEffects.h"
#include "support/SkillBattle.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;
namespace SkillsNs = Gameplay::Unit::Skills;

// The shot the fixture's tanks carry as their basic attack.
enum class Shot { Basic, Dagger, Poison };

// Supplies each unit with the shot that Kind names at the moment the skill is asked for, so a test
// picks the kind and the effect before it spawns anyone.
struct SeekerAssets final : IMinionAssets {
    // Borrowed pointers in order of creation. Index 0 is the shooter's copy, since the tests spawn
    // the shooter first, and FirstShot depends on that.
    std::vector<SeekerShotBase*> Made;
    Platform::GameObject* Bolt = nullptr;
    // The shot's own effect (on the struck unit, the slow's or the poison's), when a test gives one.
    Platform::GameObject* Effect = nullptr;
    Shot Kind = Shot::Basic;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Seeker") return nullptr;
        // Each case sets the fields of its own class before it moves the skill into this base
        // pointer, through which those fields can no longer be reached. The settings common to all
        // three follow after.
        std::unique_ptr<SeekerShotBase> seeker;
        if (Kind == Shot::Basic) {
            auto basic = std::make_unique<BasicSkillProjectileComponent>();
            basic->OnHitGFX.Gfx = Platform::ObjectRef<Platform::GameObject>(Effect);
            seeker = std::move(basic);
        }
        if (Kind == Shot::Dagger) {
            auto dagger = std::make_unique<SlowDaggerSkillComponent>();
            // Leaves nothing to chance, so one hit is enough to expect the slow.
            dagger->SlowEffect.Chance = 1.0f;
            dagger->SlowEffect.Duration = 3.0f;
            dagger->SlowEffect.Gfx.Gfx = Platform::ObjectRef<Platform::GameObject>(Effect);
            seeker = std::move(dagger);
        }
        if (Kind == Shot::Poison) {
            auto poison = std::make_unique<PoisonStrikeSkillComponent>();
            // A share of the caster's attack power, not an amount of damage: with 40 attack power
            // a tick deals 10.
            poison->DoTEffect.Damage = 0.25f;
            poison->DoTEffect.Duration = 4.0f;
            poison->DoTEffect.DamageInterval = 1.0f;
            poison->DoTEffect.Gfx.Gfx = Platform::ObjectRef<Platform::GameObject>(Effect);
            seeker = std::move(poison);
        }
        seeker->Name = "Seeker";
        seeker->Seeker = Platform::ObjectRef<Platform::GameObject>(Bolt);
        SkillsNs::SkillAnimation shot;
        shot.AnimationName = shot.ClipName = "Shoot";
        shot.ClipDuration = 0.6f;
        auto events = std::make_shared<std::vector<SkillsNs::SkillAnimationEvent>>();
        // Halfway through the 0.6 clip. Name and hash come from the same text and have to stay in
        // step.
        events->push_back({"OnSkillApply", SkillsNs::SkillUtil::GetStringHash("OnSkillApply"), 0.3f});
        // Attached before the push_back, which stores a copy of the animation.
        shot.Events = events;
        seeker->BasicDefinition.Cast.Animations.push_back(shot);
        // Short enough for a unit to shoot again during a test, which is why the tests hold on to
        // the index of one launch instead of using the latest.
        seeker->BasicDefinition.Basic.Cooldown = 1.0f;
        seeker->BasicDefinition.Basic.DefaultPriority = 5;
        seeker->BasicDefinition.Basic.IsBasicAttack = true;
        // Shoot where it stands: units without a model do not walk.
        seeker->BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
        seeker->BasicDefinition.Attack.Range = 10.0f;
        seeker->BasicDefinition.Attack.Radius = 1.0f;
        seeker->BasicDefinition.Attack.Damage = 1.0f;
        Made.push_back(seeker.get());
        return seeker;
    }
};

class SeekerShotTest : public TestSupport::EngineFixture {
protected:
    // Also serves NextRow as a reset: the fixture object stays the same between rows, so pointers
    // to the last battle's skills and the last row's kind and effect are cleared here. The
    // projectile recorder is made before the battle, so it is in place before any unit can launch.
    void SetUp() override {
        EngineFixture::SetUp();
        assets.Made.clear();
        assets.Kind = Shot::Basic;
        assets.Effect = nullptr;
        assets.Bolt = Platform::GameObject::Create("Bolt");
        projectiles = std::make_unique<TestSupport::RecordingNpcProjectiles>();
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Seeker");
        ASSERT_TRUE(battle->Running());
    }
    // The reverse of SetUp: the units and their skills go while the recorder is still there, and
    // the engine goes last.
    void TearDown() override {
        battle.reset();
        projectiles.reset();
        EngineFixture::TearDown();
    }
    static float Health(MultiplayerUnit& unit) { return unit.BasicComponents.Alive.Health.CurrentValue; }
    // A battle of its own for each row of a table: the first row has the fixture's.
    void NextRow(bool& first) {
        // Has to be called before a row chooses its kind, effect or units, because SetUp puts the
        // choices back to their defaults and the old battle's units are gone.
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
    }
    // The first seeker the shooter's copy launched, once it has.
    int FirstShot() {
        // Looks before it steps, so a launch already recorded costs no frame. The limit is 300
        // frames, five seconds at 60 a second; after that -1 tells the caller that no shot came.
        for (int frame = 0; frame < 300; ++frame) {
            for (std::size_t i = 0; i < projectiles->Launches.size(); ++i) {
                // The target carries a seeker too and may fire first, so the launcher decides and
                // not the place in the list. The value returned is an index into Launches.
                if (projectiles->Launches[i].Launcher == assets.Made[0]) return static_cast<int>(i);
            }
            Step(1);
        }
        return -1;
    }

    // Before the recorder and the battle, so it is destroyed after both; the battle keeps its
    // address.
    SeekerAssets assets;
    std::unique_ptr<TestSupport::RecordingNpcProjectiles> projectiles;
    std::unique_ptr<TestSupport::SkillBattle> battle;
};

TEST_F(SeekerShotTest, TheSeekerStrikesOnlyItsTargetAndEndsOnItsTorsoOrWhereItStandsWithoutOne) {
    struct Row {
        bool torso;
        Platform::Vector3 landedAt;
    };
    bool first = true;
    for (const Row& row : {Row{true, {0, 1.25f, 4}}, Row{false, {0, 0, 4}}}) {
        SCOPED_TRACE(row.torso ? "a target with a torso point" : "a target without one");
        NextRow(first);
        MultiplayerUnit* shooter = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1);
        MultiplayerUnit* target = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {0, 0, 4}, 2);
        // Farther than the target, so never chosen, but inside the seeker's radius where it lands.
        MultiplayerUnit* bystander = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {0, 0, 4.6f}, 3);
        // Lets the three enter the battle before it begins, which the next line checks.
        Step(6);
        ASSERT_TRUE(shooter->IsInBattle() && target->IsInBattle() && bystander->IsInBattle());
        if (row.torso) {
            // Placed 1.25 above the target's own position, so the height alone tells a landing on
            // the torso from one at the feet.
            auto* torso = Platform::GameObject::Create("Torso");
            torso->GetTransform().SetPosition({0, 1.25f, 4});
            Gameplay::Unit::DummyUtil::AddReference(target->BasicComponents.Dummy, Gameplay::Unit::DummyReferenceType::DummyTorso, &torso->GetTransform());
        }
        MultiplayerGameplayPanel::BeginBattle();
        const int shot = FirstShot();
        ASSERT_GE(shot, 0) << "the shooter launched a seeker";
        ASSERT_EQ(projectiles->Launches[shot].Template, "Bolt");
        // Read after the launch and just before the hit, so that the differences below come from
        // this seeker alone.
        const float targetBefore = Health(*target);
        const float bystanderBefore = Health(*bystander);
        // Lands midway between the two, 0.3 from the target at 4 and 0.3 from the bystander at
        // 4.6, both inside the radius of 1. Distance cannot explain why only one is hurt, and the
        // landing point must move from 4.3 to the target.
        EXPECT_TRUE(projectiles->HitAt(static_cast<std::size_t>(shot), {0, 0, 4.3f}));
        EXPECT_LT(Health(*target), targetBefore);
        EXPECT_FLOAT_EQ(Health(*bystander), bystanderBefore) << "a seeker is only its target's to take";
        const Platform::Vector3 at = projectiles->Launches[shot].LandedAt;
        EXPECT_FLOAT_EQ(at.x, row.landedAt.x);
        EXPECT_FLOAT_EQ(at.y, row.landedAt.y);
        EXPECT_FLOAT_EQ(at.z, row.landedAt.z);
    }
}

TEST_F(SeekerShotTest, TheDaggerSlowsWhatItStrikesAndThePoisonPoisonsOnlyAUnitThatCanBeInfested) {
    struct Row {
        Shot kind;
        std::uint32_t targetFlags;
        bool slowed;
        std::size_t poisons;
    };
    // Can be slowed in all the rows, so a poison row without a slow shows that the shot brings
    // none, not that the unit resists it.
    const std::uint32_t plain = 1581059u | Gameplay::Unit::EntityContraint::CanBeSlowed;
    const std::uint32_t infestable = plain | Gameplay::Unit::EntityContraint::CanBeInfestated | Gameplay::Unit::EntityContraint::CanTakeSkillDamage;
    bool first = true;
    for (const Row& row : {Row{Shot::Dagger, plain, true, 0u}, Row{Shot::Poison, plain, false, 0u}, Row{Shot::Poison, infestable, false, 1u}}) {
        SCOPED_TRACE(testing::Message() << (row.kind == Shot::Dagger ? "dagger" : "poison") << " on flags " << row.targetFlags);
        NextRow(first);
        // After NextRow, which sets the kind back to Basic, and before the spawns, which read it.
        assets.Kind = row.kind;
        MultiplayerUnit* shooter = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1);
        MultiplayerUnit* target = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {0, 0, 4}, 2, row.targetFlags);
        Step(6);
        ASSERT_TRUE(shooter->IsInBattle() && target->IsInBattle());
        MultiplayerGameplayPanel::BeginBattle();
        const int shot = FirstShot();
        ASSERT_GE(shot, 0) << "the shooter launched a seeker";
        const float before = Health(*target);
        EXPECT_TRUE(projectiles->Hit(static_cast<std::size_t>(shot)));
        EXPECT_LT(Health(*target), before) << "the impact's damage comes first";
        EXPECT_EQ(Gameplay::Unit::StatusUtil::HasStatus(target->BasicComponents.Status, Gameplay::Unit::EntityStatus::Slowed), row.slowed);
        // Fatal on a mismatch, because the front of an empty list is read below.
        ASSERT_EQ(target->BasicComponents.Effects.Dots.size(), row.poisons);
        if (row.poisons > 0) {
            // A quarter of the caster's attack power, rounded up, at each tick.
            const float attack = shooter->BasicComponents.Attributes.AttackPower->CurrentValue;
            // An attack power of 42 would give 10.5 and so 11 a tick.
            EXPECT_FLOAT_EQ(target->BasicComponents.Effects.Dots.front()->Info.Damage, std::ceil(attack * 0.25f));
        }
    }
}

TEST_F(SeekerShotTest, AGoneShooterGivesBackTheEffectsItsBakeAddedToThePools) {
    struct Row {
        Shot kind;
        int32_t baked;
    };
    bool first = true;
    for (const Row& row : {Row{Shot::Basic, 1}, Row{Shot::Dagger, 2}, Row{Shot::Poison, 4}}) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        NextRow(first);
        // Made anew inside the loop, so the copies counted are this row's own.
        TestSupport::ScenePoolEffects pool;
        assets.Kind = row.kind;
        assets.Effect = pool.Effect("ShotEffect");
        // The only unit of the row: a second one would bake copies for its own shot and raise the
        // count.
        MultiplayerUnit* shooter = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1);
        Step(6);
        ASSERT_TRUE(shooter->IsInBattle());
        ASSERT_EQ(pool.Copies(assets.Effect), row.baked);
        // No shot was fired, so what has to go back is exactly what the bake added.
        Platform::Object::Destroy(shooter->GetGameObject());
        Step(2);
        EXPECT_EQ(pool.Copies(assets.Effect), 0) << "every copy the bake added goes back";
    }
}

TEST_F(SeekerShotTest, EachPoisonShotRecomputesItsPoisonFromTheCastersAttackPowerAtItsHit) {
    assets.Kind = Shot::Poison;
    const std::uint32_t infestable = 1581059u | Gameplay::Unit::EntityContraint::CanBeInfestated | Gameplay::Unit::EntityContraint::CanTakeSkillDamage;
    MultiplayerUnit* shooter = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1);
    MultiplayerUnit* target = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {0, 0, 4}, 2, infestable);
    Step(6);
    MultiplayerGameplayPanel::BeginBattle();
    const int first = FirstShot();
    ASSERT_GE(first, 0);
    // A reference to the live attribute, so the values set below are what the skill finds at each
    // hit.
    auto& attack = *shooter->BasicComponents.Attributes.AttackPower;
    attack.CurrentValue = 40.0f;
    ASSERT_TRUE(projectiles->Hit(static_cast<std::size_t>(first)));
    attack.CurrentValue = 100.0f;
    // A second launch of the same copy, as its next cast's apply would make it.
    ASSERT_TRUE(projectiles->Hit(static_cast<std::size_t>(first)));
    const auto& dots = target->BasicComponents.Effects.Dots;
    ASSERT_EQ(dots.size(), 2u);
    // Still 10 after the second hit: both poisons stay on the target, and working out the new one
    // must not reach back into the one already applied. Both products are whole numbers, so
    // rounding up plays no part.
    EXPECT_FLOAT_EQ(dots[0]->Info.Damage, 10.0f) << "a quarter of 40";
    EXPECT_FLOAT_EQ(dots[1]->Info.Damage, 25.0f) << "a quarter of 100, from the same working copy";
}

TEST_F(SeekerShotTest, ASeekerInFlightWhenItsShooterGoesStrikesNothingAndNeverReachesTheGoneSkill) {
    bool first = true;
    for (Shot kind : {Shot::Basic, Shot::Dagger, Shot::Poison}) {
        SCOPED_TRACE(static_cast<int>(kind));
        NextRow(first);
        assets.Kind = kind;
        MultiplayerUnit* shooter = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1);
        MultiplayerUnit* target = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {0, 0, 4}, 2);
        Step(6);
        MultiplayerGameplayPanel::BeginBattle();
        const int shot = FirstShot();
        ASSERT_GE(shot, 0);
        const float before = Health(*target);
        // Goes between the launch and the hit. The index stays good because the launches are kept
        // by the recorder, not by the skill, while assets.Made[0] must not be used any more.
        Platform::Object::Destroy(shooter->GetGameObject());
        Step(2);
        // A hit that is refused reports false, so the skill's own hit handling is never entered,
        // whichever of the three kinds it was.
        EXPECT_FALSE(projectiles->Hit(static_cast<std::size_t>(shot))) << "the projectile service forgot the skill";
        EXPECT_FLOAT_EQ(Health(*target), before);
    }
}

}  // namespace
