#include <gtest/gtest.h>

#include <vector>

#include "level/presentation/cameras/CharacterCreationBaseCamera.h"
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
    void FocusOnIndex(int index, bool overrideChecks) override {
        (void)overrideChecks;
        focused.push_back(index);
    }
};

class MenuCameraTest : public TestSupport::PresentationFixture {
protected:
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
    Platform::ScreenTransformGesture* gesture = nullptr;
};

// Five slots at 15 degrees; a drag of d pixels turns the target by -d x 0.05 degrees.
TEST_F(MenuCameraTest, RingSnapping) {
    struct Row {
        float drag;
        float snapped;
        int slot;
    };
    const Row rows[] = {
        {-450.0f, 15.0f, 1},  // 22.5: exactly halfway goes down
        {-452.0f, 30.0f, 2},                  // 22.6
        {-5000.0f, 60.0f, 4},                 // beyond the last slot
        {5000.0f, 0.0f, 0},                   // below 0
        {-100.0f, 0.0f, 0},
    };
    for (const Row& row : rows) {
        RecordingRingCamera* camera = Ring(5);
        EXPECT_EQ(camera->Targets(), (std::vector<float>{0, 15, 30, 45, 60}));
        gesture->Change(Vector3(row.drag, 0, 0));
        gesture->Complete();
        EXPECT_FLOAT_EQ(camera->CurrentTarget(), row.snapped) << row.drag;
        EXPECT_EQ(camera->focused.back(), row.slot) << row.drag;
    }
}

TEST_F(MenuCameraTest, ButtonsEasingAndNoSlots) {
    RecordingRingCamera* camera = Ring(5);
    camera->SelectSpecificIndex(-1);  // the left arrow on slot 0
    EXPECT_FLOAT_EQ(camera->CurrentTarget(), 0.0f);
    camera->SelectSpecificIndex(3);
    EXPECT_FLOAT_EQ(camera->CurrentTarget(), 45.0f);
    EXPECT_EQ(camera->focused.back(), 3);
    Frame();
    EXPECT_NEAR(camera->CurrentYaw(), 4.5f, 1e-4f) << "a tenth of the way each frame";
    Frames(100);
    EXPECT_NEAR(camera->CameraTransform->LocalEulerAngles().y, 45.0f, 0.01f);

    RecordingRingCamera* empty = Ring(0);
    gesture->Change(Vector3(-100, 0, 0));
    gesture->Complete();
    empty->SelectSpecificIndex(0);
    EXPECT_TRUE(empty->focused.empty());
    Platform::Object::Destroy(empty->GetGameObject());
    Frame();
}

}  // namespace
