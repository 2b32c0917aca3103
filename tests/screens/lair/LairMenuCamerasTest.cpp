// The lair's ring cameras joined to its screens: the panel's arrows turn the scene's selection
// camera, whose settling selects the boss in the panel, framed by that boss's size; a popup's close
// gives the camera its touches back; a camera or panel gone is never reached.

#include <gtest/gtest.h>

#include <optional>

#include "LairFixture.h"
#include "core/registry/ScopedSlot.h"
#include "level/presentation/cameras/CharacterSelectionCamera.h"
#include "level/presentation/cameras/IMenuCameraPanels.h"
#include "platform/input/ScreenTransformGesture.h"
#include "platform/input/TouchLayer.h"
#include "platform/tween/Tweens.h"
#include "screens/lair/CharacterSelectionPanel.h"
#include "screens/lair/MenuCameraPanels.h"
#include "screens/lair/RingSelectionCamera.h"

namespace LairTests {
namespace {

using Corvane::Gameplay::Cameras::CharacterSelectionCamera;
using Corvane::Gameplay::Cameras::IMenuCameraPanels;
using Corvane::Lair::CharacterSelectionPanel;
using Corvane::Lair::ISelectionCamera;
using Corvane::Lair::RingSelectionCamera;

// Joins the real panel bridge and the real ring camera to the scene, each through the static slot
// that the other side looks it up in. Nothing between panel and camera is a double, so a press of
// an arrow runs the whole way round within one call.
class LairMenuCamerasTest : public LairFixture {
protected:
    void SetUp() override {
        LairFixture::SetUp();
        panelsSlot.emplace(IMenuCameraPanels::Current, &panels);
        // Both slots are filled before a test creates a panel or a camera, so whichever of the two
        // comes first already finds its counterpart.
        ringSlot.emplace(ISelectionCamera::Current, &ring);
        player.UnlockedBossSlots = 3;
        auto big = Boss(12, "Mor");
        big->UnitType.Race = Corvane::Units::UnitRace::Dragon;
        player.Bosses = {Boss(11, "Grim"), big, Boss(13, "Vex")};
    }
    void TearDown() override {
        // The slots are emptied in the reverse order of their filling and before the base tears
        // the scene down, so nothing reaches the members through them afterwards.
        ringSlot.reset();
        panelsSlot.reset();
        LairFixture::TearDown();
        // Tweens are held statically and would outlive the test, so they are released last, after
        // the scene that may have started them.
        Platform::Tweening::Tweens::Release();
    }
    // Builds a complete selection camera for three slots. The object stays inactive while
    // components are added and fields set, so the camera wakes on SetActive(true) with its slot
    // count, holder and placeholders already in place.
    CharacterSelectionCamera* SelectionCamera() {
        Platform::GameObject* go = Platform::GameObject::Create("SelectionCamera");
        go->SetActive(false);
        go->AddComponent<Platform::ScreenTransformGesture>();
        touch = go->AddComponent<Platform::TouchLayer>();
        auto* camera = go->AddComponent<CharacterSelectionCamera>();
        camera->SlotQuantity = 3;
        camera->CameraTransform = &Platform::GameObject::Create("Ring")->GetTransform();
        holder = Platform::GameObject::Create("Holder");
        camera->CameraHolder = holder;
        auto* small = &Platform::GameObject::Create("Small")->GetTransform();
        // The two placeholders differ in height and distance, (0, 2, -5) against (0, 4, -10), so
        // framings for the smallest and the largest boss cannot coincide.
        small->SetLocalPosition(Platform::Vector3(0, 2, -5));
        auto* large = &Platform::GameObject::Create("Large")->GetTransform();
        large->SetLocalPosition(Platform::Vector3(0, 4, -10));
        camera->CameraBossMinSizePlaceholder = small;
        camera->CameraBossMaxSizePlaceholder = large;
        go->SetActive(true);
        return camera;
    }

    Corvane::Lair::MenuCameraPanels panels;
    std::optional<Corvane::Util::ScopedSlot<IMenuCameraPanels*>> panelsSlot;
    RingSelectionCamera ring{RingSelectionCamera::Ring::BossSelection};
    std::optional<Corvane::Util::ScopedSlot<ISelectionCamera*>> ringSlot;
    // Both pointers belong to the camera built last; a second call of SelectionCamera() overwrites
    // them.
    Platform::TouchLayer* touch = nullptr;
    Platform::GameObject* holder = nullptr;
};

TEST_F(LairMenuCamerasTest, ThePanelsArrowsTurnTheCameraWhichSelectsTheBoss) {
    auto* panel = Platform::GameObject::Create("Selection")->AddComponent<CharacterSelectionPanel>();
    auto* camera = SelectionCamera();
    Step(2);
    EXPECT_EQ(panel->SelectedBossSlot, 0) << "the camera's first frame stands on the creation's slot";
    EXPECT_EQ(panel->Infos.Name, "Grim");

    panel->RightNavButton();
    EXPECT_FLOAT_EQ(camera->CurrentTarget(), camera->AnglesBetweenSlots);
    // No frame is stepped after the press: the turn to one slot's angle and the panel's move from
    // slot 0 to 1 both happen inside RightNavButton().
    EXPECT_EQ(panel->SelectedBossSlot, 1);
    EXPECT_EQ(panel->Infos.Name, "Mor");
    // SelectBoss both moves the panel and returns the boss's scale, so asking twice for slot 2 is
    // harmless. An empty optional would mean that there is no panel.
    ASSERT_TRUE(panels.SelectBoss(2, true).has_value());
    EXPECT_FLOAT_EQ(*panels.SelectBoss(2, true), player.Bosses[2]->Scale()) << "the camera frames by the boss's size";
    EXPECT_EQ(panel->SelectedBossSlot, 2);

    // Touch is switched off by hand, as an open popup would leave it, and comes back through the
    // slot, the ring and the scene camera in turn.
    touch->Enabled = false;
    ISelectionCamera::Current->EnableTouch();
    EXPECT_TRUE(touch->Enabled);
}

TEST_F(LairMenuCamerasTest, AGoneCameraOrPanelIsNeverReached) {
    auto* panel = Platform::GameObject::Create("Selection")->AddComponent<CharacterSelectionPanel>();
    auto* camera = SelectionCamera();
    Step(2);
    // Destroyed at once rather than at the end of a frame, so the very next call already meets a
    // missing camera.
    Platform::Object::DestroyImmediate(camera->GetGameObject());
    panel->RightNavButton();
    ring.EnableTouch();
    // The arrow asks the camera to turn and does not move the selection itself, so without a
    // camera the panel stays on slot 0.
    EXPECT_EQ(panel->SelectedBossSlot, 0);

    auto* again = SelectionCamera();
    Step(2);
    Platform::Object::DestroyImmediate(panel->GetGameObject());
    EXPECT_FALSE(panels.HasCharacterSelectionPanel());
    EXPECT_EQ(panels.SelectBoss(1, true), std::nullopt);
    again->SelectSpecificIndex(2);
    // The camera still turns with no panel to tell: slot 2 lies at twice the angle between slots.
    EXPECT_FLOAT_EQ(again->CurrentTarget(), 2 * again->AnglesBetweenSlots);
}

}  // namespace
}  // namespace LairTests
