#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/TransformChildren.h"
#include "support/EngineFixture.h"

using namespace Platform;

namespace {
class Transforms : public TestSupport::EngineFixture {};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(Transforms, WorldValuesComposeThroughParents) {
    auto* p = GameObject::Create("p");
    auto* c = GameObject::Create("c");
    Transform& pt = p->GetTransform();
    Transform& ct = c->GetTransform();
    pt.SetPosition({10, 0, 0});
    pt.SetRotation(Quaternion::Euler(0, 90, 0));
    pt.SetLocalScale({2, 2, 2});
    ct.SetParent(&pt, false);
    ct.SetLocalPosition({0, 0, 1});

    // Forward of a parent turned 90 degrees about y is +x; the parent's scale doubles the offset.
    ExpectNear(ct.Position(), {12, 0, 0});
    ExpectNear(ct.LossyScale(), {2, 2, 2});
    ExpectNear(ct.Forward(), {1, 0, 0});
    ExpectNear(pt.InverseTransformPoint(ct.Position()), {0, 0, 1});

    ct.SetPosition({10, 4, 0});
    ExpectNear(ct.LocalPosition(), {0, 2, 0});
    ct.SetRotation(Quaternion::identity);
    ExpectNear(ct.LocalEulerAngles(), {0, 270, 0});
}

TEST_F(Transforms, SetParentKeepsWorldPlaceOnlyWhenAsked) {
    auto* p = GameObject::Create("p");
    p->GetTransform().SetPosition({5, 5, 5});
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    a->GetTransform().SetPosition({1, 0, 0});
    b->GetTransform().SetPosition({1, 0, 0});
    a->GetTransform().SetParent(&p->GetTransform());
    b->GetTransform().SetParent(&p->GetTransform(), false);
    ExpectNear(a->GetTransform().Position(), {1, 0, 0});
    ExpectNear(a->GetTransform().LocalPosition(), {-4, -5, -5});
    ExpectNear(b->GetTransform().Position(), {6, 5, 5});
}

TEST_F(Transforms, ChildrenKeepOrderAndFindFollowsPaths) {
    auto* root = GameObject::Create("root");
    Transform& rt = root->GetTransform();
    for (const char* n : {"a", "b", "c"}) GameObject::Create(n)->GetTransform().SetParent(&rt);
    auto* deep = GameObject::Create("deep");
    deep->GetTransform().SetParent(rt.Find("b"));
    deep->SetActive(false);

    ASSERT_EQ(rt.ChildCount(), 3u);
    EXPECT_EQ(rt.GetChild(0)->Name(), "a");
    EXPECT_EQ(rt.GetChild(2)->Name(), "c");
    EXPECT_EQ(rt.GetChild(3), nullptr);
    EXPECT_EQ(rt.Find("b/deep"), &deep->GetTransform());  // inactive children are found too
    EXPECT_EQ(rt.Find("b/missing"), nullptr);
    EXPECT_EQ(rt.Find("deep"), nullptr);  // only direct children by plain name

    rt.Find("c")->SetSiblingIndex(0);
    rt.Find("a")->SetAsLastSibling();
    EXPECT_EQ(rt.GetChild(0)->Name(), "c");
    EXPECT_EQ(rt.GetChild(1)->Name(), "b");
    EXPECT_EQ(rt.GetChild(2)->Name(), "a");
    EXPECT_EQ(rt.Find("b")->GetSiblingIndex(), 1);

    EXPECT_EQ(GameObject::Find("root/b"), rt.Find("b")->GetGameObject());
    EXPECT_EQ(GameObject::Find("/b"), nullptr);  // not a root
    EXPECT_EQ(GameObject::Find("deep"), nullptr);  // inactive
}

TEST_F(Transforms, RoomForChildrenKeepsThemAndTheirOrder) {
    auto* root = GameObject::Create("root");
    Transform& rt = root->GetTransform();
    for (const char* n : {"a", "b"}) GameObject::Create(n)->GetTransform().SetParent(&rt);
    TransformChildren::Reserve(rt, 8);
    EXPECT_GE(TransformChildren::Room(rt), 8u);
    ASSERT_EQ(rt.ChildCount(), 2u);
    EXPECT_EQ(rt.GetChild(0)->Name(), "a");
    EXPECT_EQ(rt.GetChild(1)->Name(), "b");
    const std::size_t room = TransformChildren::Room(rt);
    TransformChildren::Reserve(rt, 1);
    EXPECT_EQ(TransformChildren::Room(rt), room) << "a smaller ask never shrinks the room";
    for (const char* n : {"c", "d", "e", "f", "g", "h"}) GameObject::Create(n)->GetTransform().SetParent(&rt);
    EXPECT_EQ(TransformChildren::Room(rt), room) << "children up to the room join without growing the list";
    EXPECT_EQ(rt.GetChild(7)->Name(), "h");
}

TEST_F(Transforms, CyclesAreRefused) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    b->GetTransform().SetParent(&a->GetTransform());
    a->GetTransform().SetParent(&b->GetTransform());
    a->GetTransform().SetParent(&a->GetTransform());
    EXPECT_EQ(a->GetTransform().Parent(), nullptr);
    EXPECT_EQ(b->GetTransform().Parent(), &a->GetTransform());
    EXPECT_EQ(LogSink::Count(LogLevel::Error), 2u);
}
