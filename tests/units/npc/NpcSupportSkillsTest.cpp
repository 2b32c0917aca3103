/*
 * Checks when a healer's channel opens, ticks and ends, and at what health a self-buff may be
 * chosen. The channel tests put a wounded ally and a healer in the level, let the controller pick
 * the heal by itself, and step time by hand in hundredths of a second. The remaining tests ask a
 * skill for its priority directly, without stepping. Timers, controller and random source are
 * shared, so the fixture seeds before each test and clears the engine after it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/skills/SkillUtil.h"
#include "units/core/world/WorldManager.h"
#include "units/npc/archetypes/MeleeBasicHealerUnit.h"
#include "units/npc/archetypes/MeleeBasicSelfBuffUnit.h"
#include "units/npc/controllers/BasicUnitController.h"
#include "units/npc/movement/NpcFollowerManager.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;
using TestSupport::MakeNpcMeleeUnit;

class NpcSupportSkillsTest : public TestSupport::EngineFixture {
protected:
    // One hundredth of a second, so 300 steps are 3 seconds and an interval of 0.5 spans 50 steps.
    static constexpr float Dt = 0.01f;

    void SetUp() override {
        EngineFixture::SetUp();
        Wrappers::CVRandom::GlobalRandom().SetSeed(4);
        level = std::make_unique<TestSupport::NpcLevel>();
        ray = Platform::GameObject::Create("HealRay");
        ray->SetActive(false);
    }
    void TearDown() override {
        // Objects are cleared while the level still exists, and the base fixture closes last,
        // mirroring SetUp.
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }

    // Makes a healer with no melee attack, so the heal is the one skill this helper sets up. It
    // stands 2 units from the ally at the origin, well within its range of 5, and joins the
    // controller only once it is configured and active.
    MeleeBasicHealerUnit* Healer(int quantity, float interval, float delay = 0.0f) {
        auto* go = Platform::GameObject::Create("Healer");
        go->SetActive(false);
        go->GetTransform().SetPosition({-2, 0, 0});
        auto* healer = go->AddComponent<MeleeBasicHealerUnit>();
        healer->BasicComponents.Unit.Team = Teams::HeroesTeam;
        healer->BasicComponents.Alive.Health = {100, 100};
        healer->BasicComponents.Combatant.Range = {5, 5};
        auto& heal = healer->Heal.Definition;
        heal.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 4.0f, 10, false};
        heal.Healing.Amount = 10.0f;
        heal.Healing.Range = 5.0f;
        heal.Healing.Gfx.Gfx = Platform::ObjectRef<Platform::GameObject>(ray);
        // Healer(3, 0.5f) therefore gives three ticks half a second apart, the first without
        // delay.
        heal.Ticks = {delay, quantity, interval};
        go->SetActive(true);
        BasicUnitController::Instance()->AddEntity(*healer);
        return healer;
    }

    // A wounded ally of the healer that asks for a heal below half health.
    MeleeBasicUnit* WoundedAlly(float health) {
        MeleeBasicUnit* ally = MakeNpcMeleeUnit({.Name = "Ally", .Team = Teams::HeroesTeam, .Position = {0, 0, 0}, .Health = 100});
        ally->BasicComponents.Alive.RequestHealThreshold = 0.5f;
        // Keeps the ally from attacking during the few seconds a test lasts.
        ally->Attacks.front().SetCurrentCooldown(1000.0f);
        BasicUnitController::Instance()->AddEntity(*ally);
        // Goes through AttributeUtil rather than writing the field, the same route by which a
        // later test kills the ally. With 30 of 100 the ally is below its threshold of 0.5.
        AttributeUtil::SetAttributeCurrentValue(ally->BasicComponents.Attributes, AttributeType::Health, health);
        return ally;
    }

    Platform::GameObject* ray = nullptr;
    std::unique_ptr<TestSupport::NpcLevel> level;
};

TEST_F(NpcSupportSkillsTest, TheRayHealHealsItsAllyOnEveryTickAndLetsGoAfterTheLast) {
    MeleeBasicUnit* ally = WoundedAlly(30.0f);
    MeleeBasicHealerUnit* healer = Healer(3, 0.5f);
    ASSERT_TRUE(AliveUtil::NeedsHeal(ally->BasicComponents.Alive));
    float before = ally->BasicComponents.Alive.Health.CurrentValue;
    int heals = 0;
    float step = 0.0f;
    // The three ticks span about one second; watching for three seconds would also reveal a
    // surplus fourth.
    for (int f = 0; f < 300; ++f) {
        Step(1, Dt);
        const float now = ally->BasicComponents.Alive.Health.CurrentValue;
        if (now > before) {
            ++heals;
            // The first tick sets the yardstick, so the test demands equal ticks without fixing
            // how much one of them restores.
            if (heals == 1) {
                step = now - before;
                EXPECT_EQ(ally->BasicComponents.Alive.CurrentHealers, 1) << "the healer counts on its ally while it channels";
            }
            EXPECT_FLOAT_EQ(now - before, step) << "every tick heals the same";
            before = now;
        }
    }
    EXPECT_EQ(heals, 3);
    EXPECT_GT(step, 0.0f);
    EXPECT_FALSE(healer->Heal.IsActive());
    EXPECT_EQ(ally->BasicComponents.Alive.CurrentHealers, 0);
    EXPECT_EQ(level->Presentation.Lines, std::vector<std::string>{"HealRay"});
    // The braces make a list holding the number 1, not a list of one zero: exactly one effect was
    // stopped.
    EXPECT_EQ(level->Presentation.StoppedGfx, std::vector<int>{1}) << "the ray stops with the channel";
}

TEST_F(NpcSupportSkillsTest, AChannelWhoseIntervalCannotScheduleEndsAfterItsFirstTick) {
    MeleeBasicUnit* ally = WoundedAlly(30.0f);
    MeleeBasicHealerUnit* healer = Healer(3, 0.0f);
    // The controller chooses the heal in its own time, so this waits up to 1.2 seconds for the
    // channel to open.
    for (int f = 0; f < 120 && !healer->Heal.IsHealing(); ++f) Step(1, Dt);
    Step(1, Dt);
    EXPECT_FALSE(healer->Heal.IsActive()) << "no later tick could end it";
    EXPECT_FALSE(healer->BasicComponents.SkillCaster.Casting);
    EXPECT_GT(ally->BasicComponents.Alive.Health.CurrentValue, 30.0f);
    EXPECT_EQ(ally->BasicComponents.Alive.CurrentHealers, 0);
}

TEST_F(NpcSupportSkillsTest, TheAllysDeathEndsTheChannelAndNoTickFiresAfterIt) {
    MeleeBasicUnit* ally = WoundedAlly(30.0f);
    // The delay of 0.3 leaves a gap between opening the channel and its first tick, and the ally
    // dies inside that gap.
    MeleeBasicHealerUnit* healer = Healer(10, 0.5f, 0.3f);
    for (int f = 0; f < 120 && !healer->Heal.IsHealing(); ++f) Step(1, Dt);
    ASSERT_TRUE(healer->Heal.IsHealing());
    AttributeUtil::SetAttributeCurrentValue(ally->BasicComponents.Attributes, AttributeType::Health, 0.0f);
    // No step lies between the death and this check: the channel has to end within the health
    // change itself, before any tick has run.
    EXPECT_FALSE(healer->Heal.IsActive());
    EXPECT_EQ(healer->Heal.TicksRan(), 0);
    // Two seconds pass the moments when ticks would have been due, at about 0.3, 0.8, 1.3 and 1.8.
    Step(200, Dt);
    EXPECT_FALSE(healer->Heal.IsActive());
    EXPECT_EQ(Tasks::WaitForSecondsManager::PendingCount(), 0);
}

TEST_F(NpcSupportSkillsTest, NobodyToHealGivesTheLowestPriority) {
    MeleeBasicHealerUnit* healer = Healer(3, 0.5f);
    const auto priority = healer->Heal.CalculatePriority(healer->BasicComponents.SkillCaster);
    EXPECT_EQ(priority.Priority, Skills::SkillPriority::MinPriority);
    // With no target the range falls back to the same constant as the priority.
    EXPECT_EQ(healer->Heal.EffectiveRange(), Skills::SkillPriority::MinPriority);
}

TEST_F(NpcSupportSkillsTest, AHealerDestroyedWhileChannellingIsNeverReachedByItsTimer) {
    WoundedAlly(30.0f);
    MeleeBasicHealerUnit* healer = Healer(10, 0.5f);
    for (int f = 0; f < 120 && !healer->Heal.IsHealing(); ++f) Step(1, Dt);
    ASSERT_TRUE(healer->Heal.IsHealing());
    Platform::Object::Destroy(healer->GetGameObject());
    // Long enough for several half-second ticks to fall due, which would reach a destroyed
    // component if the timer had outlived the healer.
    Step(300, Dt);
    EXPECT_EQ(Tasks::WaitForSecondsManager::PendingCount(), 0);
}

TEST_F(NpcSupportSkillsTest, TheSelfBuffIsChosenOnlyAtOrBelowItsHealthThreshold) {
    struct Case {
        float Threshold;
        float Health;
        bool Eligible;
    };
    // The pair 51 and 50 pins the limit as inclusive: 50 of 100 is exactly 0.5 and qualifies. A
    // threshold of 1 allows the buff at full health, while 0 refuses it even with 1 health left.
    const Case cases[] = {{0.5f, 100, false}, {0.5f, 51, false}, {0.5f, 50, true}, {0.5f, 20, true}, {1.0f, 100, true}, {0.0f, 1, false}};
    for (const Case& c : cases) {
        auto* go = Platform::GameObject::Create("Buffer");
        auto* unit = go->AddComponent<MeleeBasicSelfBuffUnit>();
        unit->BasicComponents.Alive.Health = {c.Health, 100};
        unit->Buff.Definition.HealthThreshold = c.Threshold;
        // A recognisable value, so an eligible buff is seen to return its own priority and not
        // just something above the minimum.
        unit->Buff.Definition.Basic.DefaultPriority = 7;
        const auto priority = unit->Buff.CalculatePriority(unit->BasicComponents.SkillCaster);
        EXPECT_EQ(priority.Priority, c.Eligible ? 7.0f : Skills::SkillPriority::MinPriority)
            << "threshold " << c.Threshold << ", health " << c.Health;
        Platform::Object::Destroy(go);
    }
}

}  // namespace
