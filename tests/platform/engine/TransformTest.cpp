/*
 * Checks position, rotation and scale through parents, child order and lookup, and the hierarchy
 * walk for components. The tests build small trees with GameObject::Create and SetParent, then
 * compare world and local values, names or tags. SetParent keeps the world place by default;
 * passing false keeps the local values instead, and the expected numbers depend on which was used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/TransformChildren.h"
#include "support/EngineFixture.h"

using namespace Platform;

namespace {
class Transforms : public TestSupport::EngineFixture {};

// The tolerance is absolute, per axis, and absorbs float rounding from the rotation math.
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
    // The world offset from the parent is (0, 4, 0); the turn about y leaves it alone and the
    // scale of 2 halves it.
    ExpectNear(ct.LocalPosition(), {0, 2, 0});
    ct.SetRotation(Quaternion::identity);
    // No world turn under a parent turned 90 degrees needs a local turn of -90, which reads back
    // as 270.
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
    // Local is world minus parent here: 1-5, 0-5, 0-5. For b the local (1, 0, 0) stayed, so its
    // world x is 5+1.
    ExpectNear(a->GetTransform().LocalPosition(), {-4, -5, -5});
    ExpectNear(b->GetTransform().Position(), {6, 5, 5});
}

TEST_F(Transforms, ChildrenKeepOrderAndFindFollowsPaths) {
    auto* root = GameObject::Create("root");
    Transform& rt = root->GetTransform();
    for (const char* n : {"a", "b", "c"}) GameObject::Create(n)->GetTransform().SetParent(&rt);
    auto* deep = GameObject::Create("deep");
    // Find has to succeed here: a null parent would leave deep as a root.
    deep->GetTransform().SetParent(rt.Find("b"));
    deep->SetActive(false);

    ASSERT_EQ(rt.ChildCount(), 3u);
    EXPECT_EQ(rt.GetChild(0)->Name(), "a");
    EXPECT_EQ(rt.GetChild(2)->Name(), "c");
    // An index past the end gives null rather than failing.
    EXPECT_EQ(rt.GetChild(3), nullptr);
    EXPECT_EQ(rt.Find("b/deep"), &deep->GetTransform());  // inactive children are found too
    EXPECT_EQ(rt.Find("b/missing"), nullptr);
    EXPECT_EQ(rt.Find("deep"), nullptr);  // only direct children by plain name

    // From a, b, c: moving c to 0 gives c, a, b, and sending a last gives c, b, a.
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
    // Read back because the room may be larger than the 8 asked for.
    const std::size_t room = TransformChildren::Room(rt);
    TransformChildren::Reserve(rt, 1);
    EXPECT_EQ(TransformChildren::Room(rt), room) << "a smaller ask never shrinks the room";
    // Six more make eight children, the amount reserved, so h lands at index 7.
    for (const char* n : {"c", "d", "e", "f", "g", "h"}) GameObject::Create(n)->GetTransform().SetParent(&rt);
    EXPECT_EQ(TransformChildren::Room(rt), room) << "children up to the room join without growing the list";
    EXPECT_EQ(rt.GetChild(7)->Name(), "h");
}

TEST_F(Transforms, CyclesAreRefused) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    b->GetTransform().SetParent(&a->GetTransform());
    // b is already under a, so this would close a loop; the next line asks for a to be its own
    // parent. Each is refused with one error and the tree stays as it was.
    a->GetTransform().SetParent(&b->GetTransform());
    a->GetTransform().SetParent(&a->GetTransform());
    EXPECT_EQ(a->GetTransform().Parent(), nullptr);
    EXPECT_EQ(b->GetTransform().Parent(), &a->GetTransform());
    EXPECT_EQ(LogSink::Count(LogLevel::Error), 2u);
}

namespace {
struct BranchTag : Component {
    explicit BranchTag(std::string t = "") : tag(std::move(t)) {}
    std::string tag;
};
}  // namespace

// The lookups over a hierarchy walk the object, then each child's branch whole before the next
// child's, in the children's order; inactive branches only on request; the first match ends the walk.
TEST_F(Transforms, ChildrenLookupsWalkEachBranchInOrderAndStopAtTheFirstMatch) {
    auto* root = GameObject::Create("root");
    auto make = [](const char* name, GameObject* parent) {
        auto* go = GameObject::Create(name);
        go->GetTransform().SetParent(&parent->GetTransform(), false);
        // The tag repeats the object's name, so the walk order can be read from the tags.
        go->AddComponent<BranchTag>(name);
        return go;
    };
    root->AddComponent<BranchTag>("root");
    GameObject* a = make("a", root);
    make("a1", a);
    GameObject* a2 = make("a2", a);
    make("a2x", a2);
    GameObject* b = make("b", root);
    make("b1", b);
    GameObject* c = make("c", root);
    make("c1", c);
    // Hides b1 from the default walk as well, though only b's own flag is changed.
    b->SetActive(false);

    std::vector<std::string> active;
    for (auto* t : root->GetComponentsInChildren<BranchTag>()) active.push_back(t->tag);
    EXPECT_EQ(active, (std::vector<std::string>{"root", "a", "a1", "a2", "a2x", "c", "c1"}));
    std::vector<std::string> all;
    for (auto* t : root->GetComponentsInChildren<BranchTag>(true)) all.push_back(t->tag);
    EXPECT_EQ(all, (std::vector<std::string>{"root", "a", "a1", "a2", "a2x", "b", "b1", "c", "c1"}));

    EXPECT_EQ(a->GetComponentInChildren<BranchTag>()->tag, "a") << "the object itself comes first";
    // Immediate, so the lookup on the next line no longer sees root's tag and has to go on to a.
    Object::DestroyImmediate(root->GetComponent<BranchTag>());
    EXPECT_EQ(root->GetComponentInChildren<BranchTag>()->tag, "a") << "then its first child, not a later branch";
    EXPECT_EQ(b->GetComponentInChildren<BranchTag>(), nullptr) << "an inactive object hides its branch";
    // Asking for inactive objects makes b itself the first match again.
    EXPECT_EQ(b->GetComponentInChildren<BranchTag>(true)->tag, "b");
}
