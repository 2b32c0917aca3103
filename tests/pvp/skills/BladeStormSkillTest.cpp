// The blade storm in a battle of its own: for its channel the caster is pushed by code at the raised
// speed and damages every enemy around itself at each tick; at its end, however it ends, the caster is
// back to its speed and its walk; a target lost mid-channel is replaced, or the channel ends.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/skills/BladeStormSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/SkillBattle.h"
#include "units/core/movement/MovementBehaviour.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;
using Gameplay::Unit::Movement::MovementBehaviour;
namespace SkillsNs = Gameplay::Unit::Skills;

// The storm with the mover's arrival in a test's hands: units without a model never walk there.
class ArrivingBladeStorm final : public BladeStormSkillComponent {
public:
    // Exposes the inherited arrival hook, so CastFirst can report the arrival straight after
    // Cast().
    void Arrive() { OnReachTarget(); }
};

// Hands the battle its storms and remembers each one. Ownership goes to whoever called GetSkill;
// Skills keeps bare pointers, good only while the skill's owner lives, so they have to be dropped
// before that owner goes or a new battle starts.
struct SpinAssets final : IMinionAssets {
    std::vector<ArrivingBladeStorm*> Skills;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    // Makes a new storm on each request for "Spin" and null for other names. The order of Skills
    // is the order of the requests, and the tests rely on index 0 being the skill of the first
    // unit added.
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Spin") return nullptr;
        auto spin = std::make_unique<ArrivingBladeStorm>();
        spin->Name = "Spin";
        spin->MoveSpeedOnSkillCast = 4.0f;
        // Four ticks a quarter of a second apart make a channel of about one second; the frame
        // counts in the tests are chosen around that.
        spin->TickDefinition.Interval = 0.25f;
        spin->TickDefinition.Quantity = 4;
        SkillsNs::SkillAnimation cast;
        cast.AnimationName = cast.ClipName = "Spin";
        cast.ClipDuration = 1.0f;
        // The list exists but is empty: no hit event in the clip, so the damage the tests measure
        // is not tied to a moment of the animation.
        cast.Events = std::make_shared<std::vector<SkillsNs::SkillAnimationEvent>>();
        spin->BasicDefinition.Cast.Animations.push_back(cast);
        spin->BasicDefinition.Basic.Cooldown = 20.0f;
        spin->BasicDefinition.Basic.IsBasicAttack = true;
        spin->BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
        // The range is far wider than the radius on purpose. An enemy at 6 or 9 can be a target
        // and yet stand outside the 2 units that a tick hurts.
        spin->BasicDefinition.Attack.Range = 12.0f;
        spin->BasicDefinition.Attack.Radius = 2.0f;
        spin->BasicDefinition.Attack.Damage = 0.5f;
        // The bare pointer is taken before the return gives the storm away.
        Skills.push_back(spin.get());
        return spin;
    }
};

class BladeStormSkillTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The assets outlive a battle when a test calls SetUp again by hand, so the pointers to
        // the former battle's skills are dropped before the new one is built.
        assets.Skills.clear();
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Spin");
        ASSERT_TRUE(battle->Running());
    }
    void TearDown() override {
        // The battle goes first, while the engine it was built on is still up: the reverse of
        // SetUp.
        battle.reset();
        EngineFixture::TearDown();
    }
    // Ids count up from 1 and go on across battles within one test, so no two units of a test
    // share an id.
    MultiplayerUnit* Add(Teams team, Platform::Vector3 at) {
        units.push_back(TestSupport::SpawnBattleUnit(team, at, ++lastId));
        return units.back();
    }
    // Starts the storm of the first unit added and of no other. The caster therefore has to be the
    // first Add, and its target must be on the field before this call.
    void CastFirst() {
        Step(6);
        // One skill for each unit is what makes index 0 of Skills and index 0 of units belong
        // together.
        ASSERT_EQ(assets.Skills.size(), units.size());
        // A cooldown of 100 seconds outlasts the frames the tests step, which keeps the other
        // units from casting and adding damage of their own.
        for (auto* skill : assets.Skills) skill->SetCurrentCooldown(100.0f);
        assets.Skills[0]->SetCurrentCooldown(0.0f);
        assets.Skills[0]->Cast();
        assets.Skills[0]->Arrive();
    }
    // Damage taken so far, as full health less current health; an untouched unit gives 0.
    static float Lost(MultiplayerUnit& unit) { return unit.BasicComponents.Alive.Health.DefaultValue - unit.BasicComponents.Alive.Health.CurrentValue; }

    SpinAssets assets;
    // Declared after assets, whose address it was given, so that it is also destroyed before them.
    std::unique_ptr<TestSupport::SkillBattle> battle;
    // Not emptied by SetUp: a test that builds a second battle has to clear it itself, or the
    // count check in CastFirst fails.
    std::vector<MultiplayerUnit*> units;
    int lastId = 0;
};

TEST_F(BladeStormSkillTest, EachTickHurtsTheEnemiesAroundTheCasterAndTheEndGivesBackItsSpeedAndWalk) {
    MultiplayerUnit* caster = Add(Teams::PlayerTeam, {0, 0, 0});
    // At 1.5 it is inside the radius of 2, while the next one at 6 is outside it.
    MultiplayerUnit* near = Add(Teams::HeroesTeam, {0, 0, 1.5f});
    MultiplayerUnit* far = Add(Teams::HeroesTeam, {0, 0, 6.0f});
    auto& movement = caster->BasicComponents.Movement;
    Step(6);
    const float before = movement.SpeedMultiplier;
    // If the unit's own multiplier were already 4, the later checks could not tell the raised
    // speed from the restored one.
    ASSERT_NE(before, 4.0f);
    CastFirst();
    Step(2);
    EXPECT_FLOAT_EQ(movement.SpeedMultiplier, 4.0f);
    EXPECT_EQ(movement.CurrentBehaviour, MovementBehaviour::Translate);
    EXPECT_TRUE(assets.Skills[0]->RegisteredOnUpdate());
    Step(90);  // four ticks a quarter of a second apart
    const float perTick = Lost(*near) / 4.0f;
    EXPECT_GT(perTick, 0.0f);
    EXPECT_FLOAT_EQ(Lost(*far), 0.0f) << "outside the spin's radius";
    EXPECT_FALSE(assets.Skills[0]->IsCasting());
    EXPECT_FALSE(assets.Skills[0]->RegisteredOnUpdate());
    EXPECT_EQ(movement.CurrentBehaviour, MovementBehaviour::RootMotion);
    EXPECT_FLOAT_EQ(movement.SpeedMultiplier, before) << "the speed it was baked with";
}

// Both rows kill the target with the first tick; they differ in whether the storm can find someone
// else to go on with.
TEST_F(BladeStormSkillTest, ATargetKilledMidChannelIsReplacedOrTheChannelEnds) {
    struct Row {
        const char* name;
        bool another;
    };
    bool first = true;
    for (const Row& row : {Row{"another enemy on the field", true}, Row{"no other enemy", false}}) {
        SCOPED_TRACE(row.name);
        // The first row uses the battle gtest has set up. A later row takes it down and builds a
        // new one, and gtest's own TearDown then closes the last.
        if (!first) {
            TearDown();
            units.clear();
            SetUp();
        }
        first = false;
        MultiplayerUnit* caster = Add(Teams::PlayerTeam, {0, 0, 0});
        MultiplayerUnit* victim = Add(Teams::HeroesTeam, {0, 0, 1.5f});
        // 9 away is within the range of 12 but beyond the radius of 2, so it can replace the
        // victim without being struck by the tick that kills it.
        if (row.another) Add(Teams::HeroesTeam, {0, 0, 9.0f});
        Step(6);
        // Lowered after the unit has had its first frames, to a value that a single tick is enough
        // to use up.
        victim->BasicComponents.Alive.Health.CurrentValue = 1.0f;
        CastFirst();
        Step(40);  // the first tick kills it, the next one looks for another
        EXPECT_LE(victim->BasicComponents.Alive.Health.CurrentValue, 0.0f);
        // Both flags follow the row: with another enemy the storm is still running at this moment,
        // without one it has already ended ahead of its four ticks.
        EXPECT_EQ(assets.Skills[0]->IsCasting(), row.another);
        EXPECT_EQ(assets.Skills[0]->RegisteredOnUpdate(), row.another);
        // Checked just where the channel has ended; in the other row the caster is still being
        // pushed.
        if (!row.another) {
            EXPECT_EQ(caster->BasicComponents.Movement.CurrentBehaviour, MovementBehaviour::RootMotion);
        }
    }
}

TEST_F(BladeStormSkillTest, ACancelledChannelGivesBackTheWalkAndLeavesTheFrameLoop) {
    MultiplayerUnit* caster = Add(Teams::PlayerTeam, {0, 0, 0});
    Add(Teams::HeroesTeam, {0, 0, 1.5f});
    CastFirst();
    Step(20);
    ASSERT_TRUE(assets.Skills[0]->IsCasting());
    assets.Skills[0]->CancelCast();
    // No frame is stepped between the cancel and these checks, so CancelCast itself has to do the
    // cleaning up.
    EXPECT_FALSE(assets.Skills[0]->RegisteredOnUpdate());
    EXPECT_EQ(caster->BasicComponents.Movement.CurrentBehaviour, MovementBehaviour::RootMotion);
}

TEST_F(BladeStormSkillTest, ACasterDestroyedMidChannelLeavesNothingOnTheFrameLoop) {
    MultiplayerUnit* caster = Add(Teams::PlayerTeam, {0, 0, 0});
    MultiplayerUnit* near = Add(Teams::HeroesTeam, {0, 0, 1.5f});
    CastFirst();
    Step(20);
    ASSERT_TRUE(assets.Skills[0]->RegisteredOnUpdate());
    // The caster's skill goes with the caster, so its pointer is dropped first; nothing below may
    // use Skills.
    assets.Skills.clear();
    Platform::Object::Destroy(caster->GetGameObject());
    // Taken after the destruction and compared after 90 frames, more than the rest of the channel
    // needs, so a single stray tick would show.
    const float lost = Lost(*near);
    Step(90);
    EXPECT_FLOAT_EQ(Lost(*near), lost);
}

}  // namespace
