/*
 * Parses a marker template from JSON, checks that its fields and links resolve, then has a
 * pointing handler make a follower from it and measures where the pointer turns. The single test
 * uses one instantiated marker twice, first read directly and then handed to the handler as the
 * template. Type registration precedes the parse because the template names its components by
 * string. Frames are run after the handler's setup and again after the follower is created, so
 * that placement has been worked out before the direction is read.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "level/presentation/PresentationTemplateTypes.h"
#include "level/presentation/followers/MapFollower.h"
#include "level/presentation/followers/UIFollowTargetHandler.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/camera/Camera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/UITemplateTypes.h"
#include "platform/ui/Widget.h"
#include "support/PresentationFixture.h"

using namespace Corvane;
using Followers::MapFollower;
using Platform::Vector3;

namespace {

// A quest marker template as the world map's content writes it: the marker, its placement and box
// widgets, its visible part and the pointer inside it.
constexpr const char* MarkerTemplate = R"({"objects": [
    {"name": "Marker", "active": false, "components": [{"type": "MapFollower", "fields": {
        "MovementWidget": {"link": "Move"}, "BoundingBoxWidget": {"link": "Box"}, "Content": {"link": "Content"},
        "PointerTransform": {"link": "Pointer"}, "PointerSprite": {"link": "Pointer"},
        "MaxDistance": 250, "HideIfInsideBounds": false}}]},
    {"name": "Move", "parent": "Marker", "components": [{"type": "Widget"}]},
    {"name": "Box", "parent": "Marker", "components": [{"type": "Widget"}]},
    {"name": "Content", "parent": "Marker"},
    {"name": "Pointer", "parent": "Content", "components": [{"type": "Sprite"}]}]})";

class MapFollowerTest : public TestSupport::PresentationFixture {
protected:
    // The height of 720 belongs with the orthographic size of 360 used in the test: that size is
    // half the view's height, so one interface unit covers one pixel.
    void SetUp() override {
        PresentationFixture::SetUp();
        Platform::UI::UITemplateTypes::Register();
        Corvane::Gameplay::UI::InGame::HealthBar::PresentationTemplateTypes::Register();
        Platform::DeviceInfo::SetScreenSize(1280, 720);
    }
};

TEST_F(MapFollowerTest, AMarkerTemplateLoadsAndItsMarkersPointAtTheirNodes) {
    auto parsed = Platform::SceneTemplate::Parse(nlohmann::json::parse(MarkerTemplate), "map/QuestMarker");
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* marker = parsed.Asset->Instantiate();
    auto* read = marker->GetComponent<MapFollower>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->MaxDistance, 250.0f);
    EXPECT_FALSE(read->HideIfInsideBounds);
    ASSERT_NE(read->PointerTransform.Get(), nullptr);
    EXPECT_EQ(read->PointerTransform->Name(), "Pointer");
    // Both links name the Pointer node, but one field holds the object and the other its Sprite
    // component. Comparing the sprite's owner with the object shows that each link was resolved to
    // the kind its field wants.
    EXPECT_EQ(read->PointerSprite->GetGameObject(), read->PointerTransform.Get());

    auto* game = Platform::GameObject::Create("GameCamera")->AddComponent<Platform::Camera>();
    game->GetGameObject()->GetTransform().SetPosition(Vector3(0, 0, -10));
    auto* ui = Platform::GameObject::Create("UICamera")->AddComponent<Platform::Camera>();
    ui->orthographic = true;
    ui->orthographicSize = 360.0f;
    Platform::GameObject* root = Platform::GameObject::Create("Markers");
    auto* handler = root->AddComponent<Followers::UIFollowTargetPointingHandler>();
    handler->Container = root;
    handler->LimitToBoundingBox = false;
    handler->Setup(game, ui, marker);
    Frames(2);

    Platform::GameObject* node = Platform::GameObject::Create("node");
    // The marker rests 100 units to the right of its node, so its pointer turns to point left at it.
    auto* made = handler->CreateFollower(node, Vector3(100, 0, 0), nullptr, false);
    // The handler returns a more general follower pointer, so this check has to pass before the
    // static_cast below is valid.
    ASSERT_NE(dynamic_cast<MapFollower*>(made), nullptr) << "a marker of its own type";
    Frames(2);
    auto* placed = static_cast<MapFollower*>(made);
    // The offset (100, 0, 0) has length 100, so the unit direction from node to marker is (1, 0),
    // whatever the distance.
    EXPECT_NEAR(placed->DirectionToPoint.x, 1.0f, 1e-4f);
    EXPECT_NEAR(placed->DirectionToPoint.y, 0.0f, 1e-4f);
    const Vector3 up = placed->PointerTransform->GetTransform().Up();
    EXPECT_NEAR(up.x, 1.0f, 1e-4f) << "the pointer's up axis runs from the node to the marker";
    EXPECT_NEAR(up.y, 0.0f, 1e-4f);
}

}  // namespace
