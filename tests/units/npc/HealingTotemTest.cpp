/*
 * Tests a stationary totem whose channel heals allies around it in timed ticks. The fixture places
 * allies and a totem at half health, lets the unit controller start the cast, and the tests step
 * the engine and read each rise in an ally's health as one heal. The first test checks times,
 * reach and amounts; the second checks that effect, sound and pending ticks end with the totem.
 * Both depend on the seeded random source and on the engine being reset before the level goes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/archetypes/StationaryAreaHealUnit.h"
#include "units/npc/controllers/BasicUnitController.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;
using TestSupport::MakeNpcMeleeUnit;
using TestSupport::MakeNpcUnit;

// Seconds per engine step, so 200 steps are 2 s. The tolerance for heal times is derived from it.
constexpr float Dt = 0.01f;

// A healing totem at the origin among its hurt allies (heroes at half of 100 health).
class HealingTotemTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Wrappers::CVRandom::GlobalRandom().SetSeed(11);
        level = std::make_unique<TestSupport::NpcLevel>();
        glow = Platform::GameObject::Create("Glow");
        glow->SetActive(false);
    }
    void TearDown() override {
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }

    // Lowering the health to 50 leaves room for 50 points of healing. The largest case gives 3 x 6
    // = 18, so the cap of 100 never hides a heal. The long cooldown keeps the ally from attacking.
    MeleeBasicUnit* HurtAlly(Platform::Vector3 at) {
        MeleeBasicUnit* ally = MakeNpcMeleeUnit({.Name = "Ally", .Team = Teams::HeroesTeam, .Position = at, .Health = 100});
        ally->Attacks.front().SetCurrentCooldown(1e6f);
        BasicUnitController::Instance()->AddEntity(*ally);
        AttributeUtil::SetAttributeCurrentValue(ally->BasicComponents.Attributes, AttributeType::Health, 50.0f);
        return ally;
    }

    StationaryAreaHealUnit* Totem(TicksSkillDefinitionWrapper ticks, float attackSpeed = 1.0f) {
        auto* unit = MakeNpcUnit<StationaryAreaHealUnit>({.Name = "Totem", .Team = Teams::HeroesTeam, .Health = 100, .Range = 5.0f},
                                                         [&](StationaryAreaHealUnit& u) {
                                                             // Turns the wanted speed factor into the attribute
                                                             // value that produces it. The pair is set in the
                                                             // callback, before the totem can cast.
                                                             const float v = TestSupport::AttackSpeedAttributeFor(attackSpeed);
                                                             u.BasicComponents.Combatant.AttackSpeed = {v, v};
                                                             auto& d = u.Healing.Definition;
                                                             d.Basic = {100.0f, 5, false};
                                                             // The first value is the health given by each tick.
                                                             d.Healing = {6.0f, 3.0f, 0.0f};
                                                             d.Ticks = ticks;
                                                             d.Cast.Animation.AnimationName = "Heal";
                                                             d.Cast.Gfx = Platform::ObjectRef<Platform::GameObject>(glow);
                                                             d.Cast.HasSfx = true;
                                                             d.Cast.Sfx = "Chant";
                                                         });
        // The totem is hurt as well. At full health a heal on itself would leave no trace, and the
        // check that it skips itself would prove nothing.
        AttributeUtil::SetAttributeCurrentValue(unit->BasicComponents.Attributes, AttributeType::Health, 50.0f);
        BasicUnitController::Instance()->AddEntity(*unit);
        return unit;
    }

    static float HealthOf(NpcUnit& unit) { return unit.BasicComponents.Alive.Health.CurrentValue; }
    static float HealthOf(StationaryNpcUnit& unit) { return unit.BasicComponents.Alive.Health.CurrentValue; }

    Platform::GameObject* glow = nullptr;
    std::unique_ptr<TestSupport::NpcLevel> level;
};

TEST_F(HealingTotemTest, ATotemHealsEveryAllyAroundItOnEachTickButNotItself) {
    struct Case {
        const char* Name;
        TicksSkillDefinitionWrapper Ticks;
        float AttackSpeed;
        // Seconds after the cast of each heal.
        std::vector<float> Heals;
    };
    const Case cases[] = {
        {"three ticks, the first with the cast", {0.0f, 3, 0.5f}, 1.0f, {0.0f, 0.5f, 1.0f}},
        {"an initial delay", {0.4f, 2, 0.3f}, 1.0f, {0.4f, 0.7f}},
        {"attack speed 2 halves the waits", {0.4f, 2, 0.3f}, 2.0f, {0.2f, 0.35f}},
        {"interval 0 ends after one tick", {0.0f, 4, 0.0f}, 1.0f, {0.0f}},
    };
    // The level is shared by the cases, so each pass destroys its three units before the next one
    // starts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MeleeBasicUnit* near = HurtAlly({2, 0, 0});
        MeleeBasicUnit* far = HurtAlly({0, 0, 4});
        StationaryAreaHealUnit* totem = Totem(c.Ticks, c.AttackSpeed);
        StationaryAreaHealComponent& heal = totem->Healing;
        // The cooldown rising above zero marks the cast. The time is read after that frame, so it
        // is the frame in which the cast happened.
        for (int f = 0; f < 300 && heal.CurrentCooldown() <= 0.0f; ++f) Platform::Engine::Step(Dt);
        ASSERT_GT(heal.CurrentCooldown(), 0.0f) << "the totem cast";
        const float cast = Platform::Time::time();
        std::vector<float> heals;
        float last = 50.0f;
        // A tick with no delay heals in the same frame as the cast, before the loop below starts
        // watching, so it is entered here with time 0.
        if (HealthOf(*near) > last) heals.push_back(0.0f);
        last = HealthOf(*near);
        for (int f = 0; f < 200; ++f) {
            Platform::Engine::Step(Dt);
            // Two ticks within one frame would show as a single rise. The total health checked
            // further down catches that.
            if (HealthOf(*near) > last) heals.push_back(Platform::Time::time() - cast);
            last = HealthOf(*near);
        }
        ASSERT_EQ(heals.size(), c.Heals.size());
        // One and a half frames allow a tick to land one frame off, with room for rounding in the
        // summed time.
        for (std::size_t i = 0; i < heals.size(); ++i) EXPECT_NEAR(heals[i], c.Heals[i], 1.5f * Dt) << "heal " << i;
        // Three heals leave the ally at 50 + 18 = 68.
        EXPECT_FLOAT_EQ(HealthOf(*near), 50.0f + 6.0f * static_cast<float>(c.Heals.size()));
        EXPECT_FLOAT_EQ(HealthOf(*far), 50.0f) << "outside the radius";
        EXPECT_FLOAT_EQ(HealthOf(*totem), 50.0f) << "never itself";
        EXPECT_FALSE(heal.IsActive()) << "the channel ended";
        Platform::Object::Destroy(totem->GetGameObject());
        Platform::Object::Destroy(near->GetGameObject());
        Platform::Object::Destroy(far->GetGameObject());
        Platform::Engine::Step(Dt);
    }
}

TEST_F(HealingTotemTest, TheChannelKeepsItsEffectAndSoundAndEndsThemWhenTheTotemGoesWithATickPending) {
    MeleeBasicUnit* ally = HurtAlly({2, 0, 0});
    // Five ticks 0.5 s apart need 2 s, so most are still due when the totem is destroyed soon
    // after the first.
    StationaryAreaHealUnit* totem = Totem({0.0f, 5, 0.5f});
    StationaryAreaHealComponent& heal = totem->Healing;
    for (int f = 0; f < 300 && !heal.IsActive(); ++f) Platform::Engine::Step(Dt);
    ASSERT_TRUE(heal.IsActive());
    // A reference, so the fades and stops recorded after the destroy call are visible through it.
    auto& shown = level->Presentation;
    ASSERT_EQ(shown.LoopingSounds.size(), 1u);
    EXPECT_EQ(shown.LoopingSounds[0], "Chant");
    ASSERT_FALSE(shown.Gfx.empty());
    EXPECT_EQ(shown.Gfx.back().Name, "Glow");
    // Taken before the destroy, so ticks that have already happened are included.
    const float healed = HealthOf(*ally);
    Platform::Object::Destroy(totem->GetGameObject());
    // 1.5 s would have held about three more ticks.
    for (int f = 0; f < 150; ++f) Platform::Engine::Step(Dt);
    EXPECT_FLOAT_EQ(HealthOf(*ally), healed) << "no tick after the totem went";
    // Exactly one fade and one stopped effect: the sound and the glow must be ended when the totem
    // goes, and not a second time by a later tick.
    ASSERT_EQ(shown.Fades.size(), 1u);
    EXPECT_FLOAT_EQ(shown.Fades[0].Seconds, 0.3f);
    EXPECT_EQ(shown.StoppedGfx.size(), 1u);
}

}  // namespace
