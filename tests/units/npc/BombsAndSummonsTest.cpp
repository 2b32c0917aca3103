/*
 * Checks what units put into the world: bombs that arm and explode, and minions that are summoned
 * for a limited time. Both come from a shared scene pool, so most tests read the pool's free count
 * to see whether something was taken out or given back. A test makes the template and its pool
 * first, then the dummies and the placer or summoner, and steps the engine in seconds. Much of it
 * concerns the owner's end: its death or destruction must also settle its bombs, its summons and
 * its timers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/pools/scene/ScenePool.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/extras/ExpiringEntitiesManager.h"
#include "units/core/world/WorldManager.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/archetypes/RangedInstantRayHealingSummonUnit.h"
#include "units/npc/archetypes/RangedInstantRaySelfBuffSummonUnit.h"
#include "units/npc/archetypes/RangedSeekerPlaceBombUnit.h"
#include "units/npc/controllers/BasicUnitController.h"
#include "level/flow/PoolKinds.h"
#include "support/RecordingPlaceablePresentation.h"
#include "units/core/placeables/Bomb.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;
using Pool::Scene::ScenePool;
using TestSupport::MakeNpcMeleeUnit;
using TestSupport::MakeNpcUnit;

class BombsAndSummonsTest : public TestSupport::EngineFixture {
protected:
    static constexpr float Dt = 0.01f;

    void SetUp() override {
        EngineFixture::SetUp();
        Wrappers::CVRandom::GlobalRandom().SetSeed(8);
        level = std::make_unique<TestSupport::NpcLevel>();
    }
    void TearDown() override {
        // The units go back to their pools before the pools go.
        Platform::Engine::Reset();
        // Only tests that called EnsureScenePool have a pool to release; the flag keeps the others
        // out of this step.
        if (scenePool_) ScenePool::Release();
        level.reset();
        EngineFixture::TearDown();
    }

    // A dummy of the player's team that never strikes back.
    MeleeBasicUnit* Dummy(Platform::Vector3 at, float health = 1000) {
        MeleeBasicUnit* dummy = MakeNpcMeleeUnit({.Name = "Dummy", .Team = Teams::PlayerTeam, .Position = at, .Health = health});
        // Needs a unit with at least one attack, as front() on an empty list is undefined.
        dummy->Attacks.front().SetCurrentCooldown(1e6f);
        BasicUnitController::Instance()->AddEntity(*dummy);
        return dummy;
    }

    // Safe to repeat within a test, as the flag ends later calls early. The kinds are checked one
    // by one because the flag starts anew with each test's fixture, while a kind may still be
    // registered from an earlier test.
    void EnsureScenePool() {
        if (scenePool_) return;
        if (!ScenePool::IsKind<Entity>()) ScenePool::RegisterKind<Entity>();
        if (!ScenePool::IsKind<Placeables::Bomb>()) ScenePool::RegisterKind<Placeables::Bomb>();
        // The kinds are registered and the component is in place before Setup runs; the templates
        // are added only afterwards, by the callers.
        Platform::GameObject::Create("ScenePool")->AddComponent<ScenePool>();
        ScenePool::Setup();
        scenePool_ = true;
    }

    // The bomb template (unique id 600) and its scene pool of 6.
    Platform::GameObject* BombTemplate() {
        // All bombers of one test share this template. Without the early return a second bomber
        // would add id 600 to the pool again.
        if (bombTemplate_ != nullptr) return bombTemplate_;
        EnsureScenePool();
        bombTemplate_ = Platform::GameObject::Create("Bomb");
        // Switched off before it gets its Bomb component, so the template itself does not lie in
        // the level as a live bomb.
        bombTemplate_->SetActive(false);
        bombTemplate_->AddComponent<Placeables::Bomb>()->SetUniqueId(600);
        ScenePool::AddToPool<Placeables::Bomb>(bombTemplate_, 600, 6);
        return bombTemplate_;
    }
    // Valid only after BombTemplate has run. With 6 in the pool, a count of 5 means one bomb is
    // out.
    int FreeBombs() { return ScenePool::Pools<Placeables::Bomb>()->Item(600, nullptr)->FreeCount(); }

    RangedSeekerPlaceBombUnit* Bomber(float cooldown, bool limit, int max, float radius = 2.0f) {
        // Fetched before the unit is made, so the pool stands ready and the callback can capture
        // the pointer.
        Platform::GameObject* bombTemplate = BombTemplate();
        auto* bomber = MakeNpcUnit<RangedSeekerPlaceBombUnit>({.Name = "Bomber", .Team = Teams::HeroesTeam, .Range = 10.0f},
                                                              [&](RangedSeekerPlaceBombUnit& unit) {
                                                                  auto& bomb = unit.Bomb.Definition;
                                                                  bomb.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, cooldown, 5, false};
                                                                  // The 30 is the damage of one explosion, which takes
                                                                  // a dummy from 1000 to 970.
                                                                  bomb.Attack = {10.0f, 0.0f, 30.0f, radius, {}};
                                                                  bomb.Cast.Animation.AnimationName = "Attack";
                                                                  bomb.Cast.Animation.ClipName = "Attack";
                                                                  bomb.DistanceToPlace = 1.0f;
                                                                  bomb.BombWarmupTime = 0.5f;
                                                                  bomb.HasMaximumBombLimit = limit;
                                                                  bomb.MaxSimultaneousBombs = max;
                                                                  bomb.BombToPlace = Platform::ObjectRef<Platform::GameObject>(bombTemplate);
                                                              });
        BasicUnitController::Instance()->AddEntity(*bomber);
        return bomber;
    }

    // Takes seconds and hides the base fixture's Step of frames and frame time. The quotient is
    // rounded before the cast because a float division such as 0.3 by 0.01 can land just below 30
    // and lose a frame.
    void Step(float seconds) {
        for (int f = 0; f < Platform::Mathf::FloatToInt(std::round(seconds / Dt)); ++f) Platform::Engine::Step(Dt);
    }

    // A scene pool holding `capacity` instances of a melee minion template of unique id 700.
    MeleeBasicUnit* MinionTemplate(int capacity) {
        EnsureScenePool();
        Platform::GameObject* go = TestSupport::MakeNpcObject({.Name = "Imp"});
        auto* imp = go->AddComponent<MeleeBasicUnit>();
        // The template is on PlayerTeam while the summoners here are on HeroesTeam, so a summon
        // found on HeroesTeam must have got its side from its summoner.
        TestSupport::ShapeNpcUnit(*imp, {.Name = "Imp", .Team = Teams::PlayerTeam, .Health = 40});
        imp->SetUniqueId(700);
        // The id here must match the one FreeImps asks for.
        ScenePool::AddToPool<Entity>(go, 700, capacity);
        return imp;
    }

    RangedInstantRaySelfBuffSummonUnit* Summoner(MeleeBasicUnit* minion, int quantity, float delay, float lifetime) {
        auto* summoner = MakeNpcUnit<RangedInstantRaySelfBuffSummonUnit>(
            {.Name = "Summoner", .Team = Teams::HeroesTeam, .Level = 3, .Health = 200, .Range = 10.0f},
            [&](RangedInstantRaySelfBuffSummonUnit& unit) {
                auto& summon = unit.Summons.emplace_back().Definition;
                // With a cooldown of 1000 s the skill is cast once in a test, so the number of
                // summons is that of a single cast.
                summon.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 1000.0f, 5, false};
                summon.Range = 10.0f;
                summon.Cast.Animation.AnimationName = "Attack";
                summon.Cast.Animation.ClipName = "Attack";
                summon.SpawnPoint.ToSpawn = Platform::ObjectRef<Entity>(minion);
                summon.SpawnPoint.Delay = delay;
                summon.SpawnPoint.SpawnRadius = 3.0f;
                summon.Lifetime = lifetime;
                summon.SummonQuantity = quantity;
                // Scales the summon's health from the summoner's: 200 at level 3 gives 600, and
                // half of that is 300, not the template's 40.
                summon.AttributesToScale = {{AttributeType::Health, 0.5f}};
                // Holds back the unit's other skill, the buff, so that the summon is the one it
                // casts.
                unit.Buff.SetCurrentCooldown(1e6f);
            });
        BasicUnitController::Instance()->AddEntity(*summoner);
        return summoner;
    }

    // The living summons, from the unit register.
    static std::vector<Entity*> Imps() {
        // The result is a copy, so a test can go on stepping the engine and still hold the same
        // units after they have died and left the register.
        std::vector<Entity*> imps;
        auto& units = UnitRegister::Entities();
        units.StartIterator();
        while (units.Next()) {
            auto* entity = dynamic_cast<Entity*>(units.Current()->Entity());
            // rfind with position 0 matches only at the start of the name, so instances with a
            // suffix after "Imp" count as well.
            if (entity != nullptr && entity->GetGOName().rfind("Imp", 0) == 0) imps.push_back(entity);
        }
        return imps;
    }

    // Needs MinionTemplate to have run. The tests compare against a reading taken before the cast
    // and not against the capacity.
    int FreeImps() { return ScenePool::Pools<Entity>()->Item(700, nullptr)->FreeCount(); }

    std::unique_ptr<TestSupport::NpcLevel> level;
    // Records the gauges that bombs show while they warm up.
    TestSupport::RecordingPlaceablePresentation placeables;
    bool scenePool_ = false;
    Platform::GameObject* bombTemplate_ = nullptr;
};

TEST_F(BombsAndSummonsTest, ABombIsLaidAheadArmsAndExplodesOnTheEnemyThatComesNear) {
    MeleeBasicUnit* dummy = Dummy({0, 0, 6});
    // The cooldown of 100 s outlasts the test, so there is just one bomb to follow. It lies at z
    // 1, 5 units from the dummy and outside its radius of 2.
    RangedSeekerPlaceBombUnit* bomber = Bomber(100.0f, false, 0);
    Step(1.0f);
    ASSERT_EQ(bomber->Bomb.BombsOut(), 1u) << "laid at the apply event, 0.4 s after the unit reached its place";
    ASSERT_EQ(FreeBombs(), 5) << "taken from the bomb pool";
    Step(3.0f);
    EXPECT_EQ(bomber->Bomb.BombsOut(), 1u) << "nobody within its radius: it waits";
    EXPECT_FLOAT_EQ(dummy->BasicComponents.Alive.Health.CurrentValue, 1000.0f);
    // Now 1 unit from the bomb. It is seen within 20 frames, 0.2 s, so the explosion comes between
    // 0.5 and 0.7 s from here: not yet at 0.3 s, but surely by 1.3 s.
    dummy->GetTransform()->SetPosition({0, 0, 2});
    // It looks every 20 frames; the warm-up of 0.5 s runs once it has seen the dummy.
    Step(0.3f);
    EXPECT_EQ(bomber->Bomb.BombsOut(), 1u) << "the warm-up runs first";
    ASSERT_FALSE(placeables.Gauges.empty());
    EXPECT_FLOAT_EQ(placeables.Gauges.back().Duration, 0.5f);
    EXPECT_FLOAT_EQ(placeables.Gauges.back().Position.z, 1.0f) << "one unit ahead of the bomber";
    Step(1.0f);
    EXPECT_EQ(bomber->Bomb.BombsOut(), 0u) << "the skill is told";
    EXPECT_EQ(FreeBombs(), 6) << "and takes it back to its pool";
    EXPECT_FLOAT_EQ(dummy->BasicComponents.Alive.Health.CurrentValue, 970.0f);
}

TEST_F(BombsAndSummonsTest, TheBombLimitKeepsTheSkillFromBeingChosen) {
    struct Case {
        bool Limit;
        int Max;
        bool MoreThanMax;
    };
    // Both cases carry the same maximum of 2 and differ in the flag alone, so the second shows
    // that the number is ignored while the flag is off.
    for (const Case c : {Case{true, 2, false}, Case{false, 2, true}}) {
        SCOPED_TRACE(c.Limit ? "limited" : "unlimited");
        // Far from the bombs' small radius, so none goes off.
        MeleeBasicUnit* dummy = Dummy({0, 0, 8});
        // A cooldown of 0.5 s leaves time for many bombs in the 8 s below, so stopping at 2 is due
        // to the limit.
        RangedSeekerPlaceBombUnit* bomber = Bomber(0.5f, c.Limit, c.Max, 0.5f);
        Step(8.0f);
        if (c.MoreThanMax) {
            EXPECT_GT(bomber->Bomb.BombsOut(), 2u);
        } else {
            EXPECT_EQ(bomber->Bomb.BombsOut(), 2u);
        }
        // Taking health to zero kills the placer but leaves its object in place, unlike the
        // Destroy further down.
        AttributeUtil::SetAttributeCurrentValue(bomber->BasicComponents.Attributes, AttributeType::Health, 0.0f);
        Step(0.1f);
        EXPECT_EQ(bomber->Bomb.BombsOut(), 0u) << "a dead placer's bombs end";
        // The next case uses the same pool, so it must be full again here.
        EXPECT_EQ(FreeBombs(), 6);
        Step(7.0f);
        Platform::Object::Destroy(bomber->GetGameObject());
        Platform::Object::Destroy(dummy->GetGameObject());
        // Lets the destroyed units leave before the next case puts new ones on the same spots.
        Step(0.1f);
    }
}

TEST_F(BombsAndSummonsTest, ABombOfAPlacerThatDiesEndsWithoutDamage) {
    MeleeBasicUnit* dummy = Dummy({0, 0, 6});
    RangedSeekerPlaceBombUnit* bomber = Bomber(100.0f, false, 0);
    Step(1.0f);
    ASSERT_EQ(bomber->Bomb.BombsOut(), 1u);
    // Half a unit from the bomb, deep inside its radius of 2. The placer dies before another frame
    // runs, so a bomb still live would find the dummy and go off within the 2 s.
    dummy->GetTransform()->SetPosition({0, 0, 1.5f});
    AttributeUtil::SetAttributeCurrentValue(bomber->BasicComponents.Attributes, AttributeType::Health, 0.0f);
    Step(2.0f);
    EXPECT_EQ(bomber->Bomb.BombsOut(), 0u);
    EXPECT_EQ(FreeBombs(), 6);
    EXPECT_FLOAT_EQ(dummy->BasicComponents.Alive.Health.CurrentValue, 1000.0f);
}

TEST_F(BombsAndSummonsTest, ABomberDestroyedWithABombOutIsNeverReachedByIt) {
    MeleeBasicUnit* dummy = Dummy({0, 0, 6});
    RangedSeekerPlaceBombUnit* bomber = Bomber(100.0f, false, 0);
    Step(1.0f);
    ASSERT_EQ(FreeBombs(), 5);
    // The bomb is still out here. The bomber pointer is dead from now on, which is why the rest of
    // the test looks at the dummy only.
    Platform::Object::Destroy(bomber->GetGameObject());
    dummy->GetTransform()->SetPosition({0, 0, 1.5f});
    Step(3.0f);
    EXPECT_FLOAT_EQ(dummy->BasicComponents.Alive.Health.CurrentValue, 1000.0f) << "a bomb whose placer is gone deals nothing";
}

TEST_F(BombsAndSummonsTest, SummonsAppearAroundTheSummonerAtItsLevelAndSideAndExpire) {
    MeleeBasicUnit* imp = MinionTemplate(4);
    Dummy({0, 0, 5});
    RangedInstantRaySelfBuffSummonUnit* summoner = Summoner(imp, 3, 0.0f, 2.0f);
    // Read after the template is pooled and before anything is summoned; later counts are measured
    // against it.
    const int free = FreeImps();
    Step(1.0f);
    ASSERT_EQ(FreeImps(), free - 3) << "three summons in the frame of the apply event";
    ASSERT_EQ(ExpiringEntitiesManager::Instances().size(), 3u);
    // Gathered while they live, since the checks after their death can no longer find them through
    // the register.
    const std::vector<Entity*> summoned = Imps();
    ASSERT_EQ(summoned.size(), 3u);
    for (Entity* unit : summoned) {
        auto* summonedUnit = EntityUtil::GetUnit(*unit);
        EXPECT_EQ(summonedUnit->GetLevel(), 3);
        EXPECT_EQ(summonedUnit->GetTeam(), Teams::HeroesTeam);
        EXPECT_FLOAT_EQ(EntityUtil::GetAlive(unit).Health.DefaultValue, 300.0f) << "half the summoner's 600 (200 at level 3)";
        const Platform::Vector3 offset = unit->GetTransform()->Position() - summoner->GetTransform()->Position();
        // The small margin allows for float rounding when a point lies right on the spawn radius
        // of 3.
        EXPECT_LE(offset.magnitude(), 3.0f + 1e-4f);
    }
    // They came at 0.8 s (the apply event 0.4 s after the unit reached its place at 0.4 s).
    Step(1.7f);
    for (Entity* unit : summoned) EXPECT_FALSE(AliveUtil::IsDead(*unit)) << "still within their 2 s";
    // Summoned at 0.8 s with 2 s to live, they are due at 2.8 s. The step before stopped at 2.7 s
    // and this one ends at 2.9 s, so the two checks enclose the moment.
    Step(0.2f);
    for (Entity* unit : summoned) EXPECT_TRUE(AliveUtil::IsDead(*unit)) << "a 2 s life";
    EXPECT_EQ(ExpiringEntitiesManager::Instances().size(), 0u);
    // Death and return to the pool are separate: the bodies get several seconds before the free
    // count is read.
    Step(7.0f);
    EXPECT_EQ(FreeImps(), free) << "the dead summons are back in their pool";
}

TEST_F(BombsAndSummonsTest, ASummonerThatDiesTakesItsSummonsWithIt) {
    MeleeBasicUnit* imp = MinionTemplate(4);
    Dummy({0, 0, 5});
    // A lifetime of 100 s rules out expiry, so the summons can only end through their summoner's
    // death.
    RangedInstantRaySelfBuffSummonUnit* summoner = Summoner(imp, 2, 0.0f, 100.0f);
    Step(1.0f);
    ASSERT_EQ(ExpiringEntitiesManager::Instances().size(), 2u);
    const std::vector<Entity*> summoned = Imps();
    ASSERT_EQ(summoned.size(), 2u);
    AttributeUtil::SetAttributeCurrentValue(summoner->BasicComponents.Attributes, AttributeType::Health, 0.0f);
    Step(0.05f);
    EXPECT_EQ(ExpiringEntitiesManager::Instances().size(), 0u);
    for (Entity* unit : summoned) EXPECT_TRUE(AliveUtil::IsDead(*unit));
}

TEST_F(BombsAndSummonsTest, DelayedSummonsOfASummonerDestroyedMeanwhileNeverComeAndNeverReachIt) {
    MeleeBasicUnit* imp = MinionTemplate(4);
    Dummy({0, 0, 5});
    RangedInstantRaySelfBuffSummonUnit* summoner = Summoner(imp, 3, 1.0f, 5.0f);
    const int free = FreeImps();
    Step(1.0f);
    ASSERT_EQ(summoner->Summons.front().PendingSummons(), 3u) << "one timer per summon";
    // With a delay of 1 s after the apply event at about 0.8 s, the summons are due near 1.8 s.
    // The summoner goes at 1 s, and the 2 s that follow carry the test past that point.
    Platform::Object::Destroy(summoner->GetGameObject());
    Step(2.0f);
    EXPECT_EQ(FreeImps(), free);
}

TEST_F(BombsAndSummonsTest, DelayedSummonsComeEachAtItsOwnPointAfterTheDelay) {
    MeleeBasicUnit* imp = MinionTemplate(4);
    Dummy({0, 0, 5});
    Summoner(imp, 3, 1.0f, 5.0f);
    const int free = FreeImps();
    Step(1.0f);
    // The cast has applied by now, yet nothing has left the pool: the minions are taken when their
    // delay ends, not when it starts.
    EXPECT_EQ(FreeImps(), free);
    Step(1.0f);
    ASSERT_EQ(FreeImps(), free - 3);
    std::vector<Platform::Vector3> points;
    // The lifetime of 5 s has barely begun, so all three are still in the register.
    for (Entity* unit : Imps()) points.push_back(unit->GetTransform()->Position());
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NE(points[0], points[1]);
    EXPECT_NE(points[1], points[2]);
}

TEST_F(BombsAndSummonsTest, AHealingSummonerCallsUpOneTotemOnItsSideOnlyWhileAnAllyNeedsHealing) {
    MeleeBasicUnit* imp = MinionTemplate(4);
    MeleeBasicUnit* ally = MakeNpcMeleeUnit({.Name = "Ally", .Team = Teams::HeroesTeam, .Position = {2, 0, 0}, .Health = 100});
    ally->Attacks.front().SetCurrentCooldown(1e6f);
    // The threshold is a share of full health: at 100 of 100 the ally asks for nothing, at 40 of
    // 100 it lies below 0.9 and does.
    ally->BasicComponents.Alive.RequestHealThreshold = 0.9f;
    BasicUnitController::Instance()->AddEntity(*ally);
    auto* healer = MakeNpcUnit<RangedInstantRayHealingSummonUnit>(
        {.Name = "Shaman", .Team = Teams::HeroesTeam, .Level = 2, .Health = 200, .Range = 10.0f}, [&](RangedInstantRayHealingSummonUnit& unit) {
            auto& summon = unit.HealingSummon.emplace_back().Definition;
            summon.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 1000.0f, 5, false};
            summon.Range = 10.0f;
            summon.Cast.Animation.AnimationName = "Attack";
            summon.Cast.Animation.ClipName = "Attack";
            summon.SpawnPoint.ToSpawn = Platform::ObjectRef<Entity>(imp);
            summon.SpawnPoint.SpawnRadius = 2.0f;
            summon.Lifetime = 5.0f;
            // Set to 3 on purpose for the check below, where only one minion may leave the pool.
            summon.SummonQuantity = 3;
        });
    auto& totem = healer->HealingSummon.front();
    EXPECT_EQ(totem.UniqueComponentTypeId(), 660);
    BasicUnitController::Instance()->AddEntity(*healer);
    auto& caster = healer->BasicComponents.SkillCaster;
    // The lowest float stands for a skill that must not be chosen, and the range gives the same
    // answer. Once the ally is hurt they turn into the 5 and the 10 of the definition.
    EXPECT_EQ(totem.CalculatePriority(caster).Priority, -3.4028235e38f) << "nobody to heal";
    EXPECT_EQ(totem.EffectiveRange(), -3.4028235e38f);
    const int free = FreeImps();
    Step(1.0f);
    EXPECT_EQ(FreeImps(), free) << "nothing summoned while nobody needs healing";
    AttributeUtil::SetAttributeCurrentValue(ally->BasicComponents.Attributes, AttributeType::Health, 40.0f);
    Step(0.05f);
    EXPECT_EQ(totem.CalculatePriority(caster).Priority, 5.0f);
    EXPECT_FLOAT_EQ(totem.EffectiveRange(), 10.0f);
    Step(1.5f);
    // The cooldown of 1000 s rules out a second cast, so one missing minion is the yield of a
    // whole cast.
    ASSERT_EQ(FreeImps(), free - 1) << "exactly one totem, whatever SummonQuantity says";
    const std::vector<Entity*> summoned = Imps();
    ASSERT_EQ(summoned.size(), 1u);
    EXPECT_EQ(EntityUtil::GetUnit(*summoned[0])->GetTeam(), Teams::HeroesTeam) << "on its summoner's side";
    EXPECT_EQ(EntityUtil::GetUnit(*summoned[0])->GetLevel(), 2);
}

}  // namespace
