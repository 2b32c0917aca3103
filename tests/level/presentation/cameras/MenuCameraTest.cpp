/*
 * Checks how the menu cameras turn a drag or a button press into a slot, and how a boss's scale
 * places the camera holder. A test fills a camera's fields while its object is inactive, activates
 * it, then drives it through the gesture or SelectSpecificIndex and reads back the target angle
 * and the recorded slots. The lair tests also publish a fake set of panels through a global slot,
 * which feeds boss scales to the cameras and records what they select. The expected values rest on
 * slots 15 degrees apart and on a scale range of 1 to 2.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <algorithm>
#include <optional>

#include "core/registry/ScopedSlot.h"
#include "level/presentation/cameras/CharacterCreationBaseCamera.h"
#include "level/presentation/cameras/CharacterSelectionCamera.h"
#include "level/presentation/cameras/IMenuCameraPanels.h"
#include "level/presentation/cameras/LairCameraHandler.h"
#include "level/presentation/cameras/RaceSelectionCamera.h"
#include "platform/input/ScreenTransformGesture.h"
#include "support/PresentationFixture.h"

using namespace Corvane::Gameplay;
using Cameras::CharacterCreationBaseCamera;
using Platform::Vector3;

namespace {

// A ring camera whose screen records the slots it is told.
class RecordingRingCamera final : public CharacterCreationBaseCamera {
public:
    std::vector<int> focused;

protected:
    // Keeps just the index, so the last entry tells which slot was focused last and an empty list
    // means that no slot was focused at all.
    void FocusOnIndex(int index, bool overrideChecks) override {
        (void)overrideChecks;
        focused.push_back(index);
    }
};

class MenuCameraTest : public TestSupport::PresentationFixture {
protected:
    // Keeps the object inactive until SlotQuantity and CameraTransform are set, because the camera
    // works out its targets on activation: RingSnapping reads them with no frame in between.
    RecordingRingCamera* Ring(int slots) {
        Platform::GameObject* go = Platform::GameObject::Create("RingCamera");
        go->SetActive(false);
        gesture = go->AddComponent<Platform::ScreenTransformGesture>();
        auto* camera = go->AddComponent<RecordingRingCamera>();
        camera->SlotQuantity = slots;
        camera->CameraTransform = &Platform::GameObject::Create("Camera")->GetTransform();
        go->SetActive(true);
        return camera;
    }
    // Belongs to the camera built last. Building another one repoints it, so a drag no longer
    // reaches the earlier camera.
    Platform::ScreenTransformGesture* gesture = nullptr;
};

// Five slots at 15 degrees; a drag of d pixels turns the target by -d x 0.05 degrees.
TEST_F(MenuCameraTest, RingSnapping) {
    struct Row {
        float drag;
        float snapped;
        int slot;
    };
    // The other rows by the same rule: -5000 asks for 250 degrees and is held at the last slot's
    // 60, 5000 asks for -250 and is held at 0, and -100 asks for 5, which is nearer to 0 than to
    // 15.
    const Row rows[] = {
        {-450.0f, 15.0f, 1},  // 22.5: exactly halfway goes down
        {-452.0f, 30.0f, 2},                  // 22.6
        {-5000.0f, 60.0f, 4},                 // beyond the last slot
        {5000.0f, 0.0f, 0},                   // below 0
        {-100.0f, 0.0f, 0},
    };
    for (const Row& row : rows) {
        // A new ring for each row makes each drag start from 0 degrees instead of from the slot
        // the row before ended on.
        RecordingRingCamera* camera = Ring(5);
        EXPECT_EQ(camera->Targets(), (std::vector<float>{0, 15, 30, 45, 60}));
        gesture->Change(Vector3(row.drag, 0, 0));
        // The snap belongs to the end of the drag; Change alone supplies the distance.
        gesture->Complete();
        EXPECT_FLOAT_EQ(camera->CurrentTarget(), row.snapped) << row.drag;
        EXPECT_EQ(camera->focused.back(), row.slot) << row.drag;
    }
}

TEST_F(MenuCameraTest, ButtonsEasingAndNoSlots) {
    RecordingRingCamera* camera = Ring(5);
    camera->SelectSpecificIndex(-1);  // the left arrow on slot 0
    // The index is held inside the ring, so the target stays at 0 and does not become -15.
    EXPECT_FLOAT_EQ(camera->CurrentTarget(), 0.0f);
    camera->SelectSpecificIndex(3);
    EXPECT_FLOAT_EQ(camera->CurrentTarget(), 45.0f);
    EXPECT_EQ(camera->focused.back(), 3);
    // The target jumps to 45 at once while the yaw follows: one frame covers a tenth of the gap,
    // 4.5 degrees, and the next would add a tenth of the remaining 40.5.
    Frame();
    EXPECT_NEAR(camera->CurrentYaw(), 4.5f, 1e-4f) << "a tenth of the way each frame";
    // After 101 frames the gap left is 45 x 0.9^101, about 0.001 degrees, well inside the
    // tolerance below.
    Frames(100);
    EXPECT_NEAR(camera->CameraTransform->LocalEulerAngles().y, 45.0f, 0.01f);

    // With no slots there is no angle to snap to, so neither a drag nor a direct selection may
    // focus anything.
    RecordingRingCamera* empty = Ring(0);
    gesture->Change(Vector3(-100, 0, 0));
    gesture->Complete();
    empty->SelectSpecificIndex(0);
    EXPECT_TRUE(empty->focused.empty());
    // The frame after Destroy takes a ring without slots through its removal while the test is
    // still running.
    Platform::Object::Destroy(empty->GetGameObject());
    Frame();
}

// The lair's panels as the menu cameras see them: which exist, the bosses' scales by slot, and what was
// selected.
class RecordingPanels final : public Cameras::IMenuCameraPanels {
public:
    bool characterPanel = false;
    bool racePanel = false;
    // Indexed by slot; an empty optional stands for a slot without a boss.
    std::vector<std::optional<float>> scales;
    int selectedSlot = 0;
    std::optional<float> currentBossScale;
    std::vector<int> bosses;
    std::vector<int> races;

    bool HasCharacterSelectionPanel() override { return characterPanel; }
    // Records the index before checking it, so a call with a bad index shows up too. An index
    // outside the list gives the same empty result as an empty slot.
    std::optional<float> SelectBoss(int index, bool) override {
        bosses.push_back(index);
        return index >= 0 && index < static_cast<int>(scales.size()) ? scales[static_cast<std::size_t>(index)] : std::nullopt;
    }
    int SelectedSlot() override { return selectedSlot; }
    bool HasRaceSelectionPanel() override { return racePanel; }
    void SelectRace(int index, bool) override { races.push_back(index); }
    std::optional<float> CurrentBossScale() override { return currentBossScale; }
};

class LairCameraTest : public MenuCameraTest {
protected:
    void SetUp() override {
        MenuCameraTest::SetUp();
        // Done before a test builds its camera, so the camera finds these panels from its first
        // frame on.
        panelsSlot.emplace(Cameras::IMenuCameraPanels::Current, &panels);
    }
    void TearDown() override {
        // Ends the registration before the base fixture tears down, while the panels it points to
        // still exist.
        panelsSlot.reset();
        MenuCameraTest::TearDown();
    }
    static Platform::Transform* Placeholder(const Vector3& position, float pitch) {
        Platform::Transform& t = Platform::GameObject::Create("placeholder")->GetTransform();
        t.SetLocalPosition(position);
        t.SetLocalEulerAngles(Vector3(pitch, 0, 0));
        return &t;
    }
    // Builds the selection camera with a separate holder carrying an inactive lens, so finding the
    // lens requires a search that includes inactive children. The two placeholders are the ends of
    // the framing range: height 2 and pitch 10 for the smallest boss, height 4 and pitch 20 for
    // the largest.
    Cameras::CharacterSelectionCamera* Selection(int slots) {
        Platform::GameObject* go = Platform::GameObject::Create("SelectionCamera");
        go->SetActive(false);
        gesture = go->AddComponent<Platform::ScreenTransformGesture>();
        auto* camera = go->AddComponent<Cameras::CharacterSelectionCamera>();
        camera->SlotQuantity = slots;
        camera->CameraTransform = &Platform::GameObject::Create("Ring")->GetTransform();
        holder = Platform::GameObject::Create("Holder");
        Platform::GameObject* lens = Platform::GameObject::Create("Lens");
        lens->GetTransform().SetParent(&holder->GetTransform(), false);
        lens->SetActive(false);
        lensCamera = lens->AddComponent<Platform::Camera>();
        camera->CameraHolder = holder;
        camera->CameraBossMinSizePlaceholder = Placeholder(Vector3(0, 2, -5), 10.0f);
        camera->CameraBossMaxSizePlaceholder = Placeholder(Vector3(0, 4, -10), 20.0f);
        go->SetActive(true);
        return camera;
    }

    RecordingPanels panels;
    // Optional so that the registration starts in SetUp, not when the fixture is constructed.
    // Declared after the panels, it would also be destroyed before them.
    std::optional<Corvane::Util::ScopedSlot<Cameras::IMenuCameraPanels*>> panelsSlot;
    Platform::GameObject* holder = nullptr;
    Platform::Camera* lensCamera = nullptr;
};

TEST_F(LairCameraTest, BossSelectionFramesTheSelectedBossBySize) {
    panels.scales = {1.4f, std::nullopt, 2.0f};
    panels.selectedSlot = 2;
    Cameras::CharacterSelectionCamera* camera = Selection(3);
    EXPECT_EQ(Cameras::CharacterSelectionCamera::Instance(), camera);
    EXPECT_EQ(camera->Camera.Get(), lensCamera) << "found among the holder's parts, inactive ones included";
    Frames(3);
    EXPECT_TRUE(panels.bosses.empty()) << "nothing is selected while the panel does not exist";
    // The camera has been waiting for the panel; once it exists, the camera takes slot 2 from
    // SelectedSlot, which is 2 x 15 = 30 degrees.
    panels.characterPanel = true;
    Frames(2);
    EXPECT_FLOAT_EQ(camera->CurrentTarget(), 30.0f) << "the first frame turns to the creation handler's slot";
    ASSERT_FALSE(panels.bosses.empty());
    EXPECT_EQ(panels.bosses.back(), 2);

    // Scale 1.4 lies 0.4 of the way from 1 to 2, so the height is 2 + 0.4 x 2 = 2.8 and the pitch
    // 10 + 0.4 x 10 = 14.
    struct Row {
        int slot;
        float y;
        float pitch;
    } rows[] = {{0, 2.8f, 14.0f},   // scale 1.4: 40 % of the way
                {1, 2.0f, 10.0f},   // an empty slot frames like the smallest boss
                {2, 4.0f, 20.0f}};  // scale 2
    for (const Row& row : rows) {
        camera->SelectSpecificIndex(row.slot);
        // Gives the holder time to settle at the new framing before it is measured.
        Run(0.6f);
        EXPECT_NEAR(holder->GetTransform().LocalPosition().y, row.y, 1e-3f) << row.slot;
        EXPECT_NEAR(holder->GetTransform().LocalEulerAngles().x, row.pitch, 0.05f) << row.slot;
    }
    Platform::Object::DestroyImmediate(camera->GetGameObject());
    EXPECT_EQ(Cameras::CharacterSelectionCamera::Instance(), nullptr);
}

TEST_F(LairCameraTest, RaceSelectionStartsOnARandomRaceOfTheRing) {
    Platform::GameObject* go = Platform::GameObject::Create("RaceCamera");
    go->SetActive(false);
    gesture = go->AddComponent<Platform::ScreenTransformGesture>();
    auto* camera = go->AddComponent<Cameras::RaceSelectionCamera>();
    camera->SlotQuantity = 4;
    camera->CameraTransform = &Platform::GameObject::Create("Ring")->GetTransform();
    go->SetActive(true);
    EXPECT_EQ(Cameras::RaceSelectionCamera::Instance(), camera);
    const std::vector<float> slots{0, 15, 30, 45};
    // The starting race is random, so the test can ask only that the target is one of the slots.
    // Exact comparison works because these multiples of 15 have exact float values.
    auto onASlot = [&] {
        return std::find(slots.begin(), slots.end(), camera->CurrentTarget()) != slots.end();
    };
    EXPECT_TRUE(onASlot());
    EXPECT_TRUE(panels.races.empty()) << "no panel, nothing selected";
    panels.racePanel = true;
    Frames(2);
    EXPECT_TRUE(onASlot());
    ASSERT_FALSE(panels.races.empty());
    // Ties the two results together: the race reported to the panel must be the one the ring is
    // turned to, whichever was drawn.
    EXPECT_FLOAT_EQ(slots[static_cast<std::size_t>(panels.races.back())], camera->CurrentTarget());
    camera->SelectSpecificIndex(3);
    EXPECT_EQ(panels.races.back(), 3);
}

TEST_F(LairCameraTest, TheLairCameraIsPlacedForTheCurrentBossSize) {
    struct Row {
        std::optional<float> scale;
        float y;
    } rows[] = {{1.5f, 3.0f}, {3.0f, 4.0f}, {std::nullopt, 2.0f}};
    for (const Row& row : rows) {
        // Set before activation, because the holder is placed during activation and checked
        // without running a frame. Scale 1.5 gives 2 + 0.5 x 2 = 3, scale 3 is held at the upper
        // placeholder's 4, and no boss gives the lower placeholder's 2.
        panels.currentBossScale = row.scale;
        Platform::GameObject* go = Platform::GameObject::Create("Lair");
        go->SetActive(false);
        auto* lair = go->AddComponent<Cameras::LairCameraHandler>();
        lair->CameraMinScalePlaceholder = Placeholder(Vector3(0, 2, -5), 10.0f);
        lair->CameraMaxScalePlaceholder = Placeholder(Vector3(0, 4, -10), 20.0f);
        lair->CameraHolder = &Platform::GameObject::Create("Holder")->GetTransform();
        go->SetActive(true);
        EXPECT_NEAR(lair->CameraHolder->LocalPosition().y, row.y, 1e-4f);
    }
}

}  // namespace
