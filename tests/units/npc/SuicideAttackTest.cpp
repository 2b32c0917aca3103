/*
 * Checks a component that ends its own unit after a hit its target survives, and lets the unit go
 * on after a hit that kills. The fixture builds an imp under the basic controller, gives it a
 * timed life owned by a master, and steps the engine until a dummy's health falls. The tests
 * follow the component's watching through pooling, through destruction of either the component or
 * the unit's object, and through templates, where each copy must link to its own unit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/assets/SceneTemplate.h"
#include "units/npc/archetypes/NpcTemplateTypes.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "units/core/extras/ExpiringEntitiesManager.h"
#include "units/npc/archetypes/MeleeBasicSuicideAttack.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/controllers/BasicUnitController.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;

// A hundred steps make one second of game time.
constexpr float SuicideFrame = 0.01f;

// A summoned imp with a timed life of a minute that strikes (10 damage) whatever stands next to it.
class SuicideAttackTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Wrappers::CVRandom::GlobalRandom().SetSeed(3);
        level = std::make_unique<TestSupport::NpcLevel>();
        master = TestSupport::MakeNpcMeleeUnit({.Name = "Master", .Position = {-20, 0, 0}});
        // The master is only there to own the timed life. Its distance and this huge cooldown keep
        // it out of the fights.
        master->Attacks.front().SetCurrentCooldown(1e6f);
    }
    void TearDown() override {
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }

    // The component is added before the controller takes the unit in. The 60 s life is far longer
    // than any fight here, so an imp that ends early was ended by its hit and not by the timer.
    MeleeBasicUnit* Imp(bool suicidal = true) {
        MeleeBasicUnit* imp = TestSupport::MakeNpcMeleeUnit({.Name = "Imp", .Health = 50, .Damage = 10});
        if (suicidal) suicide = imp->GetGameObject()->AddComponent<MeleeBasicSuicideAttack>();
        BasicUnitController::Instance()->AddEntity(*imp);
        ExpiringEntitiesManager::SetToExpire(60.0f, master->BasicComponents.Unit, imp->BasicComponents.Attributes);
        return imp;
    }
    MeleeBasicUnit* Target(float health) {
        MeleeBasicUnit* target = TestSupport::MakeNpcDummy({2, 0, 0});
        target->BasicComponents.Alive.Health = {health, health};
        return target;
    }
    static float Health(NpcUnit& unit) { return unit.BasicComponents.Alive.Health.CurrentValue; }
    // The imp's template: the unit and, beside it, the component that names it.
    static Platform::AssetResult<Platform::SceneTemplate> ImpTemplate() {
        // Registration comes before Parse because the JSON refers to its components by type name.
        NpcTemplateTypes::Register();
        return Platform::SceneTemplate::Parse(nlohmann::json::parse(R"({"objects": [{"name": "Imp", "components": [
            {"type": "MeleeBasicUnit", "fields": {"Health": 40}},
            {"type": "MeleeBasicSuicideAttack", "fields": {"MyMeeleBasicUnit": {"link": "Imp"}}}]}]})"),
                                              "Imp");
    }
    // Steps until the target's health has fallen (false after 5 s).
    static bool StepUntilHit(NpcUnit& target, float from) {
        // Health is compared before each step, so a target already below the starting value counts
        // as hit at once. The value passed in must therefore be the target's health before the
        // fight.
        for (int f = 0; f < 500; ++f) {
            if (Health(target) < from) return true;
            Platform::Engine::Step(SuicideFrame);
        }
        return false;
    }

    std::unique_ptr<TestSupport::NpcLevel> level;
    MeleeBasicUnit* master = nullptr;
    // Points to the component of the latest Imp() made with one; Imp(false) leaves it unchanged.
    // The engine owns the object, so the pointer is good only until the component or its unit is
    // destroyed.
    MeleeBasicSuicideAttack* suicide = nullptr;
};

TEST_F(SuicideAttackTest, AHitThatLeavesItsTargetAliveEndsTheUnitAndAKillingHitLetsItGoOn) {
    // The imp deals 10 damage. A target with 100 is left at 90 and the imp is spent; a target with
    // 5 dies and the imp keeps its timed life.
    const struct {
        const char* What;
        float TargetHealth;
        bool ImpLives;
    } cases[] = {
        {"the target survives the hit: the imp's life ends at once", 100.0f, false},
        {"the hit kills: the imp lives on", 5.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        MeleeBasicUnit* target = Target(c.TargetHealth);
        MeleeBasicUnit* imp = Imp();
        ASSERT_TRUE(suicide->IsWatching());
        ASSERT_TRUE(StepUntilHit(*target, c.TargetHealth));
        EXPECT_EQ(Health(*imp) > 0.0f, c.ImpLives);
        EXPECT_EQ(ExpiringEntitiesManager::Instances().size(), c.ImpLives ? 1u : 0u) << "a spent imp leaves the timed lives";
        // Both units leave the controller before their objects are destroyed, and one more step
        // runs, so the second case starts without units from the first.
        BasicUnitController::Instance()->ReleaseEntity(*imp);
        BasicUnitController::Instance()->ReleaseEntity(*target);
        Platform::Object::DestroyImmediate(imp->GetGameObject());
        Platform::Object::DestroyImmediate(target->GetGameObject());
        Platform::Engine::Step(SuicideFrame);
    }
}

TEST_F(SuicideAttackTest, ThePooledUnitsHandlerFollowsItsEnablingAndAnImpWithoutItLivesOn) {
    MeleeBasicUnit* target = Target(1000.0f);
    MeleeBasicUnit* imp = Imp();
    // Switching the object off and on imitates a trip through the pool. Watching must stop and
    // resume with it, since a handler left behind would act on a unit that is out of play.
    imp->GetGameObject()->SetActive(false);
    EXPECT_FALSE(suicide->IsWatching()) << "back in its pool, the unit carries no handler of it";
    imp->GetGameObject()->SetActive(true);
    EXPECT_TRUE(suicide->IsWatching()) << "taken out again, it does";
    ASSERT_TRUE(StepUntilHit(*target, 1000.0f));
    EXPECT_EQ(Health(*imp), 0.0f) << "and its first hit that leaves the target alive ends it";

    MeleeBasicUnit* plain = Imp(false);
    // The first target is already below 1000, so StepUntilHit would return at once for it. A fresh
    // dummy is needed to see a new hit.
    MeleeBasicUnit* other = TestSupport::MakeNpcDummy({0, 0, 2});
    ASSERT_TRUE(StepUntilHit(*other, 1000.0f));
    EXPECT_GT(Health(*plain), 0.0f) << "a unit without the component strikes on";
}

TEST_F(SuicideAttackTest, ASuicideComponentDestroyedWhileItsUnitFightsIsNeverReached) {
    MeleeBasicUnit* target = Target(1000.0f);
    MeleeBasicUnit* imp = Imp();
    // Only the component goes; the unit stays under its controller. Its target survives the hit,
    // which would end an imp that still had the component, so the imp living on shows that the
    // handler went too.
    Platform::Object::DestroyImmediate(suicide);
    ASSERT_TRUE(StepUntilHit(*target, 1000.0f)) << "the unit strikes after its component has gone";
    EXPECT_GT(Health(*imp), 0.0f);
    // And the other way round: the unit's object goes with the component on it.
    MeleeBasicUnit* second = Imp();
    BasicUnitController::Instance()->ReleaseEntity(*second);
    Platform::Object::DestroyImmediate(second->GetGameObject());
    // One second of steps with no expectation after it: this half passes if nothing reaches the
    // destroyed unit or its component.
    for (int f = 0; f < 100; ++f) Platform::Engine::Step(SuicideFrame);
}

TEST_F(SuicideAttackTest, ATemplateNamesTheUnitBesideIt) {
    auto loaded = ImpTemplate();
    ASSERT_TRUE(loaded) << loaded.Error;
    Platform::GameObject* instance = loaded.Asset->Instantiate();
    auto* attack = instance->GetComponent<MeleeBasicSuicideAttack>();
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->MyMeeleBasicUnit.Get(), instance->GetComponent<MeleeBasicUnit>()) << "the copy's own unit, not the template's";
    EXPECT_TRUE(attack->IsWatching());
    // The same link as in the good template, but the object has no MeleeBasicUnit to link to.
    // Parse itself must refuse it, before any instance is made.
    const auto bad = nlohmann::json::parse(R"({"objects": [{"name": "Imp", "components": [
        {"type": "MeleeBasicSuicideAttack", "fields": {"MyMeeleBasicUnit": {"link": "Imp"}}}]}]})");
    auto refused = Platform::SceneTemplate::Parse(bad, "Imp");
    EXPECT_FALSE(refused) << "a link to an object without a melee unit";
}

// A unit's pool copies the template's dormant original: the copy names its own unit from the moment it
// is made, before it wakes, and watches that one once it is taken out.
TEST_F(SuicideAttackTest, APoolsCopyOfTheTemplateNamesItsOwnUnitBeforeItWakes) {
    auto loaded = ImpTemplate();
    ASSERT_TRUE(loaded) << loaded.Error;
    Platform::GameObject* prototype = loaded.Asset->Prototype();
    // The copy takes over this inactive state, so the first link check below really reads a
    // component that has not woken yet.
    ASSERT_FALSE(prototype->ActiveSelf());
    Platform::GameObject* copy = Platform::Object::Instantiate(prototype);
    auto* attack = copy->GetComponent<MeleeBasicSuicideAttack>();
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->MyMeeleBasicUnit.Get(), copy->GetComponent<MeleeBasicUnit>());
    copy->SetActive(true);
    EXPECT_TRUE(attack->IsWatching());
    // Checked again because waking must not change the link the copy was made with.
    EXPECT_EQ(attack->MyMeeleBasicUnit.Get(), copy->GetComponent<MeleeBasicUnit>());
}

}  // namespace
