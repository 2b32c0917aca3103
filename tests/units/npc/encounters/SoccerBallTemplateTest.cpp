/*
 * Checks that a ball unit arrives whole from its scene template, first from JSON written in the
 * test and then from the level's content on disk. The fixture registers the component types the
 * documents use and installs a lookup that knows a single effect object. The first test reads the
 * fields back from an instantiated ball and then tries three broken documents. The second loads
 * the level's own ball and asks only for what play with it depends on: its kind, its flags and a
 * roll animation.
 */
#include <gtest/gtest.h>

#include "level/presentation/PresentationTemplateTypes.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/animation/AnimatorTemplateType.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "units/core/entities/EntityContraint.h"
#include "units/npc/archetypes/NpcTemplateTypes.h"
#include "units/npc/encounters/soccer/BallUnit.h"
#include "units/npc/encounters/soccer/SoccerTemplateTypes.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Encounters;

class SoccerBallTemplateTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Npc::NpcTemplateTypes::Register();
        SoccerTemplateTypes::Register();
        Platform::AnimatorTemplateType::Register();
        // The ball's arrow, a presentation gizmo.
        Corvane::Gameplay::UI::InGame::HealthBar::PresentationTemplateTypes::Register();
        impact = Platform::GameObject::Create("Impact");
        impact->SetActive(false);
        // Only "Impact" resolves. Any other name gives nullptr, which the parser has to turn into
        // a refusal, as the "Missing" document below expects.
        Npc::NpcTemplateTypes::Templates = [this](std::string_view name) -> Platform::GameObject* {
            return name == "Impact" ? impact : nullptr;
        };
    }
    void TearDown() override {
        // The lookup holds this fixture's pointer, so it is emptied before the fixture goes down.
        Npc::NpcTemplateTypes::Templates = {};
        EngineFixture::TearDown();
    }

    Platform::GameObject* impact = nullptr;
};

TEST_F(SoccerBallTemplateTest, TheBallTemplateCarriesItsRollItsBouncesItsEffectsAndIsTheBallKind) {
    const nlohmann::json document = nlohmann::json::parse(R"({"objects": [
        {"name": "Ball", "components": [
            {"type": "Animator", "fields": {"Clips": [{"name": "Roll", "length": 1}]}},
            {"type": "BallUnit", "fields": {
                "UniqueId": 5401, "Flags": 512, "Team": 4, "Health": 1, "HealthBarType": 9,
                "MovementBehaviour": "RootMotion", "RollingBallAnimName": "Roll", "MaxBallJumps": 2,
                "ImpactGfx": "Impact"}}]}]})");
    auto loaded = Platform::SceneTemplate::Parse(document, "Ball");
    ASSERT_TRUE(loaded) << loaded.Error;
    auto* ball = loaded.Asset->Instantiate()->GetComponent<BallUnit>();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->UniqueId(), 5401);
    EXPECT_EQ(ball->RollingBallAnimName, "Roll");
    EXPECT_EQ(ball->MaxBallJumps, 2);
    EXPECT_EQ(ball->ImpactGfx.Get(), impact);
    // The document does not mention SpawnGfx. An effect that is left out stays empty and is no
    // error, unlike one whose name cannot be found.
    EXPECT_EQ(ball->SpawnGfx.Get(), nullptr);
    // The goals and the kick know the ball by its kind, whatever the template says.
    EXPECT_EQ(ball->BasicComponents.Unit.Specific, BallUnit::UnitSpecificBall);

    // One bad field in each: a count below zero, an effect name the lookup does not know, and a
    // number where text belongs. The message prints the document that was wrongly accepted.
    for (const char* bad : {
             R"({"objects": [{"name": "B", "components": [{"type": "BallUnit", "fields": {"MaxBallJumps": -1}}]}]})",
             R"({"objects": [{"name": "B", "components": [{"type": "BallUnit", "fields": {"VanishGfx": "Missing"}}]}]})",
             R"({"objects": [{"name": "B", "components": [{"type": "BallUnit", "fields": {"RollingBallAnimName": 3}}]}]})"}) {
        EXPECT_FALSE(Platform::SceneTemplate::Parse(nlohmann::json::parse(bad), "B")) << bad;
    }
}

// The shipped ball of the swamp's pitch loads, and the goals' trigger areas (which only count the
// ball's kind) can take it: it may trigger them, and takes no damage from the boss's kick.
TEST_F(SoccerBallTemplateTest, TheShippedBallLoadsAsABallThatTriggersAreasAndTakesNoDamage) {
    // The content root is shared state of the loader, so it is reset before loading; the level
    // path below is found from there.
    Platform::AssetLoader::ResetContentRoot();
    auto loaded = Platform::SceneTemplate::Load("levels/swamp", "units/Ball");
    ASSERT_TRUE(loaded) << loaded.Error;
    auto* ball = loaded.Asset->Instantiate()->GetComponent<BallUnit>();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->BasicComponents.Unit.Specific, BallUnit::UnitSpecificBall);
    EXPECT_TRUE(ball->HasFlag(EntityContraint::CanTriggerSpawnPoint));
    EXPECT_FALSE(ball->HasFlag(EntityContraint::CanTakeDamage));
    // Which clip the ball rolls with is up to the level's content, so the test asks only that one
    // is named.
    EXPECT_FALSE(ball->RollingBallAnimName.empty());
}

}  // namespace
