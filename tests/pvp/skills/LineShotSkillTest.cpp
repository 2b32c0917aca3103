// The straight shots in a battle of their own: a piercing shot strikes each enemy once per line, a fan
// spreads its shots evenly over its angle, a frost bolt damages and slows one new enemy at each check.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/skills/BulletStormSkillComponent.h"
#include "pvp/skills/FrostBoltSkillComponent.h"
#include "pvp/skills/LineProjectileSkillComponent.h"
#include "pvp/skills/RangedConeMultipleLineSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/RecordingEffectVisuals.h"
#include "support/RecordingNpcProjectiles.h"
#include "support/SkillBattle.h"
#include "support/SkillCast.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;
namespace SkillsNs = Gameplay::Unit::Skills;

// Runs straight-line skills in a real battle and checks the shots that come out of them. An assets
// fake builds the skill under test for every unit that asks for it by name, so its settings have
// to be in place before the units are added. The test casts the first unit's copy by hand, and the
// recording projectile service keeps each launch and asks the skill about points the test picks
// along the line. The bullet storm has a fixture of its own, because its cast also waits for an
// arrival that the test has to report.
enum class Kind { Piercing, Fan, Frost };

// Builds one copy of the chosen skill per request and keeps a raw pointer to it in Skills, while
// the caller of GetSkill owns the copy. The pointers follow the order of creation, so index 0 is
// the copy of the unit added first, and they hold only as long as the battle that made them.
struct ShotAssets final : IMinionAssets {
    Kind Made = Kind::Piercing;
    int Quantity = 5;
    float MaxAngle = 60.0f;
    // Both are objects SetUp creates anew. A skill takes its references to them when it is made,
    // so they must be set before the first unit is added.
    Platform::GameObject* Line = nullptr;
    Platform::GameObject* Burst = nullptr;
    std::vector<LineShotBase*> Skills;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Shot") return nullptr;
        // A new Kind needs a branch of its own below: without one this pointer stays null and the
        // common settings after the branches write through it.
        std::unique_ptr<LineShotBase> skill;
        if (Made == Kind::Piercing) skill = std::make_unique<LineProjectileSkillComponent>();
        if (Made == Kind::Fan) {
            auto fan = std::make_unique<RangedConeMultipleLineSkillComponent>();
            fan->ProjectileQuantity = Quantity;
            fan->MaxAngle = MaxAngle;
            skill = std::move(fan);
        }
        if (Made == Kind::Frost) {
            auto frost = std::make_unique<FrostBoltSkillComponent>();
            // The frost test expects the slow after a single strike on each open target, so the
            // chance must leave nothing to luck.
            frost->SlowEffect.Chance = 1.0f;
            frost->SlowEffect.Duration = 2.0f;
            frost->ExplosionEffect = Platform::ObjectRef<Platform::GameObject>(Burst);
            skill = std::move(frost);
        }
        skill->Name = "Shot";
        skill->LineProjectile = Platform::ObjectRef<Platform::GameObject>(Line);
        // The 15 frames stepped after a cast have to reach the shot of this cast, and the 70 in
        // the piercing test have to outlast the cast itself. Change these figures and those frame
        // counts together.
        skill->BasicDefinition.Cast.Animations.push_back(TestSupport::SkillCast({0.2f}, 1.0f));
        // The tests compare exact launch counts, so a caster must not come off cooldown by itself
        // within the frames they step. A second cast happens only where a test sets the cooldown
        // to zero.
        skill->BasicDefinition.Basic.Cooldown = 20.0f;
        skill->BasicDefinition.Basic.IsBasicAttack = true;
        // Units without a model do not walk: the cast starts where the caster stands.
        skill->BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
        // The expected numbers lean on this 8: the piercing shot flies 8, the fan's shots 8 + 2 =
        // 10, and the frost bolt bursts from 8 on.
        skill->BasicDefinition.Attack.Range = 8.0f;
        skill->BasicDefinition.Attack.Radius = 1.0f;
        skill->BasicDefinition.Attack.Damage = 1.0f;
        Skills.push_back(skill.get());
        return skill;
    }
};

// The base flags plus the two constraints these tests need for a slow. The guarded unit of the
// frost test has CanBeSlowed without CanTakeSkillDamage and stays unslowed. The storm's cooldown
// test uses the same set for a caster it slows itself.
constexpr std::uint32_t Slowable = 1581059u | Gameplay::Unit::EntityContraint::CanBeSlowed | Gameplay::Unit::EntityContraint::CanTakeSkillDamage;

class LineShotSkillTest : public TestSupport::EngineFixture {
protected:
    // The fan test also calls this by hand between its rows, after TearDown. The pointers left in
    // Skills belong to units of the previous battle by then, so they are dropped first. The other
    // settings and lastId keep their values from row to row.
    void SetUp() override {
        EngineFixture::SetUp();
        assets.Skills.clear();
        assets.Line = Platform::GameObject::Create("Line");
        assets.Burst = Platform::GameObject::Create("FrostBurst");
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Shot");
        ASSERT_TRUE(battle->Running());
        projectiles = std::make_unique<TestSupport::RecordingNpcProjectiles>();
    }
    // The battle goes while the recording service is still there for whatever its units do on
    // their way out, and both go before the engine they run on.
    void TearDown() override {
        battle.reset();
        projectiles.reset();
        EngineFixture::TearDown();
    }
    // Each call takes the next id, so units stay distinct even across rows that rebuild the
    // battle. The default flags leave out the additions in Slowable.
    MultiplayerUnit* Add(Teams team, Platform::Vector3 at, std::uint32_t flags = 1581059u) { return TestSupport::SpawnBattleUnit(team, at, ++lastId, flags); }
    // The units set up; the first one's copy cast by hand, the others' kept from casting.
    void CastFirst() {
        Step(6);
        // All units carry the skill and share one recorder, so a shot from an enemy's copy would
        // add to the launches being counted. Only copies that exist by now are held back: a unit
        // added after this call is not.
        for (LineShotBase* skill : assets.Skills) skill->SetCurrentCooldown(100.0f);
        assets.Skills[0]->SetCurrentCooldown(0.0f);
        assets.Skills[0]->Cast();
        Step(15);
    }
    // Measures from the maximum, so it equals the damage taken only for a unit that started at
    // full health.
    static float Lost(MultiplayerUnit& unit) { return unit.BasicComponents.Alive.Health.DefaultValue - unit.BasicComponents.Alive.Health.CurrentValue; }
    static bool Slowed(MultiplayerUnit& unit) {
        return Gameplay::Unit::StatusUtil::HasStatus(unit.BasicComponents.Status, Gameplay::Unit::EntityStatus::Slowed);
    }

    ShotAssets assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
    std::unique_ptr<TestSupport::RecordingNpcProjectiles> projectiles;
    int lastId = 0;
};

TEST_F(LineShotSkillTest, APiercingShotStrikesAUnitOncePerLineHoweverManyChecksFindItThere) {
    Add(Teams::PlayerTeam, {0, 0, 0});
    MultiplayerUnit* enemy = Add(Teams::HeroesTeam, {0, 0, 4});
    CastFirst();
    ASSERT_EQ(projectiles->Launches.size(), 1u);
    EXPECT_FLOAT_EQ(projectiles->Launches[0].Range, 8.0f);
    EXPECT_FLOAT_EQ(projectiles->Launches[0].Direction.z, 1.0f) << "along the caster's facing";
    // The enemy stands at 4 and the radius is 1, so 3.5 is within reach, and so are 3.8, 4.0 and
    // 4.3 below. Each of those later checks finds the unit again and must leave its health alone.
    projectiles->CheckLineAt(0, {0, 0, 3.5f});
    const float hit = Lost(*enemy);
    EXPECT_GT(hit, 0.0f);
    for (float z : {3.8f, 4.0f, 4.3f}) projectiles->CheckLineAt(0, {0, 0, z});
    EXPECT_FLOAT_EQ(Lost(*enemy), hit) << "once for the whole line";
    // Lets the first cast run out before the cooldown is cleared for the second one.
    Step(70);
    assets.Skills[0]->SetCurrentCooldown(0.0f);
    assets.Skills[0]->Cast();
    Step(15);
    ASSERT_EQ(projectiles->Launches.size(), 2u);
    // Index 1 is the second launch. What has been struck is remembered per line, so the enemy
    // loses the same amount again and the total is twice the first hit.
    projectiles->CheckLineAt(1, {0, 0, 4});
    EXPECT_FLOAT_EQ(Lost(*enemy), 2.0f * hit) << "a second line strikes it again";
}

TEST_F(LineShotSkillTest, APiercingShotWithoutATargetIsNotThrown) {
    Add(Teams::PlayerTeam, {0, 0, 0});
    CastFirst();
    EXPECT_TRUE(projectiles->Launches.empty());
    // Checked 15 frames after the call: a cast that found no enemy must not leave the caster stuck
    // in casting.
    EXPECT_FALSE(assets.Skills[0]->IsCasting());
}

TEST_F(LineShotSkillTest, AFanSpreadsItsShotsEvenlyOverItsAngleAndTheCasterEndsFacingAsBefore) {
    struct Row {
        const char* name;
        int quantity;
        // Angles from the caster's facing, positive toward +x, in launch order. Their number is
        // also the number of launches expected.
        std::vector<float> degrees;
    };
    // Five shots over 60 degrees start at 60 / 2 = 30 and go down by 60 / (5 - 1) = 15 to -30. A
    // single shot has no gap to divide by and takes the starting edge, not the middle.
    const Row rows[] = {
        {"five over 60 degrees", 5, {30.0f, 15.0f, 0.0f, -15.0f, -30.0f}},
        {"one shot flies at the first edge", 1, {30.0f}},
        {"no shot", 0, {}},
    };
    bool first = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The first row runs on the battle the framework has set up already; later rows need a new
        // one, or the earlier units and launches would be counted too.
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        assets.Made = Kind::Fan;
        assets.Quantity = row.quantity;
        MultiplayerUnit* caster = Add(Teams::PlayerTeam, {0, 0, 0});
        Add(Teams::HeroesTeam, {0, 0, 4});
        const Platform::Quaternion facing = caster->GetTransform()->Rotation();
        CastFirst();
        ASSERT_EQ(projectiles->Launches.size(), row.degrees.size());
        for (std::size_t i = 0; i < row.degrees.size(); ++i) {
            const float radians = row.degrees[i] * 3.14159265f / 180.0f;
            // With the caster facing +z, an angle gives x = sin and z = cos: 30 degrees is about
            // (0.5, 0.866) and 0 degrees is (0, 1).
            EXPECT_NEAR(projectiles->Launches[i].Direction.x, std::sin(radians), 1e-4f) << "shot " << i;
            EXPECT_NEAR(projectiles->Launches[i].Direction.z, std::cos(radians), 1e-4f) << "shot " << i;
            EXPECT_FLOAT_EQ(projectiles->Launches[i].Range, 10.0f) << "its range of 8 and 2 more";
        }
        // The facing was taken before the cast, so a turn made for the spread and not undone shows
        // here. A turn about the vertical axis lives in y and w alone.
        const Platform::Quaternion after = caster->GetTransform()->Rotation();
        EXPECT_FLOAT_EQ(after.y, facing.y);
        EXPECT_FLOAT_EQ(after.w, facing.w);
    }
}

TEST_F(LineShotSkillTest, AFrostBoltStrikesOneNewEnemyAtEachCheckAndSlowsOnlyWhatMayTakeADebuff) {
    assets.Made = Kind::Frost;
    Add(Teams::PlayerTeam, {0, 0, 0});
    MultiplayerUnit* a = Add(Teams::HeroesTeam, {0, 0, 4}, Slowable);
    MultiplayerUnit* b = Add(Teams::HeroesTeam, {0.3f, 0, 4}, Slowable);
    // The mask is applied last, so CanTakeSkillDamage is gone whatever the base flags hold.
    MultiplayerUnit* guarded = Add(Teams::HeroesTeam, {-0.3f, 0, 4}, (1581059u | Gameplay::Unit::EntityContraint::CanBeSlowed) & ~Gameplay::Unit::EntityContraint::CanTakeSkillDamage);
    CastFirst();
    ASSERT_EQ(projectiles->Launches.size(), 1u);
    EXPECT_TRUE(projectiles->CheckLineAt(0, {0, 0, 4}));
    int struck = 0;
    // The sum does not say which of the three is struck first, as all of them are within the
    // radius and the order is not part of the rule.
    for (MultiplayerUnit* unit : {a, b, guarded}) struck += Lost(*unit) > 0.0f ? 1 : 0;
    EXPECT_EQ(struck, 1) << "one new unit per check";
    // A check returns true while it finds someone new: three units give three true answers, and
    // the fourth check has nobody left.
    EXPECT_TRUE(projectiles->CheckLineAt(0, {0, 0, 4}));
    EXPECT_TRUE(projectiles->CheckLineAt(0, {0, 0, 4}));
    EXPECT_FALSE(projectiles->CheckLineAt(0, {0, 0, 4})) << "every unit around struck already";
    EXPECT_FLOAT_EQ(Lost(*b), Lost(*a)) << "each struck once";
    EXPECT_GT(Lost(*a), 0.0f);
    EXPECT_TRUE(Slowed(*a));
    EXPECT_TRUE(Slowed(*b));
    EXPECT_FALSE(Slowed(*guarded)) << "struck, but it may take no debuff";
}

TEST_F(LineShotSkillTest, AFrostBoltBurstsOnlyAtOrPastItsRangeAndAtTheScaleTheBoltFliesAt) {
    assets.Made = Kind::Frost;
    // Local to the test, so it is gone again before TearDown takes the battle and the engine down.
    TestSupport::RecordingEffectVisuals visuals;
    MultiplayerUnit* caster = Add(Teams::PlayerTeam, {0, 0, 0});
    Add(Teams::HeroesTeam, {0, 0, 4});
    CastFirst();
    ASSERT_EQ(projectiles->Launches.size(), 1u);
    // The caster grows after the shot: the bolt in the air keeps the scale it was shot with.
    const Platform::Vector3 shotAt = projectiles->Launches[0].Scale;
    caster->GetGameObject()->GetTransform().SetLocalScale({3, 3, 3});
    struct Row {
        const char* name;
        Platform::Vector3 at;
        bool bursts;
    };
    // The enemy at 4 is outside the radius of all three points, so a burst here owes nothing to a
    // strike. The same launch bursts at 8 and again at 9: the distance decides, not whether it has
    // burst before.
    for (const Row& row : {Row{"short of the range", {0, 0, 7.9f}, false}, Row{"at the range", {0, 0, 8.0f}, true},
                           Row{"past the range", {0, 0, 9.0f}, true}}) {
        SCOPED_TRACE(row.name);
        const std::size_t before = visuals.PlacedScales.size();
        projectiles->CheckLineAt(0, row.at);
        ASSERT_EQ(visuals.PlacedScales.size(), before + (row.bursts ? 1u : 0u));
        if (!row.bursts) continue;
        EXPECT_EQ(visuals.PlayingNames().back(), "FrostBurst@place");
        const Platform::Vector3 scale = visuals.PlacedScales.back();
        EXPECT_FLOAT_EQ(scale.x, shotAt.x);
        EXPECT_FLOAT_EQ(scale.y, shotAt.y);
        EXPECT_FLOAT_EQ(scale.z, shotAt.z);
    }
}

// The bullet storm with the mover's arrival in a test's hands: units without a model never walk there.
class ArrivingBulletStorm final : public BulletStormSkillComponent {
public:
    // Call it right after Cast: the storm's channel starts from this arrival.
    void Arrive() { OnReachTarget(); }
};

struct StormAssets final : IMinionAssets {
    float Spin = 0.0f;
    float Interval = 0.2f;
    Platform::GameObject* Line = nullptr;
    std::vector<ArrivingBulletStorm*> Skills;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Storm") return nullptr;
        auto storm = std::make_unique<ArrivingBulletStorm>();
        storm->Name = "Storm";
        storm->LineProjectile = Platform::ObjectRef<Platform::GameObject>(Line);
        storm->SpinAnglePerTick = Spin;
        storm->ProjectileInterval = Interval;
        // Six ticks of 0.11 s make a channel of 0.66 s, long enough for several shots 0.2 s apart.
        storm->TickDefinition.Interval = 0.11f;
        storm->TickDefinition.Quantity = 6;
        SkillsNs::SkillAnimation cast;
        cast.AnimationName = cast.ClipName = "Attack";
        cast.ClipDuration = 1.0f;
        // The list exists but is empty: the clip carries no event that could set off a shot, which
        // leaves the shooting to the ticks.
        cast.Events = std::make_shared<std::vector<SkillsNs::SkillAnimationEvent>>();
        storm->BasicDefinition.Cast.Animations.push_back(cast);
        storm->BasicDefinition.Basic.Cooldown = 20.0f;
        storm->BasicDefinition.Basic.IsBasicAttack = true;
        storm->BasicDefinition.Attack.Range = 10.0f;
        storm->BasicDefinition.Attack.Radius = 1.0f;
        storm->BasicDefinition.Attack.Damage = 1.0f;
        Skills.push_back(storm.get());
        return storm;
    }
};

class BulletStormSkillTest : public TestSupport::EngineFixture {
protected:
    // Both row tests rebuild through here, so the storms of the previous battle are dropped before
    // new ones are recorded.
    void SetUp() override {
        EngineFixture::SetUp();
        assets.Skills.clear();
        assets.Line = Platform::GameObject::Create("Bullet");
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Storm");
        ASSERT_TRUE(battle->Running());
        projectiles = std::make_unique<TestSupport::RecordingNpcProjectiles>();
    }
    void TearDown() override {
        battle.reset();
        projectiles.reset();
        EngineFixture::TearDown();
    }

    StormAssets assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
    std::unique_ptr<TestSupport::RecordingNpcProjectiles> projectiles;
    int lastId = 0;
};

TEST_F(BulletStormSkillTest, WithoutASpinTheStormSpraysStraightAheadAndWithOneItTurnsAtEachTick) {
    struct Row {
        const char* name;
        float spin;
    };
    bool first = true;
    for (const Row& row : {Row{"no spin", 0.0f}, Row{"a spin of 30 degrees a tick", 30.0f}}) {
        SCOPED_TRACE(row.name);
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        assets.Spin = row.spin;
        TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, ++lastId);
        TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {0, 0, 4}, ++lastId);
        Step(6);
        for (auto* skill : assets.Skills) skill->SetCurrentCooldown(100.0f);
        assets.Skills[0]->SetCurrentCooldown(0.0f);
        assets.Skills[0]->Cast();
        assets.Skills[0]->Arrive();
        Step(60);
        ASSERT_GE(projectiles->Launches.size(), 2u) << "several shots over the channel";
        for (const auto& launch : projectiles->Launches) {
            EXPECT_FLOAT_EQ(launch.Range, 10.0f) << "its own travel distance";
            if (row.spin == 0.0f) {
                EXPECT_NEAR(launch.Direction.z, 1.0f, 1e-5f) << "straight ahead";
            }
        }
        if (row.spin != 0.0f) {
            // One tick of 30 degrees already brings z down to about 0.87. Six ticks turn 180
            // degrees at most, so the last shot cannot have come round to straight ahead again.
            EXPECT_LT(projectiles->Launches.back().Direction.z, 0.99f) << "turned since its first shot";
        }
    }
}

TEST_F(BulletStormSkillTest, ItsCooldownCountsFromTheChannelsEndAndABasicStormDividesItByItsAttackSpeed) {
    struct Row {
        const char* name;
        bool slowed;
        float cooldown;  // 20 s over the storm's attack speed: 1 as it is, halved when slowed
    };
    bool first = true;
    for (const Row& row : {Row{"at attack speed 1", false, 20.0f}, Row{"slowed to half speed", true, 40.0f}}) {
        SCOPED_TRACE(row.name);
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        MultiplayerUnit* caster = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, ++lastId, Slowable);
        TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {0, 0, 4}, ++lastId);
        Step(6);
        for (auto* skill : assets.Skills) skill->SetCurrentCooldown(100.0f);
        ASSERT_NE(caster->BasicComponents.Attributes.AttackSpeed, nullptr);
        // Zero here is an attack speed of 1, so the first row waits 20 / 1 = 20 s and the slowed
        // one 20 / 0.5 = 40 s.
        caster->BasicComponents.Attributes.AttackSpeed->CurrentValue = 0.0f;
        if (row.slowed) Gameplay::Unit::StatusUtil::AddStatus(caster->BasicComponents.Status, Gameplay::Unit::EntityStatus::Slowed);
        // Confirms the row's premise: a slow that did not take would otherwise look like a wrong
        // cooldown.
        ASSERT_EQ(Gameplay::Unit::StatusUtil::HasStatus(caster->BasicComponents.Status, Gameplay::Unit::EntityStatus::Slowed), row.slowed);
        ArrivingBulletStorm* storm = assets.Skills[0];
        storm->SetCurrentCooldown(0.0f);
        storm->Cast();
        storm->Arrive();
        ASSERT_TRUE(caster->BasicComponents.SkillCaster.Casting);
        int frames = 0;
        // The limit turns a channel that does not end into a failed assertion instead of a test
        // that hangs.
        while (caster->BasicComponents.SkillCaster.Casting && frames < 600) {
            Step(1);
            ++frames;
        }
        ASSERT_FALSE(caster->BasicComponents.SkillCaster.Casting) << "the channel ends";
        // Six ticks 0.11 s apart: the channel lasts over half a second, which a cooldown from its start
        // would have counted off already.
        EXPECT_GT(frames, 20);
        // Read on the frame the channel ends. Counted from the start it would be about 0.66 s
        // lower, far outside the tolerance.
        EXPECT_NEAR(storm->CurrentCooldown(), row.cooldown, 0.05f);
    }
}

TEST_F(BulletStormSkillTest, AStormWithNoGapBetweenShotsBakesOneLineATick) {
    assets.Interval = 0.0f;
    TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, ++lastId);
    Step(6);
    ASSERT_EQ(assets.Skills.size(), 1u);
    // No cast is needed, as the count follows from the settings: with a zero interval it is the
    // tick quantity, 6.
    EXPECT_EQ(assets.Skills[0]->LinesToBake(), 6);
    assets.Interval = 0.2f;
}

}  // namespace
