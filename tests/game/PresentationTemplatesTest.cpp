#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "level/presentation/effects/AnimTimeRandom.h"
#include "level/presentation/effects/ColliderAdjuster.h"
#include "level/presentation/effects/EquipmentSetColorSaver.h"
#include "level/presentation/effects/ParticleHelper.h"
#include "level/presentation/effects/ParticlePlaygroundSetuper.h"
#include "level/presentation/effects/UVRemaker.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "support/GameFixture.h"

namespace {

namespace Gfx = Corvane::Gameplay::Gfx;

// What the game registers: a template may name every presentation component the content places.
class PresentationTemplatesTest : public TestSupport::GameFixture {};

TEST_F(PresentationTemplatesTest, EveryPresentationComponentTheContentPlacesCanBeNamed) {
    const char* names[] = {"AnimTimeRandom", "ParticleHelper", "ParticlePlaygroundSetuper", "ColliderAdjuster", "UVRemaker",
                           "EquipmentSetColorSaver", "CreateRender", "MapFollower", "TemporaryTranslateGesture",
                           "CameraResolutionHandler", "CameraDimensionsHandler", "DialogueSequenceHandler",
                           "DialogueSequenceOnBossSpawn", "DialogueSequenceOnUnitSpawn", "DialogueSequenceOnLevelFinish",
                           "InitialTutorialCutsceneHandler"};
    for (const char* name : names) {
        nlohmann::json document = nlohmann::json::parse(R"({"objects": [{"name": "Holder", "active": false, "components": []}]})");
        document["objects"][0]["components"].push_back({{"type", name}});
        auto parsed = Platform::SceneTemplate::Parse(document, std::string("presentation/") + name);
        EXPECT_TRUE(parsed) << name << ": " << parsed.Error;
    }
}

// Each editing aid sits in the shipped content on the objects that use it, and loads with them as
// the game loads them (the item render rig is the lair's, in GameScenesTest).
TEST_F(PresentationTemplatesTest, EachEditingAidLoadsWithTheShippedObjectThatCarriesIt) {
    Platform::AssetLoader::ResetContentRoot();
    const struct {
        const char* folder;
        const char* name;
        const char* component;
        bool (*carries)(Platform::GameObject&);
    } rows[] = {
        {"levels/swamp/units", "Hero", "AnimTimeRandom", [](Platform::GameObject& o) { return o.GetComponentInChildren<Gfx::AnimTimeRandom>(true) != nullptr; }},
        {"levels/swamp/units", "Hero", "ColliderAdjuster", [](Platform::GameObject& o) { return o.GetComponentInChildren<Gfx::ColliderAdjuster>(true) != nullptr; }},
        {"levels/swamp/units", "Champion", "EquipmentSetColorSaver", [](Platform::GameObject& o) { return o.GetComponentInChildren<Gfx::EquipmentSetColorSaver>(true) != nullptr; }},
        {"levels/swamp/units", "Champion", "UVRemaker", [](Platform::GameObject& o) { return o.GetComponentInChildren<Gfx::UVRemaker>(true) != nullptr; }},
        {"boss/mage", "GFX-Mage-Any-AreaBlast", "ParticleHelper", [](Platform::GameObject& o) { return o.GetComponentInChildren<Gfx::ParticleHelper>(true) != nullptr; }},
        {"boss/mage", "GFX-Mage-Any-AreaBlast", "ParticlePlaygroundSetuper", [](Platform::GameObject& o) { return o.GetComponentInChildren<Gfx::ParticlePlaygroundSetuper>(true) != nullptr; }},
    };
    for (const auto& row : rows) {
        auto loaded = Platform::SceneTemplate::Load(row.folder, row.name);
        ASSERT_TRUE(loaded) << row.folder << "/" << row.name << ": " << loaded.Error;
        Platform::GameObject* copy = loaded.Asset->Instantiate();
        ASSERT_NE(copy, nullptr) << row.name;
        EXPECT_TRUE(row.carries(*copy)) << row.name << " carries no " << row.component;
        Platform::Object::Destroy(copy);
    }
}

}  // namespace
