/*
 * Drives the basic melee attack from its JSON asset to the health it takes away. A JSON document
 * or a link goes through the asset loader, the resulting skill is handed to a test boss, and the
 * tests then call Cast, complete the recorded pre-caster by hand and step the clock. That order
 * matters: the cooldown starts and the swing runs after the pre-caster completes, so a test that
 * skips Complete stays in the approach. The last two tests leave the attack and check how the
 * loader's table of kinds reads nested records.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "units/core/entities/EntityContraint.h"

#include "units/core/combat/CombatUtil.h"

#include "units/core/entities/EntityStatus.h"

#include "units/core/combat/StatusUtil.h"

#include "BossSkillTestFixture.h"
#include "units/boss/skills/BossSkillAssetKinds.h"
#include "units/boss/skills/melee/BossMeleeBasicAttackComponent.h"
#include "units/boss/skills/ranged/BossRangedAoEContinuousRootAttackComponent.h"
#include "units/boss/skills/trinkets/TrinketBossShieldComponent.h"
#include "units/boss/skills/trinkets/TrinketChainLightningComponent.h"
#include "units/core/skills/BossSkillCancelationType.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BossMeleeBasicAttackComponent;
using BossSkills::BossSkillAssetLoader;
using Skills::BossSkillCancelationType;

// Builds a complete valid asset whose defaults fix the numbers used below: a hit of 40 takes a
// hero from 100 to 60, and a boss of scale 1.5 turns range 4 into 6. The two Dots entries differ
// in Trigger, so one can land on the unit hit while the other waits for a kill. Tests for refused
// input copy this document and spoil one field.
nlohmann::json BasicAttackAsset(float range = 4.0f, float radius = 2.0f, float cooldown = 1.0f, float damage = 40.0f) {
    return nlohmann::json{
        {"Kind", "BossMeleeBasicAttack"},
        {"Definition",
         {{"BasicBossSkillSettings",
           {{"Cooldown", cooldown}, {"DefaultPriority", 5}, {"HasAnimation", true}, {"AnimationName", "Attack"}, {"HasGfx", true}, {"GfxCast", {{"Gfx", 4101}}}}},
          {"DamageSettings", {{"AttackRange", range}, {"Damage", damage}, {"DamageRadius", radius}, {"DamageOptions", {{"CanKill", true}}}}},
          {"DamagePositionForwardMultiplier", 1.0},
          {"Dots",
           {{{"Trigger", 10}, {"Damage", 5.0}, {"Duration", 2.0}, {"DamageInterval", 0.5}},
            {{"Trigger", 1}, {"Damage", 1.0}, {"Duration", 2.0}, {"DamageInterval", 0.5}}}}}}};
}

class BossMeleeBasicAttackTest : public BossSkillTestFixture {
protected:
    // Borrows the attack from the boss, which keeps ownership, so the pointer must not be used
    // once the boss is destroyed. An empty list makes at(0) throw, and a skill of another type
    // gives null.
    BossMeleeBasicAttackComponent* Attack(TestSupport::TestBoss* boss) {
        return dynamic_cast<BossMeleeBasicAttackComponent*>(boss->SkillCasterComponent.BasicAttacks.at(0));
    }
    // The skill is already set up when this returns, so range and radius are scaled and the
    // pre-caster exists. An attack speed of 0 gives the factor 1 + 0 = 1 and leaves the 1 s
    // cooldown undivided.
    TestSupport::TestBoss* MakeBoss(float scale = 1.0f, float attackSpeed = 0.0f, nlohmann::json asset = BasicAttackAsset()) {
        return TestSupport::MakeTestBoss({.Position = {0, 0, 0}, .Scale = scale, .AttackSpeed = attackSpeed}, List(FromJson(asset)));
    }
};

TEST_F(BossMeleeBasicAttackTest, TheContentAssetLoadsAsTheBossesOwnCopyUnderItsSkillId) {
    const Bosses::BossSkillLink link{"BossMeleeBasicAttack", "boss/warrior", 101};
    auto a = BossSkillAssetLoader::Load(link);
    // The same link is loaded twice on purpose: two bosses may carry the same skill, and each
    // scales its own definition.
    auto b = BossSkillAssetLoader::Load(link);
    ASSERT_TRUE(a.Skill) << a.Error;
    ASSERT_TRUE(b.Skill) << b.Error;
    EXPECT_NE(a.Skill.get(), b.Skill.get());
    auto* attack = dynamic_cast<BossMeleeBasicAttackComponent*>(a.Skill.get());
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->Definition.ActiveSkillId, 101);
    EXPECT_EQ(attack->UniqueComponentTypeId(), 130);
    EXPECT_TRUE(attack->Definition.GetIsBasicAttack());
    // Writes through the first copy and reads the second. If the definitions were shared, the
    // second would show 99 instead of the 3 that the content asset holds.
    attack->Definition.DamageSettings.AttackRange = 99.0f;
    EXPECT_FLOAT_EQ(dynamic_cast<BossMeleeBasicAttackComponent*>(b.Skill.get())->Definition.DamageSettings.AttackRange, 3.0f);
}

TEST_F(BossMeleeBasicAttackTest, RefusedAssetsFailThatSkillOnlyWithAnErrorNamingIt) {
    // Each helper starts from a fresh valid document, so the one changed field is the sole reason
    // for the refusal.
    auto withAnimation = [](const char* name) {
        auto doc = BasicAttackAsset();
        doc["Definition"]["BasicBossSkillSettings"]["AnimationName"] = name;
        return doc;
    };
    auto withKind = [](nlohmann::json kind) {
        auto doc = BasicAttackAsset();
        doc["Kind"] = std::move(kind);
        return doc;
    };
    auto badDot = BasicAttackAsset();
    // The unchanged asset loads with triggers 10 and 1, so the value 7 alone makes this entry
    // unacceptable.
    badDot["Definition"]["Dots"][0]["Trigger"] = 7;
    auto dotsNotAList = BasicAttackAsset();
    // The double braces build a JSON object with one key, not an array. The entry itself would
    // look plausible; the missing list around it is what has to be refused.
    dotsNotAList["Definition"]["Dots"] = nlohmann::json{{"Trigger", 1}};
    // Wraps a partial definition for another kind. It can stay this small because fields left out
    // are no error, as the kinds table test shows by making every kind from an empty object.
    auto of = [](const char* kind, nlohmann::json definition) {
        return nlohmann::json{{"Kind", kind}, {"Definition", std::move(definition)}};
    };
    struct Case {
        const char* name;
        nlohmann::json doc;
    } cases[] = {
        {"unknown kind", withKind("BossMageMeteor")},
        {"no kind", withKind(nullptr)},
        {"animation leaving the folder", withAnimation("../../secrets")},
        {"absolute animation path", withAnimation("/etc/passwd")},
        {"unknown effect trigger", badDot},
        {"effects that are not a list", dotsNotAList},
        {"a nested record that is not an object", of("BossRangedAoEContinuousRootAttack", {{"Root", 5}})},
        {"a nested field of the wrong type", of("TrinketBossShield", {{"ShieldEffect", {{"Duration", "long"}}}})},
        {"a shield blast leaving the folder", of("TrinketBossShield", {{"ShieldEffect", {{"ExplodeGfx", "../../secrets"}}}})},
        {"a shield look by an absolute path", of("TrinketBossShield", {{"ShieldEffect", {{"ShieldGfx", {{"Gfx", "/etc/passwd"}}}}}})},
        {"a shield look that is not a name", of("TrinketBossShield", {{"ShieldEffect", {{"ShieldGfx", {{"Gfx", 7407}}}}}})},
        {"a model of an unknown race", of("BossRangedStationaryMultipleLineProjectileAttack", {{"Prefabs", {{{"Race", 99}}}}})},
        {"not an object", nlohmann::json::array()},
    };
    // FromJson receives the asset name from its caller, so the error can name the asset even when
    // the document is an empty array with nothing to read. EXPECT rather than ASSERT lets the
    // remaining cases run after a failure.
    for (const auto& c : cases) {
        auto loaded = BossSkillAssetLoader::FromJson(c.doc, "boss/warrior/Broken", 7);
        EXPECT_EQ(loaded.Skill, nullptr) << c.name;
        EXPECT_NE(loaded.Error.find("boss/warrior/Broken"), std::string::npos) << c.name << ": " << loaded.Error;
    }
    // These go through Load, which has to turn a link into a path first: a name that climbs out of
    // its folder, an absolute folder, and a well-formed link with no asset behind it. Here an
    // error text is required, but not its wording.
    for (const auto& link : {Bosses::BossSkillLink{"../warrior/BossMeleeBasicAttack", "boss/warrior", 1},
                             Bosses::BossSkillLink{"BossMeleeBasicAttack", "/boss/warrior", 1},
                             Bosses::BossSkillLink{"Missing", "boss/warrior", 1}}) {
        auto loaded = BossSkillAssetLoader::Load(link);
        EXPECT_EQ(loaded.Skill, nullptr) << link.AssetName;
        EXPECT_FALSE(loaded.Error.empty()) << link.AssetName;
    }
}

// With scale 1.5 the range becomes 4 x 1.5 = 6 and the radius 2 x 1.5 = 3. Scaling a second time
// would give 9 and 4.5. The pre-caster must receive the scaled 6, or the boss would stop at a
// distance that doesn't match its attack.
TEST_F(BossMeleeBasicAttackTest, SetupScalesRangeAndRadiusOnceByTheBossSize) {
    auto* boss = MakeBoss(1.5f);
    auto* attack = Attack(boss);
    EXPECT_FLOAT_EQ(attack->Definition.DamageSettings.AttackRange, 6.0f);
    EXPECT_FLOAT_EQ(attack->Definition.DamageSettings.DamageRadius, 3.0f);
    ASSERT_NE(LastPreCaster(), nullptr);
    EXPECT_FALSE(LastPreCaster()->IsGizmo) << "both controllers approach with find-and-follow";
    EXPECT_FLOAT_EQ(LastPreCaster()->Range, 6.0f);
}

TEST_F(BossMeleeBasicAttackTest, ACastHitsAheadAppliesOnHitEffectsAndFinishesAtTheClipEnd) {
    auto* boss = MakeBoss();
    auto* near = Hero("Near", {0, 0, 1.5f});
    // Stands 3 away, inside the attack range of 4 but beyond the damage radius of 2, so it shows
    // that range alone doesn't decide who is hit.
    auto* behind = Hero("Behind", {0, 0, -3.0f});
    auto* attack = Attack(boss);
    EXPECT_EQ(attack->GetCurrentCancelationType(), BossSkillCancelationType::Anything);
    attack->Cast();
    EXPECT_TRUE(boss->SkillCasterComponent.Casting);
    EXPECT_EQ(boss->SkillCasterComponent.CurrentSkill, attack);
    EXPECT_EQ(attack->GetCurrentCancelationType(), BossSkillCancelationType::Anything) << "also while approaching";
    EXPECT_LE(attack->CurrentCooldown(), 0.0f) << "no cooldown before the body starts";
    // Stands in for the boss arriving at its target. The cooldown is charged inside this call,
    // before any time passes.
    LastPreCaster()->Complete();
    EXPECT_FLOAT_EQ(attack->CurrentCooldown(), 1.0f);
    // The effect is played by the swing's timeline, which needs one step to get going.
    Step(1, 0.01f);
    ASSERT_EQ(services->Played.size(), 1u);
    EXPECT_EQ(services->Played[0].GfxId, 4101);
    // Brings the swing to 0.51 s. The hit has landed by now, while the exact 60 also shows that no
    // tick of the damage over time, whose interval is 0.5 s, has been added yet.
    Step(50, 0.01f);
    EXPECT_FLOAT_EQ(near->Components.Alive.Health.CurrentValue, 60.0f);
    EXPECT_FLOAT_EQ(behind->Components.Alive.Health.CurrentValue, 100.0f);
    EXPECT_TRUE(boss->SkillCasterComponent.Casting);
    // At 1.11 s the cast has closed by itself, and the attack has moved from CurrentSkill to
    // LastSkill.
    Step(60, 0.01f);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
    EXPECT_EQ(boss->SkillCasterComponent.LastSkill, attack);
    // The on-hit damage over time ticks on the game clock afterwards.
    Step(100, 0.01f);
    EXPECT_LT(near->Components.Alive.Health.CurrentValue, 60.0f);
}

TEST_F(BossMeleeBasicAttackTest, AKillAppliesOnlyTheOnKillEffectsToTheBossAndAZeroHitNone) {
    auto* boss = MakeBoss();
    auto* weak = Hero("Weak", {0, 0, 1.0f}, 10.0f);
    auto* attack = Attack(boss);
    // Calls the hit hook directly with made-up results, so no swing, range or cooldown plays a
    // part. The first result reports a kill, the second a hit that dealt nothing.
    attack->OnDidDamage(boss, &weak->Components.Alive, DamageResult{.DamageDealt = 10.0f, .KilledReceiver = true});
    EXPECT_EQ(ApplicableEffectManager::PreviousTargetCount(boss->Id()), 0);
    attack->OnDidDamage(boss, &weak->Components.Alive, DamageResult{.DamageDealt = 0.0f, .KilledReceiver = false});
    const float before = weak->Components.Alive.Health.CurrentValue;
    // Both reports were made before any time passed, so these 2 s, the full duration of either
    // effect, reveal what each one started: nothing on the hero, and a loss of health on the boss.
    Step(200, 0.01f);
    EXPECT_FLOAT_EQ(weak->Components.Alive.Health.CurrentValue, before) << "a hit of 0 damage applies nothing";
    EXPECT_LT(boss->AliveComponent.Health.CurrentValue, 1000.0f) << "the on-kill damage over time went onto the boss";
}

TEST_F(BossMeleeBasicAttackTest, TheBasicAttackCooldownIsDividedByTheAttackSpeed) {
    // Attack speed 40 at level 1: 1 + 40 / (0.5 (80 + 40)) = 5/3; slowed, half of it: 5/6.
    auto* boss = MakeBoss(1.0f, 40.0f);
    auto* attack = Attack(boss);
    attack->Cast();
    LastPreCaster()->Complete();
    EXPECT_NEAR(attack->AttackSpeed(), 5.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(attack->CurrentCooldown(), 0.6f, 1e-5f) << "the 1 s cooldown over 5/3";

    // The boss needs this flag before the status is added. The check after it makes sure the slow
    // was really taken; otherwise the halved speed below would fail for an unrelated reason.
    boss->AddFlag(EntityContraint::CanBeSlowed);
    StatusUtil::AddStatus(boss->StatusComponent, EntityStatus::Slowed);
    ASSERT_TRUE(StatusUtil::HasStatus(boss->StatusComponent, EntityStatus::Slowed));
    EXPECT_NEAR(CombatUtil::GetCurrentAttackSpeed(boss->AttributeComponent, 1, &boss->StatusComponent), 5.0f / 6.0f, 1e-5f);
    // The same attributes and level without the status component give the full 5/3 again, so the
    // slow changes the computed speed and not the stored attribute.
    EXPECT_NEAR(CombatUtil::GetCurrentAttackSpeedWithoutEffects(boss->AttributeComponent, 1), 5.0f / 3.0f, 1e-5f);
}

// NaN compares false with every number, so a plain check for "below the minimum" would let it
// pass. Zero would make the divided cooldown infinite, and a negative speed would make it
// negative.
TEST_F(BossMeleeBasicAttackTest, AttackSpeedZeroOrNotANumberIsClampedBeforeItDivides) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float speed : {0.0f, -3.0f, nan}) {
        EXPECT_FLOAT_EQ(BossSkills::BossSkillComponent::ClampAttackSpeed(speed), BossSkills::BossSkillComponent::MinAttackSpeed) << speed;
    }
    EXPECT_FLOAT_EQ(BossSkills::BossSkillComponent::ClampAttackSpeed(1.5f), 1.5f);
    auto* boss = MakeBoss();
    // Set after the boss is built, so the cast has to meet the bad value when it reads the
    // attribute. A cooldown of NaN would never compare as elapsed.
    boss->AttributeComponent.AttackSpeed->CurrentValue = nan;
    auto* attack = Attack(boss);
    attack->Cast();
    LastPreCaster()->Complete();
    EXPECT_TRUE(std::isfinite(attack->CurrentCooldown()));
    EXPECT_FLOAT_EQ(attack->AttackSpeed(), BossSkills::BossSkillComponent::MinAttackSpeed);
}

TEST_F(BossMeleeBasicAttackTest, CancelDuringTheApproachCostsNoCooldownAndStopsOnlyItsOwnEffectUse) {
    auto* boss = MakeBoss();
    Hero("Near", {0, 0, 1.5f});
    auto* attack = Attack(boss);
    attack->Cast();
    // Kept for the second cast below: the pre-caster belongs to the set-up skill rather than to
    // one cast, so the same object is completed later.
    auto* pre = LastPreCaster();
    attack->CancelCast();
    EXPECT_EQ(pre->Cancels, 1);
    EXPECT_LE(attack->CurrentCooldown(), 0.0f);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);

    // A swing effect that ended by itself and whose copy now plays for another skill is not stopped.
    attack->Cast();
    pre->Complete();
    Step(2, 0.01f);
    // The handle names one use of a pooled copy, not just the copy. After the return to the pool
    // the handle is stale, although its Instance is still the one in play.
    const auto use = attack->CastGfx();
    ASSERT_TRUE(use);
    services->ReturnToPool(use);
    const auto other = services->PlayPooledGfxAtPosition(4101, {5, 0, 5}, {1, 1, 1}, 1.0f);
    EXPECT_EQ(other.Instance, use.Instance) << "the pool handed the same copy out again";
    // Comparing instances alone would stop the effect that now plays at (5, 0, 5). The empty
    // Stopped list shows that the cancel tells an old use from the current one.
    attack->CancelCast();
    EXPECT_TRUE(services->Stopped.empty());
}

TEST_F(BossMeleeBasicAttackTest, NoTimelineCallbackReachesAReleasedSkill) {
    auto* boss = MakeBoss();
    auto* near = Hero("Near", {0, 0, 1.5f});
    auto* attack = Attack(boss);
    attack->Cast();
    LastPreCaster()->Complete();
    // Releases the skill between the start of the swing and its hit. The object still exists here,
    // so IsSetUp may be asked, but its timeline must no longer reach it.
    boss->ReleaseSkills();
    EXPECT_FALSE(attack->IsSetUp());
    // Runs 1.5 s, well past the moment at which an uninterrupted swing would have taken the hero
    // to 60.
    Step(150, 0.01f);
    EXPECT_FLOAT_EQ(near->Components.Alive.Health.CurrentValue, 100.0f);
    // Destroying the boss mid-swing frees the skills: nothing may call into them afterwards.
    auto* second = MakeBoss();
    Attack(second)->Cast();
    LastPreCaster()->Complete();
    // Unlike the release above, this frees the skill itself, so a leftover callback would run on a
    // dead object. The hero is still in front of this boss and would show a late hit.
    Platform::Object::Destroy(second->GetGameObject());
    Step(150, 0.01f);
    EXPECT_FLOAT_EQ(near->Components.Alive.Health.CurrentValue, 100.0f);
}

// The records inside a definition are read by their own tables, and a trinket that borrows a
// skill's definition reads the fields that skill's table names.
TEST(BossSkillAssetKindsTest, NestedRecordsAndBorrowedDefinitionsAreReadByTheirTables) {
    // An EXPECT inside a lambda doesn't stop the test, which is why every caller asserts Skill
    // again before dereferencing it.
    auto make = [](const char* kind, nlohmann::json definition) {
        auto loaded = BossSkillAssetLoader::FromJson(nlohmann::json{{"Kind", kind}, {"Definition", std::move(definition)}},
                                                     "boss/archer/Case", 3);
        EXPECT_TRUE(loaded.Skill) << kind << ": " << loaded.Error;
        return loaded;
    };
    // Duration appears both in the nested record and beside it. The different values, 2.5 and 4.0,
    // show that neither table writes into the other's field.
    auto root = make("BossRangedAoEContinuousRootAttack", {{"Root", {{"Chance", 0.25}, {"Duration", 2.5}}}, {"Duration", 4.0}});
    ASSERT_TRUE(root.Skill);
    // The cast to a reference throws on a wrong type instead of giving null. The definition lives
    // inside the loaded skill, so root must outlive this reference.
    const auto& rootDefinition = dynamic_cast<BossSkills::BossRangedAoEContinuousRootAttackComponent&>(*root.Skill).Definition;
    EXPECT_FLOAT_EQ(rootDefinition.Root.Chance, 0.25f);
    EXPECT_FLOAT_EQ(rootDefinition.Root.Duration, 2.5f);
    EXPECT_FLOAT_EQ(rootDefinition.Duration, 4.0f);

    auto shield = make("TrinketBossShield", {{"ShieldEffect", {{"Duration", 3.0}, {"Options", {{"CanKill", true}}}}}});
    ASSERT_TRUE(shield.Skill);
    const auto& shieldEffect = dynamic_cast<BossSkills::TrinketBossShieldComponent&>(*shield.Skill).Definition.ShieldEffect;
    EXPECT_FLOAT_EQ(shieldEffect.Duration, 3.0f);
    EXPECT_TRUE(shieldEffect.Options.CanKill);

    auto lightning = make("TrinketChainLightning", {{"JumpRange", 6.0}, {"AlltimeMaxJumps", 4}});
    ASSERT_TRUE(lightning.Skill);
    const auto& chain = dynamic_cast<BossSkills::TrinketChainLightningComponent&>(*lightning.Skill).Definition;
    EXPECT_FLOAT_EQ(chain.JumpRange, 6.0f);
    EXPECT_EQ(chain.AlltimeMaxJumps, 4);
}

TEST(BossSkillAssetKindsTest, EveryKindOfTheTableMakesItsComponent) {
    // An empty definition must be enough for each kind, so a newly added kind whose fields have no
    // defaults fails here. Find must also return the entry under the name that the table lists.
    for (const auto& kind : BossSkills::BossSkillAssetKinds::All()) {
        auto made = kind.Make(nlohmann::json::object());
        ASSERT_NE(made, nullptr) << kind.Kind;
        EXPECT_NE(BossSkills::BossSkillAssetKinds::Find(kind.Kind), nullptr);
    }
    EXPECT_EQ(BossSkills::BossSkillAssetKinds::Find("BossMageMeteor"), nullptr);
}

}  // namespace
}  // namespace BossTests
