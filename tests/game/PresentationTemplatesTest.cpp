#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/SceneTemplate.h"
#include "support/GameFixture.h"

namespace {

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

}  // namespace
