/*
 * Drives a CameraLayerHandler and checks which touch layers stay enabled and whether a gesture on
 * one of them is heard. The single test runs in sequence: each activation starts from the state
 * the previous one left, and the gesture's count carries over between stages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/input/ScreenTransformGesture.h"
#include "platform/input/TouchLayer.h"
#include "support/EngineFixture.h"
#include "ui/CameraLayerHandler.h"

namespace {

using Platform::GameObject;
using Platform::TouchLayer;

class CameraLayerHandlerTest : public TestSupport::EngineFixture {
protected:
    // Gives the object and its TouchLayer the same name; the list check at the end reads the
    // layer's own Name.
    static TouchLayer* Layer(const char* name) {
        auto* layer = GameObject::Create(name)->AddComponent<TouchLayer>();
        layer->Name = name;
        return layer;
    }
};

TEST_F(CameraLayerHandlerTest, OneLayerTakesTheTouchesAndTheSceneCameraGetsThemBack) {
    TouchLayer* gui = Layer("GUICamera");
    TouchLayer* map = Layer("Map-Camera");
    TouchLayer* selection = Layer("_Char-Selection-Camera");
    auto* gesture = map->GetGameObject()->AddComponent<Platform::ScreenTransformGesture>();
    gesture->Layer = map;
    int heard = 0;
    gesture->SubscribeChanged([&heard](Platform::ScreenTransformGesture&) { ++heard; });
    auto* handler = GameObject::Create("Layers")->AddComponent<Corvane::UI::CameraLayerHandler>();
    ASSERT_EQ(Corvane::UI::CameraLayerHandler::Instance(), handler);

    // A popup over the map takes the touches.
    handler->ActivateLayer(Corvane::UI::CameraLayerHandler::GuiLayer);
    EXPECT_TRUE(gui->Enabled);
    EXPECT_FALSE(map->Enabled);
    EXPECT_FALSE(selection->Enabled);
    // The same move is sent twice in this test. With its layer disabled it must neither raise the
    // callback nor leave a delta behind.
    gesture->Change(Platform::Vector3(3.0f, 0.0f, 0.0f));
    gesture->Complete();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(gesture->DeltaPosition, Platform::Vector3());

    handler->ActivateLayer("Map-Camera");
    EXPECT_FALSE(gui->Enabled);
    EXPECT_TRUE(map->Enabled);
    gesture->Change(Platform::Vector3(3.0f, 0.0f, 0.0f));
    // The count goes from 0 to 1, so the move made while disabled was dropped, not queued for
    // later.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(gesture->DeltaPosition, Platform::Vector3(3.0f, 0.0f, 0.0f));

    // A name no layer has disables them all; a destroyed layer leaves the list.
    handler->ActivateLayer("Elsewhere");
    EXPECT_FALSE(map->Enabled);
    Platform::Object::Destroy(selection->GetGameObject());
    // The layer list is read one frame after Destroy, and the two survivors keep their creation
    // order.
    Step();
    std::vector<std::string> names;
    for (TouchLayer* layer : TouchLayer::Layers()) names.push_back(layer->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"GUICamera", "Map-Camera"}));
    handler->ActivateLayer("GUICamera");
    EXPECT_TRUE(gui->Enabled);
}

}  // namespace
