// The chain lightning and the void in a battle of their own: a chain strikes its count of different
// units step by step and then ends, also when it finds nobody more; a void catches the enemies that
// may be pulled and drags them towards its centre until it closes, and a released skill closes it.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/skills/ChainLightningSkillComponent.h"
#include "pvp/skills/VoidSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/RecordingEffectVisuals.h"
#include "support/SkillBattle.h"
#include "support/SkillCast.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;
namespace SkillsNs = Gameplay::Unit::Skills;

// Serves either a chain or a void under the one name "Chain". The fields are read at the moment
// GetSkill builds a skill, so a test sets them before it adds its units; a later change does not
// reach skills already made.
struct ChainAssets final : IMinionAssets {
    bool MakeVoid = false;
    // How many units the first strike may hit; AllTime below caps the different units of the whole
    // chain, the first strike included.
    int Initial = 2;
    int AllTime = 5;
    float JumpRange = 2.0f;
    float VoidRadius = 6.0f;
    // Null unless a test wants to watch the loop effect; it goes into the void as it is.
    Platform::GameObject* Loop = nullptr;
    // Held by their common base, so that cooldown and cast are handled alike for both kinds;
    // Chain() and Opening() cast back to the real type.
    std::vector<DefaultSkillBase*> Skills;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Chain") return nullptr;
        std::unique_ptr<DefaultSkillBase> skill;
        if (MakeVoid) {
            auto opening = std::make_unique<VoidSkillComponent>();
            opening->Duration = 2.0f;
            opening->PullVelocity = 0.5f;
            opening->CheckCollisionInterval = 0.25f;
            opening->LoopGfx = Platform::ObjectRef<Platform::GameObject>(Loop);
            skill = std::move(opening);
        } else {
            auto chain = std::make_unique<ChainLightningSkillComponent>();
            chain->MaxInitialLightningCount = Initial;
            chain->AlltimeMaxJumps = AllTime;
            chain->JumpRange = JumpRange;
            chain->JumpInterval = 0.25f;
            skill = std::move(chain);
        }
        skill->Name = "Chain";
        skill->BasicDefinition.Cast.Animations.push_back(TestSupport::SkillCast({0.2f}, 1.0f));
        skill->BasicDefinition.Basic.Cooldown = 20.0f;
        skill->BasicDefinition.Basic.IsBasicAttack = true;
        // Units without a model do not walk: the cast starts where the caster stands.
        skill->BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
        skill->BasicDefinition.Attack.Range = 10.0f;
        // Set for both kinds, but it matters to the void tests: it is how far from the centre a
        // unit may be caught.
        skill->BasicDefinition.Attack.Radius = VoidRadius;
        skill->BasicDefinition.Attack.Damage = 1.0f;
        Skills.push_back(skill.get());
        return skill;
    }
};

class ChainAndVoidSkillTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Clears the skills but not units. A test that sets up twice has to clear units as well,
        // since Struck() reads through those pointers.
        assets.Skills.clear();
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Chain");
        ASSERT_TRUE(battle->Running());
    }
    void TearDown() override {
        battle.reset();
        EngineFixture::TearDown();
    }
    MultiplayerUnit* Add(Teams team, Platform::Vector3 at, std::uint32_t flags = 1581059u) {
        units.push_back(TestSupport::SpawnBattleUnit(team, at, ++lastId, flags));
        return units.back();
    }
    // Casts the skill of the first unit added, with the others held on cooldown. The last fifteen
    // frames carry the cast past its hit: on return a chain has made its first strike, or the void
    // is open, and the tests count from there.
    void CastFirst() {
        Step(6);
        for (DefaultSkillBase* skill : assets.Skills) skill->SetCurrentCooldown(100.0f);
        assets.Skills[0]->SetCurrentCooldown(0.0f);
        assets.Skills[0]->Cast();
        Step(15);
    }
    // An unchecked cast: right when MakeVoid was false as the skill was built, and once CastFirst
    // has let the units get their skills. Opening() needs the reverse setting.
    ChainLightningSkillComponent& Chain() { return *static_cast<ChainLightningSkillComponent*>(assets.Skills[0]); }
    VoidSkillComponent& Opening() { return *static_cast<VoidSkillComponent*>(assets.Skills[0]); }
    // Counts units, not hits: one struck twice still counts once. It starts at index 1 because
    // index 0 is the caster.
    int Struck() const {
        int count = 0;
        for (std::size_t i = 1; i < units.size(); ++i) {
            const auto& health = units[i]->BasicComponents.Alive.Health;
            count += health.CurrentValue < health.DefaultValue ? 1 : 0;
        }
        return count;
    }

    ChainAssets assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
    std::vector<MultiplayerUnit*> units;
    int lastId = 0;
};

TEST_F(ChainAndVoidSkillTest, AChainStrikesItsCountOfDifferentUnitsStepByStepAndThenEnds) {
    // Every unit within reach of every other: each head always finds a unit more.
    assets.JumpRange = 20.0f;
    Add(Teams::PlayerTeam, {0, 0, 0});
    // Seven enemies at 1.5, 3 and so on to 10.5: two more than the cap of five, so that the chain
    // stops at its cap and not for want of targets.
    for (int i = 1; i <= 7; ++i) Add(Teams::HeroesTeam, {0, 0, 1.5f * static_cast<float>(i)});
    CastFirst();
    EXPECT_EQ(Struck(), 2) << "the first strike: its two";
    EXPECT_EQ(Chain().RunningChains(), 1);
    // Sixteen frames are a little over one jump interval, so each such step shows one jump.
    Step(16);
    EXPECT_EQ(Struck(), 4) << "each struck unit jumps to one more";
    Step(16);
    // Two heads with one jump each would make 4 + 2 = 6; the cap lets just one more through.
    EXPECT_EQ(Struck(), 5) << "five different units at most";
    EXPECT_EQ(Chain().RunningChains(), 0);
    // Several more intervals, to show that no late strike follows the end.
    Step(60);
    EXPECT_EQ(Struck(), 5);
}

TEST_F(ChainAndVoidSkillTest, AChainThatFindsNobodyMoreEndsInsteadOfRunningForTheRestOfTheBattle) {
    struct Row {
        const char* name;
        std::vector<float> enemies;
        int initial;
        int struck;
    };
    // With a cap of 3 and a jump range of 5, the first row wants 5 and is stopped at 3. In the
    // second the enemy at 9 is within the attack range of 10, so the cast starts, but is out of
    // the chain's reach. In the third the enemy at 1.5 is struck, and the next is 9 - 1.5 = 7.5
    // from it, too far to jump.
    const Row rows[] = {
        {"its first strike reaches its count", {1.5f, 3.0f, 4.5f}, 5, 3},
        {"nobody within its range of the caster", {9.0f}, 2, 0},
        {"its heads find nobody more", {1.5f, 9.0f}, 2, 1},
    };
    bool first = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (!first) {
            TearDown();
            SetUp();
            // The old battle's units are gone, and Struck() would otherwise read them and take an
            // old unit for the caster.
            units.clear();
        }
        first = false;
        assets.Initial = row.initial;
        assets.AllTime = 3;
        assets.JumpRange = 5.0f;
        Add(Teams::PlayerTeam, {0, 0, 0});
        for (float z : row.enemies) Add(Teams::HeroesTeam, {0, 0, z});
        CastFirst();
        Step(40);
        EXPECT_EQ(Struck(), row.struck);
        EXPECT_EQ(Chain().RunningChains(), 0);
        EXPECT_FALSE(Chain().RegisteredOnUpdate()) << "off the frame loop";
    }
}

TEST_F(ChainAndVoidSkillTest, AChainWhoseCasterGoesMidwayStrikesNoMore) {
    assets.JumpRange = 20.0f;
    MultiplayerUnit* caster = Add(Teams::PlayerTeam, {0, 0, 0});
    for (int i = 1; i <= 5; ++i) Add(Teams::HeroesTeam, {0, 0, 1.5f * static_cast<float>(i)});
    CastFirst();
    // Two struck of a cap of five, with three more enemies in reach: the chain has every reason to
    // go on if the caster stays.
    ASSERT_EQ(Struck(), 2);
    // The skill goes with its caster, so from here the test looks at the enemies alone and does
    // not call Chain().
    Platform::Object::Destroy(caster->GetGameObject());
    Step(60);
    EXPECT_EQ(Struck(), 2);
}

// The usual flags and the one a void asks for; units added with the default flags stay where they
// are.
constexpr std::uint32_t Pullable = 1581059u | Gameplay::Unit::EntityContraint::CanBePulled;

TEST_F(ChainAndVoidSkillTest, AVoidDragsWhatItCaughtTowardsItsCentreAndLeavesTheUnpullableAndTheNearestAlone) {
    assets.MakeVoid = true;
    Add(Teams::PlayerTeam, {0, 0, 0});
    Add(Teams::HeroesTeam, {0, 0, 6});  // its target: the centre
    // 5 from the centre at (0, 0, 6), within the catch radius of 6. The centre has x 0, so this
    // unit's x is also its distance from it.
    MultiplayerUnit* far = Add(Teams::HeroesTeam, {5, 0, 6}, Pullable);
    MultiplayerUnit* close = Add(Teams::HeroesTeam, {-0.5f, 0, 6}, Pullable);
    // 3 from the centre, well inside the radius, so it is its flags and not its place that keep it
    // still.
    MultiplayerUnit* anchored = Add(Teams::HeroesTeam, {0, 0, 9});
    CastFirst();
    ASSERT_EQ(Opening().OpenVoids(), 1);
    // Caught at the apply's frame or the next; then pulled by its distance times the frame and the
    // pull factor, less and less.
    const float x0 = far->GetTransform()->Position().x;
    Step(1);
    const float x1 = far->GetTransform()->Position().x;
    // The step is distance times frame time times the pull factor: from 4 away, in a frame of 0.02
    // seconds, 4 * 0.02 * 0.5 = 0.04.
    EXPECT_NEAR(x1, x0 - x0 * Platform::Time::deltaTime() * 0.5f, 1e-4f);
    Step(1);
    const float x2 = far->GetTransform()->Position().x;
    // Two steps in a row differ by very little: with the same numbers the second starts from 3.96
    // and moves 0.0396, which is 0.0004 less. The check after this one asks that it be less at
    // all.
    EXPECT_LT(x0 - x1 - (x1 - x2), 1e-3f);
    EXPECT_GT(x0 - x1, x1 - x2) << "slower as it nears the centre";
    EXPECT_FLOAT_EQ(close->GetTransform()->Position().x, -0.5f) << "within 1 of the centre: not moved";
    EXPECT_FLOAT_EQ(anchored->GetTransform()->Position().z, 9.0f) << "it may not be pulled";
    Step(150);
    EXPECT_EQ(Opening().OpenVoids(), 0) << "closed after its two seconds";
    EXPECT_FALSE(Opening().RegisteredOnUpdate());
}

TEST_F(ChainAndVoidSkillTest, AReleasedVoidStopsItsLoop) {
    // Made before the cast, so that it is in place when the void starts its loop.
    TestSupport::RecordingEffectVisuals visuals;
    assets.MakeVoid = true;
    assets.Loop = Platform::GameObject::Create("VoidLoop");
    MultiplayerUnit* caster = Add(Teams::PlayerTeam, {0, 0, 0});
    Add(Teams::HeroesTeam, {0, 0, 6});
    CastFirst();
    ASSERT_EQ(visuals.PlayingNames(), (std::vector<std::string>{"VoidLoop@place"}));
    Platform::Object::Destroy(caster->GetGameObject());
    // Two frames are far short of the void's two seconds, so the loop has to stop because of the
    // destruction and not because its time ran out.
    Step(2);
    EXPECT_TRUE(visuals.PlayingNames().empty());
}

}  // namespace
