// The placed bomb in a battle of its own: put down in front of its caster at each apply event, it
// goes off on the enemies around its own place, by itself at the end of its life, or harmlessly when
// its placer goes first; each one comes back to its pool.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/math/Mathf.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/skills/PlaceBombSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/SkillBattle.h"
#include "units/core/placeables/Bomb.h"
#include "units/core/placeables/ExplosiveFigure.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Placeables::Bomb;
using Gameplay::Pool::Scene::ScenePool;
using Gameplay::Unit::Teams;
namespace SkillsNs = Gameplay::Unit::Skills;

// SetUp gives this id to the template and Pool() looks the pool up by it, so the two have to agree
// for the free counts to be about this bomb.
constexpr int BombId = 9760;

// Each GetSkill call copies the fields into a new skill. A test therefore sets ApplyTimes, Life or
// Warmup before it adds units, because a later change does not reach a skill already made.
struct BombAssets final : IMinionAssets {
    std::vector<float> ApplyTimes{0.2f};
    float Life = 0.0f;
    float Warmup = 0.5f;
    Platform::GameObject* BombTemplate = nullptr;
    // These are borrowed pointers, in the order GetSkill was called. They dangle once a skill's
    // owner destroys it, so SetUp empties the list before making a new battle.
    std::vector<PlaceBombSkillComponent*> Skills;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Bomb") return nullptr;
        auto skill = std::make_unique<PlaceBombSkillComponent>();
        skill->Name = "Bomb";
        skill->BombToPlace = Platform::ObjectRef<Platform::GameObject>(BombTemplate);
        skill->DistanceToPlace = 1.0f;
        skill->BombWarmupTime = Warmup;
        // A life of 0 means the bomb has no end of its own: it lies waiting until an enemy comes
        // near or its placer goes.
        skill->TimeBeforeExplode = Life;
        // The list only starts that big: it is no limit.
        skill->MaxSimultaneousBombs = 1;
        skill->HasMaximumBombLimit = true;
        SkillsNs::SkillAnimation cast;
        cast.AnimationName = cast.ClipName = "Attack";
        cast.ClipDuration = 1.0f;
        auto events = std::make_shared<std::vector<SkillsNs::SkillAnimationEvent>>();
        // One event per apply time, in seconds from the start of the cast. With the default 0.2
        // the bomb is placed at about frame 12 of 60 a second. The hash is made from the same text
        // as the name, so the two cannot disagree.
        for (float t : ApplyTimes) events->push_back({"OnSkillApply", SkillsNs::SkillUtil::GetStringHash("OnSkillApply"), t});
        cast.Events = events;
        skill->BasicDefinition.Cast.Animations.push_back(cast);
        // Longer than the longest run here, about 5.6 s, so the skill cast by hand does not come
        // round again and place extra bombs.
        skill->BasicDefinition.Basic.Cooldown = 20.0f;
        skill->BasicDefinition.Basic.DefaultPriority = 5;
        skill->BasicDefinition.Basic.IsBasicAttack = true;
        skill->BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
        skill->BasicDefinition.Attack.Range = 12.0f;
        skill->BasicDefinition.Attack.Damage = 1.5f;
        skill->BasicDefinition.Attack.Radius = 1.5f;
        // Recorded before ownership goes to the caller. Moving the unique_ptr does not move the
        // skill, so the pointer stays good for as long as the new owner keeps it.
        Skills.push_back(skill.get());
        return skill;
    }
};

class PlacedExplosiveSkillTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // SetUp runs for each test, and a second time within one of them, so a kind is registered
        // only when it is not known yet.
        if (!ScenePool::IsKind<Bomb>()) ScenePool::RegisterKind<Bomb>();
        if (!ScenePool::IsKind<Gameplay::Placeables::ExplosiveFigure>()) ScenePool::RegisterKind<Gameplay::Placeables::ExplosiveFigure>();
        Platform::GameObject::Create("ScenePool")->AddComponent<ScenePool>();
        ScenePool::Setup();
        assets.BombTemplate = Platform::GameObject::Create("MinionBomb");
        // Inactive before the Bomb is added, so the template does not wake and act as a bomb lying
        // in the scene.
        assets.BombTemplate->SetActive(false);
        assets.BombTemplate->AddComponent<Bomb>()->SetUniqueId(BombId);
        assets.Skills.clear();
        // Last, because the skills made for the battle take BombTemplate from the assets, and the
        // pools have to stand before a bomb is baked into them.
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Bomb");
        ASSERT_TRUE(battle->Running());
    }
    // The reverse of SetUp: the battle goes while its pools and the engine still stand. The units
    // list is left as it is, so a test that sets up twice has to clear it.
    void TearDown() override {
        battle.reset();
        ScenePool::Release();
        EngineFixture::TearDown();
    }
    // The first unit added is the one CastFirst casts with. Ids start at 1 and run on through a
    // second SetUp, so none repeats within a test.
    MultiplayerUnit* Add(Teams team, Platform::Vector3 at) {
        units.push_back(TestSupport::SpawnBattleUnit(team, at, ++lastId));
        return units.back();
    }
    // The units spawned so far set up; the first one's copy cast by hand (the others never cast).
    void CastFirst() {
        Step(6);
        // One skill per unit is what lets index 0 stand for the first unit. Units left over from
        // an earlier battle would fail here.
        ASSERT_EQ(assets.Skills.size(), units.size());
        // Every copy is held back for 100 s, then the first alone is released, so the bombs
        // counted come from one caster.
        for (auto* skill : assets.Skills) skill->SetCurrentCooldown(100.0f);
        assets.Skills[0]->SetCurrentCooldown(0.0f);
        assets.Skills[0]->Cast();
    }
    // Looked up anew on each call, since Release and the next Setup replace the pools and a kept
    // pointer would outlive them.
    Gameplay::Pool::CVPool<Bomb>* Pool() const {
        auto* pools = ScenePool::Pools<Bomb>();
        return pools != nullptr ? pools->Item(BombId, nullptr) : nullptr;
    }
    static float Lost(MultiplayerUnit& unit) { return unit.BasicComponents.Alive.Health.DefaultValue - unit.BasicComponents.Alive.Health.CurrentValue; }
    void RunFor(float seconds) { Step(Platform::Mathf::FloatToInt(seconds * 60.0f)); }

    BombAssets assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
    std::vector<MultiplayerUnit*> units;
    int lastId = 0;
};

TEST_F(PlacedExplosiveSkillTest, TheBombGoesOffOnTheEnemiesAroundItsOwnPlaceAndComesBackToItsPool) {
    MultiplayerUnit* caster = Add(Teams::PlayerTeam, {0, 0, 0});
    // The target walks into the bomb's circle; the one behind the caster is as near the caster, not the bomb.
    MultiplayerUnit* target = Add(Teams::HeroesTeam, {0, 0, 2});
    MultiplayerUnit* behind = Add(Teams::HeroesTeam, {0, 0, -2.6f});
    // Facing +z puts the bomb at z = 1. The target at z = 2 is then 1 away, within the radius of
    // 1.5, and the unit at z = -2.6 is 3.6 away.
    caster->GetTransform()->SetRotation(Platform::Quaternion::identity);
    CastFirst();
    ASSERT_NE(Pool(), nullptr) << "the skill's bake made the bomb's pool";
    // Counted after the cast has begun but before its apply event at 0.2 s, so the bomb is still
    // in the pool.
    const int freeBefore = Pool()->FreeCount();
    Step(15);
    auto& skill = *assets.Skills[0];
    ASSERT_EQ(skill.BombsOnTheGround(), 1);
    EXPECT_EQ(Pool()->FreeCount(), freeBefore - 1);
    RunFor(3.0f);  // armed within 1.3 s, seen within 20 frames, then half a second of warm-up
    EXPECT_EQ(skill.BombsOnTheGround(), 0);
    EXPECT_GT(Lost(*target), 0.0f);
    EXPECT_FLOAT_EQ(Lost(*behind), 0.0f) << "the circle is the bomb's, a step in front of the caster";
    EXPECT_EQ(Pool()->FreeCount(), freeBefore);
}

TEST_F(PlacedExplosiveSkillTest, EveryApplyEventPlacesOneMoreBombWhateverTheAuthoredLimit) {
    // The events fall at about frames 6, 18 and 30, so the 40 frames run below pass all three.
    assets.ApplyTimes = {0.1f, 0.3f, 0.5f};
    Add(Teams::PlayerTeam, {0, 0, 0});
    // At z = 10 the enemy is within the cast range of 12 but 9 from the bombs, so it sets none of
    // them off before the count.
    Add(Teams::HeroesTeam, {0, 0, 10});
    CastFirst();
    Step(40);
    EXPECT_EQ(assets.Skills[0]->BombsOnTheGround(), 3);
}

TEST_F(PlacedExplosiveSkillTest, ABombAloneExplodesAtTheEndOfItsLifeOrNeverWithoutOne) {
    struct Row {
        const char* name;
        float life;
        float warmup;
        bool goneBy5Point4;
    };
    bool first = true;
    for (const Row& row : {Row{"a life of 3 and a warm-up of 1: 4.5 to 5.3 s", 3.0f, 1.0f, true}, Row{"no life", 0.0f, 1.0f, false}}) {
        SCOPED_TRACE(row.name);
        // The framework has already set up the first row. The second needs a fresh battle, and the
        // framework's own TearDown then closes that one.
        if (!first) {
            TearDown();
            units.clear();
            SetUp();
        }
        first = false;
        assets.Life = row.life;
        assets.Warmup = row.warmup;
        Add(Teams::PlayerTeam, {0, 0, 0});
        Add(Teams::HeroesTeam, {0, 0, 10});
        CastFirst();
        Step(15);  // placed 0.2 s into the cast
        ASSERT_EQ(assets.Skills[0]->BombsOnTheGround(), 1);
        // With the 15 frames before it this makes about 4.35 s since the bomb was placed, and the
        // next second makes 5.35, so the two checks stand on either side of the expected end.
        RunFor(4.3f);
        EXPECT_EQ(assets.Skills[0]->BombsOnTheGround(), 1) << "not before 4.5 s";
        RunFor(1.0f);
        EXPECT_EQ(assets.Skills[0]->BombsOnTheGround(), row.goneBy5Point4 ? 0 : 1);
    }
}

TEST_F(PlacedExplosiveSkillTest, APlacerThatDiesFirstSetsItsBombOffWithoutDamage) {
    MultiplayerUnit* caster = Add(Teams::PlayerTeam, {0, 0, 0});
    MultiplayerUnit* target = Add(Teams::HeroesTeam, {0, 0, 2});
    CastFirst();
    const int freeBefore = Pool()->FreeCount();
    Step(15);
    ASSERT_EQ(assets.Skills[0]->BombsOnTheGround(), 1);
    // The death is announced by hand, with no killing blow. The bomb has to be off the ground and
    // back in its pool within this call, as no frame runs before the checks.
    caster->BasicComponents.Unit.GetOnDeathCallback().Call(&caster->BasicComponents.Unit);
    EXPECT_EQ(assets.Skills[0]->BombsOnTheGround(), 0);
    EXPECT_EQ(Pool()->FreeCount(), freeBefore);
    // Long enough for a late explosion to show on the target, which stands 1 from where the bomb
    // lay.
    RunFor(3.0f);
    EXPECT_FLOAT_EQ(Lost(*target), 0.0f);
}

TEST_F(PlacedExplosiveSkillTest, ACasterDestroyedWhileItsBombWaitsLeavesTheBombToComeBackByItself) {
    // A bomb with no life and no placer would wait for an enemy it can no longer see, until its pool goes.
    assets.Life = 1.0f;
    MultiplayerUnit* caster = Add(Teams::PlayerTeam, {0, 0, 0});
    MultiplayerUnit* target = Add(Teams::HeroesTeam, {0, 0, 2});
    CastFirst();
    const int freeBefore = Pool()->FreeCount();
    Step(15);
    ASSERT_EQ(assets.Skills[0]->BombsOnTheGround(), 1);
    // The caster's skill goes with it, so the pointers are dropped first. From here the pool's
    // free count tells whether the bomb came back.
    assets.Skills.clear();
    Platform::Object::Destroy(caster->GetGameObject());
    RunFor(4.0f);
    EXPECT_FLOAT_EQ(Lost(*target), 0.0f) << "no placer: no damage";
    EXPECT_EQ(Pool()->FreeCount(), freeBefore);
}

}  // namespace
