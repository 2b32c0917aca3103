/*
 * Checks the skills that move NPC units: walking waypoints, wandering, following a companion,
 * fleeing to an ally, chasing a target and driving a vehicle. Arrive often stands in for the walk:
 * it places the unit and raises its reach-target callback, so the end of a move can be checked
 * without waiting for it. Skills are either cast by the controller as frames pass or called
 * directly. Many checks follow a death or an arrival without a frame in between, because the skill
 * must react within that call. PathService supplies a walking grid to the waypoint tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/pathfinding/PathFinder.h"
#include "support/DynamicSkills.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/movement/FollowerManager.h"
#include "units/core/movement/PathFailureNotices.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/skills/AIComponent.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/controllers/BasicUnitController.h"
#include "units/npc/movement/CompanionComponent.h"
#include "units/npc/movement/FleeToBetterPosition.h"
#include "units/npc/movement/FollowTargetBasedOnSkillsComponent.h"
#include "units/npc/movement/GoToWaypointComponent.h"
#include "units/npc/movement/VehicleSkillComponent.h"
#include "units/npc/movement/WanderComponent.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;
using Corvane::Gameplay::Unit::Skills::SkillUtil;
using Platform::Vector3;
using TestSupport::AddedToCaster;
using TestSupport::MakeNpcMeleeUnit;
using TestSupport::MakeNpcUnit;
using TestSupport::OneSkillUnit;
using TestSupport::Timeline;

// These are the largest finite float and its negative. Skills return them as priorities: the first
// to be chosen ahead of ordinary values, the second when they should not be chosen.
constexpr float Highest = 3.4028235e38f;
constexpr float Lowest = -3.4028235e38f;

// A unit without any skill.
class BareUnit final : public NpcUnit {};

// A melee unit with an AI role.
class RoleUnit final : public MeleeBasicUnit {
public:
    // The tests set the role while the unit is being shaped, and AfterSetup then registers the
    // component with the entity, which makes the role visible to others.
    Skills::AIComponent Ai;

protected:
    void AfterSetup() override { AddEntityComponent(Ai); }
};

// Compares addresses only and never follows the pointer, so it can also be asked about a skill
// that was just removed.
bool Holds(Components::SkillCasterComponent& caster, Skills::IUnitSkillComponent* skill) {
    return std::find(caster.Skills.begin(), caster.Skills.end(), skill) != caster.Skills.end();
}

// Height is ignored, so only the distance on the ground counts.
float FlatDistance(Vector3 a, Vector3 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z)); }

// The level's walking grid and path service, for the behaviours that walk through the path finder:
// 40 by 40 open cells around the origin (a test may close some).
class PathService {
public:
    // The finder is made active and given its grid before it becomes an engine service, and the
    // path utility is set up last, when there is something for it to use.
    PathService() {
        finder_.MakeActive();
        graph_ = &finder_.AddGridGraph(40, 40, 1.0f, Vector3::zero);
        Platform::Engine::AddService(&finder_);
        Movement::PathfindUtil::Setup();
    }
    // Goes backwards through the constructor: the utility lets go first, then the engine forgets
    // the finder, and only afterwards is the member itself destroyed.
    ~PathService() {
        Movement::PathfindUtil::Release();
        Platform::Engine::RemoveService(&finder_);
    }
    // The engine keeps the address of the finder member, so a copy would not be the registered
    // service.
    PathService(const PathService&) = delete;
    PathService& operator=(const PathService&) = delete;
    // No cell is walkable: every request is answered with an error (no start node).
    void CloseAll() { graph_->SetAllWalkable(false); }
    void OpenAll() { graph_->SetAllWalkable(true); }

private:
    Platform::Pathfinding::PathFinder finder_;
    // Points at the grid that AddGridGraph returned by reference; nothing here deletes it.
    Platform::Pathfinding::GridGraph* graph_ = nullptr;
};

// Frames last 0.05 s, so 20 of them make one second. A PathService declared inside a test is gone
// before TearDown resets the engine.
class MovementBehavioursTest : public TestSupport::EngineFixture {
protected:
    static constexpr float Dt = 0.05f;

    void SetUp() override {
        EngineFixture::SetUp();
        // The seed fixes the random wander points, companion spots and cooldown factors, so each
        // run sees the same draws.
        Wrappers::CVRandom::GlobalRandom().SetSeed(11);
        level = std::make_unique<TestSupport::NpcLevel>();
    }
    void TearDown() override {
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }

    // The path finder's answer: the unit stands at its destination and its movement says so.
    static void Arrive(NpcUnit& unit, Vector3 at) {
        // The position is set before the callback, so that whatever the callback runs finds the
        // unit already at its destination.
        unit.GetTransform()->SetPosition(at);
        unit.BasicComponents.Movement.OnReachTarget.Call();
    }

    // Kills by setting the health attribute to zero. The tests check right after this call, so the
    // reactions to a death have to happen inside it.
    static void Kill(NpcUnit& unit) { AttributeUtil::SetAttributeCurrentValue(unit.BasicComponents.Attributes, AttributeType::Health, 0.0f); }

    // A hero held by the controller (on the world grid, its death handled), its attack kept for later.
    MeleeBasicUnit* Held(const TestSupport::MeleeUnitSettings& shape) {
        MeleeBasicUnit* unit = MakeNpcMeleeUnit(shape);
        unit->Attacks.front().SetCurrentCooldown(1e6f);
        BasicUnitController::Instance()->AddEntity(*unit);
        return unit;
    }

    // An enemy that never strikes back.
    MeleeBasicUnit* Enemy(Vector3 at) {
        MeleeBasicUnit* enemy = MakeNpcMeleeUnit({.Name = "Enemy", .Team = Teams::PlayerTeam, .Position = at});
        enemy->Attacks.front().SetCurrentCooldown(1e6f);
        BasicUnitController::Instance()->AddEntity(*enemy);
        return enemy;
    }

    // Makes a holder with one child for each point. Children are attached in list order, so a
    // child's index equals the index of its point. An empty list gives a holder without children.
    Platform::GameObject* Waypoints(const std::vector<Vector3>& points) {
        auto* holder = Platform::GameObject::Create("Waypoints");
        for (Vector3 p : points) {
            auto* child = Platform::GameObject::Create("Waypoint");
            child->GetTransform().SetPosition(p);
            child->GetTransform().SetParent(&holder->GetTransform());
        }
        return holder;
    }

    // The values are picked to be easy to check: a refresh every 0.5 s is 10 frames, and the
    // cooldown of 2 s varies between 1 and 3 s once its random factor is applied.
    static WanderDefinition Stroll() {
        WanderDefinition definition;
        definition.PriorityRefreshRate = 0.5f;
        definition.MaxWanderRange = 4.0f;
        definition.Cooldown = 2.0f;
        definition.DefaultPriority = 5;
        return definition;
    }

    std::unique_ptr<TestSupport::NpcLevel> level;
};

// Collects four legs from three waypoints, so the last one shows that the walk starts again at the
// first child.
TEST_F(MovementBehavioursTest, WaypointsAreWalkedInChildOrderOneLegPerCooldown) {
    PathService paths;
    const std::vector<Vector3> points = {{5, 0, 0}, {5, 0, 5}, {0, 0, 5}};
    Platform::GameObject* holder = Waypoints(points);
    auto* unit = MakeNpcUnit<OneSkillUnit<GoToWaypointComponent>>({.Name = "Patrol"}, [&](OneSkillUnit<GoToWaypointComponent>& u) {
        // The holder has to be set while the unit is being shaped, because the skill's set-up
        // fails without one.
        u.Held.WaypointHolder = &holder->GetTransform();
        u.Held.Definition.Cooldown = 1.0f;
    });
    BasicUnitController::Instance()->AddEntity(*unit);
    auto& skill = unit->Held;
    EXPECT_FALSE(skill.GetCanBeCancelled());
    EXPECT_EQ(skill.EffectiveRange(), 0.0f);
    EXPECT_EQ(skill.CalculatePriority(unit->BasicComponents.SkillCaster).Priority, Highest);

    std::vector<Vector3> legs;
    int framesBetween = 0;
    // Each pass runs one frame and skips the rest until the controller has started a leg. The
    // limit of 2000 frames keeps a walk that stalls from looping for ever.
    for (int f = 0; f < 2000 && legs.size() < 4; ++f) {
        Step(1, Dt);
        ++framesBetween;
        if (!skill.IsWalking()) continue;
        ASSERT_TRUE(unit->BasicComponents.SkillCaster.Casting);
        Vector3 to = skill.CurrentWayPoint()->Position();
        legs.push_back(to);
        if (legs.size() > 1) {
            // The counter restarts on every leg, so it measures the wait since the last arrival:
            // at least 20 frames for the cooldown of 1 s. The small margin absorbs float rounding.
            EXPECT_GE(framesBetween * Dt, 1.0f - 1e-3f) << "a leg starts only once the cooldown has passed";
        }
        framesBetween = 0;
        // Arrival frees the caster and starts the full cooldown at once, with no frame in between.
        // While it runs, the priority drops to Lowest.
        Arrive(*unit, to);
        EXPECT_FALSE(unit->BasicComponents.SkillCaster.Casting);
        EXPECT_FLOAT_EQ(skill.CurrentCooldown(), 1.0f);
        EXPECT_EQ(skill.CalculatePriority(unit->BasicComponents.SkillCaster).Priority, Lowest);
    }
    const std::vector<Vector3> expected = {points[0], points[1], points[2], points[0]};
    EXPECT_EQ(legs, expected);
}

TEST_F(MovementBehavioursTest, WaypointSetupNeedsAHolderWithWaypoints) {
    PathService paths;
    struct Case {
        const char* Name;
        bool WithHolder;
        int Children;
        bool Sets;
    };
    const Case cases[] = {{"no holder", false, 0, false}, {"an empty holder", true, 0, false}, {"one waypoint", true, 1, true}};
    for (const Case& c : cases) {
        // Makes as many copies of one point as the case has children; zero copies give an empty
        // holder, and without a holder the pointer stays null.
        Platform::GameObject* holder = c.WithHolder ? Waypoints(std::vector<Vector3>(static_cast<std::size_t>(c.Children), Vector3{3, 0, 3})) : nullptr;
        auto* unit = MakeNpcUnit<OneSkillUnit<GoToWaypointComponent>>({.Name = "Patrol"}, [&](OneSkillUnit<GoToWaypointComponent>& u) {
            if (holder != nullptr) u.Held.WaypointHolder = &holder->GetTransform();
        });
        // Set-up is run again by hand here, since its result tells whether the skill found a
        // holder with at least one waypoint.
        EXPECT_EQ(unit->Held.Setup(), c.Sets) << c.Name;
        unit->Held.Cast();
        EXPECT_EQ(unit->Held.IsWalking(), c.Sets) << c.Name << ": a failed set-up casts nothing";
        // A cancel is made in each case, including those where nothing was cast, and must leave
        // the caster free either way.
        unit->Held.CancelCast();
        EXPECT_FALSE(unit->BasicComponents.SkillCaster.Casting) << c.Name;
        // The unit is destroyed before the holder, because its skill keeps a pointer to the
        // holder's transform.
        Platform::Object::Destroy(unit->GetGameObject());
        if (holder != nullptr) Platform::Object::Destroy(holder);
        Step(1, Dt);
    }
}

TEST_F(MovementBehavioursTest, AWaypointLegThatGetsNoPathEndsAndTheNextFollowsTheCooldown) {
    // Without a path service (a scene with no walking grid) and with a grid that has no walkable
    // ground: either way the walk must end, not cast for ever with the unit standing still.
    struct Case {
        const char* Name;
        bool WithPaths;
    };
    for (const Case c : {Case{"no path service", false}, Case{"no walkable ground", true}}) {
        // Declared inside the loop, so the service lasts until the end of its case and is removed
        // before the next one begins.
        std::unique_ptr<PathService> paths;
        if (c.WithPaths) {
            paths = std::make_unique<PathService>();
            paths->CloseAll();
        }
        // Old messages are dropped so that the error looked for below must come from this case.
        Platform::LogSink::Clear();
        Platform::GameObject* holder = Waypoints({{5, 0, 0}, {-5, 0, 0}});
        auto* unit = MakeNpcUnit<OneSkillUnit<GoToWaypointComponent>>({.Name = "Patrol"}, [&](OneSkillUnit<GoToWaypointComponent>& u) {
            u.Held.WaypointHolder = &holder->GetTransform();
            u.Held.Definition.Cooldown = 1.0f;
        });
        BasicUnitController::Instance()->AddEntity(*unit);
        auto& skill = unit->Held;
        bool walked = false;
        for (int f = 0; f < 10 && !walked; ++f) {
            Step(1, Dt);
            // Looks at the current waypoint and not at IsWalking, because without a service the
            // leg can fail in the same frame it was cast and would never be seen walking.
            walked = skill.CurrentWayPoint() != nullptr;
        }
        ASSERT_TRUE(walked) << c.Name << ": the first leg was never cast";
        // The failed leg's answer comes at once (no service) or with the path finder's next frame.
        Step(2, Dt);
        EXPECT_FALSE(skill.IsWalking()) << c.Name;
        EXPECT_FALSE(unit->BasicComponents.SkillCaster.Casting) << c.Name << ": the caster is free for its other skills";
        EXPECT_GT(skill.CurrentCooldown(), 0.0f) << c.Name << ": the next leg waits for the cooldown";
        // The index has moved on to 1 although the first waypoint was never reached, so a blocked
        // waypoint cannot hold up the whole round.
        EXPECT_EQ(skill.CurrentWayPointIndex(), 1) << c.Name;
        if (!c.WithPaths) {
            EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "path service")) << c.Name;
        }
        // After the cooldown it sets off for the next waypoint, which it reaches once there is ground.
        if (c.WithPaths) paths->OpenAll();
        // 40 frames are 2 s, enough for the cooldown of 1 s and the controller's next choice.
        for (int f = 0; f < 40 && skill.CurrentWayPoint() != holder->GetTransform().GetChild(1); ++f) Step(1, Dt);
        EXPECT_EQ(skill.CurrentWayPoint(), holder->GetTransform().GetChild(1)) << c.Name;
        if (c.WithPaths) {
            // The path is answered some frames after the request, so the test waits for it for up
            // to ten frames.
            for (int f = 0; f < 10 && unit->BasicComponents.Movement.CurrentPath == nullptr; ++f) Step(1, Dt);
            EXPECT_NE(unit->BasicComponents.Movement.CurrentPath, nullptr) << c.Name << ": the open ground gets its path";
        }
        Platform::Object::Destroy(unit->GetGameObject());
        Platform::Object::Destroy(holder);
        Step(1, Dt);
        // Failure listeners must be gone both for the leg that failed and for the one still under
        // way when its unit was destroyed.
        EXPECT_EQ(Movement::PathFailureNotices::Count(), 0u) << c.Name << ": a walk that went leaves no listener";
    }
}

// Without an attack there is no reach to compare enemies with, so the priority stays at the
// definition's 5 and no refresh is scheduled.
TEST_F(MovementBehavioursTest, AWandererWithoutAttacksKeepsTheDefaultRuleAndNeverRefreshes) {
    auto* unit = MakeNpcUnit<BareUnit>({.Name = "Stroller"}, nullptr);
    WanderComponent* wander = AddedToCaster(*unit, SkillUtil::CreateWanderSkill(*unit, Stroll(), {0, 0, 0}));
    ASSERT_NE(wander, nullptr);
    EXPECT_TRUE(Holds(unit->BasicComponents.SkillCaster, wander));
    EXPECT_EQ(wander->CalculatePriority(unit->BasicComponents.SkillCaster).Priority, 5.0f);
    EXPECT_FALSE(wander->RefreshPending());
    // Five seconds equal ten refresh periods, so a refresh started late would also show up.
    Step(100, Dt);
    EXPECT_FALSE(wander->RefreshPending());
    EXPECT_EQ(wander->EffectiveRange(), Lowest);
}

// The spawn point is put 10 away from the unit, so the test can tell which of the two places the
// wandering is centred on.
TEST_F(MovementBehavioursTest, AWandererStopsNearAnEnemyAndLaterWandersWhereItLastSawOne) {
    MeleeBasicUnit* unit = Held({.Name = "Stroller", .Position = {0, 0, 0}, .Range = 3});
    MeleeBasicUnit* enemy = Enemy({2, 0, 0});
    WanderComponent* wander = AddedToCaster(*unit, SkillUtil::CreateWanderSkill(*unit, Stroll(), {-10, 0, 0}));
    ASSERT_NE(wander, nullptr);
    // The enemy at 2 is within the unit's range of 3. The first request for a priority finds it
    // and also leaves the refresh running.
    EXPECT_EQ(wander->CalculatePriority(unit->BasicComponents.SkillCaster).Priority, Lowest) << "an enemy within reach of its attack";
    EXPECT_TRUE(wander->RefreshPending());
    enemy->GetTransform()->SetPosition({30, 0, 30});
    // 12 frames are 0.6 s, just past the refresh period of 0.5 s. Until that refresh the earlier
    // result would still stand.
    Step(12, Dt);
    EXPECT_EQ(wander->CalculatePriority(unit->BasicComponents.SkillCaster).Priority, 5.0f) << "the next refresh finds nobody";
    for (int i = 0; i < 8; ++i) {
        wander->Cast();
        EXPECT_TRUE(unit->BasicComponents.SkillCaster.Casting);
        // A point within 4 of the spawn point would lie at least 6 from the origin, so this limit
        // rules out the wrong centre. Eight casts try several random draws.
        EXPECT_LE(FlatDistance(wander->Destination(), {0, 0, 0}), 4.0f + 1e-4f) << "around the place of the last meeting, not the spawn point";
        Arrive(*unit, {0, 0, 0});
        EXPECT_FALSE(wander->IsWandering());
        // Clears the cooldown that the arrival started, so that the next cast begins from a ready
        // skill.
        wander->SetCurrentCooldown(0.0f);
    }
}

// The cooldown of 2 s is multiplied by a factor between 0.5 and 1.5 that is drawn again after each
// walk, which keeps it between 1 and 3 s.
TEST_F(MovementBehavioursTest, EachWanderCooldownDrawsItsOwnFactor) {
    auto* unit = MakeNpcUnit<BareUnit>({.Name = "Stroller"}, nullptr);
    WanderComponent* wander = AddedToCaster(*unit, SkillUtil::CreateWanderSkill(*unit, Stroll(), {0, 0, 0}));
    std::vector<float> cooldowns;
    for (int i = 0; i < 12; ++i) {
        wander->Cast();
        Arrive(*unit, wander->Destination());
        cooldowns.push_back(wander->CurrentCooldown());
        wander->SetCurrentCooldown(0.0f);
    }
    for (float c : cooldowns) {
        EXPECT_GE(c, 1.0f);
        EXPECT_LE(c, 3.0f);
    }
    // Limits alone would also accept a constant, so the twelve values must differ by more than 0.2
    // s as well.
    EXPECT_GT(*std::max_element(cooldowns.begin(), cooldowns.end()) - *std::min_element(cooldowns.begin(), cooldowns.end()), 0.2f);
    wander->Cast();
    wander->CancelCast();
    // The loop left the cooldown at zero, so any other value here would come from the cancel.
    EXPECT_EQ(wander->CurrentCooldown(), 0.0f) << "a cancel starts no cooldown";
    EXPECT_FALSE(unit->BasicComponents.SkillCaster.Casting);
}

// Death takes the skill off its caster at once, while the component itself may go in a later
// frame.
TEST_F(MovementBehavioursTest, TheWanderSkillLeavesItsUnitAtDeath) {
    MeleeBasicUnit* unit = Held({.Name = "Stroller", .Range = 3});
    Enemy({2, 0, 0});
    WanderComponent* wander = AddedToCaster(*unit, SkillUtil::CreateWanderSkill(*unit, Stroll(), {0, 0, 0}));
    // The reference reads as null once its object is destroyed, whereas the plain pointer would
    // dangle.
    Platform::ObjectRef<WanderComponent> ref(wander);
    ASSERT_TRUE(wander->RefreshPending());
    Kill(*unit);
    EXPECT_FALSE(Holds(unit->BasicComponents.SkillCaster, wander));
    // 1.5 s also covers the refresh that was pending at the death, which must not touch the
    // removed skill.
    Step(30, Dt);
    EXPECT_EQ(ref.Get(), nullptr);
}

// Unlike the death test, the object is destroyed outright while a refresh is pending and a walk is
// under way, so neither gets a death to end it.
TEST_F(MovementBehavioursTest, AWandererDestroyedWithItsRefreshPendingIsNeverReachedByIt) {
    MeleeBasicUnit* unit = Held({.Name = "Stroller", .Range = 3});
    Enemy({2, 0, 0});
    WanderComponent* wander = AddedToCaster(*unit, SkillUtil::CreateWanderSkill(*unit, Stroll(), {0, 0, 0}));
    Platform::ObjectRef<WanderComponent> ref(wander);
    ASSERT_TRUE(wander->RefreshPending());
    wander->Cast();
    Platform::Object::Destroy(unit->GetGameObject());
    Step(1, Dt);
    EXPECT_EQ(ref.Get(), nullptr) << "the wanderer went with its unit";
    // Three seconds are six refresh periods. From here on the wander pointer is invalid, and only
    // the follower count is read.
    Step(60, Dt);
    EXPECT_EQ(Unit::Movement::FollowerManager::Count(), 0);
}

// The companion must be farther than MaxDistance from its leader to be chosen: exactly 6 is still
// near enough, 6.1 is not. At (5, 0, 5) neither axis exceeds 6, but the straight distance of about
// 7.07 does.
TEST_F(MovementBehavioursTest, ACompanionIsChosenOnlyOnceItFallsBehind) {
    MeleeBasicUnit* leader = Held({.Name = "Leader", .Position = {0, 0, 0}, .Diameter = 1});
    MeleeBasicUnit* follower = Held({.Name = "Follower", .Position = {1, 0, 0}});
    CompanionDefinition definition;
    definition.MaxDistance = 6.0f;
    CompanionComponent* companion = AddedToCaster(*follower, SkillUtil::CreateCompanionSkill(*leader, *follower, definition));
    ASSERT_NE(companion, nullptr);
    struct Case {
        Vector3 At;
        float Priority;
    };
    const Case cases[] = {{{1, 0, 0}, Lowest}, {{6, 0, 0}, Lowest}, {{0, 0, -5.9f}, Lowest}, {{6.1f, 0, 0}, Highest}, {{5, 0, 5}, Highest}};
    for (const Case& c : cases) {
        follower->GetTransform()->SetPosition(c.At);
        EXPECT_EQ(companion->CalculatePriority(follower->BasicComponents.SkillCaster).Priority, c.Priority) << c.At.x << "," << c.At.z;
    }
    EXPECT_EQ(companion->GetCurrentCancelationType(), 14);
}

// The destination is a random spot in a ring around the leader, between twice its diameter (2 * 1
// = 2) and half of MaxDistance (10 / 2 = 5).
TEST_F(MovementBehavioursTest, AFallenBehindCompanionRunsToASpotNearTheFollowedUnit) {
    MeleeBasicUnit* leader = Held({.Name = "Leader", .Position = {0, 0, 0}, .Diameter = 1});
    MeleeBasicUnit* follower = Held({.Name = "Follower", .Position = {20, 0, 0}});
    CompanionDefinition definition;
    definition.MaxDistance = 10.0f;
    CompanionComponent* companion = AddedToCaster(*follower, SkillUtil::CreateCompanionSkill(*leader, *follower, definition));
    companion->Cast();
    EXPECT_TRUE(follower->BasicComponents.SkillCaster.Casting);
    // Ten frames are 0.5 s, so at least one request for a destination falls within them.
    Step(10, Dt);  // the follower asks for its destination every 0.4 s
    const Vector3 first = companion->LastDestination();
    const float r = FlatDistance(first, {0, 0, 0});
    EXPECT_GE(r, 2.0f - 1e-4f) << "at least twice the followed unit's diameter";
    EXPECT_LE(r, 5.0f + 1e-4f) << "at most half MaxDistance";

    struct Move {
        Vector3 LeaderAt;
        bool NewDestination;
    };
    // The expected values fit the leader's distance from where it stood when the last spot was
    // chosen: 1.0 and 1.12 keep the spot, 2.0 changes it, then 1.2 keeps it and 3.0 changes it.
    // The third move is only about 1.12 from the second, so the distance between single moves
    // would not explain the change.
    const Move moves[] = {{{1.0f, 0, 0}, false}, {{1.0f, 0, 0.5f}, false}, {{2.0f, 0, 0}, true}, {{2.0f, 0, 1.2f}, false}, {{2.0f, 0, 3.0f}, true}};
    Vector3 last = first;
    for (const Move& m : moves) {
        leader->GetTransform()->SetPosition(m.LeaderAt);
        Step(10, Dt);  // the follower asks again every 0.4 s
        // The coordinates are compared exactly: a kept spot must be the very same one, not a new
        // draw nearby.
        EXPECT_EQ(!(companion->LastDestination() == last), m.NewDestination) << m.LeaderAt.x << "," << m.LeaderAt.z;
        last = companion->LastDestination();
        EXPECT_LE(FlatDistance(last, m.LeaderAt), 5.0f + 1e-4f);
    }
    Arrive(*follower, last);
    EXPECT_FALSE(companion->IsFollowing());
    EXPECT_FALSE(follower->BasicComponents.SkillCaster.Casting);
}

// The skill belongs to the follower but has to react to both deaths: it leaves the follower's
// caster and frees it, whichever unit dies.
TEST_F(MovementBehavioursTest, ACompanionLeavesWhenEitherUnitDies) {
    struct Case {
        const char* Name;
        bool LeaderDies;
    };
    for (const Case c : {Case{"the followed unit dies", true}, Case{"the follower dies", false}}) {
        MeleeBasicUnit* leader = Held({.Name = "Leader", .Position = {0, 0, 0}});
        MeleeBasicUnit* follower = Held({.Name = "Follower", .Position = {20, 0, 0}});
        CompanionDefinition definition;
        definition.MaxDistance = 10.0f;
        CompanionComponent* companion = AddedToCaster(*follower, SkillUtil::CreateCompanionSkill(*leader, *follower, definition));
        Platform::ObjectRef<CompanionComponent> ref(companion);
        companion->Cast();
        // The cast is still running at this point, so the death has to end it as well as remove
        // the skill.
        Kill(c.LeaderDies ? *leader : *follower);
        EXPECT_FALSE(Holds(follower->BasicComponents.SkillCaster, companion)) << c.Name;
        EXPECT_FALSE(follower->BasicComponents.SkillCaster.Casting) << c.Name;
        Step(30, Dt);
        EXPECT_EQ(ref.Get(), nullptr) << c.Name;
        // Dying does not remove the game objects here, so both are destroyed before the next case
        // puts new units in the same places.
        Platform::Object::Destroy(leader->GetGameObject());
        Platform::Object::Destroy(follower->GetGameObject());
        Step(1, Dt);
    }
}

// The same definition object is passed for several pairs, but each skill must keep its own copy
// with its own leader. The first follower's death or a later pair must not reach the others
// through it.
TEST_F(MovementBehavioursTest, FollowersOfOneDefinitionEachKeepTheirOwn) {
    MeleeBasicUnit* leader = Held({.Name = "Leader", .Position = {0, 0, 0}});
    MeleeBasicUnit* first = Held({.Name = "First", .Position = {20, 0, 0}});
    MeleeBasicUnit* second = Held({.Name = "Second", .Position = {0, 0, 20}});
    CompanionDefinition shared;
    shared.MaxDistance = 10.0f;
    AddedToCaster(*first, SkillUtil::CreateCompanionSkill(*leader, *first, shared));
    CompanionComponent* kept = AddedToCaster(*second, SkillUtil::CreateCompanionSkill(*leader, *second, shared));
    Kill(*first);
    EXPECT_EQ(kept->Definition.EntityToFollow.Get(), leader);
    // The second follower stands 20 from its leader with a limit of 10, so it must still want to
    // run after the first one's death.
    EXPECT_EQ(kept->CalculatePriority(second->BasicComponents.SkillCaster).Priority, Highest);
    // A later pair made from the same definition does not turn the earlier follower to its leader.
    MeleeBasicUnit* otherLeader = Held({.Name = "OtherLeader", .Position = {0, 0, -20}});
    MeleeBasicUnit* third = Held({.Name = "Third", .Position = {20, 0, -20}});
    CompanionComponent* later = AddedToCaster(*third, SkillUtil::CreateCompanionSkill(*otherLeader, *third, shared));
    EXPECT_EQ(later->Definition.EntityToFollow.Get(), otherLeader);
    EXPECT_EQ(kept->Definition.EntityToFollow.Get(), leader);
}

// Destroys one unit without a death while the follower is running, then kills and destroys the
// other, so that each side's handlers meet a partner that is already gone.
TEST_F(MovementBehavioursTest, DestroyingEitherUnitWhileTheCompanionRunsLeavesNothingBehind) {
    for (bool destroyLeader : {true, false}) {
        MeleeBasicUnit* leader = Held({.Name = "Leader", .Position = {0, 0, 0}});
        MeleeBasicUnit* follower = Held({.Name = "Follower", .Position = {20, 0, 0}});
        CompanionDefinition definition;
        definition.MaxDistance = 10.0f;
        CompanionComponent* companion = AddedToCaster(*follower, SkillUtil::CreateCompanionSkill(*leader, *follower, definition));
        companion->Cast();
        Step(2, Dt);
        Platform::Object::Destroy((destroyLeader ? static_cast<NpcUnit*>(leader) : follower)->GetGameObject());
        Step(20, Dt);
        if (destroyLeader) {
            // The follower was 20 away and would have been sent running, but without a leader the
            // skill must not be chosen.
            EXPECT_EQ(companion->CalculatePriority(follower->BasicComponents.SkillCaster).Priority, Lowest);
            // The follower's own death now runs its companion clean-up after the leader's object
            // has gone.
            Kill(*follower);
        } else {
            Kill(*leader);  // its death list no longer holds the gone follower
        }
        Step(20, Dt);
        Platform::Object::Destroy((destroyLeader ? static_cast<NpcUnit*>(follower) : leader)->GetGameObject());
        Step(1, Dt);
    }
}

// Fleeing needs three things together: enough health lost, an ally with a listed role, and that
// ally within RangeToLook. The first case meets all three, and each of the others fails exactly
// one: 5 lost instead of 20, a tank instead of a healer, or 12 away with a look range of 6.
TEST_F(MovementBehavioursTest, AHurtUnitFleesToAnAllyOfAListedRole) {
    struct Case {
        const char* Name;
        float HealthLost;
        Skills::Behaviour AllyRole;
        Vector3 AllyAt;
        bool Flees;
    };
    const Case cases[] = {
        {"hurt, a healer in range", 20.0f, Skills::Behaviour::Healer, {4, 0, 0}, true},
        {"barely hurt", 5.0f, Skills::Behaviour::Healer, {4, 0, 0}, false},
        {"hurt, an ally of another role", 20.0f, Skills::Behaviour::Tank, {4, 0, 0}, false},
        {"hurt, the healer too far", 20.0f, Skills::Behaviour::Healer, {12, 0, 0}, false},
    };
    for (const Case& c : cases) {
        auto* ally = MakeNpcUnit<RoleUnit>({.Name = "Ally", .Position = c.AllyAt}, [&](RoleUnit& u) { u.Ai.Bahviour = c.AllyRole; });
        BasicUnitController::Instance()->AddEntity(*ally);
        auto* unit = MakeNpcUnit<OneSkillUnit<FleeToBetterPosition>>({.Name = "Coward"}, [](OneSkillUnit<FleeToBetterPosition>& u) {
            u.Held.Definition.GoCloserTo = {Skills::Behaviour::Healer, Skills::Behaviour::RangedSupport};
            u.Held.Definition.RangeToLook = 6.0f;
        });
        BasicUnitController::Instance()->AddEntity(*unit);
        // 110 frames are 5.5 s. The unhurt check below thus runs after the first 5 s window has
        // been renewed.
        Step(110, Dt);  // past the first health window
        auto& caster = unit->BasicComponents.SkillCaster;
        EXPECT_EQ(unit->Held.CalculatePriority(caster).Priority, 0.0f) << c.Name << ": unhurt";
        // The unit's full health is 100, so the case's loss is taken from that; the frame after it
        // lets the change be measured.
        AttributeUtil::SetAttributeCurrentValue(unit->BasicComponents.Attributes, AttributeType::Health, 100.0f - c.HealthLost);
        Step(1, Dt);
        // A unit that does not flee answers 0 and not Lowest, in contrast to the other movement
        // skills here.
        EXPECT_EQ(unit->Held.CalculatePriority(caster).Priority, c.Flees ? Highest : 0.0f) << c.Name;
        if (c.Flees) {
            bool ran = false;
            for (int f = 0; f < 30 && !ran; ++f) {  // up to the controller's next choice
                Step(1, Dt);
                // Watches the skill itself, because a flee leaves the caster's Casting flag unset
                // and cannot be detected there.
                ran = unit->Held.IsFollowing();
            }
            EXPECT_TRUE(ran) << c.Name;
            EXPECT_FALSE(caster.Casting) << c.Name << ": the flee never marks its caster";
            EXPECT_FALSE(unit->Held.GetCanBeCancelled()) << c.Name;
            // The ally it runs to is stored as the combatant's current target, although it is on
            // the unit's own side.
            EXPECT_EQ(unit->BasicComponents.Combatant.CurrentTarget.Get(), ally) << c.Name;
            Arrive(*unit, {3, 0, 0});
            EXPECT_FALSE(unit->Held.IsFollowing()) << c.Name;
        }
        Platform::Object::Destroy(unit->GetGameObject());
        Platform::Object::Destroy(ally->GetGameObject());
        Step(1, Dt);
    }
}

// Covers the time before the first health window has ended, where the loss has to be measured
// against the starting health.
TEST_F(MovementBehavioursTest, AUnitHurtInItsFirstSecondsFleesToo) {
    auto* ally = MakeNpcUnit<RoleUnit>({.Name = "Healer", .Position = {4, 0, 0}}, [](RoleUnit& u) { u.Ai.Bahviour = Skills::Behaviour::Healer; });
    BasicUnitController::Instance()->AddEntity(*ally);
    auto* unit = MakeNpcUnit<OneSkillUnit<FleeToBetterPosition>>({.Name = "Coward", .Health = 100}, [](OneSkillUnit<FleeToBetterPosition>& u) {
        u.Held.Definition.GoCloserTo = {Skills::Behaviour::Healer};
        u.Held.Definition.RangeToLook = 6.0f;
    });
    BasicUnitController::Instance()->AddEntity(*unit);
    auto& caster = unit->BasicComponents.SkillCaster;
    Step(2, Dt);
    // Filling the health at set-up must not count as a gain or a loss, or the first measurement
    // would be wrong.
    EXPECT_EQ(unit->BasicComponents.Alive.Health.DeltaChange, 0.0f) << "the starting health is no change";
    EXPECT_EQ(unit->Held.CalculatePriority(caster).Priority, 0.0f) << "unhurt";
    AttributeUtil::SetAttributeCurrentValue(unit->BasicComponents.Attributes, AttributeType::Health, 70.0f);
    Step(1, Dt);
    // The change is the new health minus the old, 70 - 100 = -30, so a loss is negative.
    EXPECT_FLOAT_EQ(unit->BasicComponents.Alive.Health.DeltaChange, -30.0f);
    EXPECT_EQ(unit->Held.CalculatePriority(caster).Priority, Highest) << "well within the first 5 s";
}

TEST_F(MovementBehavioursTest, TheFollowBehaviourTakesTheChooserOfTheNextReadySkillAndEndsAtItsTargetsDeath) {
    class FollowUnit final : public NpcUnit {
    public:
        FollowTargetBasedOnSkillsComponent Follow;
        std::vector<MeleeBasicAttackComponent> Attacks;

    protected:
        void AddSkills(std::vector<IEntityComponent*>& skills) override {
            skills.push_back(&Follow);
            // Hands out the addresses of vector elements, so Attacks must have its final size
            // before the skills are collected and must not grow later.
            for (auto& a : Attacks) skills.push_back(&a);
        }
    };
    MeleeBasicUnit* enemy = Enemy({2, 0, 0});
    auto* unit = MakeNpcUnit<FollowUnit>({.Name = "Chaser", .Range = 5}, [](FollowUnit& u) {
        u.Follow.Definition.Range = 3.0f;
        // Resized while the unit is being shaped, before AddSkills takes the element addresses.
        u.Attacks.resize(2);
        u.Attacks[0].Definition.Basic.PositionChooserType = Skills::SkillCastPositionChooserType::ClosestToMe;
        u.Attacks[1].Definition.Basic.PositionChooserType = Skills::SkillCastPositionChooserType::NearMeNearTarget;
    });
    unit->Attacks[0].SetCurrentCooldown(3.0f);
    // With 1 s left against 3 s, the second attack is ready sooner, so the follow has to take over
    // its position chooser, NearMeNearTarget.
    unit->Attacks[1].SetCurrentCooldown(1.0f);
    // The lowest priority makes following a fallback behind any skill that can be used. The test
    // therefore casts it by hand.
    EXPECT_EQ(unit->Follow.CalculatePriority(unit->BasicComponents.SkillCaster).Priority, Lowest);
    unit->Follow.Cast();
    EXPECT_EQ(unit->Follow.Definition.PositionChooserType, Skills::SkillCastPositionChooserType::NearMeNearTarget);
    EXPECT_TRUE(unit->Follow.IsFollowing());
    EXPECT_TRUE(unit->BasicComponents.SkillCaster.Casting);
    Arrive(*unit, {1, 0, 0});
    // The target may move again, so an arrival does not end this skill, unlike the waypoint,
    // wander and companion ones.
    EXPECT_TRUE(unit->Follow.IsFollowing()) << "it keeps following on arrival";
    // The target's death is what ends the follow, within the call and without a frame in between.
    Kill(*enemy);
    EXPECT_FALSE(unit->Follow.IsFollowing());
    EXPECT_FALSE(unit->BasicComponents.SkillCaster.Casting);
}

// The enemy at 4 is inside the band from 2 to 6. The drive starts all the same and ends on
// arrival.
TEST_F(MovementBehavioursTest, TheVehicleDrivesToItsBandAndStaysAvailable) {
    Enemy({4, 0, 0});
    auto* unit = MakeNpcUnit<OneSkillUnit<VehicleSkillComponent>>({.Name = "Cart", .Range = 8}, [](OneSkillUnit<VehicleSkillComponent>& u) {
        u.Held.Definition.BasicDefition = {Skills::SkillCastPositionChooserType::AnyPosition, 3.0f, 4, false};
        u.Held.Definition.MaxDistance = 6.0f;
        u.Held.Definition.MinDistance = 2.0f;
    });
    auto& vehicle = unit->Held;
    // The effective range is the unit's own 8 and not the MaxDistance of 6.
    EXPECT_EQ(vehicle.EffectiveRange(), 8.0f);
    EXPECT_EQ(vehicle.CalculatePriority(unit->BasicComponents.SkillCaster).Priority, 4.0f);
    vehicle.Cast();
    EXPECT_TRUE(vehicle.IsDriving());
    EXPECT_TRUE(unit->BasicComponents.SkillCaster.Casting);
    // Arrival frees the caster and leaves the skill available, so the vehicle can be sent off
    // again straight away.
    Arrive(*unit, {0, 0, 0});
    EXPECT_FALSE(vehicle.IsDriving());
    EXPECT_FALSE(unit->BasicComponents.SkillCaster.Casting);
    EXPECT_TRUE(vehicle.IsAvailable()) << "no cooldown ever starts";
    // Driving is positioned by the enemy, yet it leaves no combat target behind on the unit.
    EXPECT_EQ(unit->BasicComponents.Combatant.CurrentTarget.Get(), nullptr);
}

}  // namespace
