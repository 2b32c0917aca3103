/*
 * Drives the debug tool through simulated key presses and checks what it asks of the game. The
 * fixture puts a recording fake into the slot for debug actions and registers four fake units,
 * then adds the tool to an engine object. A press followed by one frame makes the tool look up its
 * units by name and team and call the fake, whose lists and maps the tests read afterwards. The
 * slot must be filled before the first frame and emptied before the engine fixture is torn down.
 */
#include "core/registry/ScopedSlot.h"
#include "units/core/debug/Test.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Keyboard.h"
#include "support/EngineFixture.h"
#include "support/UnitFakes.h"
#include "units/core/combat/DamageOptions.h"
#include "units/core/effects/SlowEffect.h"
#include "units/core/entities/IUnitDebugActions.h"

// The tool's own name is taken by the test framework inside test bodies.
using UnitTester = Corvane::Gameplay::CVDebug::Test;
using Corvane::Gameplay::Unit::DamageOptions;
using Corvane::Gameplay::Unit::DamageOrigin;
using Corvane::Gameplay::Unit::IEntity;
using Corvane::Gameplay::Unit::SlowEffect;
using Corvane::Gameplay::Unit::Teams;
using Platform::KeyCode;
using Platform::Keyboard;
using TestSupport::FakeUnit;

namespace {

// Health and positions per unit; damage through the "pipeline" just subtracts.
struct FakeActions final : Corvane::Gameplay::Unit::IUnitDebugActions {
    // A unit with no entry reads as 0 health, since indexing the map inserts a zero.
    std::map<const IEntity*, float> health;
    std::map<const IEntity*, Platform::Transform*> world;
    std::vector<DamageOptions> hits;
    std::vector<std::pair<const IEntity*, float>> slows;

    float CurrentHealth(IEntity& e) override { return health[&e]; }
    void DamageSelf(IEntity& e, const DamageOptions& o) override {
        hits.push_back(o);
        // Subtracting here lets a second press see the lowered health, on which the halving test
        // depends.
        health[&e] -= o.Damage;
    }
    void ApplySlow(IEntity& e, const SlowEffect& s) override { slows.emplace_back(&e, s.Duration); }
    Platform::Transform* WorldTransform(IEntity& e) override {
        // Uses find, so asking about a unit without a place gives null and adds no entry.
        auto it = world.find(&e);
        return it == world.end() ? nullptr : it->second;
    }
};

class DebugUnitTesterTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        actionsSlot.emplace(Corvane::Gameplay::Unit::IUnitDebugActions::Current, &actions);
        for (FakeUnit* u : {&me, &ally, &enemy, &enemyOfOtherTeam}) units.Add(*u);
        actions.health[&ally] = 800.0f;
        actions.world[&me] = Place("me", {3, 0, 4});
        actions.world[&enemy] = Place("enemy", {10, 0, 10});
        auto* go = Platform::GameObject::Create("tester");
        tester = go->AddComponent<UnitTester>();
        tester->MyselfName = "Myself";
        tester->AllyName = "Ally";
        tester->EnemyName = "Knight";
        tester->SlowEffect.Duration = 2.5f;
        // Gives the new component its first frame before a test presses a key.
        Step();
    }
    void TearDown() override {
        // Releases the slot while the fake it points to is still alive.
        actionsSlot.reset();
        Keyboard::Reset();
        EngineFixture::TearDown();
    }
    static Platform::Transform* Place(const char* name, Platform::Vector3 at) {
        auto* go = Platform::GameObject::Create(name);
        go->GetTransform().SetPosition(at);
        return &go->GetTransform();
    }
    void Press(KeyCode key) {
        // A tap needs a frame after it for the tool to see the key.
        Keyboard::Tap(key);
        Step();
    }

    TestSupport::FakeUnitRegister units;
    FakeActions actions;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Gameplay::Unit::IUnitDebugActions*>> actionsSlot;
    // The name has text on both sides of "Myself", so only a match on part of the name finds it.
    FakeUnit me{1, "Boss_Myself(Clone)", Teams::PlayerTeam};
    FakeUnit ally{2, "Minion_Ally", Teams::PlayerTeam};
    // Shares "Knight" with the real enemy, so a lookup that ignored the team could return the
    // wrong unit.
    FakeUnit enemyOfOtherTeam{3, "Knight_Fake", Teams::GlobalEnemiesTeam};
    FakeUnit enemy{4, "Knight_07", Teams::HeroesTeam};
    UnitTester* tester = nullptr;
};

TEST_F(DebugUnitTesterTest, FindsUnitsByNamePartAndTeam) {
    EXPECT_EQ(UnitTester::GetEntity("Ally", Teams::PlayerTeam), &ally);
    EXPECT_EQ(UnitTester::GetEntity("Knight", Teams::HeroesTeam), &enemy);
    EXPECT_EQ(UnitTester::GetEntity("Ally", Teams::HeroesTeam), nullptr);
    EXPECT_EQ(UnitTester::GetEntity("Dragon", Teams::PlayerTeam), nullptr);
}

TEST_F(DebugUnitTesterTest, UpArrowHitsTheAllyForHalfOfWhatIsLeft) {
    Press(KeyCode::UpArrow);
    tester->IsBasicAttack = true;
    Press(KeyCode::UpArrow);
    ASSERT_EQ(actions.hits.size(), 2u);
    // Half of 800 is 400, and the second press takes half of the 400 left, which is 200.
    EXPECT_FLOAT_EQ(actions.hits[0].Damage, 400.0f);
    EXPECT_EQ(actions.hits[0].DamageOrigin, DamageOrigin::SKILL);
    EXPECT_FLOAT_EQ(actions.hits[1].Damage, 200.0f);
    EXPECT_EQ(actions.hits[1].DamageOrigin, DamageOrigin::BASIC);
    EXPECT_FALSE(actions.hits[1].CanBeBlocked);
    EXPECT_FLOAT_EQ(actions.hits[1].KnockbackDistance, 0.0f);
    Step(3);  // a held-over frame does nothing
    EXPECT_EQ(actions.hits.size(), 2u);
}

TEST_F(DebugUnitTesterTest, SpaceSlowsMyself) {
    Press(KeyCode::Space);
    ASSERT_EQ(actions.slows.size(), 1u);
    EXPECT_EQ(actions.slows[0].first, &me);
    EXPECT_FLOAT_EQ(actions.slows[0].second, 2.5f);
}

TEST_F(DebugUnitTesterTest, RightArrowPlacesMyselfAtACyclingDistanceFromTheEnemy) {
    // Each press adds 1, starting from 0. Both 2 and 2.1 are still allowed, but the step after
    // them would reach 3 or more and restarts at 0.1, not at 0, so the two units never share a
    // spot.
    const float expected[] = {1.0f, 2.0f, 0.1f, 1.1f, 2.1f, 0.1f};
    Platform::Transform* mine = actions.world[&me];
    for (float d : expected) {
        // Taken before the press, because the press moves the unit and the new place is measured
        // along the old direction.
        const Platform::Vector3 direction = (mine->Position() - Platform::Vector3(10, 0, 10)).normalized();
        Press(KeyCode::RightArrow);
        EXPECT_NEAR(tester->CurrentDistance(), d, 1e-5f);
        // The distance is scaled by 5: a value of 1 puts the unit 5 from the enemy, 0.1 puts it
        // 0.5 away.
        const Platform::Vector3 want = Platform::Vector3(10, 0, 10) + direction * (d * 5.0f);
        EXPECT_NEAR(Platform::Vector3::Distance(mine->Position(), want), 0.0f, 1e-4f) << d;
    }
}

TEST_F(DebugUnitTesterTest, KeysDoNothingWithoutMatchingUnitsAndTheToolSurvivesSceneLoads) {
    // The enemy's name still matches, so the right arrow has a target and must stop for want of a
    // unit to move.
    tester->AllyName = "Nobody";
    tester->MyselfName = "Nobody";
    Platform::Vector3 before = actions.world[&me]->Position();
    Press(KeyCode::UpArrow);
    Press(KeyCode::Space);
    Press(KeyCode::RightArrow);
    EXPECT_TRUE(actions.hits.empty());
    EXPECT_TRUE(actions.slows.empty());
    EXPECT_EQ(actions.world[&me]->Position(), before);
    Platform::ObjectRef<UnitTester> kept(tester);
    // A reference turns false once its object is destroyed. The ordinary scene object serves as
    // the control: it must go with the old scene while the tool stays.
    Platform::ObjectRef<Platform::Transform> sceneObject(actions.world[&me]);
    Platform::SceneManager::RegisterSceneBuilder("Next", [](Platform::Scene&) {});
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Next"));
    EXPECT_FALSE(sceneObject);
    EXPECT_TRUE(kept);
}

}  // namespace
