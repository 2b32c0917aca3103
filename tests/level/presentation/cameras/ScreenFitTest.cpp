/*
 * Checks how cameras are fitted to the screen: the field of view follows the screen's shape, and
 * the map camera's viewport follows four border objects seen through an interface camera. Each
 * test sets a screen size, builds the handler beside a camera and reads the camera back. The
 * resolution handler fits on its first frame and the dimensions handler on activation; after that
 * a test has to call UpdateCamera. The screen size is shared by the whole program, so the fixture
 * puts it back after each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "level/presentation/PresentationTemplateTypes.h"
#include "level/presentation/cameras/CameraDimensionsHandler.h"
#include "level/presentation/cameras/CameraResolutionHandler.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/camera/Camera.h"
#include "platform/device/DeviceInfo.h"
#include "support/PresentationFixture.h"

using namespace Corvane::Gameplay::Cameras;
using Platform::GameObject;
using Platform::Vector3;

namespace {

class ScreenFitTest : public TestSupport::PresentationFixture {
protected:
    void TearDown() override {
        // Without this, a size such as 1024x0 would carry over into whichever test runs next.
        Platform::DeviceInfo::SetScreenSize(1280, 720);
        PresentationFixture::TearDown();
    }
};

TEST_F(ScreenFitTest, TheFieldOfViewWidensOnScreensNarrowerThanSixteenByNine) {
    struct Case {
        int width, height;
        // The expected angles fall on a straight line against width divided by height: 1.778 gives
        // 60, 1.333 gives 75, and 2.370, wider than 16:9 by 0.593, loses 20 degrees and gives 40.
        // The two 4:3 sizes show that the shape counts and not the number of pixels.
        float fieldOfView;
    } cases[] = {{1280, 720, 60.0f}, {1024, 768, 75.0f}, {2048, 1536, 75.0f}, {2560, 1080, 40.0f}};
    for (const Case& c : cases) {
        Platform::DeviceInfo::SetScreenSize(c.width, c.height);
        GameObject* go = GameObject::Create("camera");
        auto* camera = go->AddComponent<Platform::Camera>();
        // A starting value that no case expects, so a camera the handler never touched fails the
        // check.
        camera->fieldOfView = 10.0f;
        auto* handler = go->AddComponent<CameraResolutionHandler>();
        Frame();  // it fits the camera on its first frame
        EXPECT_NEAR(camera->fieldOfView, c.fieldOfView, 1e-4f) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(handler->CurrentResolutionRatio(), static_cast<float>(c.width) / static_cast<float>(c.height));
    }
}

TEST_F(ScreenFitTest, AScreenThatChangesShapeIsFittedWhenAskedAndOneWithoutHeightLeavesTheCamera) {
    Platform::DeviceInfo::SetScreenSize(1280, 720);
    GameObject* go = GameObject::Create("camera");
    auto* camera = go->AddComponent<Platform::Camera>();
    auto* handler = go->AddComponent<CameraResolutionHandler>();
    Frame();
    EXPECT_NEAR(camera->fieldOfView, 60.0f, 1e-4f);
    // The shape changes here, but the frame that follows must not refit the camera; the explicit
    // call after it does.
    Platform::DeviceInfo::SetScreenSize(1024, 768);
    Frame();
    EXPECT_NEAR(camera->fieldOfView, 60.0f, 1e-4f) << "only on its first frame and when asked";
    handler->UpdateCamera();
    EXPECT_NEAR(camera->fieldOfView, 75.0f, 1e-4f);
    // Width divided by a height of 0 has no usable value, so the last fitted angle of 75 has to
    // stay.
    Platform::DeviceInfo::SetScreenSize(1024, 0);
    handler->UpdateCamera();
    EXPECT_NEAR(camera->fieldOfView, 75.0f, 1e-4f) << "no height, no shape to fit";

    // Without a camera on its object there is nothing to fit, and nothing fails.
    auto* bare = GameObject::Create("bare")->AddComponent<CameraResolutionHandler>();
    Frame();
    bare->UpdateCamera();
    // The multiplier is still 0 after both a frame and an explicit call, since neither had a
    // camera to work with.
    EXPECT_EQ(bare->Multiplier(), 0.0f);
}

class CameraDimensionsTest : public ScreenFitTest {
protected:
    void SetUp() override {
        ScreenFitTest::SetUp();
        // Has to agree with the orthographic size below: 360 is half of the 720 pixels of height,
        // which makes one unit one pixel. The view then spans -640 to 640 across and -360 to 360
        // upwards.
        Platform::DeviceInfo::SetScreenSize(1280, 720);
        // The interface camera: one unit a pixel, the screen's centre at the origin.
        GameObject* gui = GameObject::Create("GUI");
        // The tag is the link between this camera and the handler, which is given no pointer to
        // it.
        gui->SetTag("GUICamera");
        auto* interfaceCamera = gui->AddComponent<Platform::Camera>();
        interfaceCamera->orthographic = true;
        interfaceCamera->orthographicSize = 360.0f;
        left = Border("left", Vector3(-320, 0, 0));
        right = Border("right", Vector3(480, 0, 0));
        top = Border("top", Vector3(0, 270, 0));
        bottom = Border("bottom", Vector3(0, -180, 0));
    }
    static GameObject* Border(const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetPosition(at);
        return go;
    }
    // Adds the camera and all four borders before activation, since the viewport is computed at
    // that moment and read by the first test without a frame.
    CameraDimensionsHandler* MapCamera(GameObject* go) {
        go->SetActive(false);
        go->AddComponent<Platform::Camera>();
        auto* handler = go->AddComponent<CameraDimensionsHandler>();
        handler->LeftMapBorder = left;
        handler->RightMapBorder = right;
        handler->TopMapBorder = top;
        handler->BottomMapBorder = bottom;
        go->SetActive(true);
        return handler;
    }
    GameObject* left = nullptr;
    GameObject* right = nullptr;
    GameObject* top = nullptr;
    GameObject* bottom = nullptr;
};

TEST_F(CameraDimensionsTest, TheViewportIsTheRectangleTheBordersFrameOnScreen) {
    GameObject* go = GameObject::Create("map camera");
    MapCamera(go);
    // Left is (-320 + 640) / 1280 = 0.25 and right (480 + 640) / 1280 = 0.875; bottom is (-180 +
    // 360) / 720 = 0.25 and top (270 + 360) / 720 = 0.875. Width and height are the differences,
    // 0.625 each.
    const Platform::Rect rect = go->GetComponent<Platform::Camera>()->rect;
    // Left at a quarter of the width, right at 7/8, bottom at a quarter of the height, top at 7/8.
    EXPECT_NEAR(rect.x, 0.25f, 1e-5f);
    EXPECT_NEAR(rect.y, 0.25f, 1e-5f);
    EXPECT_NEAR(rect.width, 0.625f, 1e-5f);
    EXPECT_NEAR(rect.height, 0.625f, 1e-5f);
}

TEST_F(CameraDimensionsTest, AMissingBorderOrInterfaceCameraLeavesTheViewport) {
    GameObject* go = GameObject::Create("map camera");
    CameraDimensionsHandler* handler = MapCamera(go);
    auto* camera = go->GetComponent<Platform::Camera>();
    // Replaces the fitted rectangle with the full screen, so an update that went ahead regardless
    // would show as 0.625 instead of 1.
    camera->rect = Platform::Rect(0, 0, 1, 1);
    Platform::Object::Destroy(top);
    Frame();
    handler->UpdateCamera();
    EXPECT_EQ(camera->rect.width, 1.0f);
    EXPECT_EQ(camera->rect.height, 1.0f);
    Platform::Object::Destroy(GameObject::FindWithTag("GUICamera"));
    // Restores the top border so that the interface camera is the one thing missing in the second
    // half.
    handler->TopMapBorder = Border("top again", Vector3(0, 270, 0));
    Frame();
    handler->UpdateCamera();
    EXPECT_EQ(camera->rect.width, 1.0f);
}

TEST_F(CameraDimensionsTest, TheCornerObjectSitsAtTheViewportsBottomLeftStretchedForWideScreens) {
    GameObject* go = GameObject::Create("map camera");
    CameraDimensionsHandler* handler = MapCamera(go);
    auto* camera = go->GetComponent<Platform::Camera>();
    GameObject* corner = GameObject::Create("corner");
    // Squeezes the object across by 4:3 over the screen's own shape, 1.333 / 1.778 = 0.75 here,
    // and leaves its height alone.
    handler->MoveToBottomLeftCorner(corner->GetTransform());
    EXPECT_NEAR(corner->GetTransform().LocalScale().x, 0.75f, 1e-6f) << "(4/3) / (16/9)";
    EXPECT_EQ(corner->GetTransform().LocalScale().y, 1.0f);
    // Viewport point (0, 0) is the camera's bottom left corner. Only x and y are compared with it,
    // because the depth is a fixed local value checked separately.
    const Vector3 at = camera->ViewportToWorldPoint(Vector3(0, 0, 0));
    EXPECT_NEAR(corner->GetTransform().Position().x, at.x, 1e-4f);
    EXPECT_NEAR(corner->GetTransform().Position().y, at.y, 1e-4f);
    EXPECT_EQ(corner->GetTransform().LocalPosition().z, -900.0f);
}

TEST_F(CameraDimensionsTest, TemplatesNamingBothCameraFittersLoad) {
    // The template names its components by string, so their types are registered before it is
    // parsed.
    Corvane::Gameplay::UI::InGame::HealthBar::PresentationTemplateTypes::Register();
    auto parsed = Platform::SceneTemplate::Parse(nlohmann::json::parse(R"({"objects": [
        {"name": "MapView", "components": [{"type": "CameraResolutionHandler", "fields": {"DefaultFieldOfView": 50}},
            {"type": "CameraDimensionsHandler", "fields": {"LeftMapBorder": {"link": "L"}, "RightMapBorder": {"link": "R"},
                                                         "TopMapBorder": {"link": "T"}, "BottomMapBorder": {"link": "B"}}}]},
        {"name": "L", "parent": "MapView"}, {"name": "R", "parent": "MapView"},
        {"name": "T", "parent": "MapView"}, {"name": "B", "parent": "MapView"}]})"),
                                                 "map/MapView");
    // Stops here on a parse error, as the lines below use the parsed asset.
    ASSERT_TRUE(parsed) << parsed.Error;
    GameObject* view = parsed.Asset->Instantiate();
    EXPECT_EQ(view->GetComponent<CameraResolutionHandler>()->DefaultFieldOfView, 50.0f);
    auto* dims = view->GetComponent<CameraDimensionsHandler>();
    ASSERT_NE(dims->TopMapBorder.Get(), nullptr);
    EXPECT_EQ(dims->TopMapBorder->Name(), "T");
    // The link must lead to the child created with this instance, which its parent proves; a
    // matching name alone would not.
    EXPECT_EQ(dims->TopMapBorder->GetTransform().Parent(), &view->GetTransform());
}

}  // namespace
