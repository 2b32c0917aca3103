/*
 * Exercises the small components attached to units: the line that draws a walker's path, the
 * sinking of a dead unit, and the navmesh cutters that move aside while their object is inactive.
 * Tests drive them through the unit's movement fields, its events, object activation and frames,
 * then read positions and line points. Further cases copy objects, directly or through a pool, to
 * show that a copy works on its own parts. The last one destroys extras and units in both orders
 * to show that neither side reaches the other once it is gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/pools/specifics/SetupableSceneObjectInstantiator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/pathfinding/NavmeshCut.h"
#include "platform/pathfinding/Path.h"
#include "platform/render/LineRenderer.h"
#include "support/AllocationCounter.h"
#include "support/EngineFixture.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevel.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/extras/HideOnDeath.h"
#include "units/core/extras/NavMeshCutDisableHack.h"
#include "units/core/extras/RanderPath.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using TestSupport::MakeMeleeUnit;
using TestSupport::TestMeleeUnit;

class UnitExtrasTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<TestSupport::UnitLevel>();
        unit = MakeMeleeUnit({.Name = "Walker", .Position = {1, 0, 2}, .Damage = 0});
    }
    // The path must be unhooked before the reset tears the unit down, since the fixture owns it. A
    // test that destroys the unit itself would have to set the pointer to null for this check to
    // hold.
    void TearDown() override {
        if (unit != nullptr) unit->Components.Movement.CurrentPath = nullptr;  // the test's own path, not a pooled one
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }
    // The line sits on an object of its own, and the link is set before the frame runs, so the
    // component's first frame already finds it. That frame also comes before a path is given.
    RanderPath* AddPathLine() {
        auto* lineObject = Platform::GameObject::Create("PathLine");
        auto* line = lineObject->AddComponent<Platform::LineRenderer>();
        auto* render = unit->GetGameObject()->AddComponent<RanderPath>();
        render->RenderToUse = line;
        Step();
        return render;
    }
    // Waypoint i lies at x = i, so the x of a drawn point tells which waypoint it came from. The z
    // of 100 keeps them apart from the unit at (1, 0, 2).
    void WalkPath(int waypoints, int index) {
        path.VectorPath.clear();
        for (int i = 0; i < waypoints; ++i) path.VectorPath.push_back({static_cast<float>(i), 0.0f, 100.0f});
        unit->Components.Movement.CurrentPath = &path;
        unit->Components.Movement.CurrentWayPointIndex = index;
    }

    std::unique_ptr<TestSupport::UnitLevel> level;
    TestMeleeUnit* unit = nullptr;
    // One path is reused by every WalkPath call, so a later call changes the path the unit is
    // already walking.
    Platform::Pathfinding::Path path;
};

TEST_F(UnitExtrasTest, APathLineHoldsTheUnitAndTheWaypointsAheadWithinThirtyPoints) {
    struct Row {
        int waypoints, index, points;
    };
    // 50 waypoints at 10: the unit's position and waypoints 10 to 29. A path walked from its start
    // fills the 30 places with the unit and 29 waypoints, never 31.
    const Row rows[] = {{50, 10, 21}, {50, 0, 30}, {30, 0, 30}, {29, 0, 30}, {5, 0, 6}, {5, 4, 2}, {5, 5, 1}, {40, 35, 1}};
    // Waypoints from number 30 on are not drawn. At index 35 of 40 the walker is past them all, so
    // one point, the unit itself, is left; at index 4 of 5 the last waypoint is added and there
    // are two.
    for (const Row& r : rows) EXPECT_EQ(RanderPath::PointCount(r.waypoints, r.index), r.points) << r.waypoints << " at " << r.index;

    RanderPath* render = AddPathLine();
    ASSERT_NE(render->Line(), nullptr);
    EXPECT_FALSE(render->Line()->Enabled()) << "no path, no line";
    // Gives 1 + (30 - 10) = 21 points: the unit, then waypoints 10 to 29 as points 1 to 20.
    WalkPath(50, 10);
    Step();
    EXPECT_TRUE(render->Line()->Enabled());
    ASSERT_EQ(render->Line()->PositionCount(), 21);
    EXPECT_FLOAT_EQ(render->Line()->GetPosition(0).x, 1.0f) << "point 0 is the unit";
    EXPECT_FLOAT_EQ(render->Line()->GetPosition(1).x, 10.0f);
    EXPECT_FLOAT_EQ(render->Line()->GetPosition(20).x, 29.0f);

    WalkPath(50, 0);
    // The longer path is in place for all nineteen frames, yet the old 21 points stay until the
    // twentieth frame since the last drawing.
    Step(19);
    EXPECT_EQ(render->Line()->PositionCount(), 21) << "redrawn every 20 frames";
    Step(1);
    EXPECT_EQ(render->Line()->PositionCount(), 30);
    // The unit takes point 0, so waypoint i is point i + 1 here, and the last place, 29, holds
    // waypoint 28.
    EXPECT_FLOAT_EQ(render->Line()->GetPosition(29).x, 28.0f);

    StatusUtil::AddStatus(unit->Components.Status, EntityStatus::Paused);
    Step();
    EXPECT_FALSE(render->Line()->Enabled()) << "hidden while paused";
    StatusUtil::RemoveStatus(unit->Components.Status, EntityStatus::Paused);
    unit->Components.Movement.OnReachTarget.Call();
    EXPECT_FALSE(render->Line()->Enabled());
    // With the path gone, the next frame has nothing to show, even though the pause has been
    // lifted.
    unit->Components.Movement.CurrentPath = nullptr;
    Step();
    EXPECT_FALSE(render->Shown());
}

TEST_F(UnitExtrasTest, ADeadUnitSinksAndCuttersComeBackWhereTheyWere) {
    unit->GetGameObject()->AddComponent<HideOnDeath>();
    Step();
    const Platform::Vector3 before = unit->GetTransform()->Position();
    // No frame runs between the death call and the checks: the unit is moved 30 down inside the
    // event itself, and x is left alone.
    unit->Components.Unit.OnDeath.Call(&unit->Components.Unit);
    EXPECT_FLOAT_EQ(unit->GetTransform()->Position().y, before.y - 30.0f);
    EXPECT_FLOAT_EQ(unit->GetTransform()->Position().x, before.x);

    auto* holder = Platform::GameObject::Create("Gate");
    auto* child = Platform::GameObject::Create("Cut");
    child->GetTransform().SetParent(&holder->GetTransform(), false);
    auto* cut = child->AddComponent<Platform::Pathfinding::NavmeshCut>();
    // The cutter is given its place before the hack is added, so this is the place it must return
    // to.
    cut->GetTransform()->SetLocalPosition({1.5f, 0.25f, -2.0f});
    auto* hack = holder->AddComponent<NavMeshCutDisableHack>();
    // The list was not filled by the test: the component found the cutter on its holder's child by
    // itself.
    ASSERT_EQ(hack->NavmeshCut.size(), 1u);
    // Deactivating moves the cutter 50 along x, 1.5 - 50 = -48.5, and activating restores it. The
    // second round shows that the shift does not add up: a wrong restore would start it from
    // another place.
    for (int i = 0; i < 2; ++i) {
        holder->SetActive(false);
        EXPECT_FLOAT_EQ(cut->GetTransform()->LocalPosition().x, -48.5f);
        holder->SetActive(true);
        EXPECT_FLOAT_EQ(cut->GetTransform()->LocalPosition().x, 1.5f);
        EXPECT_FLOAT_EQ(cut->GetTransform()->LocalPosition().y, 0.25f);
        EXPECT_FLOAT_EQ(cut->GetTransform()->LocalPosition().z, -2.0f);
    }
}

// A pooled unit is a copy of its template, whose links name the template's own parts: the copy's
// extras work on the copy's cutter and line, and the template's stay as they were.
TEST_F(UnitExtrasTest, ACopyOfAUnitMovesItsOwnCuttersAndDrawsWithItsOwnLine) {
    auto* holder = Platform::GameObject::Create("Template");
    auto* child = Platform::GameObject::Create("Cutter");
    child->GetTransform().SetParent(&holder->GetTransform(), false);
    auto* cut = child->AddComponent<Platform::Pathfinding::NavmeshCut>();
    auto* lineObject = Platform::GameObject::Create("PathLine");
    lineObject->GetTransform().SetParent(&holder->GetTransform(), false);
    auto* line = lineObject->AddComponent<Platform::LineRenderer>();
    auto* hack = holder->AddComponent<NavMeshCutDisableHack>();
    // The link is set by hand to the template's own cutter, so the copy starts from a filled list
    // that has to be turned towards its own child.
    hack->NavmeshCut = {Platform::ObjectRef<Platform::Pathfinding::NavmeshCut>(cut)};
    auto* render = holder->AddComponent<RanderPath>();
    render->RenderToUse = line;

    auto* copy = Platform::Object::Instantiate(holder);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<NavMeshCutDisableHack>();
    ASSERT_EQ(copied->NavmeshCut.size(), 1u);
    Platform::Transform* copyCutter = copy->GetTransform().Find("Cutter");
    ASSERT_NE(copyCutter, nullptr);
    // Compared by pointer with the component found under the copy: a link still naming the
    // template's cutter would have the right type and size but fail here.
    EXPECT_EQ(copied->NavmeshCut[0].Get(), copyCutter->GetGameObject()->GetComponent<Platform::Pathfinding::NavmeshCut>());
    Platform::Transform* copyLine = copy->GetTransform().Find("PathLine");
    ASSERT_NE(copyLine, nullptr);
    EXPECT_EQ(copy->GetComponent<RanderPath>()->RenderToUse.Get(), copyLine->GetGameObject()->GetComponent<Platform::LineRenderer>());

    // Both cutters started at local x 0, so the copy's moves to 0 - 50 = -50 while the template's
    // shows whether it was touched by mistake.
    copy->SetActive(false);
    EXPECT_FLOAT_EQ(copyCutter->LocalPosition().x, -50.0f) << "the copy's cutter leaves the walkable area";
    EXPECT_FLOAT_EQ(cut->GetTransform()->LocalPosition().x, 0.0f) << "the template's stays";
    copy->SetActive(true);
    EXPECT_FLOAT_EQ(copyCutter->LocalPosition().x, 0.0f);
}

// A pooled unit's copy is made at the level's set-up and first runs when it first spawns, in the
// fight: its line is made from the template's line with the copy, hidden, with room for the most
// points it draws, so that neither its first frame nor its first drawn path asks the heap; it is made
// once, and goes with its copy.
TEST_F(UnitExtrasTest, APooledCopyMakesItsLineWithTheCopyOnceAndTheLineGoesWithIt) {
    Platform::GameObject* holder = unit->GetGameObject();  // the walker, as the template of a pool
    // The template is switched off before the pool copies it, and the copy is switched on further
    // down, so the line is checked first on a copy that has not yet run a frame.
    holder->SetActive(false);
    auto* lineObject = Platform::GameObject::Create("PathLineTemplate");
    auto* line = lineObject->AddComponent<Platform::LineRenderer>();
    holder->AddComponent<RanderPath>()->RenderToUse = line;
    // Counts the line renderers in the scene. The template's line exists before the first count,
    // so one copy may raise it by exactly one.
    const auto lines = [] { return Platform::Object::FindObjectsOfType<Platform::LineRenderer>().size(); };
    const std::size_t before = lines();

    Corvane::Gameplay::Pool::Specifics::SetupableSceneObjectInstantiator<RanderPath> pool(holder);
    RanderPath* pooled = pool.Instantiate();
    ASSERT_NE(pooled, nullptr);
    Platform::LineRenderer* made = pooled->Line();
    ASSERT_NE(made, nullptr) << "the pool makes the copy with its line";
    EXPECT_NE(made, line);
    EXPECT_FALSE(made->IsVisible()) << "hidden until the unit walks";
    EXPECT_EQ(lines(), before + 1);

    pooled->GetGameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(pooled->Line(), made) << "its first frame makes no second line";
    EXPECT_FALSE(made->IsVisible());
    EXPECT_EQ(lines(), before + 1);
    // The path has to go to the copy's own movement, so the unit is looked up on the copied
    // object; the fixture's unit is the inactive template.
    auto* walker = dynamic_cast<TestMeleeUnit*>(pooled->GetGameObject()->GetComponent<Corvane::Gameplay::Unit::Entity>());
    ASSERT_NE(walker, nullptr);
    // The path is filled before the allocation counter starts, so the growth of its vector is not
    // counted against the drawing.
    for (int i = 0; i < 50; ++i) path.VectorPath.push_back({static_cast<float>(i), 0.0f, 100.0f});
    walker->Components.Movement.CurrentPath = &path;
    walker->Components.Movement.CurrentWayPointIndex = 0;
    std::size_t drawnWith = 0;
    {
        // The counter covers one frame and nothing else, and its result is saved inside the block,
        // so the checks after it cannot add to the count.
        const TestSupport::AllocationCounter counter;
        Step(1);
        drawnWith = counter.Count();
    }
    EXPECT_TRUE(made->IsVisible());
    EXPECT_EQ(made->PositionCount(), RanderPath::MaxPathPoints) << "the unit and the first 29 waypoints";
    // Where allocations cannot be counted the number proves nothing, so the check is left out and
    // the rest of the test still holds.
    if (TestSupport::AllocationCounter::Available()) {
        EXPECT_EQ(drawnWith, 0u) << "the first drawn path of the most points fits the room made with the line";
    }
    Step(2);
    EXPECT_EQ(pooled->Line(), made) << "later frames make no second line";
    EXPECT_EQ(lines(), before + 1);

    // TearDown clears the path of the fixture's unit but not of this copy, so it is cleared here
    // before the copy is destroyed.
    walker->Components.Movement.CurrentPath = nullptr;  // the test's own path, not a pooled one

    // The reference reads as null once its object is gone, which lets the test ask about the line
    // without using a dangling pointer.
    const Platform::ObjectRef<Platform::LineRenderer> kept(made);
    Platform::Object::DestroyImmediate(pooled->GetGameObject());
    Step(1);
    EXPECT_EQ(kept.Get(), nullptr) << "the copy's line goes with it";
}

TEST_F(UnitExtrasTest, ExtrasDestroyedBeforeOrAfterTheirUnitNeverReachIt) {
    auto* hide = unit->GetGameObject()->AddComponent<HideOnDeath>();
    RanderPath* render = AddPathLine();
    // Just the two components are destroyed; the unit and its events live on, so a handler left
    // registered would be called into freed memory below.
    Platform::Object::DestroyImmediate(hide);
    Platform::Object::DestroyImmediate(render);
    const float height = unit->GetTransform()->Position().y;
    unit->Components.Movement.OnReachTarget.Call();  // under the sanitizer: no call into the freed extras
    unit->Components.Unit.OnDeath.Call(&unit->Components.Unit);
    EXPECT_FLOAT_EQ(unit->GetTransform()->Position().y, height) << "no sinking extra is left to sink the unit";

    // The extras on a second unit that goes away first.
    TestMeleeUnit* other = MakeMeleeUnit({.Name = "Other", .Position = {5, 0, 5}, .Damage = 0});
    auto* lineObject = Platform::GameObject::Create("Line2");
    auto* sideObject = Platform::GameObject::Create("Side");
    auto* sideRender = sideObject->AddComponent<RanderPath>();
    sideRender->RenderToUse = lineObject->AddComponent<Platform::LineRenderer>();
    // These extras sit on a separate object and are linked to the unit by hand, so the unit can be
    // destroyed while they stay. On the unit's own object they would go with it.
    sideRender->Entity = other;
    auto* sideHide = sideObject->AddComponent<HideOnDeath>();
    sideHide->ToHide = other;
    // Runs a frame with the unit still present, so the extras have worked with it before it goes.
    Step();
    Platform::Object::DestroyImmediate(other->GetGameObject());
    Step();
    EXPECT_EQ(sideRender->Entity.Get(), nullptr) << "the unit reads as gone";
    EXPECT_EQ(sideHide->ToHide.Get(), nullptr);
    EXPECT_FALSE(sideRender->Shown()) << "no line is drawn for a unit that is gone";
    // Now the extras go after their unit, the reverse of the first half, and must not try to leave
    // events that no longer exist.
    Platform::Object::DestroyImmediate(sideObject);
    Step();
    EXPECT_EQ(Platform::GameObject::Find("Side"), nullptr);
}

}  // namespace
