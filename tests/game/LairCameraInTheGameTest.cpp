#include <gtest/gtest.h>

#include "level/presentation/cameras/CameraResolutionHandler.h"
#include "level/presentation/cameras/LairCameraHandler.h"
#include "platform/camera/Camera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/ShippedLairFixture.h"

// The shipped lair's camera over the boss's stand stands as far back as the current boss is large:
// between its pose for a boss of scale 1 and its pose for one of scale 2.

namespace {

class LairCameraInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    void TearDown() override {
        Platform::DeviceInfo::Release();
        ShippedLairFixture::TearDown();
    }
};

TEST_F(LairCameraInTheGameTest, TheLairsCameraStandsBetweenItsPosesByTheCurrentBosssScale) {
    // A boss of the 26th level is half way from the smallest to the largest.
    boss->SetExperienceLevel(26);
    ASSERT_FLOAT_EQ(boss->Scale(), 1.5f);
    BuildShippedLair();
    Platform::GameObject* holder = Platform::GameObject::Find("LairCameraHolder");
    ASSERT_NE(holder, nullptr) << "the lair places its camera";
    // The lair's camera handler placed it, between the two places it holds.
    Platform::GameObject* rig = Platform::GameObject::Find("LairCamera");
    ASSERT_NE(rig, nullptr);
    auto* placer = rig->GetComponent<Corvane::Gameplay::Cameras::LairCameraHandler>();
    ASSERT_NE(placer, nullptr) << "the lair's camera has its handler";
    EXPECT_EQ(placer->CameraHolder.Get(), &holder->GetTransform());
    ASSERT_NE(placer->CameraMinScalePlaceholder.Get(), nullptr);
    ASSERT_NE(placer->CameraMaxScalePlaceholder.Get(), nullptr);
    EXPECT_EQ(placer->CameraMinScalePlaceholder->GetGameObject()->Name(), "CameraSmallBossPlace");
    EXPECT_EQ(placer->CameraMaxScalePlaceholder->GetGameObject()->Name(), "CameraLargeBossPlace");
    const Platform::Vector3 at = holder->GetTransform().LocalPosition();
    // Half way between (0, 1.8, -5.5) and (0, 2.6, -8).
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    EXPECT_NEAR(at.y, 2.2f, 1e-4f);
    EXPECT_NEAR(at.z, -6.75f, 1e-4f);
    EXPECT_NEAR(holder->GetTransform().LocalEulerAngles().x, 11.0f, 1e-2f);
}

// The lair's camera keeps in view on a narrower screen what a 16:9 screen frames: its view is 75
// degrees on a 4:3 screen from the lair's first frame, and 60 once the screen, turned 16:9, asks again.
TEST_F(LairCameraInTheGameTest, TheLairsCameraWidensItsViewOnANarrowerScreen) {
    Platform::DeviceInfo::SetScreenSize(1024, 768);
    BuildShippedLair();
    Platform::GameObject* object = Platform::GameObject::Find("LairMainCamera");
    ASSERT_NE(object, nullptr) << "the lair places its camera";
    auto* camera = object->GetComponent<Platform::Camera>();
    auto* fitting = object->GetComponent<Corvane::Gameplay::Cameras::CameraResolutionHandler>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(fitting, nullptr) << "the lair's camera fits its view to the screen";
    EXPECT_NEAR(camera->fieldOfView, 75.0f, 1e-3f);
    Platform::DeviceInfo::SetScreenSize(1920, 1080);
    fitting->UpdateCamera();
    EXPECT_NEAR(camera->fieldOfView, 60.0f, 1e-3f);
}

}  // namespace
