/*
 * Checks overlap queries against sphere and box colliders, the separation test for turned boxes,
 * and the table of layer names. Tests place colliders on new game objects, run Physics queries and
 * compare the names of the hits in order. Physics and the layer table hold state shared by the
 * whole process, so the fixture resets both after each test. Expected hits sit close to the exact
 * contact distance, which makes small errors in scale or rotation visible.
 */
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

using namespace Platform;

namespace {

class PhysicsTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        // Both resets come before the engine fixture goes down. Without the second, names set by
        // the layer test would reach later tests.
        Physics::Release();
        LayerMask::ResetTable();
        EngineFixture::TearDown();
    }

    // The radius is written after the collider is added and enabled, so queries must read the
    // current value and not one stored at that moment. The object belongs to the engine; the test
    // does not delete the pointer.
    static SphereCollider* Sphere(const char* name, Vector3 at, float radius, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->GetTransform().SetPosition(at);
        auto* c = go->AddComponent<SphereCollider>();
        c->radius = radius;
        return c;
    }
    // The size here is the full edge length, whereas OverlapBox takes half extents.
    static BoxCollider* Box(const char* name, Vector3 at, Vector3 size, Vector3 euler = {}, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->GetTransform().SetPosition(at);
        go->GetTransform().SetEulerAngles(euler);
        auto* c = go->AddComponent<BoxCollider>();
        c->size = size;
        return c;
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& hits) {
        std::vector<std::string> names;
        for (auto* c : hits) names.push_back(c->Name());
        return names;
    }
};

TEST_F(PhysicsTest, SphereQueryFindsOverlappingCollidersOnTheMaskInEnableOrder) {
    Sphere("near", {1, 0, 0}, 0.5f, 9);
    Sphere("touching", {3, 0, 0}, 1.0f, 0);  // exactly 2 + 1 away from a radius-2 query
    Sphere("far", {10, 0, 0}, 1.0f, 0);
    // The near face lies at z = -1.9, inside the query radius of 2.
    Box("box", {0, 0, -2.4f}, {1, 1, 1}, {}, 9);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2.0f)), (std::vector<std::string>{"near", "touching", "box"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2.0f, 1 << 9)), (std::vector<std::string>{"near", "box"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 2.0f, 1 << 4).empty());

    const auto& q = Physics::Queries();
    // Queries that find nothing are recorded too, and entry 1 is the one with the mask for layer
    // 9.
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[1].Kind, "OverlapSphere");
    EXPECT_EQ(q[1].LayerMask, 1 << 9);
    EXPECT_EQ(q[1].Hits, 2u);
    EXPECT_FLOAT_EQ(q[1].Radius, 2.0f);
}

TEST_F(PhysicsTest, OnlyEnabledCollidersOnActiveObjectsTakePartAndTriggersFollowTheSetting) {
    // The four spheres are identical in place and size, so only their state can decide which of
    // them is found.
    SphereCollider* disabled = Sphere("disabled", {0, 0, 0}, 1.0f);
    SphereCollider* inactive = Sphere("inactive", {0, 0, 0}, 1.0f);
    SphereCollider* trigger = Sphere("trigger", {0, 0, 0}, 1.0f);
    SphereCollider* destroyed = Sphere("destroyed", {0, 0, 0}, 1.0f);
    disabled->SetEnabled(false);
    inactive->GetGameObject()->SetActive(false);
    trigger->isTrigger = true;
    Object::DestroyImmediate(destroyed->GetGameObject());
    EXPECT_EQ(Names(Physics::OverlapSphere({}, 0.5f)), std::vector<std::string>{"trigger"});
    EXPECT_TRUE(Physics::OverlapSphere({}, 0.5f, LayerMask::AllLayers, QueryTriggerInteraction::Ignore).empty());
    // This setting applies to calls that name no trigger handling. An explicit Ignore or Collide
    // overrides it, as the calls before and after show.
    Physics::queriesHitTriggers = false;
    EXPECT_TRUE(Physics::OverlapSphere({}, 0.5f).empty());
    EXPECT_EQ(Physics::OverlapSphere({}, 0.5f, LayerMask::AllLayers, QueryTriggerInteraction::Collide).size(), 1u);
    inactive->GetGameObject()->SetActive(true);
    // The count covers the trigger and the sphere whose object was switched on again, but not the
    // disabled or the destroyed one.
    EXPECT_EQ(Physics::ColliderCount(), 2u);
}

TEST_F(PhysicsTest, ShapesFollowTheirTransformScaleAndRotation) {
    SphereCollider* s = Sphere("scaled", {0, 0, 0}, 0.5f);
    // The scaled radius is 0.5 * 4 = 2, so a query of radius 2 reaches it up to a distance of 4:
    // 3.9 hits and 4.1 misses.
    s->GetTransform()->SetLocalScale({1, 4, 1});  // the largest axis scales the radius: 2
    EXPECT_EQ(Physics::OverlapSphere({3.9f, 0, 0}, 2.0f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({4.1f, 0, 0}, 2.0f).empty());
    // The sphere has to go first, as it would also be found by the queries around the box.
    Object::DestroyImmediate(s->GetGameObject());

    // A 2 x 2 box turned 45 degrees reaches sqrt(2) along x.
    Box("turned", {0, 0, 0}, {2, 2, 2}, {0, 45, 0});
    // The corner is at x = 1.414. The first query reaches down to 1.8 - 0.45 = 1.35 and hits; the
    // second stops at 1.45 and misses.
    EXPECT_EQ(Physics::OverlapSphere({1.8f, 0, 0}, 0.45f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({1.9f, 0, 0}, 0.45f).empty());
    EXPECT_TRUE(Physics::OverlapSphere({1.3f, 0, 1.3f}, 0.2f).empty());  // the corner is cut away
}

TEST_F(PhysicsTest, BoxQueriesAgainstSpheresAndBoxes) {
    Sphere("ball", {0, 0, 3.5f}, 1.0f);
    Box("crate", {3, 0, 0}, {2, 2, 2});
    // The ball begins at z = 2.5 and the crate at x = 2. Half extents of 2.6 along z and 2.05
    // along x each reach one of them and stay clear of the other.
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {1, 1, 2.6f})), std::vector<std::string>{"ball"});
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {2.05f, 1, 1})), std::vector<std::string>{"crate"});
    // Turned 45 degrees the query box reaches sqrt(2) * 1.5 = 2.12 along x.
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {1.5f, 1, 1.5f}, Quaternion::Euler(0, 45, 0))),
              std::vector<std::string>{"crate"});
    // Without the turn the same box ends at x = 1.5, short of the crate.
    EXPECT_TRUE(Physics::OverlapBox({0, 0, 0}, {1.5f, 1, 1.5f}).empty());
    EXPECT_EQ(Physics::Queries().back().Kind, "OverlapBox");
}

TEST_F(PhysicsTest, EdgeToEdgeSeparationOfTurnedBoxes) {
    using PhysicsGeometry::BoxBox;
    // Half extents of 1 make cubes with edges of length 2.
    const Vector3 h{1, 1, 1};
    const Quaternion none = Quaternion::identity;
    // One cube turned about z stands on an edge, the other turned about x hangs from one: the edges
    // cross at 2 x sqrt(2) = 2.83, and only the cross product of those edges parts the cubes above that.
    const Quaternion a = Quaternion::Euler(0, 0, 45);
    const Quaternion b = Quaternion::Euler(45, 0, 0);
    EXPECT_FALSE(BoxBox({0, 0, 0}, h, a, {0, 2.9f, 0}, h, b));
    EXPECT_TRUE(BoxBox({0, 0, 0}, h, a, {0, 2.75f, 0}, h, b));
    // Contact counts as overlap: the half extents add up to exactly the distance of 2.
    EXPECT_TRUE(BoxBox({0, 0, 0}, h, none, {2, 0, 0}, h, none));  // faces touching
    EXPECT_FALSE(BoxBox({0, 0, 0}, h, none, {2.01f, 0, 0}, h, none));
}

TEST_F(PhysicsTest, LayerTable) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    // An unknown name gives -1, so a result must be checked before it is used in a shift.
    EXPECT_EQ(LayerMask::NameToLayer("Floor"), -1);
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
    EXPECT_EQ(LayerMask::LayerToName(40), "");

    ASSERT_TRUE(LayerMask::LoadTableFile(std::string(TF_CONTENT_DIR) + "/engine/layers.json"));
    const int floor = LayerMask::NameToLayer("Floor");
    const int ui3d = LayerMask::NameToLayer("3DUI");
    // The engine's layer file must place Floor at index 8 or above while UI keeps its built-in
    // index 5.
    ASSERT_GE(floor, 8);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    // A name that is not in the table adds no bit to the mask and does not spoil the others.
    EXPECT_EQ(LayerMask::GetMask({"UI", "3DUI", "NoSuchLayer"}), (1 << 5) | (1 << ui3d));
    EXPECT_TRUE(LayerMask(LayerMask::GetMask({"Floor"})).Contains(floor));

    EXPECT_FALSE(LayerMask::SetLayerName(20, "Floor"));  // one name, one layer
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Sky"));
    EXPECT_TRUE(LayerMask::SetLayerName(20, "Sky"));

    // A bad file leaves the table as it was.
    EXPECT_FALSE(LayerMask::LoadTable(R"({"Layers": [{"Index": 8, "Name": "A"}, {"Index": 99, "Name": "B"}]})"));
    // The load before this one starts with a valid entry and fails on index 99, so entries must
    // not be applied until the whole file has passed. The name Sky set above has to survive both
    // failures.
    EXPECT_FALSE(LayerMask::LoadTable("{not json"));
    EXPECT_EQ(LayerMask::NameToLayer("Sky"), 20);
    EXPECT_EQ(LayerMask::NameToLayer("Floor"), floor);
    EXPECT_GE(LogSink::Count(LogLevel::Error), 3u);
}

}  // namespace
