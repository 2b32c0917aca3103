/*
 * Drives the boss spawn points from SpawnBoss to the hand-over and checks what the finished boss
 * carries. A recording source supplies the boss records and answers requests for templates and
 * dressings, while a recording hand-over notes which controller received which boss. A spawn takes
 * its record, waits for the template, builds the boss, waits for the dressing and then hands over,
 * and a test can let either wait end at once or by hand. The skill collection and the current
 * level are process-wide state, which the fixture sets before each test and resets afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/spawn/BossBuilder.h"
#include "level/flow/spawn/BossSpawnPoint.h"
#include "level/flow/spawn/GuildBossSpawnPoint.h"
#include "level/flow/spawn/HiredBossSpawnPoint.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/RecordingBossBuildSource.h"
#include "support/RecordingBossHandOver.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/skills/SkillCollectionAsset.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Level;
using Unit::Bosses::Boss;
using Unit::Bosses::BossSkillLink;

// Gives null both for a null entity and for one that is no Boss, so the tests assert on the result
// before they read through it.
Boss* BossOf(const Platform::ObjectRef<Unit::Entity>& ref) { return dynamic_cast<Boss*>(ref.Get()); }

// Flattens each link to asset, bundle and id, for example "Slash@boss/warrior#1", so that a single
// vector comparison checks all three along with the order of the links.
std::vector<std::string> Links(const std::vector<BossSkillLink>& links) {
    std::vector<std::string> out;
    for (const auto& l : links) out.push_back(l.AssetName + "@" + l.BundlePath + "#" + std::to_string(l.SkillId));
    return out;
}

class BossBuildTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so everything in between can rely
        // on it.
        EngineFixture::SetUp();
        source.MakeTemplates();
        skills = std::make_shared<Corvane::Units::SkillCollectionAsset>();
        auto active = [](int id, const char* path, Corvane::Units::BossClass c) {
            Corvane::Units::ActiveSkillInfo s;
            s.Id = id;
            s.Path = path;
            s.Class = c;
            return s;
        };
        using C = Corvane::Units::BossClass;
        // Warrior() picks these by index (0 Slash, 1 Potion, 2 Basic), so a new skill belongs at
        // the end. Quake is in no record and can reach a boss only through the dynamic entry that
        // names its id 4.
        skills->ActiveSkillInfos = {active(1, "Slash", C::Warrior), active(2, "Potion", C::Any), active(3, "Basic", C::Warrior),
                                    active(4, "Quake", C::Warrior)};
        // Both entries list level 7. The first leads to skill 4, Quake; the second names 99, which
        // no active skill has, so it must be passed over without leaving a link.
        skills->DynamicSkillInfos = {{{7, 8}, 4}, {{7}, 99}};
        // The records show item 500 only, so Charm with id 50 is expected among the trinket links
        // and Horn, tied to 501, is not.
        skills->TrinketSkillInfos = {{50, 500, "", "", C::Any, "Charm", 0.1f}, {51, 501, "", "", C::Warrior, "Horn", 0.1f}};
        Corvane::Util::Alias::Set<Corvane::Units::SkillCollectionAsset>(skills);
        // Matches the 7 in both dynamic entries above; with another id such as 9 the player's boss
        // would have no level skill to link.
        level.Id = 7;
        Corvane::Level::LevelManager::CurrentLevel = &level;
    }
    void TearDown() override {
        // The global points at a member of this fixture, so it is cleared before that member is
        // destroyed.
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        Corvane::Util::Alias::Set<Corvane::Units::SkillCollectionAsset>(nullptr);
        EngineFixture::TearDown();
    }

    // The record keeps raw pointers into the skill collection's vector, so nothing may be added to
    // ActiveSkillInfos while a record is in use. It names the Player controller even when it
    // serves as a hired boss's record.
    BossBuildRecord Warrior(int level, float scale) const {
        BossBuildRecord r;
        r.UnitTypeName = "DragonWarrior";
        r.Type = {Unit::Bosses::BossController::Player, Unit::Bosses::BossClass::Warrior, Unit::Bosses::BossRace::Dragon,
                  Unit::Bosses::BossSpec::SpecTwo};
        r.RaceName = "Dragon";
        r.ClassName = "Warrior";
        r.Name = "Smaug";
        r.ExperienceLevel = level;
        r.Scale = scale;
        r.BaseSpeed = 2.0f;
        // The null in the middle is an empty slot; the links built from this list must close the
        // gap and keep the order.
        r.ActiveSkills = {&skills->ActiveSkillInfos[0], nullptr, &skills->ActiveSkillInfos[1]};
        r.BasicAttacks = {&skills->ActiveSkillInfos[2]};
        r.DisplayedTrinketIds = {500};
        using Corvane::Units::Attributes::AttributeIndex;
        // The current value comes before the default one, and the two differ so that a swap would
        // show: 40 of 45 attack power, 900 of 1000 health.
        r.Attributes = {{AttributeIndex::AttackPower, 40.0f, 45.0f}, {AttributeIndex::Health, 900.0f, 1000.0f}};
        return r;
    }
    template <class P>
    static P* MakePoint() {
        // Each point sits on an object of its own, so a test can destroy one point without
        // touching another.
        return Platform::GameObject::Create("BossSpawner")->AddComponent<P>();
    }

    TestSupport::RecordingBossHandOver handOver;
    TestSupport::RecordingBossBuildSource source;
    std::shared_ptr<Corvane::Units::SkillCollectionAsset> skills;
    Corvane::Level::Level level;
};

// Both points get the same record, so any difference between the two bosses comes from the kind of
// point. The dressings are held back until both spawns have been requested.
TEST_F(BossBuildTest, TheLevel31BossGrowsByItsScaleAndOnlyThePlayersWalksFaster) {
    source.PlayerBoss = Warrior(31, 1.6f);
    source.Hired = Warrior(31, 1.6f);
    auto* point = MakePoint<BossSpawnPoint>();
    auto* hired = MakePoint<HiredBossSpawnPoint>();
    point->SpawnBoss();
    ASSERT_TRUE(hired->SpawnBoss());
    EXPECT_TRUE(handOver.Calls.empty()) << "nothing is handed over before the model is dressed";
    source.CompleteDressings();

    Boss* boss = BossOf(point->SpawnedBoss);
    Boss* other = BossOf(hired->SpawnedBoss);
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_FLOAT_EQ(boss->GetTransform()->LocalScale().x, 1.6f);
    // The walking bonus is 0.4 of the growth: 1 + 0.4 * (1.6 - 1) = 1.24, which turns the base
    // speed 2.0 into 2.48.
    EXPECT_FLOAT_EQ(boss->MovementComponent.SpeedMultiplier, 2.0f * 1.24f);
    EXPECT_FLOAT_EQ(other->GetTransform()->LocalScale().x, 1.6f);
    EXPECT_FLOAT_EQ(other->MovementComponent.SpeedMultiplier, 2.0f) << "a hired boss keeps its base speed";
    EXPECT_EQ(boss->UnitComponent.Level, 31);
    EXPECT_FLOAT_EQ(boss->UnitComponent.Scale, 1.6f);
    EXPECT_EQ(boss->UnitComponent.BossType.Controller, Unit::Bosses::BossController::Player);
    // The record said Player, so the AI value was set on the way through the hired point.
    EXPECT_EQ(other->UnitComponent.BossType.Controller, Unit::Bosses::BossController::AI);
    EXPECT_EQ(other->AliveComponent.HealthBar.IconSpriteName, "Dragon-Warrior");
    EXPECT_EQ(other->AliveComponent.HealthBar.Nameplate, "Smaug");
    EXPECT_EQ(boss->WorldEntityComponent.Transform, boss->GetTransform());
    EXPECT_EQ(boss->MovementComponent.Transform, boss->GetTransform());
    EXPECT_FLOAT_EQ(boss->CombatantComponent.AttackPower.CurrentValue, 40.0f);
    EXPECT_FLOAT_EQ(boss->CombatantComponent.AttackPower.DefaultValue, 45.0f);
    EXPECT_FLOAT_EQ(boss->AliveComponent.Health.CurrentValue, 900.0f);
    EXPECT_FLOAT_EQ(other->AliveComponent.Health.DefaultValue, 1000.0f);
    ASSERT_EQ(source.Dressings.size(), 2u);
    // Dressings are listed in the order they were asked for, so index 0 belongs to the player's
    // point and index 1 to the hired one.
    EXPECT_EQ(source.Dressings[0].DressKind, BossDressKind::PlayerBoss);
    EXPECT_EQ(source.Dressings[1].DressKind, BossDressKind::OtherBoss);
    EXPECT_EQ(source.Dressings[0].Layer, "Default");
    EXPECT_EQ(handOver.Calls, (std::vector<std::string>{"boss " + std::to_string(boss->Id()), "ai " + std::to_string(other->Id())}));
    // The id is sampled at the moment of the hand-over; storing it afterwards would leave a
    // different value here.
    EXPECT_EQ(handOver.HiredIdWhenAdded, (std::vector<int>{other->Id()}));
}

TEST_F(BossBuildTest, ADressingThatCompletesAtOnceHandsTheBossOverOnceWhenItIsSetUp) {
    source.PlayerBoss = Warrior(5, 1.1f);
    // The model now reports back before SpawnBoss returns, so the hand-over has to wait for the
    // rest of the set-up instead of following the report directly.
    source.DressAtOnce = true;
    Platform::Transform* projectilePoint = &Platform::GameObject::Create("Spec2Muzzle")->GetTransform();
    // Only the second override is filled in, and the record's spec is SpecTwo, so finding this
    // transform on the boss shows that the choice followed the spec.
    source.ModelParts.ProjectileDummySpec2Override = projectilePoint;
    auto* point = MakePoint<BossSpawnPoint>();
    // Stays at -1 if the callback never runs, which sets that failure apart from a boss handed
    // over before its level was written.
    int levelAtHandOver = -1;
    auto onSpawn = [&levelAtHandOver](Unit::Entity* b) { levelAtHandOver = dynamic_cast<Boss*>(b)->UnitComponent.Level; };
    BossSpawnPoint::OnBossSpawn().Register(&onSpawn);
    point->SpawnBoss();
    // The event is static and was given the address of a local lambda, so it is emptied before
    // that lambda goes out of scope.
    BossSpawnPoint::OnBossSpawn().Clear();
    ASSERT_EQ(handOver.Calls.size(), 1u);
    EXPECT_EQ(levelAtHandOver, 5) << "the boss is handed over after its set-up";
    Boss* boss = BossOf(point->SpawnedBoss);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(Unit::DummyUtil::GetReference(boss->DummyReferencesComponent, Unit::DummyReferenceType::DummyProjectile), projectilePoint)
        << "a SpecTwo boss takes the second override";
}

// Potion and Quake tell the two bosses apart. Potion has class Any, so the player's boss looks for
// it in boss/any and the hired one in boss/warrior; Quake comes with the level and goes to the
// player's boss alone.
TEST_F(BossBuildTest, SkillLinksFollowTheBundleRulesAndOnlyThePlayersBossGetsTheLevelsSkill) {
    source.PlayerBoss = Warrior(10, 1.0f);
    source.Hired = Warrior(10, 1.0f);
    source.DressAtOnce = true;
    auto* point = MakePoint<BossSpawnPoint>();
    auto* hired = MakePoint<HiredBossSpawnPoint>();
    point->SpawnBoss();
    hired->SpawnBoss();
    Boss* boss = BossOf(point->SpawnedBoss);
    Boss* other = BossOf(hired->SpawnedBoss);
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(other, nullptr);

    struct Case {
        const char* name;
        std::vector<std::string> got;
        std::vector<std::string> expected;
    } cases[] = {
        {"player's boss: equipped skills without empty slots, the level's skill (its unknown twin skipped), then basic attacks",
         Links(boss->ActiveSkills),
         {"Slash@boss/warrior#1", "Potion@boss/any#2", "Quake@boss/warrior#4", "Basic@boss/warrior#3"}},
        {"hired boss: no level skill, every skill in its class's bundle", Links(other->ActiveSkills),
         {"Slash@boss/warrior#1", "Potion@boss/warrior#2", "Basic@boss/warrior#3"}},
        {"trinkets of the items shown, class Any in boss/any", Links(boss->TrinketActiveSkill), {"Charm@boss/any#50"}},
        {"the hired boss's trinkets follow the same rule", Links(other->TrinketActiveSkill), {"Charm@boss/any#50"}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;

    // A class other than Any leads to the bundle of the boss's own class, not the skill's: a Mage
    // skill on an Archer boss is looked up in boss/archer. The flag matters for class Any, which
    // gives boss/any when it is true and boss/archer when it is false.
    struct Bundle {
        Corvane::Units::BossClass skillClass;
        bool anyRule;
        const char* expected;
    } bundles[] = {{Corvane::Units::BossClass::Any, true, "boss/any"},
                   {Corvane::Units::BossClass::Mage, true, "boss/archer"},
                   {Corvane::Units::BossClass::Any, false, "boss/archer"}};
    for (const auto& b : bundles) EXPECT_EQ(BossBuilder::SkillBundle(b.skillClass, "Archer", b.anyRule), b.expected) << b.expected;
}

TEST_F(BossBuildTest, AMockMinionTakesThePlayersRaceAndKeepsItsTemplatesValues) {
    source.PlayerBoss = Warrior(10, 1.0f);
    // The player's race differs from the minion's own Skeleton, so the template request shows
    // which of the two was used.
    source.PlayerBoss->RaceName = "Squid";
    BossBuildRecord minion = Warrior(3, 1.0f);
    minion.MinionBasic = true;
    minion.RaceName = "Skeleton";
    minion.UnlockedPassiveSkills = {{nullptr, 1, 0}};
    auto* point = MakePoint<BossSpawnPoint>();
    // With this flag the point builds from MockBossInformation, while the player's record still
    // supplies the race.
    point->MockBoss = true;
    point->MockBossInformation = minion;
    point->SpawnBoss();

    EXPECT_EQ(source.TemplateRaces, (std::vector<std::string>{"Squid"}));
    EXPECT_EQ(source.UsedMinionTemplate, (std::vector<bool>{true}));
    EXPECT_TRUE(source.Dressings.empty()) << "a minion is not dressed";
    EXPECT_EQ(source.Undressed.size(), 1u);
    Boss* boss = BossOf(point->SpawnedBoss);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(handOver.Calls.size(), 1u) << "both halves are done at the end of a minion's set-up";
    // The record asks for 900 health, so 77 shows that its attributes were not written over the
    // template's.
    EXPECT_FLOAT_EQ(boss->AliveComponent.Health.CurrentValue, 77.0f);
    EXPECT_TRUE(boss->PassiveSkillInstances.empty());
    EXPECT_TRUE(boss->TrinketActiveSkill.empty());
    // Potion sits in the class bundle and Quake is absent, as for a hired boss, even though the
    // player's own spawn point built this one.
    EXPECT_EQ(Links(boss->ActiveSkills), (std::vector<std::string>{"Slash@boss/warrior#1", "Potion@boss/warrior#2", "Basic@boss/warrior#3"}));
}

TEST_F(BossBuildTest, AGuildBossFightsForItsTeamPausedAndIsCountedDeadAtItsDeath) {
    source.DressAtOnce = true;
    auto* point = MakePoint<GuildBossSpawnPoint>();
    point->Team = Unit::Teams::PlayerTeam;
    // Two separate bits, 512 + 1 = 513, which must arrive on the boss unchanged and with no other
    // flag beside them.
    point->Constraints = 512u | 1u;
    std::vector<std::string> order;
    auto onSpawn = [&order](GuildBossSpawnPoint*, Unit::IEntity*) { order.push_back("spawn"); };
    point->OnSpawn.Register(&onSpawn);
    ASSERT_TRUE(point->Spawn(Warrior(20, 1.3f)));
    Boss* boss = BossOf(point->SpawnedBoss);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"spawn"}));
    EXPECT_EQ(handOver.Calls, (std::vector<std::string>{"ai " + std::to_string(boss->Id())}));
    EXPECT_EQ(boss->UnitComponent.Team, Unit::Teams::PlayerTeam);
    EXPECT_EQ(boss->Flags(), 513u) << "only the point's constraints";
    EXPECT_TRUE(Unit::StatusUtil::HasStatus(boss->StatusComponent, Unit::EntityStatus::Paused));
    EXPECT_EQ(source.Dressings.at(0).Layer, "Default");
    EXPECT_FALSE(point->EntityKilled);
    // The callback is raised by hand, with no damage dealt, to test the point's subscription by
    // itself.
    boss->UnitComponent.OnDeathCallback.Call(&boss->UnitComponent);
    EXPECT_TRUE(point->EntityKilled);
}

// The source is left without a hired record, so the spawn must give up with false before it even
// asks for a template.
TEST_F(BossBuildTest, NoHiredBossBuildsNothing) {
    auto* hired = MakePoint<HiredBossSpawnPoint>();
    EXPECT_FALSE(hired->SpawnBoss());
    EXPECT_TRUE(source.TemplateRaces.empty());
    EXPECT_TRUE(handOver.Calls.empty());
}

// The loads and dressings answer after their point or spawn is gone.
TEST_F(BossBuildTest, LateAnswersNeverReachAGoneSpawn) {
    struct Case {
        const char* name;
        bool destroyWhileLoading;
        bool respawnInstead;
    } cases[] = {{"point destroyed while the template loads", true, false},
                 {"point destroyed while the model is dressed", false, false},
                 {"a newer spawn replaces the one loading", true, true}};
    for (const auto& c : cases) {
        handOver.Calls.clear();
        source.PlayerBoss = Warrior(4, 1.0f);
        // Picks which answer is outstanding when the point goes: false holds the template back,
        // while true lets it arrive so that the dressing is the one still pending.
        source.TemplatesAtOnce = !c.destroyWhileLoading;
        auto* point = MakePoint<BossSpawnPoint>();
        point->SpawnBoss();
        if (c.respawnInstead) {
            // Two template requests are now waiting on one point, and only the later one may lead
            // to a boss.
            point->SpawnBoss();
        } else {
            Platform::Object::DestroyImmediate(point->GetGameObject());
        }
        // The list grows over all the cases, so the check below counts from here rather than from
        // zero.
        const std::size_t templatesAsked = source.UsedMinionTemplate.size();
        // Templates are released before dressings because a dressing is requested only after its
        // template has arrived.
        source.ArriveTemplates();
        source.CompleteDressings();
        if (c.respawnInstead) {
            EXPECT_EQ(source.UsedMinionTemplate.size(), templatesAsked + 1) << c.name << ": only the newer spawn builds";
            EXPECT_EQ(handOver.Calls.size(), 1u) << c.name;
        } else {
            EXPECT_TRUE(handOver.Calls.empty()) << c.name;
        }
    }

    // A guild point that goes while its boss lives stops watching the boss's death.
    source.DressAtOnce = true;
    // The last case left this false; without the reset the guild boss would still be waiting for
    // its template at the assertion below.
    source.TemplatesAtOnce = true;
    auto* guild = MakePoint<GuildBossSpawnPoint>();
    guild->Spawn(Warrior(4, 1.0f));
    Boss* boss = BossOf(guild->SpawnedBoss);
    ASSERT_NE(boss, nullptr);
    // The boss is not destroyed with its point, so its death callback can still be raised. A
    // subscription left behind would then call into a destroyed point; the count of 0 shows that
    // it was removed.
    Platform::Object::DestroyImmediate(guild->GetGameObject());
    boss->UnitComponent.OnDeathCallback.Call(&boss->UnitComponent);
    EXPECT_EQ(boss->UnitComponent.OnDeathCallback.Count(), 0);
}

}  // namespace
