// The repeating areas in a battle of their own: the explosions around the caster strike at each tick,
// the root zone damages at each interval while it lasts and roots only what may take a debuff, and a
// zone laid again leaves no earlier zone's effect behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/skills/ExplosionAroundSkillComponent.h"
#include "pvp/skills/MeteorAssaultSkillComponent.h"
#include "pvp/skills/RangedAoEContinuousRootSkillComponent.h"
#include "pvp/skills/ThunderStormSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/NpcFakes.h"
#include "support/RecordingEffectVisuals.h"
#include "support/RecordingNpcProjectiles.h"
#include "support/RecordingPlaceablePresentation.h"
#include "support/SkillBattle.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;
namespace SkillsNs = Gameplay::Unit::Skills;

// The explosions with the mover's arrival in a test's hands: units without a model never walk there.
class ArrivingExplosions final : public ExplosionAroundSkillComponent {
public:
    void Arrive() { OnReachTarget(); }
};

// Lets a test start the storm by hand after Cast, as the explosions' wrapper does. The tests reach
// it by static_cast from the Skills list, which holds only while Made is Storm when the unit's
// skill is built.
class ArrivingStorm final : public ThunderStormSkillComponent {
public:
    void Arrive() { OnReachTarget(); }
};

enum class Area { Explosions, Zone, Storm, Meteors };

// Builds a fresh skill for each request and keeps a plain pointer to it. The fields are read while
// GetSkill runs, so a test sets them before it adds units; a later change does not touch skills
// already made.
struct AreaAssets final : IMinionAssets {
    // Looked at only when Made is neither Storm nor Meteors, because GetSkill tests those two
    // first.
    bool Zone = false;
    Area Made = Area::Explosions;
    int MaxMeteors = 3;
    Platform::GameObject* Meteor = nullptr;
    Platform::GameObject* ZoneEffect = nullptr;
    Platform::GameObject* Bolt = nullptr;
    // In order of creation and not owned: the unit's side holds the skill itself. Index 0 is the
    // caster's copy because each test adds the caster first, and a pointer is stale once its
    // battle or unit is gone.
    std::vector<MinionSkillBase*> Skills;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Area") return nullptr;
        std::unique_ptr<MinionSkillBase> skill;
        SkillsNs::SkillAnimation cast;
        cast.AnimationName = cast.ClipName = "Attack";
        cast.ClipDuration = 1.0f;
        // Shared so that the branches below can still add to it. The meteors and the zone get an
        // apply event; the explosions and the storm leave the list empty, and their tests start
        // them through Arrive instead.
        auto events = std::make_shared<std::vector<SkillsNs::SkillAnimationEvent>>();
        if (Made == Area::Storm) {
            auto storm = std::make_unique<ArrivingStorm>();
            storm->LightiningGfx = Platform::ObjectRef<Platform::GameObject>(Bolt);
            storm->CloudOffset = {0.0f, 3.5f, 0.0f};
            storm->TickDefinition.Interval = 0.31f;
            storm->TickDefinition.Quantity = 3;
            skill = std::move(storm);
        } else if (Made == Area::Meteors) {
            auto meteors = std::make_unique<MeteorAssaultSkillComponent>();
            meteors->Projectile = Platform::ObjectRef<Platform::GameObject>(Meteor);
            meteors->MaxMeteors = MaxMeteors;
            meteors->DurationBetween = 1.0f;
            // The hash is computed from the same text as the name, so the two must be changed
            // together. At 0.2 of a one-second clip the apply comes after about 12 frames at 60 a
            // second, which the step counts in the tests rely on.
            events->push_back({"OnSkillApply", SkillsNs::SkillUtil::GetStringHash("OnSkillApply"), 0.2f});
            skill = std::move(meteors);
        } else if (Zone) {
            auto zone = std::make_unique<RangedAoEContinuousRootSkillComponent>();
            // Four seconds with a tick each second, the first at once, give ticks at about 0, 1, 2
            // and 3: four strikes in all.
            zone->RootEffect.Duration = 4.0f;
            zone->DelayForNextTick = 1.0f;
            zone->AreaEffect = Platform::ObjectRef<Platform::GameObject>(ZoneEffect);
            events->push_back({"OnSkillApply", SkillsNs::SkillUtil::GetStringHash("OnSkillApply"), 0.2f});
            skill = std::move(zone);
        } else {
            auto explosions = std::make_unique<ArrivingExplosions>();
            // With no range to scatter in, each explosion lands on the caster, so the radius of
            // 1.5 alone decides who is struck: a unit 1 away is, a unit 3 away is not.
            explosions->RangeToSpawnExplosion = 0.0f;
            explosions->TickDefinition.Interval = 0.31f;
            explosions->TickDefinition.Quantity = 3;
            skill = std::move(explosions);
        }
        // Has to come before the push_back below, which copies the cast: events attached
        // afterwards would not be in the skill's copy.
        cast.Events = events;
        skill->Name = "Area";
        skill->BasicDefinition.Cast.Animations.push_back(cast);
        // Longer than any run that follows a CastFirst here, so a second cast happens only where a
        // test clears the cooldown by hand.
        skill->BasicDefinition.Basic.Cooldown = 20.0f;
        skill->BasicDefinition.Basic.IsBasicAttack = true;
        // Units without a model do not walk: the cast starts where the caster stands.
        skill->BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
        skill->BasicDefinition.Attack.Range = 10.0f;
        skill->BasicDefinition.Attack.Radius = 1.5f;
        skill->BasicDefinition.Attack.Damage = 1.0f;
        // Recorded before the return, which moves the ownership out and leaves the local pointer
        // empty.
        Skills.push_back(skill.get());
        return skill;
    }
};

class RepeatingAreaSkillTest : public TestSupport::EngineFixture {
protected:
    // The engine has to stand before the battle is built on it. A failed assertion here is fatal,
    // so the framework skips the test body when it runs SetUp itself.
    void SetUp() override {
        EngineFixture::SetUp();
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Area");
        ASSERT_TRUE(battle->Running());
    }
    // The battle goes first, while the engine that its units live in is still up.
    void TearDown() override {
        battle.reset();
        EngineFixture::TearDown();
    }
    // Ids start at 1 and go on counting through a TearDown and SetUp inside one test. The default
    // flags are the base to which tests add, or from which they clear, single constraint bits.
    MultiplayerUnit* Add(Teams team, Platform::Vector3 at, std::uint32_t flags = 1581059u) { return TestSupport::SpawnBattleUnit(team, at, ++lastId, flags); }
    // Makes the first unit's skill the only one that is ready. The loop puts a long cooldown on
    // each copy, the caster's included, so clearing index 0 has to come after it. At least one
    // unit must have been added, the caster before the others.
    void CastFirst() {
        Step(6);
        for (MinionSkillBase* skill : assets.Skills) skill->SetCurrentCooldown(100.0f);
        assets.Skills[0]->SetCurrentCooldown(0.0f);
        assets.Skills[0]->Cast();
    }
    static float Lost(MultiplayerUnit& unit) { return unit.BasicComponents.Alive.Health.DefaultValue - unit.BasicComponents.Alive.Health.CurrentValue; }

    // Declared before the battle, which holds its address, so that it is also destroyed after it.
    AreaAssets assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
    int lastId = 0;
};

TEST_F(RepeatingAreaSkillTest, ExplosionsOfNoRangeAllFallOnTheCasterAndStrikeWhatStandsBesideItAtEachTick) {
    Add(Teams::PlayerTeam, {0, 0, 0});
    MultiplayerUnit* beside = Add(Teams::HeroesTeam, {0, 0, 1});
    MultiplayerUnit* away = Add(Teams::HeroesTeam, {0, 0, 3});
    CastFirst();
    static_cast<ArrivingExplosions*>(assets.Skills[0])->Arrive();
    // Stops on the frame of the first damage, so one holds a single strike: the next tick is 0.31
    // seconds, some 18 frames, later. The limit of 90 keeps a skill that never strikes from
    // hanging the test.
    for (int frame = 0; frame < 90 && Lost(*beside) == 0.0f; ++frame) Step(1);
    const float one = Lost(*beside);
    ASSERT_GT(one, 0.0f);
    // Two seconds, where the two ticks left need about 0.62. The spare time would show a fourth
    // strike too.
    Step(120);
    EXPECT_FLOAT_EQ(Lost(*beside), 3.0f * one) << "three ticks, three explosions on the caster";
    EXPECT_FLOAT_EQ(Lost(*away), 0.0f);
}

TEST_F(RepeatingAreaSkillTest, ARootZoneStrikesAtEachIntervalWhileItLastsAndRootsOnlyWhatMayTakeADebuff) {
    assets.Zone = true;
    const std::uint32_t rootable = 1581059u | Gameplay::Unit::EntityContraint::CanBeRooted;
    Add(Teams::PlayerTeam, {0, 0, 0});
    MultiplayerUnit* target = Add(Teams::HeroesTeam, {0, 0, 5}, rootable);
    // Half a unit from the target, so the zone's radius of 1.5 covers both. It differs by the one
    // cleared bit, and that alone must keep the root off it although it can be rooted.
    MultiplayerUnit* guarded = Add(Teams::HeroesTeam, {0.5f, 0, 5}, rootable & ~Gameplay::Unit::EntityContraint::CanTakeSkillDamage);
    CastFirst();
    Step(15);
    const float one = Lost(*target);
    ASSERT_GT(one, 0.0f) << "the first tick at the first update after the apply";
    EXPECT_TRUE(Gameplay::Unit::StatusUtil::HasStatus(target->BasicComponents.Status, Gameplay::Unit::EntityStatus::Rooted));
    EXPECT_FALSE(Gameplay::Unit::StatusUtil::HasStatus(guarded->BasicComponents.Status, Gameplay::Unit::EntityStatus::Rooted));
    // Five seconds outlast the zone's four, so a fifth tick would show in the total and the zone
    // must have closed itself.
    Step(300);
    EXPECT_FLOAT_EQ(Lost(*target), 4.0f * one) << "ticks at about 0, 1, 2 and 3 seconds";
    EXPECT_FALSE(static_cast<RangedAoEContinuousRootSkillComponent*>(assets.Skills[0])->ZoneActive());
}

TEST_F(RepeatingAreaSkillTest, AZoneLaidAgainLeavesNoEarlierZonesEffectBehindAndAReleasedSkillEndsItsZone) {
    TestSupport::RecordingEffectVisuals visuals;
    assets.Zone = true;
    assets.ZoneEffect = Platform::GameObject::Create("Zone");
    MultiplayerUnit* caster = Add(Teams::PlayerTeam, {0, 0, 0});
    Add(Teams::HeroesTeam, {0, 0, 5});
    CastFirst();
    // Past the one-second clip, so the caster can cast again, yet well within the first zone's
    // four seconds: its effect is still playing when the next zone is laid.
    Step(70);
    ASSERT_EQ(visuals.PlayingNames(), (std::vector<std::string>{"Zone@place"}));
    assets.Skills[0]->SetCurrentCooldown(0.0f);
    assets.Skills[0]->Cast();
    Step(15);
    EXPECT_EQ(visuals.PlayingNames(), (std::vector<std::string>{"Zone@place"})) << "the new zone's effect only";
    // The second zone is only a few frames old here, so an effect gone two frames later was ended
    // by the release and not by its duration. Skills[0] must not be used from here on.
    Platform::Object::Destroy(caster->GetGameObject());
    Step(2);
    EXPECT_TRUE(visuals.PlayingNames().empty());
}

TEST_F(RepeatingAreaSkillTest, AStormWithOneEnemyInReachStrikesItAtEveryTick) {
    assets.Made = Area::Storm;
    Add(Teams::PlayerTeam, {0, 0, 0});
    MultiplayerUnit* enemy = Add(Teams::HeroesTeam, {0, 0, 1});
    Add(Teams::HeroesTeam, {0, 0, 8});  // out of its reach
    CastFirst();
    static_cast<ArrivingStorm*>(assets.Skills[0])->Arrive();
    for (int frame = 0; frame < 90 && Lost(*enemy) == 0.0f; ++frame) Step(1);
    const float one = Lost(*enemy);
    ASSERT_GT(one, 0.0f);
    Step(120);
    EXPECT_FLOAT_EQ(Lost(*enemy), 3.0f * one);
}

TEST_F(RepeatingAreaSkillTest, EachBoltFallsFromTheCloudAboveTheCasterByItsOffsetOntoTheEnemyStruck) {
    assets.Made = Area::Storm;
    assets.Bolt = Platform::GameObject::Create("Bolt");
    TestSupport::NpcPresentationRecorder presentation;
    // Off the origin on purpose: the cloud must be at the caster's place plus its offset, (2, 0,
    // 0) + (0, 3.5, 0) = (2, 3.5, 0), which a fixed world point or the bare offset would not
    // match.
    Add(Teams::PlayerTeam, {2, 0, 0});
    MultiplayerUnit* enemy = Add(Teams::HeroesTeam, {2, 0, 1});
    CastFirst();
    static_cast<ArrivingStorm*>(assets.Skills[0])->Arrive();
    for (int frame = 0; frame < 90 && Lost(*enemy) == 0.0f; ++frame) Step(1);
    ASSERT_GT(Lost(*enemy), 0.0f);
    ASSERT_EQ(presentation.LinePoints.size(), 1u);
    EXPECT_EQ(presentation.Lines.back(), "Bolt");
    const auto [from, to] = presentation.LinePoints.back();
    EXPECT_FLOAT_EQ(from.x, 2.0f);
    EXPECT_FLOAT_EQ(from.y, 3.5f);
    EXPECT_FLOAT_EQ(from.z, 0.0f);
    EXPECT_FLOAT_EQ(to.x, 2.0f);
    EXPECT_FLOAT_EQ(to.z, 1.0f);
    assets.Bolt = nullptr;
}

TEST_F(RepeatingAreaSkillTest, MeteorsFallOneAnIntervalApartAroundTheArenasCentreWhereverTheCasterStandsAndAtLeastOne) {
    for (const int count : {3, 0}) {
        SCOPED_TRACE(testing::Message() << count << " meteors");
        if (count == 0) {
            TearDown();
            // The pointers belong to the battle just torn down. Left in place, the old caster's
            // would stay at index 0, where CastFirst looks for the new one.
            assets.Skills.clear();
            SetUp();
        }
        TestSupport::RecordingNpcProjectiles projectiles;
        assets.Made = Area::Meteors;
        assets.MaxMeteors = count;
        assets.Meteor = Platform::GameObject::Create("Meteor");
        // Twice the range of 10 from the origin, so a landing point within 10 of the origin cannot
        // have been chosen around the caster.
        Add(Teams::PlayerTeam, {20, 0, 0});
        MultiplayerUnit* enemy = Add(Teams::HeroesTeam, {20, 0, 5});
        CastFirst();
        Step(14);
        ASSERT_EQ(projectiles.Launches.size(), 1u) << "the first at the first frame after the apply";
        // Frame 80 after the cast: the apply is at about 12, the second meteor a second later at
        // about 72 and the third not before about 132. With a count of 0 the one meteor is already
        // the last.
        Step(66);
        EXPECT_EQ(projectiles.Launches.size(), count > 1 ? 2u : 1u) << "about a second later";
        Step(120);
        const std::size_t fired = projectiles.Launches.size();
        EXPECT_EQ(fired, static_cast<std::size_t>(std::max(count, 1)));
        for (const auto& launch : projectiles.Launches) {
            EXPECT_LE(Platform::Vector3::Distance(launch.To, {0, 0, 0}), 10.0f + 1e-4f) << "within its range of the origin";
            EXPECT_FLOAT_EQ(launch.From.y, 25.0f);
        }
        EXPECT_FALSE(static_cast<MeteorAssaultSkillComponent*>(assets.Skills[0])->RegisteredOnUpdate());
        // The landing is given by hand. The enemy stands more than 20 from the origin, beyond any
        // point the launches aimed at, so its damage shows that the strike follows the place of
        // the hit.
        EXPECT_TRUE(projectiles.HitAt(0, enemy->GetTransform()->Position()));
        EXPECT_GT(Lost(*enemy), 0.0f) << "struck where the meteor landed";
    }
}

TEST_F(RepeatingAreaSkillTest, EachMeteorMarksItsLandingPointForTheCastersTeamFillingOverItsFall) {
    TestSupport::RecordingNpcProjectiles projectiles;
    // Unlike the one second between meteors and the one-second clip, so a gauge lasting 1.25 can
    // only have taken its time from the flight.
    projectiles.ArcDuration = 1.25f;
    TestSupport::RecordingPlaceablePresentation markers;
    assets.Made = Area::Meteors;
    assets.MaxMeteors = 2;
    assets.Meteor = Platform::GameObject::Create("Meteor");
    Add(Teams::PlayerTeam, {20, 0, 0});
    Add(Teams::HeroesTeam, {20, 0, 5});
    CastFirst();
    Step(120);
    ASSERT_EQ(projectiles.Launches.size(), 2u);
    ASSERT_EQ(markers.Gauges.size(), 2u) << "one a meteor";
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(markers.Gauges[i].Team, Teams::PlayerTeam);
        EXPECT_EQ(markers.Gauges[i].Position, projectiles.Launches[i].To);
        EXPECT_FLOAT_EQ(markers.Gauges[i].Duration, 1.25f);
        EXPECT_FLOAT_EQ(markers.Gauges[i].Radius, assets.Skills[0]->BasicDefinition.Attack.Radius);
    }
}

}  // namespace
