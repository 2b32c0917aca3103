// The minion skill framework in a battle of its own: the walk-then-animate cycle, its priorities and
// cooldowns, the apply event, the battle's cast counts, the fear behaviour, and what a cast may do to
// itself from its hooks.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "core/loop/DeathManager.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/registry/Alias.h"
#include "core/util/CVRandom.h"
#include "level/presentation/sound/MultiplayerSkillSoundGroup.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/math/Mathf.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerGameplayPanel.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "pvp/match/MultiplayerPositionUtil.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/match/MultiplayerUnitController.h"
#include "pvp/skills/BasicMeleeSkillComponent.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "pvp/skills/FearedBehaviour.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/SkillBattle.h"
#include "support/UnitLevel.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/effects/HexEffectInstance.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/movement/FollowerManager.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
namespace Records = POCO::Multiplayer;
using Gameplay::Unit::Teams;
namespace SkillsNs = Gameplay::Unit::Skills;

// A swing whose hooks a test may take over; it counts its applies.
class ProbeSkill final : public DefaultSkillBase {
public:
    // Test hooks run inside the framework's own calls. They receive the probe, so a hook can end
    // the cast from within. An empty hook is skipped.
    std::function<void(ProbeSkill&)> OnSubStartSkillCast;
    std::function<void(ProbeSkill&)> OnApply;
    int Applies = 0;
    ProbeSkill() = default;
    ProbeSkill(const ProbeSkill&) = default;
    // Makes the protected EndSkillCast callable from tests and hooks, including while the cast is
    // still starting or applying.
    void End() { EndSkillCast(); }
    // Reads the flag a failed search sets. The next CalculatePriority call uses it up, so read it
    // before asking for a priority.
    bool Lowered() const { return lowerPriority; }
    Platform::Vector3 BestPosition() { return GetBestPosition(); }
    // The mover's arrival at the walk's destination (units without a model never walk there).
    void Arrive() { OnReachTarget(); }

protected:
    int TypeId() const override { return 9100; }
    void SubStartSkillCast() override {
        if (OnSubStartSkillCast) OnSubStartSkillCast(*this);
    }
    void Apply() override {
        // Counted before the hook runs, so an apply still counts when its hook ends the cast.
        ++Applies;
        if (OnApply) OnApply(*this);
    }
};

// Builds an "Attack" animation with a start event at 0 and one apply event per given time. For
// {0.2, 0.5} the list holds three events, at 0, 0.2 and 0.5 seconds, in a clip of one second by
// default. Times are expected in ascending order and within the clip; nothing here sorts or checks
// them.
SkillsNs::SkillAnimation Swing(std::vector<float> applyTimes, float duration = 1.0f) {
    SkillsNs::SkillAnimation animation;
    animation.AnimationName = animation.ClipName = "Attack";
    animation.ClipDuration = duration;
    auto events = std::make_shared<std::vector<SkillsNs::SkillAnimationEvent>>();
    events->push_back({"OnStartAnimation", SkillsNs::SkillUtil::GetStringHash("OnStartAnimation"), 0.0f});
    for (float t : applyTimes) events->push_back({"OnSkillApply", SkillsNs::SkillUtil::GetStringHash("OnSkillApply"), t});
    // The list is held by pointer, so copies of the animation share it. The bake test relies on
    // this when it compares Events for identity.
    animation.Events = events;
    return animation;
}

// The skills the fixture's minions load: "Probe" is the test's probe, as the test set it up.
struct ProbeAssets final : IMinionAssets {
    // Must be set before the units are spawned and stepped, because it is called when a unit loads
    // its skill. While it is empty, GetSkill returns null.
    std::function<std::unique_ptr<ProbeSkill>()> MakeProbe;
    // Non-owning pointers in the order the skills were loaded. The units own the probes, so an
    // entry is stale once its unit is gone; tests that spawn again clear the list first.
    std::vector<ProbeSkill*> Made;
    // No unit gets a model, which is why walks never arrive by themselves and tests call Arrive.
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Probe" || !MakeProbe) return nullptr;
        auto skill = MakeProbe();
        skill->Name = "Probe";
        // The raw pointer is kept before ownership passes to the caller. MakeProbe has already run
        // by now, so a factory that checks Made sees only the probes made before its own.
        Made.push_back(skill.get());
        return skill;
    }
};

// The default probe: one apply at 0.4 s of a one-second swing, a cooldown of 1.5 s, default
// priority 5 and a reach of 2. Tests change only the values they are about, so changing a default
// here shifts expectations such as the 5, 7 and 3 to 5 of the priority test.
std::unique_ptr<ProbeSkill> BasicProbe(std::vector<float> applyTimes = {0.4f}, float cooldown = 1.5f) {
    auto skill = std::make_unique<ProbeSkill>();
    skill->BasicDefinition.Cast.Animations.push_back(Swing(std::move(applyTimes)));
    skill->BasicDefinition.Basic.Cooldown = cooldown;
    skill->BasicDefinition.Basic.DefaultPriority = 5;
    // A basic attack stays available under silence; the silence test switches this off to get an
    // ordinary skill.
    skill->BasicDefinition.Basic.IsBasicAttack = true;
    // Cast where it stands: units without a model do not walk.
    skill->BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
    skill->BasicDefinition.Attack.Range = 2.0f;
    skill->BasicDefinition.Attack.Radius = 1.5f;
    skill->BasicDefinition.Attack.Damage = 1.0f;
    return skill;
}

class MinionSkillFrameworkTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The battle keeps the address of assets, so assets is declared before it and outlives it.
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Probe");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // battle that did not start.
        ASSERT_TRUE(battle->Running());
    }
    void TearDown() override {
        // The battle goes first, while the engine fixture it was built on is still up.
        battle.reset();
        EngineFixture::TearDown();
    }
    MultiplayerUnit* Spawn(Teams team, Platform::Vector3 at, int id) {
        // CanBeFeared is added to the constraint mask for the fear tests. The pitch test needs
        // CanBeSlowed instead and therefore spawns its unit directly.
        return TestSupport::SpawnBattleUnit(team, at, id, 1581059u | Gameplay::Unit::EntityContraint::CanBeFeared);
    }
    // Two tanks face to face within reach, set up and started.
    void TwoInReach() {
        // Spawned first so that its probe is loaded first: MyProbe takes Made[0] to be this
        // unit's. The gap of 1.5 is inside the probe's reach of 2.
        mine = Spawn(Teams::PlayerTeam, {0, 0, 0}, 1);
        theirs = Spawn(Teams::HeroesTeam, {0, 0, 1.5f}, 2);
        // These frames let both units load their skills and join the battle. Cooldowns do not run
        // down during them, because the battle has not begun.
        Step(6);
        ASSERT_TRUE(mine->IsInBattle() && theirs->IsInBattle());
        ASSERT_EQ(assets.Made.size(), 2u);
        // From here on the units act by themselves once frames are stepped. Tests that want to
        // start each cast by hand leave this call out.
        MultiplayerGameplayPanel::BeginBattle();
    }
    // Valid only after the first unit has loaded its skill and until that unit is destroyed.
    ProbeSkill& MyProbe() { return *assets.Made[0]; }
    Gameplay::Unit::Components::SkillCasterComponent& MyCaster() { return mine->BasicComponents.SkillCaster; }

    ProbeAssets assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
    // Both units belong to the engine, not to the fixture, and must not be read after they are
    // destroyed.
    MultiplayerUnit* mine = nullptr;
    MultiplayerUnit* theirs = nullptr;
};

TEST_F(MinionSkillFrameworkTest, EveryUnitCarriesTheFearBehaviourFirstThenItsBasicAttackWithItsInitialCooldown) {
    assets.MakeProbe = [] {
        auto skill = BasicProbe();
        // Differs from the ordinary cooldown of 1.5, so the check below can tell which of the two
        // was applied.
        skill->InitialCooldown = 2.5f;
        return skill;
    };
    TwoInReach();
    auto& skills = MyCaster().Skills;
    // The order matters to other tests too: they take the fear behaviour from Skills[0].
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_NE(dynamic_cast<FearedBehaviour*>(skills[0]), nullptr);
    EXPECT_EQ(skills[0]->UniqueComponentTypeId(), 17000);
    EXPECT_EQ(skills[1], &MyProbe());
    EXPECT_FLOAT_EQ(MyProbe().CurrentCooldown(), 2.5f - 0.0f) << "the initial cooldown, not yet counted down while paused";
    EXPECT_FALSE(skills[0]->IsAvailable()) << "available only while feared";
}

// The battle's countdown leaves a ready skill alone until the skill reports leaving ready: whatever
// sets a minion skill's cooldown after it sat ready, the count takes it down to ready again in its time.
TEST_F(MinionSkillFrameworkTest, ACooldownSetAfterTheSkillSatReadyIsCountedDownAgainInItsTime) {
    struct Row {
        float seconds;
        int readyAfter;  // battle frames
    };
    assets.MakeProbe = [] { return BasicProbe(); };
    // Alone, so it never casts: only the rows set its cooldown.
    mine = Spawn(Teams::PlayerTeam, {0, 0, 0}, 1);
    Step(6);
    ASSERT_EQ(assets.Made.size(), 1u);
    MultiplayerGameplayPanel::BeginBattle();
    // Turns seconds into an expected number of frames: a cooldown of s seconds should take about s
    // / frame steps.
    const float frame = TestSupport::EngineFixture::DefaultDt;
    // The negative row covers a value already past zero, which one frame must bring back to
    // exactly zero. The rows share one probe, so each begins from the state the last one left.
    for (const Row& row : {Row{0.5f, Platform::Mathf::RoundToInt(0.5f / frame)}, Row{-0.2f, 1}, Row{1.0f, Platform::Mathf::RoundToInt(1.0f / frame)}}) {
        SCOPED_TRACE(testing::Message() << "set to " << row.seconds);
        // Ready for a few frames first, so the count has left the skill alone.
        for (int i = 0; i < 600 && MyProbe().CurrentCooldown() != 0.0f; ++i) Step(1);
        // Extra frames at zero make sure the countdown has really dropped the skill before the
        // cooldown is set again.
        Step(3);
        ASSERT_EQ(MyProbe().CurrentCooldown(), 0.0f);
        MyProbe().SetCurrentCooldown(row.seconds);
        int frames = 0;
        // Compares with exactly zero, so the countdown has to land on zero rather than step past
        // it. The limit of 600 turns a cooldown that never ends into a failed check instead of a
        // hang.
        while (MyProbe().CurrentCooldown() != 0.0f && frames < 600) {
            Step(1);
            ++frames;
        }
        // One frame of slack absorbs rounding in the accumulated frame times.
        EXPECT_NEAR(frames, row.readyAfter, 1);
    }
}

TEST_F(MinionSkillFrameworkTest, ASwingAppliesAtEachEventCountingFromZeroInEveryCastAndStartsItsCooldownWithTheAnimation) {
    assets.MakeProbe = [] { return BasicProbe({0.2f, 0.5f}); };
    std::vector<int> indices;
    struct Listener {
        std::vector<int>* Out;
        SkillsNs::ISkillComponent* Skill = nullptr;
        void On(Gameplay::Unit::Components::ISkillCasterComponent*, SkillsNs::ISkillComponent* skill, int index) {
            // The event is shared by the whole battle, and both units carry a probe. Without this
            // filter the enemy's applies would mix into the sequence.
            if (skill == Skill) Out->push_back(index);
        }
    } listener{&indices};
    TwoInReach();
    // Set only now because the probe does not exist until the units have loaded.
    listener.Skill = &MyProbe();
    MultiplayerSkillComponent::OnApplySkill().Register(Gameplay::Callbacks::Action<Gameplay::Unit::Components::ISkillCasterComponent*, SkillsNs::ISkillComponent*, int>(
        &listener, &Listener::On));
    // Four applies are two full casts of two events each, the fewest that show the index starting
    // over.
    for (int frame = 0; frame < 600 && indices.size() < 4; ++frame) Step(1);
    ASSERT_GE(indices.size(), 4u);
    EXPECT_EQ(std::vector<int>(indices.begin(), indices.begin() + 4), (std::vector<int>{0, 1, 0, 1}));
    // At least two, not exactly two: four applies need two casts.
    EXPECT_GE(MultiplayerSkillComponent::CastCounts().at("Probe"), 2);
    // Each side's casts, which together make the battle's.
    const auto mine = MultiplayerSkillComponent::CastCountsOf(Teams::PlayerTeam);
    const auto theirs = MultiplayerSkillComponent::CastCountsOf(Teams::HeroesTeam);
    ASSERT_EQ(mine.count("Probe"), 1u);
    EXPECT_GE(mine.at("Probe"), 2) << "this unit's own casts";
    // A side that has not cast has no entry, and at() throws on a missing key, so the enemy's
    // count is looked up first.
    EXPECT_EQ(mine.at("Probe") + (theirs.count("Probe") != 0 ? theirs.at("Probe") : 0), MultiplayerSkillComponent::CastCounts().at("Probe"));
    // The event refers to a listener on this test's stack, so it is removed before the test
    // returns. An Action built from the same object and method identifies the registration.
    MultiplayerSkillComponent::OnApplySkill().Unregister(Gameplay::Callbacks::Action<Gameplay::Unit::Components::ISkillCasterComponent*, SkillsNs::ISkillComponent*, int>(
        &listener, &Listener::On));
}

TEST_F(MinionSkillFrameworkTest, AFailedSearchLowersTheNextPriorityOnceAndNeverEntersTheCast) {
    assets.MakeProbe = [] { return BasicProbe(); };
    // Spawned alone, so the search for a target has nothing to find.
    mine = Spawn(Teams::PlayerTeam, {0, 0, 0}, 1);
    Step(6);
    ASSERT_EQ(assets.Made.size(), 1u);
    MyProbe().Cast();
    EXPECT_FALSE(MyCaster().Casting) << "no enemy: no cast";
    EXPECT_TRUE(MyProbe().Lowered());
    // This call returns the lowest priority and clears the flag, so the next one gives 5 again.
    // The two checks depend on their order, and an extra call between them would break the second.
    EXPECT_EQ(MyProbe().CalculatePriority(MyCaster()).Priority, SkillsNs::SkillPriority::MinPriority);
    EXPECT_EQ(MyProbe().CalculatePriority(MyCaster()).Priority, 5.0f) << "back to its default the slot after";
}

TEST_F(MinionSkillFrameworkTest, AStartHookThatEndsTheCastLeavesNoAnimationCooldownOrApplyBehind) {
    int starts = 0;
    assets.MakeProbe = [&starts] {
        auto skill = BasicProbe();
        skill->OnSubStartSkillCast = [&starts](ProbeSkill& s) {
            ++starts;
            // Ends the cast while it is still starting, before any animation has been played. The
            // framework must notice this when the hook returns and go no further.
            s.End();
        };
        return skill;
    };
    TwoInReach();
    for (int frame = 0; frame < 120 && starts == 0; ++frame) Step(1);
    ASSERT_GT(starts, 0);
    EXPECT_LE(MyProbe().CurrentCooldown(), 0.0f) << "a cast that never animated is not on cooldown";
    EXPECT_FALSE(MyProbe().IsCasting());
    Step(90);
    EXPECT_EQ(MyProbe().Applies, 0) << "no timeline of the dead cast applies";
    // A cast is counted when its animation is played, not when it is started, so these leave no
    // entry at all.
    EXPECT_EQ(MultiplayerSkillComponent::CastCounts().count("Probe"), 0u);
}

TEST_F(MinionSkillFrameworkTest, ACastWithoutAnimationsPlaysTheEmptyOneThatEndsAtOnceWithNoApplyAndCoolsDown) {
    assets.MakeProbe = [] {
        // A cooldown of 20 s rules out a second cast within the test and leaves room for the check
        // that more than 19 remain.
        auto skill = BasicProbe({0.4f}, 20.0f);
        skill->BasicDefinition.Cast.Animations.clear();
        return skill;
    };
    TwoInReach();
    // The cooldown starts with the animation, so its first positive value marks the frame in which
    // the cast began.
    for (int frame = 0; frame < 120 && MyProbe().CurrentCooldown() <= 0.0f; ++frame) Step(1);
    ASSERT_EQ(MultiplayerSkillComponent::CastCounts().count("Probe"), 1u) << "the empty animation was played";
    Step(3);
    EXPECT_FALSE(MyProbe().IsCasting()) << "its timeline has nothing to wait for";
    EXPECT_FALSE(MyCaster().Casting);
    EXPECT_GT(MyProbe().CurrentCooldown(), 19.0f) << "the cooldown began with the cast";
    EXPECT_EQ(MyProbe().Applies, 0) << "no event, so no apply";
}

TEST_F(MinionSkillFrameworkTest, AnApplyThatEndsItsCastStartsTheNextCastCountingFromZero) {
    std::vector<int> indices;
    struct Listener {
        std::vector<int>* Out;
        // Takes applies from both units without a filter. Every cast has a single apply event, so
        // index 0 is the only correct value whoever swings.
        void On(Gameplay::Unit::Components::ISkillCasterComponent*, SkillsNs::ISkillComponent*, int index) { Out->push_back(index); }
    } listener{&indices};
    assets.MakeProbe = [] {
        auto skill = BasicProbe({0.2f});
        // Ends the cast from inside its own apply, so whatever follows the apply must not carry an
        // index over into the next cast.
        skill->OnApply = [](ProbeSkill& s) { s.End(); };
        return skill;
    };
    mine = Spawn(Teams::PlayerTeam, {0, 0, 0}, 1);
    theirs = Spawn(Teams::HeroesTeam, {0, 0, 1.5f}, 2);
    Step(6);
    MultiplayerGameplayPanel::BeginBattle();
    MultiplayerSkillComponent::OnApplySkill().Register(
        Gameplay::Callbacks::Action<Gameplay::Unit::Components::ISkillCasterComponent*, SkillsNs::ISkillComponent*, int>(&listener, &Listener::On));
    for (int frame = 0; frame < 900 && indices.size() < 4; ++frame) Step(1);
    ASSERT_GE(indices.size(), 4u);
    for (int index : indices) EXPECT_EQ(index, 0) << "every cast's first apply is its apply 0";
    MultiplayerSkillComponent::OnApplySkill().Unregister(
        Gameplay::Callbacks::Action<Gameplay::Unit::Components::ISkillCasterComponent*, SkillsNs::ISkillComponent*, int>(&listener, &Listener::On));
}

TEST_F(MinionSkillFrameworkTest, AttackSpeedsThatCannotDivideAreFlooredAboveZero) {
    struct Row {
        float given;
        float expected;
    };
    // Zero and negative speeds are raised to the minimum, while NaN and infinity become 1. NaN
    // needs a case of its own because every ordered comparison with it is false, so a plain lower
    // bound could let it through. An ordinary 1.5 passes unchanged.
    for (const Row& row : {Row{0.0f, MultiplayerSkillComponent::MinimumAttackSpeed}, Row{-2.0f, MultiplayerSkillComponent::MinimumAttackSpeed},
                           Row{std::numeric_limits<float>::quiet_NaN(), 1.0f}, Row{std::numeric_limits<float>::infinity(), 1.0f},
                           Row{1.5f, 1.5f}}) {
        const float speed = MultiplayerSkillComponent::SafeAttackSpeed(row.given);
        EXPECT_FLOAT_EQ(speed, row.expected) << row.given;
        // Also guards the constant itself: a MinimumAttackSpeed of zero would satisfy the rows
        // above but still could not divide.
        EXPECT_GT(speed, 0.0f);
    }
}

TEST_F(MinionSkillFrameworkTest, AUnitDestroyedInTheMiddleOfItsSwingIsNotReachedByItsTimelineOrFollower) {
    // The late apply at 0.6 s leaves the swing's event still pending when the unit is destroyed.
    assets.MakeProbe = [] { return BasicProbe({0.6f}); };
    TwoInReach();
    for (int frame = 0; frame < 120 && !MyProbe().IsCasting(); ++frame) Step(1);
    ASSERT_TRUE(MyProbe().IsCasting());
    // Neither the unit nor its probe may be read after this, so the test looks only at the number
    // of controllers.
    Platform::Object::Destroy(mine->GetGameObject());
    // Runs on past the time of the pending apply, so a timeline that still held the dead unit
    // would get its chance to fire.
    Step(90);
    EXPECT_EQ(MultiplayerUnitController::Count(), 1) << "the other unit fights on";
}

TEST_F(MinionSkillFrameworkTest, AFearedUnitRunsThroughItsFearBehaviourAndItsReleaseMidRunLeavesNoFollower) {
    assets.MakeProbe = [] { return BasicProbe(); };
    TwoInReach();
    Gameplay::Unit::StatusUtil::AddStatus(mine->BasicComponents.Status, Gameplay::Unit::EntityStatus::Feared);
    auto* fear = dynamic_cast<FearedBehaviour*>(MyCaster().Skills[0]);
    ASSERT_NE(fear, nullptr);
    EXPECT_TRUE(fear->IsAvailable());
    // The top priority puts fear ahead of the basic attack, whose default is 5.
    EXPECT_EQ(fear->CalculatePriority(MyCaster()).Priority, SkillsNs::SkillPriority::MaxPriority);
    // The behaviour is not started by hand; the test waits for the unit's own choice of skill to
    // reach it.
    for (int frame = 0; frame < 120 && !fear->IsRunning(); ++frame) Step(1);
    ASSERT_TRUE(fear->IsRunning()) << "the unit AI picked the fear behaviour";
    EXPECT_EQ(MyCaster().CurrentSkill, fear);
    // Destroyed in the middle of the run, when the movement is still following its goal.
    Platform::Object::Destroy(mine->GetGameObject());
    Step(60);
    EXPECT_EQ(MultiplayerUnitController::Count(), 1);
}

// A hexed unit runs from its enemy to the flight's point, which beyond the arena's edge is the scaled
// direction less the enemy's coordinates: from (5,0,0), fleeing (2,0,0) near the centre (attack range
// 50, minimum 50), it runs to (48,0,0), away from the enemy, not through it to (-48,0,0). Unhexed, it
// keeps its own range.
TEST_F(MinionSkillFrameworkTest, AHexedUnitFleesAwayFromItsEnemyPastTheArenasEdge) {
    assets.MakeProbe = [] { return BasicProbe(); };
    mine = Spawn(Teams::PlayerTeam, {5, 0, 0}, 1);
    theirs = Spawn(Teams::HeroesTeam, {2, 0, 0}, 2);
    Step(6);
    ASSERT_TRUE(mine->IsInBattle() && theirs->IsInBattle());
    auto* fear = dynamic_cast<FearedBehaviour*>(MyCaster().Skills[0]);
    ASSERT_NE(fear, nullptr);
    // The battle has not begun, so no unit has picked a target; the flight needs one to run from.
    Gameplay::Unit::CombatUtil::SetCurrentTarget(mine->BasicComponents.Combatant, theirs);
    Gameplay::Unit::HexEffectInstance hex;
    // The hex lives on the stack, so the pointer is cleared again before the test ends. Only its
    // presence matters to the flight.
    mine->BasicComponents.Effects.CurrentHex = &hex;
    const Platform::Vector3 fled = fear->GetBestPosition();
    mine->BasicComponents.Effects.CurrentHex = nullptr;
    EXPECT_NEAR(fled.x, 48.0f, 1e-4f);
    EXPECT_NEAR(fled.z, 0.0f, 1e-4f);
    // Same unit, enemy and positions as before; only the hex is gone, so any difference comes from
    // it.
    const Platform::Vector3 plain = fear->GetBestPosition();
    EXPECT_LT(plain.magnitude(), Multiplayer::MultiplayerPositionUtil::ArenaRadius) << "without a hex the flight keeps to the unit's own range";
}

TEST_F(MinionSkillFrameworkTest, ASecondBattleMeetsNoneOfTheFirstsApplySubscribersOrCounts) {
    struct Listener {
        int Calls = 0;
        void On(Gameplay::Unit::Components::ISkillCasterComponent*, SkillsNs::ISkillComponent*, int) { ++Calls; }
    } listener;
    // One Action serves both the registration and the lookups after it, so both refer to the same
    // object and method.
    const Gameplay::Callbacks::Action<Gameplay::Unit::Components::ISkillCasterComponent*, SkillsNs::ISkillComponent*, int> handler(&listener,
                                                                                                                                &Listener::On);
    MultiplayerSkillComponent::OnApplySkill().Register(handler);
    EXPECT_TRUE(MultiplayerSkillComponent::OnApplySkill().IsRegisterd(handler));
    battle->End();
    battle->Begin();
    ASSERT_TRUE(battle->Running());
    EXPECT_FALSE(MultiplayerSkillComponent::OnApplySkill().IsRegisterd(handler));
    // Raised by hand. The listener ignores its arguments, so nulls will do, and a leftover
    // registration would show up as a call.
    MultiplayerSkillComponent::OnApplySkill().Call(nullptr, nullptr, 0);
    EXPECT_EQ(listener.Calls, 0);
    EXPECT_TRUE(MultiplayerSkillComponent::CastCounts().empty());
}

}  // namespace

TEST_F(MinionSkillFrameworkTest, TheCastSoundStartsAtTheSlowedPitchAndGoesBackToItsOwnAtTheApplyUnlessTheGroupKeepsIt) {
    using Platform::Audio::AudioManager;
    struct Row {
        bool ignoreReset;
        float pitchAfterApply;
    };
    // A slowed unit casts at half its attack speed, so its cast sound starts at half its pitch of 1.2.
    bool first = true;
    for (const Row& row : {Row{false, 1.2f}, Row{true, 0.6f}}) {
        SCOPED_TRACE(row.ignoreReset ? "the group keeps the pitch" : "the pitch is reset");
        if (!first) {
            TearDown();
            // The old probes died with their battle. The factory below also recognises the first
            // unit by an empty list, so a leftover entry would leave the slowed unit without a
            // sound.
            assets.Made.clear();
            SetUp();
        }
        first = false;
        AudioManager::Release();
        AudioManager::CreateSoundGroup({"SG-Probe-Cast", {{"cast", 10.0f, 1.0f}}, false, ""});
        // Only the slowed unit's swing sounds.
        assets.MakeProbe = [this, &row] {
            auto probe = BasicProbe({0.4f});
            // Made is still empty while the first unit's probe is being built, so only that unit
            // gets the sound group. Otherwise the enemy's cast sound could be the one that is
            // measured.
            if (!assets.Made.empty()) return probe;
            auto* group = Platform::GameObject::Create("SG-Probe")->AddComponent<Sound::MultiplayerSkillSoundGroup>();
            group->AutoSounds.resize(2);
            // The slot is indexed by the sound type, so the list has to be sized before it is
            // filled.
            group->AutoSounds[static_cast<int>(Sound::MultiplayerSoundType::ON_SKILL_CAST)] = {"SG-Probe-Cast", 1.2f};
            group->IgnoreOnApplyPitchReset = row.ignoreReset;
            probe->BasicDefinition.SoundGroup = group;
            return probe;
        };
        float pitchAtApply = 0.0f;
        mine = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1, 1581059u | Gameplay::Unit::EntityContraint::CanBeSlowed);
        theirs = Spawn(Teams::HeroesTeam, {0, 0, 1.5f}, 2);
        Step(6);
        ASSERT_EQ(assets.Made.size(), 2u);
        // With a speed of 1 the slow gives 0.5, and the cast sound starts at 1.2 * 0.5 = 0.6.
        mine->BasicComponents.Combatant.AttackSpeed.CurrentValue = 1.0f;
        MultiplayerGameplayPanel::BeginBattle();
        Gameplay::Unit::StatusUtil::AddStatus(mine->BasicComponents.Status, Gameplay::Unit::EntityStatus::Slowed);
        ASSERT_TRUE(Gameplay::Unit::StatusUtil::HasStatus(mine->BasicComponents.Status, Gameplay::Unit::EntityStatus::Slowed));
        // Reads the pitch from inside the apply, before any reset. Both rows must see 0.6 here;
        // they differ only after the apply has returned.
        MyProbe().OnApply = [&pitchAtApply](ProbeSkill&) {
            const auto playing = AudioManager::PlayingVariations("SG-Probe-Cast");
            if (!playing.empty()) pitchAtApply = playing.front().Pitch();
        };
        // Stops in the frame of the first apply, while the cast sound is still playing and its
        // final pitch can be read.
        for (int frame = 0; frame < 300 && MyProbe().Applies == 0; ++frame) Step(1);
        ASSERT_EQ(MyProbe().Applies, 1);
        EXPECT_FLOAT_EQ(pitchAtApply, 0.6f);
        const auto playing = AudioManager::PlayingVariations("SG-Probe-Cast");
        ASSERT_FALSE(playing.empty());
        EXPECT_FLOAT_EQ(playing.front().Pitch(), row.pitchAfterApply);
    }
}

TEST_F(MinionSkillFrameworkTest, ASilencedUnitKeepsItsBasicAttackButNoOtherSkillAndNothingCastsBeforeItsCooldownEnds) {
    struct Row {
        bool basic;
        bool silenced;
        float cooldown;
        bool available;
    };
    assets.MakeProbe = [] { return BasicProbe(); };
    TwoInReach();
    auto& status = mine->BasicComponents.Status;
    // Silence blocks a skill only when it is not a basic attack, and a positive cooldown blocks
    // even a basic attack. A cooldown of -0.1 counts as ready. No frame is stepped between rows,
    // so nothing but the row changes the probe.
    for (const Row& row : {Row{true, true, 0.0f, true}, Row{false, true, 0.0f, false}, Row{false, false, 0.0f, true},
                           Row{true, false, 0.5f, false}, Row{true, false, -0.1f, true}}) {
        SCOPED_TRACE(testing::Message() << "basic " << row.basic << ", silenced " << row.silenced << ", cooldown " << row.cooldown);
        MyProbe().BasicDefinition.Basic.IsBasicAttack = row.basic;
        MyProbe().SetCurrentCooldown(row.cooldown);
        if (row.silenced) {
            Gameplay::Unit::StatusUtil::AddStatus(status, Gameplay::Unit::EntityStatus::Silenced);
        } else {
            // The rows share one unit, so silence from an earlier row has to be taken off.
            Gameplay::Unit::StatusUtil::RemoveStatus(status, Gameplay::Unit::EntityStatus::Silenced);
        }
        EXPECT_EQ(MyProbe().IsAvailable(), row.available);
    }
}

TEST_F(MinionSkillFrameworkTest, CancellingTheWalkLeavesNoCooldownAndAtItsTimeOutAMaxRangeCastStaysWhereItIs) {
    assets.MakeProbe = [] {
        auto probe = BasicProbe();
        probe->BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::MaxRange;
        // Short enough for the 40 frames stepped below to pass it.
        probe->MovementTimeout = 0.5f;
        return probe;
    };
    // Out of the swing's reach: the cast walks.
    mine = Spawn(Teams::PlayerTeam, {0, 0, 0}, 1);
    theirs = Spawn(Teams::HeroesTeam, {0, 0, 6}, 2);
    Step(6);
    ASSERT_EQ(assets.Made.size(), 2u);
    MyProbe().SetCurrentCooldown(0.0f);
    // Started by hand, as the battle has not begun. At a distance of 6 with a reach of 2, the cast
    // enters its walk and no animation plays yet.
    MyProbe().Cast();
    ASSERT_TRUE(MyProbe().IsCasting());
    EXPECT_EQ(MyProbe().Applies, 0);
    const Platform::Vector3 own = mine->GetTransform()->Position();
    const Platform::Vector3 before = MyProbe().BestPosition();
    EXPECT_GT(Platform::Vector3::Distance(before, own), 0.5f) << "before the time-out it walks toward its target";
    MyProbe().CancelCast();
    EXPECT_FALSE(MyProbe().IsCasting());
    EXPECT_FALSE(MyCaster().Casting);
    EXPECT_FLOAT_EQ(MyProbe().CurrentCooldown(), 0.0f) << "no animation began, so no cooldown";

    // Can follow at once, because the cancelled walk left no cooldown. This one is left to run
    // into its time-out.
    MyProbe().Cast();
    ASSERT_TRUE(MyProbe().IsCasting());
    for (int frame = 0; frame < 40; ++frame) Step(1);
    const Platform::Vector3 after = MyProbe().BestPosition();
    const Platform::Vector3 here = mine->GetTransform()->Position();
    // Past the time-out the best position is the unit's own, so the cast no longer asks it to
    // move.
    EXPECT_FLOAT_EQ(after.x, here.x);
    EXPECT_FLOAT_EQ(after.z, here.z);
}

TEST_F(MinionSkillFrameworkTest, ASelfCastNeedsNoTargetStartsInTheFrameOfItsCastAndNeverTurnsTheCaster) {
    assets.MakeProbe = [] {
        auto probe = BasicProbe();
        probe->BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::SELF;
        return probe;
    };
    mine = Spawn(Teams::PlayerTeam, {0, 0, 0}, 1);
    // The enemy stands 4 away along x, beyond the reach of 2. The cast must neither need it nor
    // turn toward it.
    theirs = Spawn(Teams::HeroesTeam, {4, 0, 0}, 2);
    Step(6);
    ASSERT_EQ(assets.Made.size(), 2u);
    const Platform::Quaternion facing = mine->GetTransform()->Rotation();
    // There may be no entry yet, and at() would throw on a missing key.
    const int castsBefore = MultiplayerSkillComponent::CastCounts().count("Probe") ? MultiplayerSkillComponent::CastCounts().at("Probe") : 0;
    MyProbe().SetCurrentCooldown(0.0f);
    MyProbe().Cast();
    ASSERT_TRUE(MyProbe().IsCasting());
    // No frame is stepped between the cast and this check, so the animation must have begun within
    // Cast itself.
    EXPECT_EQ(MultiplayerSkillComponent::CastCounts().at("Probe"), castsBefore + 1) << "its animation began with the cast";
    EXPECT_GT(MyProbe().CurrentCooldown(), 0.0f);
    const Platform::Quaternion now = mine->GetTransform()->Rotation();
    EXPECT_FLOAT_EQ(now.x, facing.x);
    EXPECT_FLOAT_EQ(now.y, facing.y);
    EXPECT_FLOAT_EQ(now.z, facing.z);
    EXPECT_FLOAT_EQ(now.w, facing.w);
}

TEST_F(MinionSkillFrameworkTest, AMeleeArrivalFartherThanThreeBeyondItsReachKeepsFollowingUntilTheWalkTimesOut) {
    struct Row {
        const char* name;
        float range;
        float distance;
        bool timedOut;
        bool starts;
    };
    // What counts is the distance less the range. 6 - 2 = 4 is over the limit of 3 and keeps
    // following, while 5 - 2 = 3 is just within it. The last row is also 4 beyond its reach, but a
    // range of 3 is no longer melee, so the limit does not apply.
    const Row rows[] = {
        {"a swing arriving 4 beyond its reach keeps following", 2.0f, 6.0f, false, false},
        {"a swing arriving exactly 3 beyond its reach starts", 2.0f, 5.0f, false, true},
        {"after the time-out a swing starts however far", 2.0f, 6.0f, true, true},
        {"a reach of 3 is no melee: it starts wherever it arrives", 3.0f, 7.0f, false, true},
    };
    // Counts on across the rows, so no two units of the test share an id.
    int id = 10;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The previous row's probes went with their units, and MyProbe must find this row's first
        // probe at index 0.
        assets.Made.clear();
        assets.MakeProbe = [&row] {
            auto probe = BasicProbe();
            probe->BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::ClosestToMe;
            probe->BasicDefinition.Attack.Range = row.range;
            probe->MovementTimeout = 0.5f;
            return probe;
        };
        mine = Spawn(Teams::PlayerTeam, {0, 0, 0}, id++);
        theirs = Spawn(Teams::HeroesTeam, {0, 0, row.distance}, id++);
        Step(6);
        ASSERT_EQ(assets.Made.size(), 2u);
        MyProbe().SetCurrentCooldown(0.0f);
        MyProbe().Cast();
        ASSERT_TRUE(MyProbe().IsCasting());
        // A zero cooldown during a cast tells the walk from the animation, since IsCasting is true
        // in both.
        ASSERT_FLOAT_EQ(MyProbe().CurrentCooldown(), 0.0f) << "walking, not yet cast";
        if (row.timedOut) Step(40);
        // Reports an arrival without any movement: the unit has no model and still stands at its
        // spawn point, so the distance judged is the row's.
        MyProbe().Arrive();
        EXPECT_EQ(MyProbe().CurrentCooldown() > 0.0f, row.starts) << "the cooldown starts with the animation";
        EXPECT_TRUE(MyProbe().IsCasting()) << "still following, or casting";
        // Both units are removed, and frames stepped, so the next row's pair finds only each
        // other.
        Platform::Object::Destroy(mine->GetGameObject());
        Platform::Object::Destroy(theirs->GetGameObject());
        Step(2);
    }
}

TEST_F(MinionSkillFrameworkTest, ABasicAttackGainsTwoWhileItRunsAndCastAgainLosesNoneToTwoPoints) {
    assets.MakeProbe = [] { return BasicProbe(); };
    mine = Spawn(Teams::PlayerTeam, {0, 0, 0}, 1);
    theirs = Spawn(Teams::HeroesTeam, {0, 0, 1.5f}, 2);
    Step(6);
    ASSERT_EQ(assets.Made.size(), 2u);
    MyProbe().SetCurrentCooldown(0.0f);
    EXPECT_FLOAT_EQ(MyProbe().CalculatePriority(MyCaster()).Priority, 5.0f) << "never cast: its default";
    MyProbe().Cast();
    ASSERT_TRUE(MyProbe().IsCasting());
    // The cast has just started its cooldown. Clearing it leaves the running state as what raises
    // the priority, 5 + 2 = 7.
    MyProbe().SetCurrentCooldown(0.0f);
    EXPECT_FLOAT_EQ(MyProbe().CalculatePriority(MyCaster()).Priority, 7.0f) << "the running skill";
    // The probe is no longer running but is still the caster's last skill, which is the state the
    // draws below need. No frame is stepped, so the cooldown stays at zero.
    MyProbe().End();
    ASSERT_FALSE(MyProbe().IsCasting());
    // A fixed seed makes the draws the same in every run.
    Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(3);
    std::set<float> seen;
    for (int draw = 0; draw < 60; ++draw) seen.insert(MyProbe().CalculatePriority(MyCaster()).Priority);
    // Comparing whole sets checks both ways: each of 5, 4 and 3 turns up in the 60 draws, and no
    // other value does.
    EXPECT_EQ(seen, (std::set<float>{3.0f, 4.0f, 5.0f})) << "the last skill: its default less 0, 1 or 2";
}

namespace {

TEST_F(MinionSkillFrameworkTest, ABakeGivesEachCastAnimationTheModelsTimelineOfItsNameAndOneTheModelLacksKeepsItsOwn) {
    auto* model = Platform::GameObject::Create("Model")->AddComponent<MultiplayerModelInfo>();
    SkillsNs::SkillAnimation modelAttack = Swing({0.25f}, 0.8f);
    // Only the clip name differs; the animation name is still "Attack", so this shows that the
    // match is made on the animation name.
    modelAttack.ClipName = "Attack_Model";
    model->SkillAnimations = {modelAttack};
    // The apply time of 0.41 and the default length of 1.0 differ from the model's 0.25 and 0.8,
    // so a value that was not replaced would show.
    auto skill = BasicProbe({0.41f});
    SkillsNs::SkillAnimation own = Swing({0.3f}, 0.7f);
    // The model has no "Taunt", so this animation must come through the bake untouched.
    own.AnimationName = own.ClipName = "Taunt";
    skill->BasicDefinition.Cast.Animations.push_back(own);
    skill->Bake(model);
    const auto& animations = skill->BasicDefinition.Cast.Animations;
    ASSERT_EQ(animations.size(), 2u);
    EXPECT_EQ(animations[0].ClipName, "Attack_Model");
    EXPECT_FLOAT_EQ(animations[0].ClipDuration, 0.8f);
    // Compares the pointers, not the contents: the skill must share the model's event list.
    EXPECT_EQ(animations[0].Events, modelAttack.Events) << "the model's events";
    EXPECT_EQ(animations[1].ClipName, "Taunt");
    EXPECT_FLOAT_EQ(animations[1].ClipDuration, 0.7f);
    EXPECT_EQ(animations[1].Events, own.Events);
    // Without a model record, nothing changes.
    skill->Bake(nullptr);
    // Baking with null does not undo the earlier bake either; the model's clip stays.
    EXPECT_EQ(skill->BasicDefinition.Cast.Animations[0].ClipName, "Attack_Model");
}

}  // namespace
