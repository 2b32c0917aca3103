/*
 * Checks what effects show and how an infestation spreads, using a recorder in place of real
 * visuals and a source that notes whom it reached. Tests apply effects to units, run the game
 * clock for some seconds and compare the recorded tints, playing visuals and model changes with
 * the exact list expected. The fixture releases the manager before the engine and the level go.
 * Units made by its helper are entered in the world, where an infestation finds their neighbours.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"
#include "support/MeleeUnitSettings.h"
#include "support/RecordingEffectVisuals.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevel.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/world/WorldManager.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Components;
using TestSupport::MakeMeleeUnit;
using TestSupport::TestMeleeUnit;

// Holds the permissions the tests rely on, among them CanBeFeared for the hex, CanBeConverted for
// the team change and CanBeInfestated for the spread. A unit that has to refuse is made without
// this set.
constexpr std::uint32_t Flags = EntityContraint::CanTakeDamage | EntityContraint::CanDie | EntityContraint::CanBeSlowed |
                                EntityContraint::CanBeStunned | EntityContraint::CanBeRooted | EntityContraint::CanBeFeared |
                                EntityContraint::CanBeConverted | EntityContraint::CanBeInfestated | EntityContraint::CanTakeSkillDamage;

// A source that records whom its infestation reached.
class RecordingInfestater final : public IInfestater {
public:
    // The unit is borrowed, not owned. The source can be destroyed before its unit, which the last
    // test uses.
    explicit RecordingInfestater(IEntity* unit) : unit_(unit) {}
    IEntity* Entity() const override { return unit_; }
    // Called when an infestation takes hold on a unit, the first one included. Names are appended
    // in order of infection, so a unit reached twice would appear twice.
    void Infestate(InfestateInstance&, ApplicableEffectComponent& entity) override { Reached.push_back(entity.Entity()->GetGOName()); }
    std::vector<std::string> Reached;

private:
    IEntity* unit_;
};

class EffectVisualsAndSpreadTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<TestSupport::UnitLevel>();
        ApplicableEffectManager::Setup();
        Wrappers::CVRandom::GlobalRandom().SetSeed(17);
        gfx = Platform::GameObject::Create("Sparks");
    }
    void TearDown() override {
        ApplicableEffectManager::Release();
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }
    // Adding the unit to the world matters for the spread test: the neighbours there are found by
    // position.
    TestMeleeUnit* Unit(const char* name, Platform::Vector3 at = {}, Teams team = Teams::HeroesTeam) {
        TestMeleeUnit* unit = MakeMeleeUnit({.Name = name, .Team = team, .Position = at, .Health = 1000.0f, .Damage = 0, .Flags = Flags});
        World::WorldManager::AddEntity(unit->Components.World);
        return unit;
    }
    ReparentedGFX Sparks() const {
        ReparentedGFX g;
        g.Gfx = gfx;
        return g;
    }
    // Counts from the current time, so calls follow on from each other. The half frame of slack
    // keeps float error from adding a frame: 1.5 s at 0.25 s is six frames.
    static void RunFor(float seconds, float dt = 0.25f) {
        const float end = Platform::Time::time() + seconds;
        while (Platform::Time::time() + dt * 0.5f < end) Step(1, dt);
    }

    std::unique_ptr<TestSupport::UnitLevel> level;
    // As a member it exists before SetUp and outlives TearDown, so it covers effects from their
    // application to the manager's Release.
    TestSupport::RecordingEffectVisuals visuals;
    Platform::GameObject* gfx = nullptr;
};

// The tint is counted, not owned by one effect: the first tinting effect sets it and the last to
// end takes it off. The ends at 1, 2 and 3 s are looked at from 1.5, 2.5 and 3.5 s, and the tint
// list may grow only at the last.
TEST_F(EffectVisualsAndSpreadTest, TwoTintingEffectsShareOneTintThatGoesWithTheLast) {
    TestMeleeUnit* unit = Unit("Tinted");
    DoTEffect shortDot{.Damage = 1.0f, .Duration = 1.0f, .UseAbnormalColor = true, .AbnormalVertexColor = {0, 255, 0, 255}};
    DoTEffect longDot = shortDot;
    longDot.Duration = 3.0f;
    ApplicableEffectManager::ApplyDoT(nullptr, unit->Components.Effects, shortDot);
    ApplicableEffectManager::ApplyDoT(nullptr, unit->Components.Effects, longDot);
    TeamEffect convert{.Duration = 2.0f, .TeamToDefine = Teams::PlayerTeam, .HasAbnormalColor = true};
    ApplicableEffectManager::ApplyTeam(unit->Components.Effects, convert);
    EXPECT_EQ(visuals.Tints, (std::vector<std::string>{"set Tinted"})) << "tinted once";
    RunFor(1.5f);
    EXPECT_EQ(visuals.Tints.size(), 1u) << "the first DoT to end leaves the tint while others run";
    RunFor(1.0f);
    EXPECT_EQ(visuals.Tints.size(), 1u) << "the team change ended, the long DoT still runs";
    RunFor(1.0f);
    EXPECT_EQ(visuals.Tints, (std::vector<std::string>{"set Tinted", "unset Tinted"}));
    EXPECT_EQ(unit->Components.Effects.AbnormalColorCount, 0);
}

TEST_F(EffectVisualsAndSpreadTest, EachKindShowsItsVisualAtTheUnitAndStopsItAtItsEnd) {
    struct Case {
        const char* name;
        void (*apply)(ApplicableEffectComponent&, const ReparentedGFX&);
    };
    const Case cases[] = {
        {"slow", [](ApplicableEffectComponent& c, const ReparentedGFX& g) { ApplicableEffectManager::ApplySlow(c, {.Chance = 1.0f, .Duration = 1.0f, .Gfx = g}); }},
        {"root", [](ApplicableEffectComponent& c, const ReparentedGFX& g) { ApplicableEffectManager::ApplyRoot(c, {.Duration = 1.0f, .Gfx = g}); }},
        {"stun", [](ApplicableEffectComponent& c, const ReparentedGFX& g) { ApplicableEffectManager::ApplyStun(c, {.Duration = 1.0f, .Gfx = g}); }},
        {"dot", [](ApplicableEffectComponent& c, const ReparentedGFX& g) { ApplicableEffectManager::ApplyDoT(nullptr, c, {.Duration = 1.0f, .Gfx = g}); }},
        {"team", [](ApplicableEffectComponent& c, const ReparentedGFX& g) { ApplicableEffectManager::ApplyTeam(c, {.Duration = 1.0f, .Gfx = g}); }},
        {"attribute", [](ApplicableEffectComponent& c, const ReparentedGFX& g) {
             ApplicableEffectManager::ApplyAttributeEffect(nullptr, c, {.Type = AttributeType::AttackPower, .AdditiveModifier = 5.0f, .Duration = 1.0f, .Gfx = g});
         }},
        {"defence debuff", [](ApplicableEffectComponent& c, const ReparentedGFX& g) {
             ApplicableEffectManager::ApplyDefenseDebuff(nullptr, c, {.Chance = 1.0f, .Duration = 1.0f, .Multiplier = 1.5f, .Gfx = g});
         }},
    };
    // Each case must leave nothing playing, because the next one expects exactly one visual after
    // its first application.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestMeleeUnit* unit = Unit(c.name);
        c.apply(unit->Components.Effects, Sparks());
        EXPECT_EQ(visuals.PlayingNames(), (std::vector<std::string>{"Sparks"}));
        c.apply(unit->Components.Effects, Sparks());  // a renewal shows nothing more (the DoT stacks)
        // 1.5 s is past the 1 s duration. For the DoT two instances are running by now, and both
        // of their visuals have to stop.
        RunFor(1.5f);
        EXPECT_TRUE(visuals.Playing.empty()) << "stopped with the effect";
    }
    TestMeleeUnit* plain = Unit("Plain");
    ApplicableEffectManager::ApplyStun(plain->Components.Effects, {.Duration = 1.0f});
    EXPECT_TRUE(visuals.Playing.empty()) << "a record without a visual shows nothing";
}

// A hex is fear plus a model change. A renewal at 1.5 s moves the end from 2 s to 3.5 s but keeps
// model 77 and ignores 88. The checks at 3 s and 4 s lie on either side of the new end.
TEST_F(EffectVisualsAndSpreadTest, AHexFrightensKeepsItsFirstModelAndStopsItsVisualAtTheEnd) {
    TestMeleeUnit* unit = Unit("Minion");
    HexEffect hex{.Duration = 2.0f, .Gfx = Sparks()};
    ApplicableEffectManager::ApplyHex(nullptr, unit->Components.Effects, hex, 77);
    EXPECT_TRUE(StatusUtil::HasStatus(unit->Components.Status, EntityStatus::Feared));
    EXPECT_EQ(visuals.PlayingNames(), (std::vector<std::string>{"Sparks@place"})) << "played where it stands";
    RunFor(1.5f);
    ApplicableEffectManager::ApplyHex(nullptr, unit->Components.Effects, hex, 88);  // renewed to 3.5 s
    RunFor(1.5f);
    EXPECT_TRUE(StatusUtil::HasStatus(unit->Components.Status, EntityStatus::Feared));
    EXPECT_EQ(visuals.Models, (std::vector<std::string>{"show 77 on Minion"})) << "the first model stays";
    RunFor(1.0f);
    EXPECT_FALSE(StatusUtil::HasStatus(unit->Components.Status, EntityStatus::Feared));
    EXPECT_EQ(visuals.Models, (std::vector<std::string>{"show 77 on Minion", "restore 1 on Minion"}));
    EXPECT_TRUE(visuals.Playing.empty()) << "the hex visual does not outlive the hex";

    // CanDie alone leaves out CanBeFeared, so the hex is refused as a whole and no instance is
    // kept.
    TestMeleeUnit* immune = MakeMeleeUnit({.Name = "Immune", .Damage = 0, .Flags = EntityContraint::CanDie});
    ApplicableEffectManager::ApplyHex(nullptr, immune->Components.Effects, hex, 77);
    EXPECT_EQ(immune->Components.Effects.CurrentHex, nullptr);
}

// Near and Close stand 1 away from First, inside the radius of 2. Far is about 12.7 away, and
// Enemy is inside at about 1.4 but on the other team.
TEST_F(EffectVisualsAndSpreadTest, AnInfestationSpreadsByChanceToAlliesAndEveryoneIsCuredTogether) {
    TestMeleeUnit* caster = Unit("Mage", {20, 0, 20}, Teams::PlayerTeam);
    TestMeleeUnit* first = Unit("First", {0, 0, 0});
    TestMeleeUnit* near = Unit("Near", {1, 0, 0});
    Unit("Close", {0, 0, 1});
    Unit("Far", {9, 0, 9});
    TestMeleeUnit* enemy = Unit("Enemy", {1, 0, 1}, Teams::PlayerTeam);
    (void)enemy;
    RecordingInfestater source(caster);
    InfestateEffect plague{.Duration = 3.0f, .Radius = 2.0f, .Chance = 0.05f, .Gfx = Sparks()};
    // Infects the first unit whatever the 5 % chance says; from there on the spread is left to the
    // rolls.
    ApplicableEffectManager::ForceApplyInfestate(source, first->Components.Effects, plague);
    EXPECT_EQ(source.Reached, (std::vector<std::string>{"First"}));
    // 5 % per ally and frame: over a second of 60 frames both neighbours almost surely catch it.
    RunFor(1.0f, 1.0f / 60.0f);
    std::vector<std::string> reached = source.Reached;
    // The order of infection depends on the rolls, so the names are sorted before comparing. One
    // carrier misses a given ally for 60 frames with a chance of 0.95 to the power 60, about 5 %;
    // the fixed seed makes the result repeat.
    std::sort(reached.begin(), reached.end());
    EXPECT_EQ(reached, (std::vector<std::string>{"Close", "First", "Near"})) << "allies within the radius, each once";
    EXPECT_EQ(near->Components.Effects.Infestates.size(), 1u);
    // Leads to 3.1 s, just past the first unit's 3 s. Near caught it later and its own 3 s would
    // not be over yet, so its cure shows that the group ends together.
    RunFor(2.1f, 1.0f / 60.0f);
    EXPECT_TRUE(first->Components.Effects.Infestates.empty());
    EXPECT_TRUE(near->Components.Effects.Infestates.empty());
    EXPECT_EQ(source.Reached.size(), 3u) << "the enemy, the far unit and the source's own unit never caught it";
    EXPECT_TRUE(visuals.Playing.empty()) << "cured together at the first one's end";

    // A source that goes away is never called back.
    auto gone = std::make_unique<RecordingInfestater>(caster);
    ApplicableEffectManager::ForceApplyInfestate(*gone, first->Components.Effects, plague);
    // Has to come before the source is freed: running infestations refer to it and would call it
    // again on the next spread. Removing them also cures the unit.
    ApplicableEffectManager::RemoveInfestationsOf(*gone);
    gone.reset();
    RunFor(0.5f, 1.0f / 60.0f);  // under the sanitizer: no call into the freed source
    EXPECT_TRUE(first->Components.Effects.Infestates.empty());
}

}  // namespace
