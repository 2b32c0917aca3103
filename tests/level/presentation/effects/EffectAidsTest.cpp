/*
 * Loads presentation components from JSON scene templates and drives one of them through the
 * keyboard. The template tests parse a literal, instantiate it and inspect the components on the
 * resulting objects. The keyboard test builds its rig by hand and steps frames so that taps are
 * seen. The fixture registers the component types before a test body runs and clears the shared
 * key state afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "level/presentation/PresentationTemplateTypes.h"
#include "level/presentation/effects/AnimTimeRandom.h"
#include "level/presentation/effects/ColliderAdjuster.h"
#include "level/presentation/effects/CreateRender.h"
#include "level/presentation/effects/EquipmentSetColorSaver.h"
#include "level/presentation/effects/ParticleHelper.h"
#include "level/presentation/effects/ParticlePlaygroundSetuper.h"
#include "level/presentation/effects/UVRemaker.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/camera/Camera.h"
#include "platform/input/Keyboard.h"
#include "support/PresentationFixture.h"

using namespace Corvane::Gameplay::Gfx;
using Platform::GameObject;

namespace {

class EffectAidsTest : public TestSupport::PresentationFixture {
protected:
    // The types are registered after the base set-up and before the test body, because the
    // templates below refer to components by type name.
    void SetUp() override {
        PresentationFixture::SetUp();
        Corvane::Gameplay::UI::InGame::HealthBar::PresentationTemplateTypes::Register();
    }
    // Key state is static, so a tap made in a test would otherwise carry over into the next one.
    void TearDown() override {
        Platform::Keyboard::Reset();
        PresentationFixture::TearDown();
    }
    // Malformed JSON text throws from nlohmann's parse before the template parser runs. The
    // returned result therefore reports problems with the template's content, not with its syntax.
    static Platform::AssetResult<Platform::SceneTemplate> Parse(const std::string& json, const char* name) {
        return Platform::SceneTemplate::Parse(nlohmann::json::parse(json), name);
    }
};

TEST_F(EffectAidsTest, AModelTemplateCarryingEveryEditingAidLoads) {
    auto parsed = Parse(R"({"objects": [{"name": "Model", "components": [
        {"type": "AnimTimeRandom"}, {"type": "ParticleHelper"}, {"type": "ParticlePlaygroundSetuper"},
        {"type": "ColliderAdjuster"}, {"type": "UVRemaker"}, {"type": "EquipmentSetColorSaver"}]}]})",
                        "models/Aided");
    // The assertion has to stop the test here, since the next statement dereferences the asset.
    ASSERT_TRUE(parsed) << parsed.Error;
    GameObject* model = parsed.Asset->Instantiate();
    Frames(2);
    EXPECT_NE(model->GetComponent<AnimTimeRandom>(), nullptr);
    EXPECT_NE(model->GetComponent<ParticleHelper>(), nullptr);
    EXPECT_NE(model->GetComponent<ParticlePlaygroundSetuper>(), nullptr);
    EXPECT_NE(model->GetComponent<ColliderAdjuster>(), nullptr);
    EXPECT_NE(model->GetComponent<UVRemaker>(), nullptr);
    EXPECT_NE(model->GetComponent<EquipmentSetColorSaver>(), nullptr);
}

TEST_F(EffectAidsTest, ACaptureRigTemplateBindsItsLinksToItsOwnInstance) {
    auto parsed = Parse(R"({"objects": [
        {"name": "Rig", "components": [{"type": "CreateRender", "fields": {
            "Pivot": {"link": "Pivot"}, "Objects": [{"link": "Sword"}, {"link": "Shield"}]}}]},
        {"name": "Pivot", "parent": "Rig"}, {"name": "Sword", "parent": "Pivot"}, {"name": "Shield", "parent": "Pivot"}]})",
                        "showcase/Rig");
    ASSERT_TRUE(parsed) << parsed.Error;
    // Two instances come from one parsed template, and the second is inspected. A link bound to
    // the first copy's objects would show up there.
    GameObject* first = parsed.Asset->Instantiate();
    GameObject* second = parsed.Asset->Instantiate();
    auto* rig = second->GetComponent<CreateRender>();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->Pivot.Get(), nullptr);
    EXPECT_EQ(rig->Pivot->GetTransform().Parent(), &second->GetTransform()) << "its own pivot, not the first copy's";
    ASSERT_EQ(rig->Objects.size(), 2u);
    EXPECT_EQ(rig->Objects[0]->Name(), "Sword");
    EXPECT_EQ(rig->Objects[1]->Name(), "Shield");
    EXPECT_EQ(rig->Objects[0]->GetTransform().Parent(), &rig->Pivot->GetTransform());
    // Both copies have a child called Sword, so the name checks above cannot tell them apart.
    // Comparing the pointers does.
    EXPECT_NE(rig->Objects[0].Get(), first->GetComponent<CreateRender>()->Objects[0].Get());
    // The template gives no Camera field, so the link stays null even after instantiation.
    EXPECT_EQ(rig->Camera.Get(), nullptr);
}

TEST_F(EffectAidsTest, PressingTPicksUpTheRigsOwnCameraOnlyWhenItHasNone) {
    GameObject* rigObject = GameObject::Create("rig");
    // This camera sits on the rig's own object, which is where the T key is expected to find it.
    auto* own = rigObject->AddComponent<Platform::Camera>();
    auto* rig = rigObject->AddComponent<CreateRender>();
    Frames(2);
    EXPECT_EQ(rig->Camera.Get(), nullptr) << "nothing before the key";
    Platform::Keyboard::Tap(Platform::KeyCode::R);
    Frames(2);
    EXPECT_EQ(rig->Camera.Get(), nullptr) << "another key does nothing";
    Platform::Keyboard::Tap(Platform::KeyCode::T);
    Frames(2);
    EXPECT_EQ(rig->Camera.Get(), own);

    // A rig with a camera keeps it.
    GameObject* lens = GameObject::Create("lens");
    // The second camera lives on another object. If T searched again despite the assigned camera,
    // the link would go back to the rig's own one and the check below would fail.
    auto* other = lens->AddComponent<Platform::Camera>();
    rig->Camera = other;
    Platform::Keyboard::Tap(Platform::KeyCode::T);
    Frames(2);
    EXPECT_EQ(rig->Camera.Get(), other);
    rig->TakeRender();
    EXPECT_EQ(rig->Camera.Get(), other) << "taking the picture changes nothing in the game";
}

}  // namespace
