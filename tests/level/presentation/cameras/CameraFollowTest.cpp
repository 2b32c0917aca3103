/*
 * Checks where the camera rig puts the camera and what may change its zoom. The rig blends between
 * four offset markers, by boss scale and by zoom level, then follows its target smoothly with any
 * shake added. Each test gets a new rig with round marker positions, so expected values can be
 * worked out by hand. Other tests cover the stored zoom, the pinch, and the cameras for victory
 * and defeat. Preferences, screen size, time scale and input are static state that the tests set
 * or release themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/util/MathUtils.h"
#include "level/presentation/cameras/CameraFollow.h"
#include "level/presentation/hud/InputHandler.h"
#include "platform/camera/Camera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Time.h"
#include "platform/input/Touchscreen.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/PresentationFixture.h"

using namespace Corvane::Gameplay;
using Cameras::CameraFollow;
using Platform::Vector3;

namespace {

// A rig whose offset markers sit straight behind and above the target: at zoom 0 (5 up, 5 back) for a
// boss of scale 1 and (10, 10) for scale 2; at zoom 1 (15, 15) and (30, 30).
class CameraFollowTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        // A 16:9 screen. MathUtils is released right after it, so that nothing it keeps from an
        // earlier screen size is used; the victory test repeats this pair of calls for its narrow
        // screen.
        Platform::DeviceInfo::SetScreenSize(1280, 720);
        Corvane::Utils::MathUtils::Release();
        Platform::GameObject* rigObject = Platform::GameObject::Create("CameraRig");
        // The rig stays off until its links are set; it is switched on at the end of SetUp and
        // gets one frame before the test starts.
        rigObject->SetActive(false);
        rig = rigObject->AddComponent<CameraFollow>();
        Platform::GameObject* holder = Platform::GameObject::Create("RotationHolder");
        rig->RotationHolderTransform = &holder->GetTransform();
        // In these names the first Min or Max is the zoom end and the second the boss scale, so
        // MinOffsetTransformMaxScale is the nearest pose for a big boss.
        rig->MinOffsetTransformMinScale = Marker(holder, Vector3(0, 5, -5));
        rig->MinOffsetTransformMaxScale = Marker(holder, Vector3(0, 10, -10));
        rig->MaxOffsetTransformMinScale = Marker(holder, Vector3(0, 15, -15));
        rig->MaxOffsetTransformMaxScale = Marker(holder, Vector3(0, 30, -30));
        camera = Platform::GameObject::Create("MainCamera")->AddComponent<Platform::Camera>();
        rig->CameraTransform = camera->GetTransform();
        listener = Platform::GameObject::Create("Listener");
        rig->ListenerTransform = &listener->GetTransform();
        end = Platform::GameObject::Create("EndCamera");
        end->AddComponent<Platform::Camera>();
        rig->EndCamera = end;
        rig->EndGameMinPos = Marker(nullptr, Vector3(0, 2, -4));
        rig->EndGameMaxPos = Marker(nullptr, Vector3(0, 4, -8));
        rig->EndGameBossPos = Marker(nullptr, Vector3(1, 0, 1));
        target = Platform::GameObject::Create("Boss");
        rigObject->SetActive(true);
        Frame();
    }
    void TearDown() override {
        Inputs::InputHandler::Release();
        Corvane::Utils::MathUtils::Release();
        PresentationFixture::TearDown();
    }
    // The position is set after the parent, so it is a world position. The holder stands at the
    // origin, which makes it the offset as well.
    static Platform::Transform* Marker(Platform::GameObject* parent, Vector3 at) {
        Platform::GameObject* go = Platform::GameObject::Create("marker");
        if (parent != nullptr) go->GetTransform().SetParent(&parent->GetTransform(), false);
        go->GetTransform().SetPosition(at);
        return &go->GetTransform();
    }
    Vector3 CameraPosition() const { return camera->GetTransform()->Position(); }

    CameraFollow* rig = nullptr;
    Platform::Camera* camera = nullptr;
    Platform::GameObject* listener = nullptr;
    Platform::GameObject* end = nullptr;
    Platform::GameObject* target = nullptr;
};

TEST_F(CameraFollowTest, StoredZoomLevel) {
    struct Row {
        bool stored;
        float value;
        float zoom;
    };
    // Finite values are clamped to 0 to 1, so 1.7 gives 1 and -0.2 gives 0. NaN and infinity are
    // not clamped but replaced by the default of 0.4.
    const Row rows[] = {
        {false, 0.0f, 0.4f},
        {true, 0.7f, 0.7f},
        {true, 1.7f, 1.0f},
        {true, -0.2f, 0.0f},
        {true, std::numeric_limits<float>::quiet_NaN(), 0.4f},
        {true, std::numeric_limits<float>::infinity(), 0.4f},
    };
    for (const Row& row : rows) {
        // Each row starts from an empty store; otherwise the value left by the row before would be
        // read as the stored zoom.
        Platform::PlayerPrefs::SetStore(nullptr);
        if (row.stored) Platform::PlayerPrefs::SetFloat("zoomLevel", row.value);
        rig->Setup(0.0f);
        EXPECT_FLOAT_EQ(rig->ZoomLevel, row.zoom) << "stored " << row.value;
        // A first level stores the zoom it starts from, so a later save finds its entry; a stored
        // value, even one out of range, is the level end's to replace.
        ASSERT_TRUE(Platform::PlayerPrefs::HasKey("zoomLevel"));
        const float kept = Platform::PlayerPrefs::GetFloat("zoomLevel", -1.0f);
        // NaN does not compare equal to itself, so that row needs its own check.
        if (row.stored && std::isnan(row.value)) EXPECT_TRUE(std::isnan(kept));
        else EXPECT_FLOAT_EQ(kept, row.stored ? row.value : 0.4f) << "stored " << row.value;
    }
    // A level played at 0.7 and finished starts the next one at 0.7.
    Platform::PlayerPrefs::SetStore(nullptr);
    rig->Setup(0.0f);
    rig->SetZoom(0.7f);
    rig->SaveZoomLevel();
    // Moves the live value away from the saved one, so the 0.7 after the second Setup can only
    // have come from the store.
    rig->ZoomLevel = 0.2f;
    rig->Setup(0.0f);
    EXPECT_FLOAT_EQ(rig->ZoomLevel, 0.7f);
}

TEST_F(CameraFollowTest, CameraPosesByZoomAndScale) {
    struct Row {
        float scale;
        float zoom;
        Vector3 offset;
    };
    // Scale 1.5 lies midway between the markers: 7.5 at zoom 0 and 22.5 at zoom 1, so zoom 0.5
    // gives 15. Scales 3 and 0.5 are held to 2 and 1.
    const Row rows[] = {
        {1.0f, 0.0f, Vector3(0, 5, -5)},    {1.0f, 1.0f, Vector3(0, 15, -15)},   {2.0f, 0.0f, Vector3(0, 10, -10)},
        {2.0f, 1.0f, Vector3(0, 30, -30)},  {1.5f, 0.0f, Vector3(0, 7.5f, -7.5f)}, {1.5f, 0.5f, Vector3(0, 15, -15)},
        {3.0f, 1.0f, Vector3(0, 30, -30)},  {0.5f, 0.0f, Vector3(0, 5, -5)},
    };
    for (const Row& row : rows) {
        target->GetTransform().SetLocalScale(Vector3(row.scale, row.scale, row.scale));
        target->GetTransform().SetPosition(Vector3(3, 0, 2));
        rig->ZoomLevel = row.zoom;
        // Places the camera at once, with no frame in between, so scale, position and zoom must be
        // set before this call.
        rig->SetTargetTransform(&target->GetTransform());
        const Vector3 placed = CameraPosition() - Vector3(3, 0, 2);
        EXPECT_NEAR(placed.y, row.offset.y, 1e-4f) << "scale " << row.scale << " zoom " << row.zoom;
        EXPECT_NEAR(placed.z, row.offset.z, 1e-4f) << "scale " << row.scale << " zoom " << row.zoom;
    }
}

TEST_F(CameraFollowTest, SmoothFollowShakeAndForcedZoom) {
    rig->ZoomLevel = 0.0f;
    rig->SetTargetTransform(&target->GetTransform());  // at (0, 5, -5) now
    rig->SetShakeOffset(Vector3(1, 0, 0));
    Frame();
    // The goal's x is the shake of 1, and a tenth of it is 0.1. The shake is halved only after
    // this frame has used it.
    EXPECT_NEAR(CameraPosition().x, 0.1f, 1e-5f) << "a tenth of the way to the shaken goal";
    EXPECT_NEAR(rig->ShakeOffset().x, 0.5f, 1e-6f);
    Frame();
    EXPECT_NEAR(rig->ShakeOffset().x, 0.25f, 1e-6f);
    // The goal is now 0.5 and the camera stands at 0.1, so it moves by 0.04 to 0.14.
    EXPECT_NEAR(CameraPosition().x, 0.1f + 0.1f * (0.5f - 0.1f), 1e-5f);
    EXPECT_EQ(listener->GetTransform().Position(), target->GetTransform().Position());

    // Paused: the camera still moves.
    Platform::Time::timeScale = 0.0f;
    // The goal's z becomes 10 - 5 = 5, so any movement from -5 raises the camera's z.
    target->GetTransform().SetPosition(Vector3(0, 0, 10));
    Frame();
    EXPECT_GT(CameraPosition().z, -5.0f);
    Platform::Time::timeScale = 1.0f;

    rig->ZoomLevel = 1.0f;
    rig->SetForcedZoom(0.0f);
    // A tenth of the remaining way per frame leaves practically nothing of it after 200 frames, so
    // the tight tolerance holds.
    Frames(200);
    EXPECT_NEAR(CameraPosition().y, 5.0f, 1e-3f) << "forced to the nearest pose whatever the zoom level";
    // A value of -1 ends the forcing. The goal's height is 15 again, and one frame covers a tenth
    // of the way from 5, to about 6.
    rig->SetForcedZoom(-1.0f);
    Frame();
    EXPECT_GT(CameraPosition().y, 5.0f);
    EXPECT_LT(CameraPosition().y, 15.0f) << "back to the zoom level smoothly";
}

// Spreading the fingers zooms in; nothing while paused, held or finished; a rig switched off and on
// keeps its zoom input.
TEST_F(CameraFollowTest, PinchZoom) {
    Inputs::InputHandler::Setup();
    // If switching off and on left the rig registered twice, the first delta below would count
    // double and lower the zoom by 0.042.
    rig->SetEnabled(false);
    rig->SetEnabled(true);
    rig->ZoomLevel = 0.5f;
    // One unit of delta is 0.01 of zoom, and a positive delta zooms in: 2.1 takes 0.5 down to
    // 0.479.
    Inputs::InputHandler::OnZoomDelta.Call(2.1f);
    EXPECT_NEAR(rig->ZoomLevel, 0.5f - 0.021f, 1e-6f);
    Inputs::InputHandler::OnZoomDelta.Call(-1000.0f);
    EXPECT_FLOAT_EQ(rig->ZoomLevel, 1.0f) << "clamped";
    Platform::Time::timeScale = 0.0f;
    // Were it let through, this delta would lower the zoom by 0.5, so an unchanged 1 shows that it
    // was ignored.
    Inputs::InputHandler::OnZoomDelta.Call(50.0f);
    EXPECT_FLOAT_EQ(rig->ZoomLevel, 1.0f) << "no zoom at time scale 0";
    Platform::Time::timeScale = 1.0f;
    rig->SetCameraState(false);
    Inputs::InputHandler::OnZoomDelta.Call(50.0f);
    // A held camera ignores a zoom set directly as well as the pinch before it.
    rig->SetZoom(0.1f);
    EXPECT_FLOAT_EQ(rig->ZoomLevel, 1.0f) << "held";
    rig->SetCameraState(true);
    Platform::Object::Destroy(rig->GetGameObject());
    Frame();
    Inputs::InputHandler::OnZoomDelta.Call(1.0f);  // the destroyed rig is not reached
}

TEST_F(CameraFollowTest, VictoryCameraIsNotClampedAndWidensOnNarrowScreens) {
    struct Row {
        float scale;
        float z;
    };
    // The stand follows the line through the two end markers, -4 at scale 1 and -8 at scale 2, and
    // goes on beyond them: 0.5 gives -2, where the follow camera would stop at scale 1.
    const Row rows[] = {{1.0f, -4.0f}, {2.0f, -8.0f}, {1.5f, -6.0f}, {0.5f, -2.0f}};
    for (const Row& row : rows) {
        Platform::Transform* stand = rig->SwitchToVictoryCamera(row.scale);
        EXPECT_EQ(stand, rig->EndGameBossPos.Get());
        EXPECT_NEAR(end->GetTransform().Position().z, row.z, 1e-4f) << "scale " << row.scale;
        EXPECT_TRUE(end->ActiveSelf());
        EXPECT_FALSE(camera->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(rig->GameFinished());
    }
    // A 4:3 screen, on which the end camera's field of view is expected to be 1.25 times the main
    // camera's.
    Platform::DeviceInfo::SetScreenSize(1024, 768);
    Corvane::Utils::MathUtils::Release();
    rig->SwitchToVictoryCamera(1.0f);
    EXPECT_NEAR(end->GetComponent<Platform::Camera>()->fieldOfView, camera->fieldOfView * 1.25f, 1e-3f);
    rig->SetZoom(0.9f);
    EXPECT_NE(rig->ZoomLevel, 0.9f) << "zoom is ignored once the level is over";
}

TEST_F(CameraFollowTest, DefeatMoveClampsItsScale) {
    struct Row {
        float scale;
        float zoom;
        float distance;
    };
    // Scale is held to 0 to 1, so 2 gives the same 15 as 1, and -1 the same 6 as 0. At zoom 0.5 a
    // scale of 0 gives 8, midway between 6 and 10, and half a scale adds half of 4.5, which makes
    // 10.25.
    const Row rows[] = {{0.0f, 0.0f, 6.0f}, {0.0f, 1.0f, 10.0f}, {1.0f, 1.0f, 15.0f}, {0.5f, 0.5f, 8.0f + 4.5f * 0.5f},
                        {2.0f, 1.0f, 15.0f}, {-1.0f, 0.0f, 6.0f}};
    for (const Row& row : rows) {
        // The move starts from where the camera stands, so each row puts it back at the origin
        // without rotation; the distance travelled can then be read from x alone.
        camera->GetTransform()->SetPosition(Vector3());
        camera->GetTransform()->SetRotation(Platform::Quaternion::identity);
        rig->ZoomLevel = row.zoom;
        rig->SwitchToDefeatCamera(row.scale);
        // Long enough for the move to reach its end, where the distance is checked.
        Run(1.05f);
        EXPECT_NEAR(CameraPosition().x, row.distance, 1e-3f) << "scale " << row.scale << " zoom " << row.zoom;
    }
}

}  // namespace
