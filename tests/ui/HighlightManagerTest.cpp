/*
 * Checks that focusing a widget moves it under a separate parent transform without shifting it on
 * screen, and that unfocusing returns it to its former parent. Reparenting is read straight after
 * the call, while the overlay sprite's active state and alpha are read after a step. SetUp builds
 * the manager, the upper parent, the inactive overlay and a grid, and Spot hangs widgets on that
 * grid.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"
#include "ui/HighlightManager.h"

namespace {

using Corvane::UI::HighlightManager;
using Platform::GameObject;

class HighlightManagerTest : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* go = GameObject::Create("Highlights");
        manager = go->AddComponent<HighlightManager>();
        above = GameObject::Create("Above");
        manager->Parent = &above->GetTransform();
        GameObject* overlay = GameObject::Create("Overlay");
        sprite = overlay->AddComponent<Platform::UI::Sprite>();
        overlay->SetActive(false);
        manager->Sprite = sprite;
        grid = GameObject::Create("Grid");
        // The grid's offset makes world and local x differ: a spot at local x 1 stands at world x
        // 11, so the tests can tell a kept world position from a kept local one.
        grid->GetTransform().SetPosition(Platform::Vector3(10, 0, 0));
    }
    GameObject* Spot(const char* name) {
        GameObject* spot = GameObject::Create(name);
        spot->GetTransform().SetParent(&grid->GetTransform(), false);
        spot->GetTransform().SetLocalPosition(Platform::Vector3(1, 2, 0));
        return spot;
    }
    HighlightManager* manager = nullptr;
    GameObject* above = nullptr;
    GameObject* grid = nullptr;
    Platform::UI::Sprite* sprite = nullptr;
};

TEST_F(HighlightManagerTest, LiftedWidgetsStandAboveTheOverlayAndGoBack) {
    EXPECT_EQ(HighlightManager::Instance(), manager);
    GameObject* a = Spot("A");
    GameObject* b = Spot("B");
    manager->Focus(&a->GetTransform());
    manager->Focus(&a->GetTransform());  // once only
    manager->Focus(&b->GetTransform());
    EXPECT_EQ(manager->LiftedCount(), 2u);
    EXPECT_EQ(a->GetTransform().Parent(), &above->GetTransform());
    EXPECT_FLOAT_EQ(a->GetTransform().Position().x, 11.0f);  // same place on screen
    Step();
    EXPECT_TRUE(sprite->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.9f);

    manager->Unfocus(&a->GetTransform());
    EXPECT_EQ(a->GetTransform().Parent(), &grid->GetTransform());
    EXPECT_FLOAT_EQ(a->GetTransform().LocalPosition().x, 1.0f);
    // B is still lifted here, so the overlay has to stay on although A is already back on the
    // grid.
    Step();
    EXPECT_TRUE(sprite->GetGameObject()->ActiveSelf());
    manager->UnfocusAll();
    EXPECT_EQ(b->GetTransform().Parent(), &grid->GetTransform());
    Step();
    EXPECT_FALSE(sprite->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.0f);
}

TEST_F(HighlightManagerTest, ALiftedWidgetDestroyedMeanwhileIsDroppedAndItsParentGoneLeavesItAtTheTop) {
    GameObject* a = Spot("A");
    GameObject* b = Spot("B");
    manager->Focus(&a->GetTransform());
    manager->Focus(&b->GetTransform());
    Step();
    Platform::Object::Destroy(a);
    Step(2);
    EXPECT_EQ(manager->LiftedCount(), 1u);
    EXPECT_TRUE(sprite->GetGameObject()->ActiveSelf());
    // The former parent of B goes: B returns to the top of the scene rather than to a dead parent.
    Platform::Object::DestroyImmediate(grid);
    // B outlives the grid because it hangs under Above at this moment, so the manager still has a
    // widget to return but no parent to return it to.
    manager->UnfocusAll();
    EXPECT_EQ(b->GetTransform().Parent(), nullptr);
    Step();
    EXPECT_FALSE(sprite->GetGameObject()->ActiveSelf());
}

}  // namespace
