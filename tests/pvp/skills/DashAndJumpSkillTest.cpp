// The blink and the thunderclap in a battle of their own: the blink puts the caster at striking range
// of its target, beyond harm until its strike begins, and able to take damage from then on; the
// thunderclap leaps next to the target over its animation's time to the hit, or at once without one.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/skills/BlinkAttackSkillComponent.h"
#include "pvp/skills/ThunderclapJumpSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/SkillBattle.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;
namespace SkillsNs = Gameplay::Unit::Skills;

// Builds either a blink or a thunderclap under the one name "Dash". Leap and HitEvent are read
// when GetSkill runs, so a test sets them before it adds units. The caller owns the skill; Skills
// keeps bare pointers in the order of the requests.
struct DashAssets final : IMinionAssets {
    bool Leap = false;
    // When false the cast's event list is left empty, not null, which is the case of an animation
    // without a hit.
    bool HitEvent = true;
    std::vector<DefaultSkillBase*> Skills;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Dash") return nullptr;
        std::unique_ptr<DefaultSkillBase> skill;
        if (Leap) {
            skill = std::make_unique<ThunderclapJumpSkillComponent>();
        } else {
            skill = std::make_unique<BlinkAttackSkillComponent>();
        }
        skill->Name = "Dash";
        SkillsNs::SkillAnimation cast;
        cast.AnimationName = cast.ClipName = "Attack";
        cast.ClipDuration = 1.0f;
        auto events = std::make_shared<std::vector<SkillsNs::SkillAnimationEvent>>();
        // The hit comes at 0.5 in a clip of one second. It ends the blink's time beyond harm, and
        // it is also the time the leap has to reach its landing. Name and hash are made from the
        // same text and have to stay the same.
        if (HitEvent) events->push_back({"OnSkillApply", SkillsNs::SkillUtil::GetStringHash("OnSkillApply"), 0.5f});
        cast.Events = events;
        skill->BasicDefinition.Cast.Animations.push_back(cast);
        skill->BasicDefinition.Basic.Cooldown = 20.0f;
        skill->BasicDefinition.Basic.IsBasicAttack = true;
        // Units without a model do not walk: the cast starts where the blink put the caster.
        skill->BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
        // Also the distance at which the blink puts its caster from the target.
        skill->BasicDefinition.Attack.Range = 2.0f;
        skill->BasicDefinition.Attack.Radius = 2.0f;
        skill->BasicDefinition.Attack.Damage = 1.0f;
        Skills.push_back(skill.get());
        return skill;
    }
};

class DashAndJumpSkillTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        assets.Skills.clear();
        // Cleared here together with the skills, so NextRow needs no more than TearDown and SetUp.
        units.clear();
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Dash");
        ASSERT_TRUE(battle->Running());
    }
    void TearDown() override {
        battle.reset();
        EngineFixture::TearDown();
    }
    // Ids go on counting over the rows of a test. The flags can be replaced for one unit, as the
    // blink test does for its caster.
    MultiplayerUnit* Add(Teams team, Platform::Vector3 at, std::uint32_t flags = 1581059u) {
        units.push_back(TestSupport::SpawnBattleUnit(team, at, ++lastId, flags));
        return units.back();
    }
    // Casts the skill of the first unit added while a long cooldown holds back the rest. It steps
    // no frame after Cast(), so a test can look at what the cast does at once and then step as far
    // as it needs.
    void CastFirst() {
        Step(6);
        for (DefaultSkillBase* skill : assets.Skills) skill->SetCurrentCooldown(100.0f);
        assets.Skills[0]->SetCurrentCooldown(0.0f);
        assets.Skills[0]->Cast();
    }
    static float Lost(MultiplayerUnit& unit) { return unit.BasicComponents.Alive.Health.DefaultValue - unit.BasicComponents.Alive.Health.CurrentValue; }
    // Gives each row after the first a battle of its own; the first uses the one gtest set up. The
    // flag is taken by reference and turned off here, so the loop has just to pass it along.
    void NextRow(bool& first) {
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
    }

    DashAssets assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
    std::vector<MultiplayerUnit*> units;
    int lastId = 0;
};

TEST_F(DashAndJumpSkillTest, ABlinkPutsTheCasterAtItsRangeFromTheTargetOnTheLineBetweenThemFacingIt) {
    struct Row {
        const char* name;
        float targetZ;
        float landedZ;
    };
    const Row rows[] = {
        {"from 10 away: 8 along the line", 10.0f, 8.0f},
        {"from 1 away: 1 backwards", 1.0f, -1.0f},
    };
    bool first = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NextRow(first);
        MultiplayerUnit* caster = Add(Teams::PlayerTeam, {0, 0, 0});
        Add(Teams::HeroesTeam, {0, 0, row.targetZ});
        CastFirst();
        // Read without a frame stepped since the cast: the blink moves its caster within Cast()
        // itself.
        const Platform::Vector3 at = caster->GetTransform()->Position();
        EXPECT_FLOAT_EQ(at.x, 0.0f);
        // The landing is the target's place less the range: 10 - 2 = 8, and 1 - 2 = -1, where the
        // caster has to step back to keep its distance.
        EXPECT_FLOAT_EQ(at.z, row.landedZ);
        // In both rows the target lies towards +z from the landing, also from -1 to 1, so one
        // check serves them both.
        EXPECT_NEAR(caster->GetTransform()->Forward().z, 1.0f, 1e-5f) << "facing the target";
    }
}

TEST_F(DashAndJumpSkillTest, ABlinkLeavesItsCasterAbleToTakeDamageWhateverItWasBeforeAndHitsItsTarget) {
    struct Row {
        const char* name;
        std::uint32_t casterFlags;
        bool canTakeDamageAfter;
    };
    const std::uint32_t plain = 1581059u;
    // One row adds the flag to the usual ones and the other strips it, yet both expect it
    // afterwards: the blink sets the flag at its strike and does not put back what was there
    // before.
    const Row rows[] = {
        {"a caster that could take damage can again", plain | Gameplay::Unit::EntityContraint::CanTakeDamage, true},
        {"a caster that could not can after the blink", plain & ~Gameplay::Unit::EntityContraint::CanTakeDamage, true},
    };
    bool first = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NextRow(first);
        MultiplayerUnit* caster = Add(Teams::PlayerTeam, {0, 0, 0}, row.casterFlags);
        MultiplayerUnit* target = Add(Teams::HeroesTeam, {0, 0, 6});
        CastFirst();
        // Past the hit at half a second, so the strike has begun and the caster is no longer
        // hidden.
        Step(40);
        EXPECT_EQ(caster->HasFlag(Gameplay::Unit::EntityContraint::CanTakeDamage), row.canTakeDamageAfter);
        EXPECT_FALSE(static_cast<BlinkAttackSkillComponent*>(assets.Skills[0])->Hidden());
        EXPECT_GT(Lost(*target), 0.0f) << "struck at the hit";
    }
}

TEST_F(DashAndJumpSkillTest, AThunderclapLandsOneShortOfItsTargetOnTheCastersSideAndHitsAroundItsLanding) {
    assets.Leap = true;
    MultiplayerUnit* caster = Add(Teams::PlayerTeam, {0, 0, 0});
    MultiplayerUnit* target = Add(Teams::HeroesTeam, {0, 0, 6});
    // The landing is at (0, 0, 5): this one is 1.5 from it and the target 1, both within the
    // radius of 2, and the last is 4.5 away. Measured from where the caster started, none of them
    // would be reached.
    MultiplayerUnit* beside = Add(Teams::HeroesTeam, {1.5f, 0, 5});
    MultiplayerUnit* beyond = Add(Teams::HeroesTeam, {0, 0, 9.5f});
    CastFirst();
    // Around halfway to the hit. The bounds after it keep half a unit from the start at 0 and the
    // landing at 5, so a leap that has not begun or is already over fails.
    Step(15);
    const float midway = caster->GetTransform()->Position().z;
    EXPECT_GT(midway, 0.5f);
    EXPECT_LT(midway, 4.5f) << "on its way";
    // Carries the leap past its hit, so that landing, damage and leaving the frame loop can all be
    // checked.
    Step(30);
    const auto& leap = *static_cast<ThunderclapJumpSkillComponent*>(assets.Skills[0]);
    // One unit short of the target at 6 on the line back to the caster.
    EXPECT_FLOAT_EQ(leap.LandingPoint().x, 0.0f);
    EXPECT_FLOAT_EQ(leap.LandingPoint().z, 5.0f);
    // The landing point is checked exactly above; the caster's own place has a tolerance of 0.3.
    EXPECT_NEAR(caster->GetTransform()->Position().z, leap.LandingPoint().z, 0.3f);
    EXPECT_GT(Lost(*target), 0.0f);
    EXPECT_GT(Lost(*beside), 0.0f);
    EXPECT_FLOAT_EQ(Lost(*beyond), 0.0f);
    EXPECT_FALSE(leap.RegisteredOnUpdate());
}

TEST_F(DashAndJumpSkillTest, AThunderclapWithoutAHitInItsAnimationLandsAtOnce) {
    assets.Leap = true;
    // Has to come before Add, because the skill takes its events when it is built.
    assets.HitEvent = false;
    MultiplayerUnit* caster = Add(Teams::PlayerTeam, {0, 0, 0});
    Add(Teams::HeroesTeam, {0, 0, 6});
    CastFirst();
    const auto& leap = *static_cast<ThunderclapJumpSkillComponent*>(assets.Skills[0]);
    // No frame has passed since the cast, so the caster must have been put at its landing within
    // Cast(), with no leap left for the frame loop to carry on.
    EXPECT_FLOAT_EQ(caster->GetTransform()->Position().z, leap.LandingPoint().z);
    EXPECT_FALSE(leap.RegisteredOnUpdate());
}

}  // namespace
