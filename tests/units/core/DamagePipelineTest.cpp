/*
 * Sends single hits and area damage from one unit to another through CombatUtil and compares the
 * returned DamageResult with the health that is really gone. The fixture makes the two units; a
 * test then writes stats, flags or effects straight into their components, fills a DamageOptions
 * and calls the damage code. Outcomes are read from the returned struct, from the component fields
 * and from events or callbacks. Difficulty and presentation come from static slots, which two
 * small classes here occupy for as long as they live. Between hits in one test, lost health stays
 * lost unless the test refills it.
 */
#include <gtest/gtest.h>

#include "core/collections/CVHash.h"
#include "core/registry/Alias.h"
#include "core/registry/ScopedSlot.h"
#include "core/util/CVRandom.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevelFixture.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/IDamageCallback.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/rules/ILevelDifficultySource.h"
#include "units/core/rules/IUnitPresentation.h"
#include "platform/engine/GameObject.h"
#include <memory>
#include <string>
#include <vector>
#include "units/core/world/WorldManager.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using TestSupport::MakeMeleeUnit;
using TestSupport::TestMeleeUnit;

// Answers the difficulty question with a fixed value and puts itself into the Current slot on
// construction. Its lifetime is therefore the span in which the damage code sees it, so it has to
// be alive when Hit is called.
class FixedDifficulty final : public ILevelDifficultySource {
public:
    explicit FixedDifficulty(LevelDifficulty d) : difficulty(d) {}
    LevelDifficulty CurrentDifficulty() const override { return difficulty; }
    int SpawnerLevel() const override { return spawner; }
    LevelDifficulty difficulty;
    int spawner = 1;
    // Last, so that it goes first: the slot gets back what it held.
    Corvane::Util::ScopedSlot<ILevelDifficultySource*> installed{Current, static_cast<ILevelDifficultySource*>(this)};
};

// Two units one step apart on the x axis, on different teams. The receiver's 1000 health is large
// against the usual hit of 10, so a loss can be read off without the unit dying.
class DamagePipelineTest : public TestSupport::UnitLevelFixture {
protected:
    void SetUp() override {
        UnitLevelFixture::SetUp();
        damager = MakeMeleeUnit({.Name = "Damager", .Team = Teams::HeroesTeam, .Position = {0, 0, 0}});
        receiver = MakeMeleeUnit({.Name = "Receiver", .Team = Teams::PlayerTeam, .Position = {1, 0, 0}, .Health = 1000});
        // Both units are entered in the world by their world components; the area damage test
        // looks for its targets by position and not by pointer.
        World::WorldManager::AddEntity(damager->Components.World);
        World::WorldManager::AddEntity(receiver->Components.World);
    }
    // Takes the options by value, so a test can keep its own copy, change one field and fire
    // again. A null Receiver in the result means that the hit did not land.
    DamageResult Hit(DamageOptions options) {
        return CombatUtil::DoDamage(damager->Components.Combatant, receiver->Components.Alive, options);
    }
    float ReceiverHealth() const { return receiver->Components.Alive.Health.CurrentValue; }

    TestMeleeUnit* damager = nullptr;
    TestMeleeUnit* receiver = nullptr;
};

// Every row starts from 10 damage. Heroic gives 10 x 2 + 0.0225 = 20.0225, so the small addend is
// not doubled. Attack power 100 adds a share of 100 / 101, which makes 10 x 1.990099 = 19.90099.
// The boss row has that same result on a Heroic level, where the doubling would show if it
// applied.
TEST_F(DamagePipelineTest, LevelRulesAndAttackPowerScaleTheHit) {
    struct Case {
        const char* name;
        LevelDifficulty difficulty;
        EntityKind kind;
        float attackPower;
        bool disableMultiplier;
        bool reflect;
        float expected;
    } cases[] = {
        {"normal, no attack power", LevelDifficulty::Normal, EntityKind::Unit, 0, false, false, 10.0f},
        {"heroic adds 0.0225 after doubling", LevelDifficulty::Heroic, EntityKind::Unit, 0, false, false, 20.0225f},
        {"berserk is six times", LevelDifficulty::Berserk, EntityKind::Unit, 0, false, false, 60.0f},
        {"a boss skips the level rule", LevelDifficulty::Heroic, EntityKind::Boss, 100, false, false, 10.0f * (1.0f + 1.0f / 1.01f)},
        {"attack power 100 on a normal level", LevelDifficulty::Normal, EntityKind::Unit, 100, false, false, 19.90099f},
        {"multiplier disabled", LevelDifficulty::Berserk, EntityKind::Unit, 100, true, false, 10.0f},
        {"reflected damage is not scaled", LevelDifficulty::Berserk, EntityKind::Unit, 100, false, true, 10.0f},
        {"guild raid base attack at level 40 from 10", LevelDifficulty::GuildRaid, EntityKind::Unit, 0, false, false, 0.55f * 36.0f},
    };
    for (const auto& c : cases) {
        // Built inside the loop, so the slot is handed back at the end of a row before the next
        // row installs its own difficulty.
        FixedDifficulty difficulty(c.difficulty);
        damager->Kind = c.kind;
        damager->Components.Combatant.AttackPower = {c.attackPower, c.attackPower};
        // The guild raid row depends on this level: it expects 0.55 x 36 = 19.8. The other rows
        // keep their expected values at level 40 too.
        damager->Components.Unit.Level = 40;
        // Refilled for each row, because the second check below measures the loss from exactly
        // 1000.
        receiver->Components.Alive.Health = {1000, 1000};
        DamageOptions options;
        options.Damage = 10.0f;
        // Takes defence out of the sum, so the expected values show the multipliers alone.
        options.IgnoresArmor = true;
        options.DisableDamageMultiplier = c.disableMultiplier;
        options.IsReflectDamage = c.reflect;
        const DamageResult result = Hit(options);
        EXPECT_NEAR(result.DamageDealt, c.expected, 1e-3f) << c.name;
        EXPECT_NEAR(1000.0f - ReceiverHealth(), c.expected, 1e-3f) << c.name;
    }
}

// The rows fix the order of precedence: death refuses a hit even for a protected unit, protection
// lets a hit through where CanTakeDamage is missing, and the basic and skill flags stop just the
// hits of their own origin.
TEST_F(DamagePipelineTest, WhoMayBeHit) {
    using C = EntityContraint;
    // Full permission mask; a row takes one bit away with & ~ so that a refusal can be traced to
    // that bit.
    const std::uint32_t all = C::CanTakeDamage | C::CanDie | C::CanTakeBasicDamage | C::CanTakeSkillDamage;
    struct Case {
        const char* name;
        std::uint32_t flags;
        DamageOrigin origin;
        bool protectedByAlly;
        bool dead;
        bool hit;
    } cases[] = {
        {"ordinary receiver", all, DamageOrigin::SKILL, false, false, true},
        {"no CanTakeDamage", all & ~C::CanTakeDamage, DamageOrigin::SKILL, false, false, false},
        {"protected receiver without CanTakeDamage", all & ~C::CanTakeDamage, DamageOrigin::SKILL, true, false, true},
        {"dead receiver, even protected", all, DamageOrigin::SKILL, true, true, false},
        {"basic hit on a unit immune to basic hits", all & ~C::CanTakeBasicDamage, DamageOrigin::BASIC, false, false, false},
        {"skill hit on a unit immune to basic hits", all & ~C::CanTakeBasicDamage, DamageOrigin::SKILL, false, false, true},
        {"skill hit on a unit immune to skill hits", all & ~C::CanTakeSkillDamage, DamageOrigin::SKILL, false, false, false},
    };
    for (const auto& c : cases) {
        receiver->SetFlags(c.flags);
        // Written directly and not through StatusUtil, which tests permission flags. Assigning the
        // whole field also clears the Dead bit left by an earlier row.
        receiver->Components.Status.Status = c.dead ? EntityStatus::Dead : 0u;
        receiver->Components.Alive.Health = {1000, 1000};
        // The receiver is shared by the rows, so a protector from an earlier row would otherwise
        // still let hits through in the later ones.
        receiver->Components.Effects.CurrentProtector.reset();
        // The damager doubles as protector here. The test asks whether the hit lands, not who
        // bears how much of it.
        if (c.protectedByAlly) receiver->Components.Effects.CurrentProtector = ProtectorEffectInstance{10.0f, &damager->Components.Alive};
        int events = 0;
        auto counter = [&events](Components::AliveEntityComponent*, Components::CombatantComponent*, DamageResult) { ++events; };
        // The handler is registered by the address of a local lambda, so it has to be unregistered
        // before the iteration ends and the lambda is gone.
        receiver->Components.Alive.OnTakeDamage.Register(&counter);
        DamageOptions options;
        options.Damage = 10.0f;
        options.DamageOrigin = c.origin;
        const DamageResult result = Hit(options);
        receiver->Components.Alive.OnTakeDamage.Unregister(&counter);
        // The result, the health and the event count must agree: a refused hit leaves a null
        // Receiver, full health and no event.
        EXPECT_EQ(result.Receiver != nullptr, c.hit) << c.name;
        // Asks for some loss and not for 10, as this test does not set IgnoresArmor.
        EXPECT_EQ(ReceiverHealth() < 1000.0f, c.hit) << c.name;
        EXPECT_EQ(events, c.hit ? 1 : 0) << c.name;
    }
}

TEST_F(DamagePipelineTest, ShieldAbsorbsUntilAHitBreaksItAndThatHitPassesWhole) {
    ShieldEffectInstance shield{50};
    // The component holds a pointer to the local shield, which lets the test read the remaining
    // Health straight from it.
    receiver->Components.Effects.CurrentShield = &shield;
    DamageOptions options;
    options.Damage = 30.9f;
    options.IgnoresArmor = true;
    DamageResult first = Hit(options);
    // A hit of 30.9 costs the shield 30 whole points, 50 - 30 = 20, and the fraction does not
    // spill over to the health.
    EXPECT_EQ(shield.Health, 20);
    EXPECT_FLOAT_EQ(first.DamageDealt, 0.0f);
    EXPECT_FLOAT_EQ(ReceiverHealth(), 1000.0f);

    // More than the 20 points left, so this hit breaks the shield. It ends at 0 and not at -5, and
    // the health pays all 25 instead of the 5 that were left over.
    options.Damage = 25.0f;
    DamageResult second = Hit(options);
    EXPECT_EQ(shield.Health, 0);
    EXPECT_FLOAT_EQ(second.DamageDealt, 25.0f) << "the breaking hit is not reduced by what the shield had left";
    EXPECT_FLOAT_EQ(ReceiverHealth(), 975.0f);
}

TEST_F(DamagePipelineTest, APlayerAgainstPlayerHitTheShieldTakesWholeRemovesNothingWhileAnUnshieldedSmallHitStillRemovesOne) {
    ShieldEffectInstance shield{50};
    receiver->Components.Effects.CurrentShield = &shield;
    // Changing the damager's kind is what brings in the player-against-player minimum of 1; the
    // hit must still report 0 while the shield holds.
    damager->Kind = EntityKind::MultiplayerUnit;
    DamageOptions options;
    options.Damage = 30.0f;
    options.IgnoresArmor = true;
    const DamageResult result = Hit(options);
    EXPECT_EQ(shield.Health, 20);
    EXPECT_FLOAT_EQ(result.DamageDealt, 0.0f) << "the floor of 1 does not reach through a shield that holds";
    EXPECT_FLOAT_EQ(ReceiverHealth(), 1000.0f);
    // With the shield gone the next hit reaches the health. That is still 1000, so a floor of 1
    // leaves 999.
    receiver->Components.Effects.CurrentShield = nullptr;
    options.Damage = 0.3f;
    EXPECT_FLOAT_EQ(Hit(options).DamageDealt, 1.0f) << "a battle hit below 1 still removes 1";
    EXPECT_FLOAT_EQ(ReceiverHealth(), 999.0f);
}

TEST_F(DamagePipelineTest, SmallAndNegativeHits) {
    DamageOptions options;
    options.Damage = 0.3f;
    options.IgnoresArmor = true;
    EXPECT_FLOAT_EQ(Hit(options).DamageDealt, 0.3f) << "single player has no floor";
    damager->Kind = EntityKind::MultiplayerUnit;
    // The first hit left 999.7, so the health is refilled to make the floor of 1 show as exactly
    // 999.
    receiver->Components.Alive.Health = {1000, 1000};
    EXPECT_FLOAT_EQ(Hit(options).DamageDealt, 1.0f) << "a player-against-player hit removes at least 1";
    EXPECT_FLOAT_EQ(ReceiverHealth(), 999.0f);
    // Back to a kind without the floor: a negative hit is then cut to 0, and it must not heal the
    // receiver either.
    damager->Kind = EntityKind::Unit;
    options.Damage = -5.0f;
    EXPECT_FLOAT_EQ(Hit(options).DamageDealt, 0.0f);
    EXPECT_FLOAT_EQ(ReceiverHealth(), 999.0f);
}

TEST_F(DamagePipelineTest, ArmourReducesByTheDefenceFormula) {
    // (1 - v / (1.1 v + 2 max(1, L))) d with v = 10, L = 1 (the damager's level), d = 100.
    receiver->Components.Combatant.Defense = {10, 10};
    DamageOptions options;
    options.Damage = 100.0f;
    // IgnoresArmor stays unset, so defence counts: 1.1 x 10 + 2 = 13, and 3 / 13 of 100 is about
    // 23.08.
    EXPECT_NEAR(Hit(options).DamageDealt, (1.0f - 10.0f / 13.0f) * 100.0f, 1e-3f);
}

// Both cases end before any damage is done, so one counter on the damager's OnDoDamage serves for
// the two and must still be 0 at the end.
TEST_F(DamagePipelineTest, BlockedAndReflectedHitsRaiseNoEvents) {
    int events = 0;
    auto counter = [&events](Components::CombatantComponent*, Components::AliveEntityComponent*, DamageResult) { ++events; };
    damager->Components.Combatant.OnDoDamage.Register(&counter);

    // The status takes effect together with IsFromProjectile below; the result then asks for the
    // projectile to be turned back and names no receiver.
    receiver->Components.Status.Status = EntityStatus::ReflectionProjectile;
    DamageOptions projectile;
    projectile.Damage = 10.0f;
    projectile.IsFromProjectile = true;
    const DamageResult reflected = Hit(projectile);
    EXPECT_TRUE(reflected.ReflectProjectile);
    EXPECT_EQ(reflected.Receiver, nullptr);
    EXPECT_FLOAT_EQ(ReceiverHealth(), 1000.0f);
    // Cleared so that the second hit is judged by its block chance and not by the reflection
    // status.
    receiver->Components.Status.Status = 0;

    // A seed whose first draw blocks (the chance is at most a third).
    receiver->Components.Combatant.BlockChance = {1.0e6f, 1.0e6f};
    // Tries seeds on a generator of its own until the first draw is 0.3 or less, which lies under
    // the chance of about a third that the huge BlockChance gives.
    int seed = 1;
    while (Corvane::Gameplay::Wrappers::CVRandom(seed).One() > 0.3f) ++seed;
    // The block has to use the first draw after this line. A random draw added between here and
    // the block decision would make the chosen seed worthless.
    Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(seed);
    DamageOptions blockable;
    blockable.Damage = 10.0f;
    blockable.CanBeBlocked = true;
    const DamageResult blocked = Hit(blockable);
    EXPECT_EQ(blocked.Receiver, nullptr);
    EXPECT_FLOAT_EQ(ReceiverHealth(), 1000.0f);
    EXPECT_EQ(events, 0);
    damager->Components.Combatant.OnDoDamage.Unregister(&counter);
}

// The reflected part is a hit of its own: the damager's defence reduces it although the first hit
// ignored armour.
TEST_F(DamagePipelineTest, ReflectionHitsBackThroughTheDamagersArmourOnceAndCanKill) {
    receiver->Components.Combatant.DamageReflection = {320, 320};  // 320 / (4 (80 + 320)) = 0.2 of the hit
    damager->Components.Combatant.Defense = {10, 10};
    damager->Components.Alive.Health = {100, 100};
    DamageOptions options;
    options.Damage = 100.0f;
    options.IgnoresArmor = true;
    options.CanBeReflected = true;
    Hit(options);
    // 0.2 of 100 is 20, and defence 10 lets 3 / 13 of it through, so the damager loses about 4.62.
    EXPECT_NEAR(100.0f - damager->Components.Alive.Health.CurrentValue, 20.0f * (1.0f - 10.0f / 13.0f), 1e-3f);
    EXPECT_FLOAT_EQ(ReceiverHealth(), 900.0f) << "the reflection was not reflected again";

    // Without defence the whole 0.2 x 1000 = 200 comes back, more than the roughly 95.4 health the
    // damager has left.
    damager->Components.Combatant.Defense = {0, 0};
    options.Damage = 1000.0f;
    // The receiver is down to 900 by now and gets enough health to outlive the hit of 1000.
    receiver->Components.Alive.Health = {5000, 5000};
    Hit(options);
    EXPECT_LE(damager->Components.Alive.Health.CurrentValue, 0.0f) << "200 reflected on 100 health";
}

TEST_F(DamagePipelineTest, LifeStealHealsTheDamagerByTheVampirismShare) {
    damager->Components.Combatant.LifeSteal = {2000, 2000};  // 2000 / (25 (80 + 2000)) of the hit
    // Starts at half health, so the heal of about 3.85 (2000 / 52000 of 100) has room below the
    // maximum of 100.
    damager->Components.Alive.Health = {50, 100};
    // The permission sits on the victim, not on the one who steals. AddFlag keeps the flags that
    // are already set, so the receiver can still be hit.
    receiver->AddFlag(EntityContraint::CanBeLifeStealed);
    DamageOptions options;
    options.Damage = 100.0f;
    options.IgnoresArmor = true;
    Hit(options);
    EXPECT_NEAR(damager->Components.Alive.Health.CurrentValue, 50.0f + 2000.0f / (25.0f * 2080.0f) * 100.0f, 1e-3f);
}

class CountingCallback final : public IDamageCallback {
public:
    void OnDidDamage(IEntity*, Components::AliveEntityComponent*, DamageResult) override { ++calls; }
    int calls = 0;
};

TEST_F(DamagePipelineTest, AreaDamageFindsEnemiesOnceAndHonoursTheIgnoreSet) {
    // The caller owns the result list and passes it by pointer, so the same one serves for all the
    // calls below.
    Queries::QueryResult<IEntity*> found(5);
    DamageInAreaWrapper wrapper;
    wrapper.Combatant = &damager->Components.Combatant;
    // More than 2 away from both units, so the search comes back empty and the call returns false.
    wrapper.AreaCenter = {10, 0, 10};
    wrapper.Radius = 2.0f;
    wrapper.UnitsInAreaResult = &found;
    wrapper.DamageOptions.Damage = 10.0f;
    wrapper.DamageOptions.IgnoresArmor = true;
    EXPECT_FALSE(CombatUtil::DealDamageInRadius(wrapper)) << "nobody there";

    // The damager at the origin is 1 away and so inside the radius too; the single callback
    // counted further down shows that it is not hit itself.
    wrapper.AreaCenter = {1, 0, 0};
    receiver->SetFlags(0);  // immune
    EXPECT_TRUE(CombatUtil::DealDamageInRadius(wrapper)) << "an immune enemy still counts as found";
    EXPECT_FLOAT_EQ(ReceiverHealth(), 1000.0f);
    EXPECT_EQ(found.Data.Count, 0) << "the list is emptied";

    receiver->SetFlags(EntityContraint::CanTakeDamage | EntityContraint::CanTakeSkillDamage | EntityContraint::CanTakeBasicDamage);
    // Carries the memory from one call to the next: the first call has to enter the receiver here,
    // or the second would take the health to 980.
    Corvane::Gameplay::Collections::CVHash ignore(4);
    CountingCallback callback;
    EXPECT_TRUE(CombatUtil::DealDamageInRadiusExceptAndNotify(callback, wrapper, ignore));
    // Still true although nobody is hit, as a unit in the ignore set counts as found just like an
    // immune one.
    EXPECT_TRUE(CombatUtil::DealDamageInRadiusExceptAndNotify(callback, wrapper, ignore));
    EXPECT_EQ(callback.calls, 1);
    EXPECT_FLOAT_EQ(ReceiverHealth(), 990.0f) << "hit once across both calls";
}

TEST_F(DamagePipelineTest, QuadHitUsesTheCriticalChanceAsItsMultiplierInput) {
    damager->Components.Combatant.QuadDamageChange = {1.0e9f, 1.0e9f};  // chance ~1
    // 80 makes the fraction 80 / (0.5 x 160) exactly 1, so the base value in the rows can be
    // followed by hand.
    damager->Components.Combatant.CriticalChance = {80, 80};
    DamageOptions options;
    options.Damage = 10.0f;
    options.IgnoresArmor = true;
    options.CanCauseCriticalStrikes = true;
    // The base critical damage is the configured one, whatever it is.
    const struct {
        float base;
        float expected;
    } rows[] = {
        {1.5f, 50.0f},  // 2 x (80 / (0.5 (80 + 80)) + 1.5) = 5 at receiver level 1
        {2.5f, 70.0f},  // 2 x (1 + 2.5) = 7
    };
    for (const auto& row : rows) {
        // The slot is shared by the whole process and the damage code reads its base from it, so
        // the new value has to be set before the hit.
        Corvane::Util::Alias::Set<CombatUtil::BaseCriticalDamageSlot>(std::make_shared<float>(row.base));
        receiver->Components.Alive.Health = {1000, 1000};
        const DamageResult result = Hit(options);
        EXPECT_TRUE(result.CriticalHit);
        EXPECT_NEAR(result.DamageDealt, row.expected, 1e-3f) << "base " << row.base;
    }
    // Empties the slot so that the last row's 2.5 does not leak into later tests. The loop uses
    // EXPECT and not ASSERT, so a failed row still gets here.
    Corvane::Util::Alias::Set<CombatUtil::BaseCriticalDamageSlot>(nullptr);
}

// Notes flashes, hit positions, sounds and dialogs in the order of the calls, so a test can
// compare whole sequences; the remaining calls do nothing.
class RecordingPresentation final : public IUnitPresentation {
public:
    void PlayDamageFlash(IEntity&) override { ++flashes; }
    void PlayHitGfx(Platform::Vector3 position) override { hits.push_back(position); }
    void PlayGfxOnUnit(Platform::GameObject&, Platform::Transform&, float) override {}
    void PlayGfxAtPosition(Platform::GameObject&, Platform::Vector3, Platform::Vector3) override {}
    void PlaySound(const std::string& sound, Platform::Transform&) override { sounds.push_back(sound); }
    void RegisterHealthBar(IEntity&, Teams) override {}
    void ShowDialog(UnitDialog dialog, IEntity&) override { dialogs.push_back(dialog); }
    int flashes = 0;
    std::vector<Platform::Vector3> hits;
    std::vector<std::string> sounds;
    std::vector<UnitDialog> dialogs;
    // Last, so that it goes first: the slot gets back what it held.
    Corvane::Util::ScopedSlot<IUnitPresentation*> installed{Current, static_cast<IUnitPresentation*>(this)};
};

TEST_F(DamagePipelineTest, HitEffectsSitOnTheTorsoTowardsTheAttackerAndAKillPlaysTheDyingSound) {
    RecordingPresentation presentation;
    auto* torso = Platform::GameObject::Create("Torso");
    torso->GetTransform().SetPosition({1, 1.5f, 0});
    receiver->Components.Dummy.DummyReferences.push_back({DummyReferenceType::DummyTorso, &torso->GetTransform()});
    // The diameter sets how far the effect is moved from the centre: 0.2 x 2 = 0.4, which takes x
    // from 1 to 0.6.
    receiver->Components.World.Diameter = 2.0f;
    receiver->Components.Movement.Transform = receiver->GetTransform();
    receiver->Components.Alive.DyingSound = "OrcDies";
    DamageOptions options;
    options.Damage = 10.0f;
    options.IgnoresArmor = true;
    options.PlayDamageGfx = true;
    Hit(options);
    EXPECT_EQ(presentation.flashes, 1);
    // ASSERT stops the test here, since the lines below would read past the end of an empty
    // vector.
    ASSERT_EQ(presentation.hits.size(), 1u);
    // From the receiver at (1, 0, 0) towards the attacker at the origin by 0.2 x 2, at the torso's height.
    EXPECT_NEAR(presentation.hits[0].x, 0.6f, 1e-5f);
    EXPECT_NEAR(presentation.hits[0].y, 1.5f, 1e-5f);
    // Order counts: the attacker's dialog comes before the receiver's, and the kill below keeps
    // that order.
    EXPECT_EQ(presentation.dialogs, (std::vector<UnitDialog>{UnitDialog::DoDamage, UnitDialog::TakeDamage}));
    // Cleared so that the next comparison sees the killing hit alone.
    presentation.dialogs.clear();
    options.Damage = 5000.0f;
    const DamageResult kill = Hit(options);
    EXPECT_TRUE(kill.KilledReceiver);
    // The sounds were not cleared after the first hit, so a single entry also proves that a hit
    // which does not kill plays no dying sound.
    EXPECT_EQ(presentation.sounds, (std::vector<std::string>{"OrcDies"}));
    EXPECT_EQ(presentation.dialogs, (std::vector<UnitDialog>{UnitDialog::Kill, UnitDialog::Die}));
}

}  // namespace
