// A bomb's or explosive figure's vertex-lit model is set up as the placeable is created, on the
// placeables' presentation the game runs its levels on: a pool's copy sets up its own model, never the
// template's, and a copy whose model is gone sets up nothing.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "level/LevelContext.h"
#include "level/presentation/lighting/VertexLitObject.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "support/GameFixture.h"
#include "units/core/placeables/Bomb.h"
#include "units/core/placeables/ExplosiveFigure.h"

namespace {

using Corvane::Gameplay::Lighting::VertexLitObject;
using Platform::GameObject;

class PlaceableLitModelInTheGameTest : public TestSupport::GameFixture {
protected:
    // A holder with a placeable of that type whose lit model (a child with one mesh of three corners)
    // collects its meshes at set-up and waits for its placeable to set it up.
    static nlohmann::json Holder(const std::string& type) {
        return nlohmann::json::parse(R"({"objects": [{"name": "Holder", "active": false},
            {"name": "Placeable", "parent": "Holder", "components": [{"type": ")" + type + R"(", "fields": {"UniqueId": 7640,
                "LitObject": {"link": "Model"}}}]},
            {"name": "Model", "parent": "Placeable", "components": [{"type": "VertexLitObject", "fields": {"CheckForDynamicMeshes": true,
                "SetupAndRegisterOnEnable": false}}]},
            {"name": "Mesh", "parent": "Model", "components": [{"type": "MeshFilter", "fields": {"Mesh": {"Name": "Shell",
                "Vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "Triangles": [0, 1, 2]}}}]}]})");
    }
    template <class P>
    static P& Placeable(Platform::SceneTemplate& holder) {
        return *holder.Prototype()->GetComponentsInChildren<P>(true).at(0);
    }
};

template <class P>
void ExpectTheCopySetsUpItsOwnModel(Platform::SceneTemplate& holder, const char* kind) {
    SCOPED_TRACE(kind);
    P& placeable = *holder.Prototype()->GetComponentsInChildren<P>(true).at(0);
    auto* templateModel = dynamic_cast<VertexLitObject*>(placeable.LitObject.Get());
    ASSERT_NE(templateModel, nullptr) << "the link names the template's lit model";
    EXPECT_FALSE(templateModel->IsSetup);
    GameObject* copy = Platform::Object::Instantiate(placeable.GetGameObject());
    auto* copyModel = dynamic_cast<VertexLitObject*>(copy->GetComponent<P>()->LitObject.Get());
    ASSERT_NE(copyModel, nullptr);
    EXPECT_NE(copyModel, templateModel) << "the copy names its own model";
    EXPECT_TRUE(copyModel->IsSetup);
    EXPECT_EQ(copyModel->MeshFiltersLength, 1);
    ASSERT_EQ(copyModel->Colors.size(), 1u);
    EXPECT_EQ(copyModel->Colors[0].ColorsLength, 3);
    EXPECT_FALSE(templateModel->IsSetup) << "the template's model is left as it was";
    Platform::Object::Destroy(copy);
}

TEST_F(PlaceableLitModelInTheGameTest, APooledCopySetsUpItsOwnLitModelAsItIsCreated) {
    Corvane::Level::LevelContext level(Corvane::Level::LevelContext::GameServicesOrNone());
    auto bomb = Platform::SceneTemplate::Parse(Holder("Bomb"), "test/LitBomb");
    ASSERT_TRUE(bomb) << bomb.Error;
    ExpectTheCopySetsUpItsOwnModel<Corvane::Gameplay::Placeables::Bomb>(*bomb.Asset, "bomb");
    auto figure = Platform::SceneTemplate::Parse(Holder("ExplosiveFigure"), "test/LitFigure");
    ASSERT_TRUE(figure) << figure.Error;
    ExpectTheCopySetsUpItsOwnModel<Corvane::Gameplay::Placeables::ExplosiveFigure>(*figure.Asset, "explosive figure");
    Step(1);
}

// The placeable holds its model weakly: one destroyed before a copy is made leaves the copy nothing
// to set up.
TEST_F(PlaceableLitModelInTheGameTest, ACopyMadeAfterItsModelIsGoneSetsUpNothing) {
    Corvane::Level::LevelContext level(Corvane::Level::LevelContext::GameServicesOrNone());
    auto bomb = Platform::SceneTemplate::Parse(Holder("Bomb"), "test/LitBomb");
    ASSERT_TRUE(bomb) << bomb.Error;
    auto& placeable = Placeable<Corvane::Gameplay::Placeables::Bomb>(*bomb.Asset);
    Platform::Object::Destroy(placeable.LitObject.Get()->GetGameObject());
    Step(1);
    ASSERT_EQ(placeable.LitObject.Get(), nullptr);
    GameObject* copy = Platform::Object::Instantiate(placeable.GetGameObject());
    EXPECT_EQ(copy->GetComponent<Corvane::Gameplay::Placeables::Bomb>()->LitObject.Get(), nullptr);
    EXPECT_TRUE(copy->GetComponentsInChildren<VertexLitObject>(true).empty());
    Platform::Object::Destroy(copy);
    Step(1);
}

// A placeable template naming as its lit model an object that has none holds no model, and its
// copies set up nothing.
TEST_F(PlaceableLitModelInTheGameTest, ALinkToAnObjectWithoutALitModelLeavesTheCopiesNothingToSetUp) {
    Corvane::Level::LevelContext level(Corvane::Level::LevelContext::GameServicesOrNone());
    auto document = nlohmann::json::parse(R"({"objects": [{"name": "Holder", "active": false},
        {"name": "Placeable", "parent": "Holder", "components": [{"type": "Bomb", "fields": {"UniqueId": 7641,
            "LitObject": {"link": "Plain"}}}]},
        {"name": "Plain", "parent": "Placeable"}]})");
    auto parsed = Platform::SceneTemplate::Parse(document, "test/UnlitBomb");
    ASSERT_TRUE(parsed) << parsed.Error;
    auto& placeable = Placeable<Corvane::Gameplay::Placeables::Bomb>(*parsed.Asset);
    EXPECT_EQ(placeable.LitObject.Get(), nullptr);
    GameObject* copy = Platform::Object::Instantiate(placeable.GetGameObject());
    EXPECT_EQ(copy->GetComponent<Corvane::Gameplay::Placeables::Bomb>()->LitObject.Get(), nullptr);
    Platform::Object::Destroy(copy);
    Step(1);
}

}  // namespace
