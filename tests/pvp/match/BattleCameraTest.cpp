// The arena camera: the stored zoom taken at the battle's start and saved at its end, the pinch kept
// within its range, a drag through the screen's centre turning nothing, the smoothing's extremes,
// and the saver gone before the end of the battle.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "level/presentation/hud/InputHandler.h"
#include "level/presentation/hud/TemporaryTranslateGesture.h"
#include "platform/device/DeviceInfo.h"
#include "platform/input/Touchscreen.h"
#include "platform/storage/PlayerPrefs.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/MultiplayerCameraController.h"
#include "pvp/match/MultiplayerCameraInput.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "support/EngineFixture.h"

namespace {

using namespace Corvane::Multiplayer;
using Platform::Vector2;
using Platform::Vector3;

// Runs one battle with a single object that carries the camera controller, its input and the drag
// gesture, then drives it through configurations, zoom deltas and touches. Input is gathered first
// and acts on the controller in a later frame, so the tests step before they read the zoom or the
// position. At the battle's end the zoom goes to the player preferences, where the next start
// finds it. Preferences, screen size, touches and the zoom event are static, so whatever a test
// changes there has to be put back.
class BattleCameraTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::PlayerPrefs::DeleteKey(MultiplayerCameraController::ZoomKey);
        ASSERT_NE(BattleContext::Begin({}), nullptr);
        camera = Platform::GameObject::Create("Camera");
        controller = camera->AddComponent<MultiplayerCameraController>();
        controller->Camera = camera;
        // At 1 the smoothing covers the whole way in one frame, which lets the tests compare right
        // after a step.
        controller->LerpSpeed = 1.0f;
        input = camera->AddComponent<MultiplayerCameraInput>();
        input->Controller = controller;
        // The second number of an entry is its starting zoom: 0.3 for the battle, entry 0, and 0.1
        // for entry 1.
        input->Configs = {{Vector3(), 0.3f, 10.0f, 5.0f}, {Vector3(), 0.1f, 8.0f, 4.0f}};
        input->Gesture = camera->AddComponent<Corvane::Gameplay::Inputs::TemporaryTranslateGesture>();
        // Its start, then the frame it waits before it hears its input.
        Step(2);
    }
    void TearDown() override {
        Platform::DeviceInfo::SetScreenSize(1280, 720);
        // The components go while their battle still runs; the static zoom event is cleared after
        // them, so no handler is carried into the next test.
        Platform::Engine::Reset();
        Corvane::Gameplay::Inputs::InputHandler::OnZoomDelta.Clear();
        BattleContext::End();
        Platform::PlayerPrefs::DeleteKey(MultiplayerCameraController::ZoomKey);
        EngineFixture::TearDown();
    }
    Platform::GameObject* camera = nullptr;
    MultiplayerCameraController* controller = nullptr;
    MultiplayerCameraInput* input = nullptr;
};

TEST_F(BattleCameraTest, TheBattleStartsAtItsOwnZoomOrTheStoredOneAndSavesItsZoomAtTheEnd) {
    input->ChangeConfig(1);
    Step(1);
    EXPECT_FLOAT_EQ(controller->Zoom, 0.1f);
    input->ChangeConfig(0);
    // The key was deleted in the set-up, so the request for the stored zoom falls back to entry
    // 0's 0.3.
    controller->UseZoomOGameStart();
    Step(1);
    EXPECT_FLOAT_EQ(controller->Zoom, 0.3f) << "no stored zoom: the battle configuration's";
    // 0.7 is in neither configuration, so finding it in the preferences shows that the
    // controller's own zoom was saved.
    controller->Zoom = 0.7f;
    auto* manager = Platform::GameObject::Create("Conditions")->AddComponent<MultiplayerConditionManager>();
    manager->EndGame(true);
    EXPECT_FLOAT_EQ(Platform::PlayerPrefs::GetFloat(MultiplayerCameraController::ZoomKey), 0.7f);
    // The next battle takes it when its configuration comes in.
    input->ChangeConfig(1);
    Step(1);
    // Going away and back makes the battle's configuration come in anew; 0.7 instead of its 0.3
    // shows that the stored zoom wins.
    input->ChangeConfig(0);
    Step(1);
    EXPECT_FLOAT_EQ(controller->Zoom, 0.7f);
}

TEST_F(BattleCameraTest, APinchStaysWithinItsRangeAndADragThroughTheCentreTurnsNothing) {
    // A negative delta raises the zoom and a positive one lowers it. A thousand either way is far
    // beyond the range, so the ends 1 and 0 show.
    input->Zoom(-1000.0f);
    Step(1);
    EXPECT_FLOAT_EQ(controller->Zoom, 1.0f);
    input->Zoom(1000.0f);
    Step(1);
    EXPECT_FLOAT_EQ(controller->Zoom, 0.0f);
    // The centre is (400, 300). Seen from it the first drag goes from (100, 0) to (200, 0): same
    // direction, no angle, no turn.
    const Vector2 screen(800.0f, 600.0f);
    input->TransformHandler(Vector2(500.0f, 300.0f), Vector2(600.0f, 300.0f), screen);
    EXPECT_FLOAT_EQ(input->PendingMovement(), 0.0f) << "straight away from the centre";
    // From (100, 0) to (0, 100) around the centre, a quarter turn that counts as positive; the
    // next drag runs the same way back.
    input->TransformHandler(Vector2(500.0f, 300.0f), Vector2(400.0f, 400.0f), screen);
    EXPECT_GT(input->PendingMovement(), 0.0f);
    input->TransformHandler(Vector2(400.0f, 400.0f), Vector2(500.0f, 300.0f), screen);
    EXPECT_LT(input->PendingMovement(), 0.0f) << "the other way round";
    // After the input is halted the pending drag turns nothing.
    const float position = controller->Position;
    // The last drag left a negative movement pending. Unless halting drops it, the next frame
    // would turn the camera.
    input->HaltInput();
    Step(1);
    EXPECT_FLOAT_EQ(controller->Position, position);
}

TEST_F(BattleCameraTest, AFingerDraggedAroundTheCentreTurnsItAndAPinchZoomsIt) {
    using Platform::ScreenTouch;
    using Platform::TouchPhase;
    Platform::DeviceInfo::SetScreenSize(800, 600);
    input->MovementSpeed = 0.01f;
    const float position = controller->Position;
    // Right of the centre, then up and round it: one way round.
    Platform::Touchscreen::SetTouches({ScreenTouch{0, Vector2(500.0f, 300.0f), TouchPhase::Began}});
    Step(1);
    // Around the centre the finger goes from (100, 0) to (50, 100), about 63 degrees. The frame
    // with the Began touch has to come first, as it gives the drag its starting point.
    Platform::Touchscreen::SetTouches({ScreenTouch{0, Vector2(450.0f, 400.0f), TouchPhase::Moved}});
    Step(1);
    EXPECT_GT(controller->Position, position) << "the drag turned it";
    Platform::Touchscreen::Reset();
    Step(1);
    // The pinch the touch input reports: fingers apart zoom in (the zoom falls towards its near end).
    const float zoom = controller->Zoom;
    Corvane::Gameplay::Inputs::InputHandler::OnZoomDelta.Call(0.5f);
    Step(1);
    EXPECT_LT(controller->Zoom, zoom);
}

TEST_F(BattleCameraTest, AnInputGoneIsNotReachedByTheDragOrThePinchNorFoundAsTheInstance) {
    Platform::DeviceInfo::SetScreenSize(800, 600);
    const float zoom = controller->Zoom;
    const float position = controller->Position;
    EXPECT_EQ(MultiplayerCameraInput::Instance(), input) << "the scene's input is the one reached";
    // Only the input component goes. The object and its controller stay, so their zoom and
    // position can still be read below.
    Platform::Object::Destroy(input);
    Step(1);
    EXPECT_EQ(MultiplayerCameraInput::Instance(), nullptr);
    // The same pinch and touches that moved the zoom and the position in the test before.
    Corvane::Gameplay::Inputs::InputHandler::OnZoomDelta.Call(0.5f);
    Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, Vector2(500.0f, 300.0f), Platform::TouchPhase::Began}});
    Step(1);
    Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, Vector2(450.0f, 400.0f), Platform::TouchPhase::Moved}});
    Step(1);
    EXPECT_EQ(camera->GetComponent<MultiplayerCameraInput>(), nullptr);
    EXPECT_FLOAT_EQ(controller->Zoom, zoom);
    EXPECT_FLOAT_EQ(controller->Position, position);
}

TEST_F(BattleCameraTest, WithLerpSpeedOneItJumpsAndWithZeroItNeverMoves) {
    Step(1);
    const Vector3 at = camera->GetTransform().Position();
    // The camera stands on a circle around the vertical axis through the origin: its height is y,
    // and its radius is the distance in x and z.
    EXPECT_NEAR(at.y, controller->Height, 1e-4f);
    EXPECT_NEAR(std::sqrt(at.x * at.x + at.z * at.z), controller->Radius, 1e-3f);
    // A factor of 0 keeps the old position whatever the target is. Zoom and position are both
    // changed so that the target does lie elsewhere, and three frames would show a slow creep.
    controller->LerpSpeed = 0.0f;
    controller->Zoom = 1.0f;
    controller->Position = 2.0f;
    Step(3);
    const Vector3 still = camera->GetTransform().Position();
    EXPECT_NEAR(still.x, at.x, 1e-4f);
    EXPECT_NEAR(still.z, at.z, 1e-4f);
}

TEST_F(BattleCameraTest, ACameraGoneBeforeTheEndOfTheBattleIsNotReached) {
    controller->UseZoomOGameStart();
    Platform::Object::Destroy(camera);
    Step(1);
    auto* manager = Platform::GameObject::Create("Conditions")->AddComponent<MultiplayerConditionManager>();
    manager->EndGame(false);
    // Asks for the key and not for a value: the set-up deleted it, so any save would show here.
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(MultiplayerCameraController::ZoomKey));
}

}  // namespace
