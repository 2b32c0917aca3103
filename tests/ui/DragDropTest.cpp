/*
 * Exercises dragging an item by means of a clone, and flying clones to a position while the screen
 * is blocked. Drags go through the touch driver in the order press, begin, move, release, and the
 * item's callbacks record what its owner is told. Flights are started directly on the utilities
 * object and advanced by stepping frames. The tests share one slot holding an item, one drop
 * target and one screen blocker.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/TouchDriver.h"
#include "ui/ScreenBlocker.h"
#include "ui/UIDragDropItemEnhanced.h"
#include "ui/UIDragDropUtils.h"

namespace {

using Corvane::UI::UIDragDropItemEnhanced;
using Corvane::UI::UIDragDropUtils;
using Platform::GameObject;
using Platform::UI::TouchDriver;

// Sets up the smallest scene for a drag: a parent for clones, a blocker, an item inside a slot,
// and a target outside it.
class DragDropTest : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* u = GameObject::Create("DragUtils");
        utils = u->AddComponent<UIDragDropUtils>();
        // Clones in a drag are parented here, so this panel's child count also tells whether a
        // drag made one.
        utils->DragPanel = GameObject::Create("DragPanel");
        GameObject* blocker = GameObject::Create("ScreenBlocker");
        blocker->AddComponent<Platform::UI::Panel>()->Depth = 5000;
        blocker->AddComponent<Platform::UI::InputBlocker>();
        blocker->AddComponent<Corvane::UI::ScreenBlocker>();
        slot = GameObject::Create("Slot");
        slot->AddComponent<Platform::UI::TouchArea>();
        GameObject* itemObject = GameObject::Create("Item");
        itemObject->GetTransform().SetParent(&slot->GetTransform());
        itemObject->AddComponent<Platform::UI::TouchArea>();
        item = itemObject->AddComponent<UIDragDropItemEnhanced>();
        // With this set, a drag moves a copy and the item itself keeps its place in the slot.
        item->CloneOnDrag = true;
        target = GameObject::Create("Target");
        target->AddComponent<Platform::UI::TouchArea>();
    }

    UIDragDropUtils* utils = nullptr;
    GameObject* slot = nullptr;
    GameObject* target = nullptr;
    UIDragDropItemEnhanced* item = nullptr;
};

TEST_F(DragDropTest, ACloneFollowsTheFingerAndIsLeftToTheOwnerOnRelease) {
    UIDragDropItemEnhanced* started = nullptr;
    UIDragDropItemEnhanced* released = nullptr;
    GameObject* surface = nullptr;
    int overs = 0;
    // The three callbacks are the drag's start, its release along with the surface under the
    // finger, and a question asked beforehand whether the drag may begin.
    item->GenerateCallbacks([&started](UIDragDropItemEnhanced* c) { started = c; },
                            [&released, &surface](UIDragDropItemEnhanced* c, GameObject* s) {
                                released = c;
                                surface = s;
                            },
                            [] { return true; });
    item->GenerateOverOut([&overs](UIDragDropItemEnhanced*, GameObject*) { ++overs; }, nullptr);
    TouchDriver::Press(item->GetGameObject());
    ASSERT_TRUE(TouchDriver::BeginDrag());
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->GetGameObject()->Name(), "The Clone");
    EXPECT_EQ(started->Original.Get(), item->GetGameObject());
    // The clone leaves the slot for the drag panel and remembers the item it was made from.
    EXPECT_EQ(started->GetTransform()->Parent(), &utils->DragPanel->GetTransform());
    EXPECT_TRUE(utils->CheckIfObjectIsBeingDrag());
    TouchDriver::MoveTo(target);
    TouchDriver::Release();
    // The owner receives the same clone at the start and at the end, and the surface is the object
    // the finger last moved to.
    EXPECT_EQ(released, started);
    EXPECT_EQ(surface, target);
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(utils->CheckIfObjectIsBeingDrag());
    EXPECT_EQ(item->GetTransform()->Parent(), &slot->GetTransform()) << "the item stays in its slot";
    Step();
    EXPECT_NE(Platform::Object::FindByInstanceID(released->GetInstanceID()), nullptr) << "the owner decides";
}

TEST_F(DragDropTest, AnOwnerThatRefusesKeepsEverythingInPlace) {
    bool started = false;
    // The permission callback answers false, so the drag ends before a clone exists: no start is
    // reported and the panel stays empty. The release callback can be null here, as no drag
    // reaches its end.
    item->GenerateCallbacks([&started](UIDragDropItemEnhanced*) { started = true; }, nullptr, [] { return false; });
    TouchDriver::Press(item->GetGameObject());
    EXPECT_FALSE(TouchDriver::BeginDrag());
    TouchDriver::Release();
    EXPECT_FALSE(started);
    EXPECT_EQ(utils->DragPanel->GetTransform().ChildCount(), 0u);
}

TEST_F(DragDropTest, AFlyHoldsTheScreenBlockerAndTheNextDurationIsUsedOnce) {
    GameObject* copy = utils->Clone(item->GetGameObject());
    bool arrived = false;
    // Sets the duration for the next flight only. The flight takes one second and, once it is
    // over, the time reads 0.3 again.
    utils->SetTime(1.0f);
    utils->MoveTo(&copy->GetTransform(), Platform::Vector3(100.0f, 0.0f, 0.0f), [&arrived] { arrived = true; });
    EXPECT_TRUE(Corvane::UI::ScreenBlockerUtil::IsActivated());
    EXPECT_FALSE(TouchDriver::Tap(target).Reached) << "taps are held back during a fly";
    // Thirty frames fall short of the one-second flight, and 62 in all are enough to finish it;
    // the blocker must let go with the arrival.
    Step(30);
    EXPECT_FALSE(arrived);
    Step(32);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(Corvane::UI::ScreenBlockerUtil::IsActivated());
    EXPECT_FLOAT_EQ(utils->GetTime(), 0.3f);
}

// A clone destroyed in flight drops its tween without callbacks; the blocker must still let go, and
// a flight of another object must keep it up until that one ends.
TEST_F(DragDropTest, ACloneDestroyedInFlightReleasesTheScreenBlocker) {
    GameObject* doomed = nullptr;
    bool doomedArrived = false;
    utils->SetTime(1.0f);
    utils->CloneTo(item->GetGameObject(), Platform::Vector3(100.0f, 0.0f, 0.0f),
                   [&doomed](GameObject* c) { doomed = c; }, [&doomedArrived](GameObject*) { doomedArrived = true; });
    ASSERT_NE(doomed, nullptr);
    GameObject* other = utils->Clone(item->GetGameObject());
    bool otherArrived = false;
    // The first flight used up its duration, so it has to be set again; otherwise this one would
    // run at the default 0.3 seconds.
    utils->SetTime(1.0f);
    utils->MoveTo(&other->GetTransform(), Platform::Vector3(50.0f, 0.0f, 0.0f), [&otherArrived] { otherArrived = true; });
    Step(5);
    // Ten frames after launch one clone is gone and the other is still under way, so the blocker
    // has to count flights: neither the loss of one may free the screen early, nor may it leave
    // the screen blocked for good.
    Platform::Object::Destroy(doomed);
    Step(5);
    EXPECT_TRUE(Corvane::UI::ScreenBlockerUtil::IsActivated()) << "the other flight still holds it";
    Step(60);
    EXPECT_TRUE(otherArrived);
    EXPECT_FALSE(doomedArrived);
    EXPECT_FALSE(Corvane::UI::ScreenBlockerUtil::IsActivated());
    // A tap reaches the target again, which shows that input is really back and not just the flag
    // cleared.
    EXPECT_TRUE(TouchDriver::Tap(target).Reached);
}

TEST_F(DragDropTest, ACloneFlownToAReferenceTakesItsSize) {
    auto* own = item->GetGameObject()->AddComponent<Platform::UI::Sprite>();
    own->SetWidth(50);
    own->SetHeight(50);
    GameObject* copy = utils->Clone(item->GetGameObject());
    auto* reference = target->AddComponent<Platform::UI::Sprite>();
    reference->SetWidth(100);
    reference->SetHeight(50);
    // The size is matched through scale, each axis on its own: 100 / 50 gives 2 across and 50 / 50
    // gives 1 down.
    utils->MoveTo(&copy->GetTransform(), Platform::Vector3::zero, copy->GetComponent<Platform::UI::Sprite>(), reference,
                  nullptr);
    Step(30);
    EXPECT_NEAR(copy->GetTransform().LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(copy->GetTransform().LocalScale().y, 1.0f, 1e-4f);
}

TEST_F(DragDropTest, ACopyFlownToAReferenceTakesItsSizeAndWithoutOneKeepsItsOwn) {
    auto* own = item->GetGameObject()->AddComponent<Platform::UI::Sprite>();
    own->SetWidth(50);
    own->SetHeight(50);
    auto* reference = target->AddComponent<Platform::UI::Sprite>();
    reference->SetWidth(100);
    reference->SetHeight(50);
    struct Row {
        const char* name;
        Platform::UI::Widget* reference;
        float x;
    };
    // The heights are equal in the first row, so only x changes; with a null reference the clone
    // flies at its own scale of 1.
    const Row rows[] = {{"twice as wide", reference, 2.0f}, {"no reference", nullptr, 1.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Held through an object reference and not a raw pointer, so the test can ask after
        // landing whether the clone still exists before reading its scale.
        Platform::ObjectRef<GameObject> copy;
        bool landed = false;
        utils->CloneTo(
            item->GetGameObject(), Platform::Vector3::zero, row.reference,
            [&copy](GameObject* c) { copy = c; }, [&landed](GameObject*) { landed = true; });
        Step(30);
        ASSERT_TRUE(static_cast<bool>(copy));
        EXPECT_TRUE(landed);
        EXPECT_NEAR(copy.Get()->GetTransform().LocalScale().x, row.x, 1e-4f);
        EXPECT_NEAR(copy.Get()->GetTransform().LocalScale().y, 1.0f, 1e-4f);
    }
}

}  // namespace
