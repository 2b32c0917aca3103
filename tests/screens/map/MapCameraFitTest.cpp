// The world map's camera is fitted to the map's frame each time the screen has opened.

#include <gtest/gtest.h>

#include "level/presentation/cameras/CameraDimensionsHandler.h"
#include "platform/camera/Camera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "screens/map/worldmap/MapPanel.h"
#include "support/MapScreenFixture.h"

namespace {

using Corvane::Gameplay::Cameras::CameraDimensionsHandler;
using Corvane::GUI::WorldMap::MapPanel;
using Platform::GameObject;
using Platform::Vector3;

class MapCameraFitTest : public TestSupport::MapScreenFixture {
protected:
    void TearDown() override {
        Platform::DeviceInfo::SetScreenSize(1280, 720);
        MapScreenFixture::TearDown();
    }
    static GameObject* At(const char* name, Vector3 position) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetPosition(position);
        return go;
    }
};

TEST_F(MapCameraFitTest, OpeningFitsTheMapCameraToTheScreenOfThatMomentAndPutsTheBlockerAtItsCorner) {
    Platform::DeviceInfo::SetScreenSize(1280, 720);
    // The interface camera: one unit a pixel, the screen's centre at the origin.
    GameObject* gui = GameObject::Create("GUI");
    gui->SetTag(CameraDimensionsHandler::InterfaceCameraTag);
    auto* interfaceCamera = gui->AddComponent<Platform::Camera>();
    interfaceCamera->orthographic = true;
    interfaceCamera->orthographicSize = 360.0f;
    GameObject* mapCamera = GameObject::Create("MapCamera");
    mapCamera->SetActive(false);
    auto* camera = mapCamera->AddComponent<Platform::Camera>();
    auto* fit = mapCamera->AddComponent<CameraDimensionsHandler>();
    fit->LeftMapBorder = At("left", Vector3(-320, 0, 0));
    fit->RightMapBorder = At("right", Vector3(480, 0, 0));
    fit->TopMapBorder = At("top", Vector3(0, 270, 0));
    fit->BottomMapBorder = At("bottom", Vector3(0, -180, 0));
    mapCamera->SetActive(true);
    // Fitted when made, on a 16:9 screen: x from 0.25 to 0.875.
    EXPECT_NEAR(camera->rect.x, 0.25f, 1e-5f);
    EXPECT_NEAR(camera->rect.width, 0.625f, 1e-5f);

    auto* map = GameObject::Create("Map")->AddComponent<MapPanel>();
    map->References.CameraDimensionsHandler = fit;
    Platform::Transform* blocker = &GameObject::Create("PlaythroughScrollBlocker3DUI")->GetTransform();
    map->References.PlaythroughScrollBlocker3DUI = blocker;
    // The screen turns 4:3 before the map opens: the half width is 480, so x runs from 1/6 to 1.
    Platform::DeviceInfo::SetScreenSize(1024, 768);
    map->FinishOpeningPanel();
    EXPECT_NEAR(camera->rect.x, 1.0f / 6.0f, 1e-5f);
    EXPECT_NEAR(camera->rect.width, 5.0f / 6.0f, 1e-5f);
    EXPECT_NEAR(camera->rect.y, 0.25f, 1e-5f);
    EXPECT_NEAR(camera->rect.height, 0.625f, 1e-5f);
    // (4/3) / (4/3) across, in front of the map.
    EXPECT_FLOAT_EQ(blocker->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(blocker->LocalPosition().z, CameraDimensionsHandler::CornerDepth);

    // Without its fitter the screen opens all the same.
    map->References.CameraDimensionsHandler = nullptr;
    map->FinishOpeningPanel();
    EXPECT_NEAR(camera->rect.width, 5.0f / 6.0f, 1e-5f);
}

}  // namespace
