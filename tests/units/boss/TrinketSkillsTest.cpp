/*
 * Exercises the boss's trinket skills through real damage calls. The shield, chain lightning and
 * falling projectile are armed by Cast and go off on a later hit, which is also when the shield
 * and the chain start their cooldown; the buff takes effect in Cast itself. Each test loads its
 * skills, keeps a raw pointer to each, moves ownership into a test boss, and then drives hits with
 * the fixture's helpers and time with Step. Launched projectiles go into a recorder that the
 * fixture holds, so a test can run a landing by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BossSkillTestFixture.h"
#include "core/loop/GameLoopManager.h"
#include "support/RecordingBossProjectiles.h"
#include "units/boss/skills/mage/BossMageMultipleSeekerProjectileComponent.h"
#include "units/boss/skills/trinkets/TrinketBossBuffComponent.h"
#include "units/boss/skills/trinkets/TrinketBossShieldComponent.h"
#include "units/boss/skills/trinkets/TrinketChainLightningComponent.h"
#include "units/boss/skills/trinkets/TrinketProjectileFromAboveAttackComponent.h"
#include "units/core/combat/CombatUtil.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::TrinketBossBuffComponent;
using BossSkills::TrinketBossShieldComponent;
using BossSkills::TrinketChainLightningComponent;
using BossSkills::TrinketProjectileFromAboveAttackComponent;

class TrinketSkillsTest : public BossSkillTestFixture {
protected:
    // The base fixture is set up before the recorder is made, and TearDown releases the recorder
    // before the base goes, so the recorder exists only inside the base fixture's lifetime.
    void SetUp() override {
        BossSkillTestFixture::SetUp();
        projectiles = std::make_unique<TestSupport::RecordingBossProjectiles>();
    }
    void TearDown() override {
        projectiles.reset();
        BossSkillTestFixture::TearDown();
    }
    // Builds the asset path from the short name, so "skull" is loaded as "skills/trinkets/skull",
    // with the id the test expects back from UniqueComponentTypeId. The joined string is a
    // temporary that lives until LoadSkill returns.
    template <class T>
    std::unique_ptr<T> Trinket(const char* asset, int id) {
        return LoadSkill<T>((std::string("skills/trinkets/") + asset).c_str(), "boss/any", id);
    }
    // Takes the skills by value and moves them on, so the boss ends up owning them. A test that
    // needs a skill afterwards has to take its raw pointer before the call, because the caller's
    // unique_ptr is empty after it. The 1000 health is the base for the health figures in the
    // tests.
    template <class... S>
    void MakeBoss(S... skills) {
        boss = TestSupport::MakeTestBoss({.Controller = Bosses::BossController::AI, .Health = 1000.0f}, List(std::move(skills)...));
    }
    // With ignoreEvents set, the damage is still dealt but armed trinkets are not told of it. That
    // separates losing health from firing a trinket.
    static DamageOptions Hit(float damage, bool ignoreEvents = false) {
        DamageOptions o;
        o.Damage = damage;
        o.CanKill = true;
        o.IgnoreEventCalls = ignoreEvents;
        return o;
    }
    // The boss hits a unit (as its basic attack would).
    void BossHits(TestSupport::TestMeleeUnit* u, float damage, bool ignoreEvents = false) {
        CombatUtil::DoDamage(boss->CombatantComponent, u->Components.Alive, Hit(damage, ignoreEvents));
    }
    // The opposite direction to BossHits: the unit's combatant is the source and the boss's health
    // is the target. The shield reacts to this direction, the chain and the projectile to the
    // other.
    void BossIsHitBy(TestSupport::TestMeleeUnit* u, float damage, bool ignoreEvents = false) {
        CombatUtil::DoDamage(u->Components.Combatant, boss->AliveComponent, Hit(damage, ignoreEvents));
    }
    static float Health(TestSupport::TestMeleeUnit* u) { return u->Components.Alive.Health.CurrentValue; }

    std::unique_ptr<TestSupport::RecordingBossProjectiles> projectiles;
    // Not owned here. It is set by MakeBoss or by the test itself, and must not be followed once a
    // test has destroyed the boss's game object.
    TestSupport::TestBoss* boss = nullptr;
};

TEST(TrinketShieldHealthTest, TheShieldIsAPercentageOfTheDefaultHealthWithTheFractionDropped) {
    // 33.33% of 1000 is 333.3 and gives 333. The result is also held between nothing and the full
    // health: 150% gives 1000 rather than 1500, -5% gives 0 rather than -50, and a health of 0
    // gives no shield.
    struct Case {
        float percentage;
        float health;
        int shield;
    } cases[] = {
        {25.0f, 1000.0f, 250}, {33.33f, 1000.0f, 333}, {150.0f, 1000.0f, 1000}, {-5.0f, 1000.0f, 0}, {10.0f, 0.0f, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrinketBossShieldComponent::ShieldHealth(c.percentage, c.health), c.shield) << c.percentage << "% of " << c.health;
    }
}

TEST_F(TrinketSkillsTest, AnArmedShieldIsNotAvailableAndFiresOnTheNextHitTakenStartingItsCooldownThen) {
    auto shield = Trinket<TrinketBossShieldComponent>("skull", 2030);
    auto* s = shield.get();
    MakeBoss(std::move(shield));
    boss->AddFlag(EntityContraint::CanBeShielded);
    EXPECT_EQ(s->UniqueComponentTypeId(), 2030);
    auto* hero = Hero("Hero", {1, 0, 0});
    ASSERT_TRUE(s->IsAvailable());
    s->Cast();
    EXPECT_TRUE(s->IsArmed());
    EXPECT_FALSE(s->IsAvailable()) << "a roll while armed does not cast it again";
    EXPECT_FLOAT_EQ(s->CurrentCooldown(), 0.0f) << "no cooldown while armed";
    s->CancelCast();
    EXPECT_TRUE(s->IsArmed()) << "cancelling leaves it armed";

    // Takes health from 1000 to 900 but leaves the trinket armed, so the next hit, with events on,
    // is the one that fires it.
    BossIsHitBy(hero, 100.0f, true);
    EXPECT_TRUE(s->IsArmed()) << "a hit that calls no events neither fires nor disarms";
    // This hit brings health from 900 to 800 in full and raises the shield afterwards. The third
    // hit of 100 then meets a shield of 200, and health stays at 800.
    BossIsHitBy(hero, 100.0f);
    EXPECT_FALSE(s->IsArmed());
    EXPECT_FLOAT_EQ(s->CurrentCooldown(), 20.0f);
    EXPECT_FLOAT_EQ(boss->AliveComponent.Health.CurrentValue, 800.0f) << "the hits that came before are not absorbed";
    ASSERT_NE(boss->ApplicableEffectComponent.CurrentShield, nullptr);
    EXPECT_EQ(boss->ApplicableEffectComponent.CurrentShield->Health, 200);
    BossIsHitBy(hero, 100.0f);
    EXPECT_FLOAT_EQ(boss->AliveComponent.Health.CurrentValue, 800.0f) << "the shield takes the next hit";
}

TEST_F(TrinketSkillsTest, AChainOfTwoFirstLeapsAndFiveHitsWalksARowOfSixEnemies) {
    // MaxInitialLightningCount 2, AlltimeMaxJumps 5, six enemies 2 apart in a row from the boss:
    // two hit at once, then one new unit a generation, and the sixth is never reached.
    auto chain = Trinket<TrinketChainLightningComponent>("TrinketChainLightning", 2010);
    auto* s = chain.get();
    MakeBoss(std::move(chain));
    EXPECT_EQ(s->UniqueComponentTypeId(), 2010);
    std::vector<TestSupport::TestMeleeUnit*> row;
    for (int i = 1; i <= 6; ++i) row.push_back(Hero("Row", {2.0f * static_cast<float>(i), 0, 0}, 1000.0f));
    // Counts the units below their starting 1000, whoever hurt them, so the sixth unit counts as
    // soon as the boss hits it directly.
    auto hurt = [&] {
        int n = 0;
        for (auto* u : row) n += Health(u) < 1000.0f ? 1 : 0;
        return n;
    };
    s->Cast();
    // The hit lands on the far end of the row so that the boss's own damage stays apart from the
    // leaps, which start at the near end. It costs the sixth unit 1 health even though the chain
    // does not fire.
    BossHits(row[5], 1.0f);
    EXPECT_TRUE(s->IsArmed()) << "damage dealt without a current target leaves it armed";
    CombatUtil::SetCurrentTarget(boss->CombatantComponent, row[0]);
    BossHits(row[5], 1.0f);
    EXPECT_FALSE(s->IsArmed());
    EXPECT_FLOAT_EQ(s->CurrentCooldown(), 15.0f);
    EXPECT_EQ(hurt(), 3) << "the two first leaps, and the boss's own hit on the sixth";
    EXPECT_FLOAT_EQ(Health(row[0]), 980.0f);
    EXPECT_FLOAT_EQ(Health(row[1]), 980.0f);
    EXPECT_EQ(services->Lines.size(), 2u);
    // Places in the row counted from 1, hence the subtraction when indexing: generation 0 reaches
    // the third unit, which is row[2].
    const int expected[] = {3, 4, 5};
    for (int generation = 0; generation < 3; ++generation) {
        // 25 frames of 0.01 s make the quarter second in which one further leap lands. The line
        // count therefore goes 3, 4, 5, one more each time round.
        Step(25, 0.01f);
        EXPECT_EQ(static_cast<int>(services->Lines.size()), 2 + generation + 1) << "generation " << generation;
        EXPECT_FLOAT_EQ(Health(row[expected[generation] - 1]), 980.0f) << "generation " << generation;
    }
    EXPECT_EQ(s->RunningChains(), 0) << "ended at its fifth unit";
    // Another full second, long enough for four more leaps at that pace, shows that the ended
    // chain does not go on to the sixth unit.
    Step(100, 0.01f);
    EXPECT_FLOAT_EQ(Health(row[5]), 998.0f) << "the sixth only took the boss's own two hits";
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Health(row[i]), 980.0f) << "each hit once, " << i;
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "a boss chain lightning and the chain trinket
// with no unit left to leap from".
TEST_F(TrinketSkillsTest, AChainWithNobodyToLeapToEndsAndLeavesTheFrameLoop) {
    auto chain = Trinket<TrinketChainLightningComponent>("TrinketChainLightning", 2010);
    auto* s = chain.get();
    MakeBoss(std::move(chain));
    // The only unit is 30 away from the boss, so the trinket fires and is spent, with its cooldown
    // running, but no chain stays alive.
    auto* far = Hero("Far", {30, 0, 0}, 1000.0f);
    CombatUtil::SetCurrentTarget(boss->CombatantComponent, far);
    s->Cast();
    BossHits(far, 1.0f);
    EXPECT_FALSE(s->IsArmed());
    EXPECT_GT(s->CurrentCooldown(), 0.0f);
    EXPECT_EQ(s->RunningChains(), 0);
    // One frame passes before the list is read, so that a removal carried out by the loop itself
    // has had its turn.
    Step(1, 0.01f);
    const auto& list = Corvane::Gameplay::GameLoop::GameLoopManager::Updatables();
    EXPECT_EQ(std::find(list.begin(), list.end(), s), list.end());
}

TEST_F(TrinketSkillsTest, TheLeapsAreTheBossesDamageAndFireAnArmedProjectileAtWhereTheTargetStood) {
    auto chain = Trinket<TrinketChainLightningComponent>("TrinketChainLightning", 2010);
    auto lob = Trinket<TrinketProjectileFromAboveAttackComponent>("TrinketProjectileFromAboveAttack", 2020);
    auto* c = chain.get();
    auto* p = lob.get();
    MakeBoss(std::move(chain), std::move(lob));
    EXPECT_EQ(p->UniqueComponentTypeId(), 2020);
    auto* target = Hero("Target", {2, 0, 0}, 1000.0f);
    CombatUtil::SetCurrentTarget(boss->CombatantComponent, target);
    c->Cast();
    BossHits(target, 1.0f);  // fires the chain; its leaps are the boss's damage
    EXPECT_FALSE(c->IsArmed());
    EXPECT_TRUE(projectiles->Launches.empty()) << "the projectile trinket was not armed yet";
    p->Cast();
    // The first firing put the chain on cooldown. Clearing it lets the chain be armed again, this
    // time beside an armed projectile trinket.
    c->SetCurrentCooldown(0.0f);
    c->Cast();
    BossHits(target, 1.0f);
    // The chain fires first on the hit and its first leap fires the projectile, or the other way round:
    // either way both fired on this one hit.
    EXPECT_FALSE(c->IsArmed());
    EXPECT_FALSE(p->IsArmed());
    // The boss's own hit and the chain's leap both damage the target, yet there is a single
    // launch: the projectile trinket is disarmed by the first of them.
    ASSERT_EQ(projectiles->Launches.size(), 1u);
    EXPECT_EQ(projectiles->Launches[0].ProjectileId, 7406);
    EXPECT_FLOAT_EQ(projectiles->Launches[0].From.y, 25.0f);
    // The target moves from x = 2 to x = 6 after the launch and before the landing is run by
    // Check. Its health is read in between, so the earlier hit and leaps do not count towards the
    // comparison.
    target->GetTransform()->SetPosition({6, 0, 0});
    const float before = Health(target);
    projectiles->Check(0);
    EXPECT_NEAR(projectiles->Launches[0].To.x, 2.0f, 1e-5f) << "where the target stood when it was hit";
    EXPECT_FLOAT_EQ(Health(target), before) << "it walked out of the landing circle";
}

TEST_F(TrinketSkillsTest, ABuffTrinketLeavesTheSkillTheBossIsCastingRunning) {
    auto buff = Trinket<TrinketBossBuffComponent>("TrinketBossBuff", 2000);
    auto seeker = LoadSkill<BossSkills::BossMageMultipleSeekerProjectileComponent>("BossMageMultipleSeekerProjectile", "boss/mage", 690);
    auto* b = buff.get();
    auto* casting = seeker.get();
    // Built directly instead of through MakeBoss because this boss is controlled by a player
    // rather than by the AI.
    boss = TestSupport::MakeTestBoss({.Controller = Bosses::BossController::Player}, List(std::move(buff), std::move(seeker)));
    EXPECT_EQ(b->UniqueComponentTypeId(), 2000);
    casting->Cast();
    ASSERT_TRUE(boss->SkillCasterComponent.Casting);
    ASSERT_NE(boss->AttributeComponent.AttackPower, nullptr);
    // Read before the buff is cast, as the last expectation compares against it. The check above
    // stops the test if there is no attack power to read.
    const float power = boss->AttributeComponent.AttackPower->CurrentValue;
    b->Cast();
    EXPECT_TRUE(boss->SkillCasterComponent.Casting);
    EXPECT_EQ(boss->SkillCasterComponent.CurrentSkill, casting);
    EXPECT_FLOAT_EQ(b->CurrentCooldown(), 20.0f);
    EXPECT_FALSE(b->IsAvailable());
    EXPECT_GT(boss->AttributeComponent.AttackPower->CurrentValue, power);
}

TEST_F(TrinketSkillsTest, ArmedTrinketsOfABossThatGoesAwayAreNeverCalled) {
    auto chain = Trinket<TrinketChainLightningComponent>("TrinketChainLightning", 2010);
    auto shield = Trinket<TrinketBossShieldComponent>("skull", 2030);
    auto* c = chain.get();
    auto* s = shield.get();
    MakeBoss(std::move(chain), std::move(shield));
    std::vector<TestSupport::TestMeleeUnit*> row;
    for (int i = 1; i <= 6; ++i) row.push_back(Hero("Row", {2.0f * static_cast<float>(i), 0, 0}, 1000.0f));
    CombatUtil::SetCurrentTarget(boss->CombatantComponent, row[0]);
    c->Cast();
    BossHits(row[0], 1.0f);
    ASSERT_EQ(c->RunningChains(), 1);
    // The first chain is still running here. Clearing the cooldown and casting again leaves the
    // boss with a running chain, an armed chain trinket and an armed shield at the moment it is
    // destroyed.
    c->SetCurrentCooldown(0.0f);
    c->Cast();
    s->Cast();
    // From here on the test reads only the row of units, and nothing through boss, c or s, whose
    // objects go away with the boss.
    Platform::Object::Destroy(boss->GetGameObject());
    Step(1, 0.01f);
    // Under the sanitizer: the running chain left the frame loop with its skill.
    Step(100, 0.01f);
    // The fifth unit is the one a living chain would reach last, after about three quarters of a
    // second. More than a second has passed, so its untouched 1000 shows that the chain stopped
    // with the boss.
    const float health = Health(row[4]);
    EXPECT_FLOAT_EQ(health, 1000.0f);
}

}  // namespace
}  // namespace BossTests
