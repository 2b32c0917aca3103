/*
 * Checks what Instantiate copies from a template and when the copy wakes. Health stands for an
 * ordinary component, with a plain value, a pointer into its own template and a pointer to
 * something outside it, and its Awake writes to a journal so the moment of waking can be tested.
 * The tests cover an active template with a child, an inactive one cloned under a parent, and a
 * component that cannot be copied.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "support/EngineFixture.h"

using namespace Platform;

namespace {
std::vector<std::string> instantiateJournal;

struct Health : Component {
    int hp = 10;
    Transform* muzzle = nullptr;  // a part of the same template
    GameObject* target = nullptr; // something outside it
    void Awake() override {
        // Every part of the clone is there before the first Awake.
        instantiateJournal.push_back("Awake " + GetGameObject()->Name() + (GetTransform()->Find("muzzle") ? " sees muzzle" : ""));
    }
    // Copying the component copies the raw pointers. The map turns one to a part of the template
    // into the clone's own part and gives back an outside one unchanged; without this, muzzle
    // would still point into the template.
    void RemapReferences(const CloneMap& map) override { muzzle = map.Map(muzzle); target = map.Map(target); }
};

// The unique_ptr member deletes the copy constructor, so this type has no way to be cloned.
struct Unique : Component {
    std::unique_ptr<int> value = std::make_unique<int>(1);
};

class Instantiating : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        instantiateJournal.clear();
    }
};
}  // namespace

TEST_F(Instantiating, ClonesHierarchyComponentsAndSettings) {
    auto* target = GameObject::Create("target");
    auto* tpl = GameObject::Create("Tank");
    tpl->SetTag("Enemy");
    tpl->SetLayer(5);
    auto* muzzle = GameObject::Create("muzzle");
    muzzle->GetTransform().SetParent(&tpl->GetTransform());
    muzzle->GetTransform().SetLocalPosition({0, 1, 2});
    auto* h = tpl->AddComponent<Health>();
    h->hp = 42;
    h->muzzle = &muzzle->GetTransform();
    h->target = target;
    tpl->GetTransform().SetPosition({5, 0, 0});
    // The template's own Awake ran when Health was added; its line is dropped so the list below
    // shows the clone alone.
    instantiateJournal.clear();

    auto* clone = Object::Instantiate(tpl);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, tpl);
    EXPECT_EQ(clone->Name(), "Tank(Clone)");
    EXPECT_EQ(clone->Tag(), "Enemy");
    EXPECT_EQ(clone->Layer(), 5);
    EXPECT_EQ(clone->GetTransform().Position(), Vector3(5, 0, 0));
    ASSERT_EQ(clone->GetTransform().ChildCount(), 1u);
    Transform* cm = clone->GetTransform().GetChild(0);
    // The suffix goes on the cloned root's name; children keep theirs.
    EXPECT_EQ(cm->GetGameObject()->Name(), "muzzle");
    EXPECT_EQ(cm->LocalPosition(), Vector3(0, 1, 2));

    auto* ch = clone->GetComponent<Health>();
    ASSERT_NE(ch, nullptr);
    EXPECT_NE(ch, h);
    EXPECT_EQ(ch->hp, 42);
    EXPECT_EQ(ch->muzzle, cm);  // points into the clone
    EXPECT_EQ(ch->target, target);
    // The clone woke once, with its child already attached.
    EXPECT_EQ(instantiateJournal, (std::vector<std::string>{"Awake Tank(Clone) sees muzzle"}));

    // Cloning through a component returns the clone's matching component; clones are independent.
    auto* again = Object::Instantiate(ch);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->hp, 42);
    EXPECT_NE(again->GetGameObject(), clone);
    Object::DestroyImmediate(clone);
    // Its muzzle was mapped to its own child, so it outlives the object it was cloned from.
    EXPECT_EQ(again->muzzle->GetGameObject()->Name(), "muzzle");
}

TEST_F(Instantiating, InactiveTemplateGivesSleepingCloneUnderParent) {
    auto* tpl = GameObject::Create("tpl");
    tpl->AddComponent<Health>();
    // Health was added while the object was active and has already woken; the clone has an Awake
    // of its own still to come.
    tpl->SetActive(false);
    auto* parent = GameObject::Create("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    instantiateJournal.clear();

    auto* clone = Object::Instantiate(tpl, &parent->GetTransform());
    EXPECT_TRUE(instantiateJournal.empty());
    EXPECT_FALSE(clone->ActiveSelf());
    EXPECT_EQ(clone->GetTransform().Parent(), &parent->GetTransform());
    // The template's local position of zero is kept under the new parent, so the clone stands
    // where the parent stands.
    EXPECT_EQ(clone->GetTransform().Position(), Vector3(10, 0, 0));
    clone->SetActive(true);
    // The Awake held back at cloning runs on the first activation.
    EXPECT_EQ(instantiateJournal.size(), 1u);
}

TEST_F(Instantiating, UncopyableComponentIsLeftOutWithAWarning) {
    auto* tpl = GameObject::Create("tpl");
    tpl->AddComponent<Unique>();
    tpl->AddComponent<Health>();
    auto* clone = Object::Instantiate(tpl);
    // The component is left out and the clone goes on: Health, added after it, is still copied.
    EXPECT_EQ(clone->GetComponent<Unique>(), nullptr);
    EXPECT_NE(clone->GetComponent<Health>(), nullptr);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Warning, "cannot be copied"));
}
