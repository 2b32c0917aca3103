/*
 * Loads pick-ups from JSON scene templates and checks that valid fields reach an instantiated copy
 * while invalid ones fail the load. The fixture registers the component types, each document is
 * parsed into a template, and the good one is then instantiated and its copy read field by field.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "support/EngineFixture.h"
#include "units/npc/encounters/explosionbarrels/Collectable.h"
#include "units/npc/encounters/explosionbarrels/ExplosionBarrelsTemplateTypes.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Encounters;

class CollectableTemplateTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The parser finds components by their type name, so "Collectable" must be registered
        // before a document is parsed.
        ExplosionBarrelsTemplateTypes::Register();
    }
};

// A copy of a pick-up (the game instantiates one of each) carries every authored field and its pick-up
// effect; a kind outside the two, or an effect that is no attribute effect, fails
// the load.
TEST_F(CollectableTemplateTest, APickUpsCopyCarriesItsFieldsAndBadKindsOrEffectsFailTheLoad) {
    // Type 2 has to arrive as the speed power-up and effect type 50 as the speed attribute. The
    // link names another object of the same document, here the pick-up's own inactive child.
    const nlohmann::json document = nlohmann::json::parse(R"({"objects": [
        {"name": "Speed", "components": [
            {"type": "Collectable", "fields": {"Type": 2, "DelayToSpawn": 1.5, "CollectGfx": {"link": "Sparkle"},
                                               "Effect": {"Chance": 1, "Type": 50, "MultiplicativeModifier": 0.5, "Duration": 5},
                                               "TriggerRadius": 2.25, "TriggerCheckIntervalFrame": 3}}]},
        {"name": "Sparkle", "parent": "Speed", "active": false}]})");
    auto loaded = Platform::SceneTemplate::Parse(document, "Speed");
    // Has to stop the test on failure, because the asset is dereferenced on the next line.
    ASSERT_TRUE(loaded) << loaded.Error;
    Platform::GameObject* copy = Platform::Object::Instantiate(loaded.Asset->Prototype());
    const auto* pickUp = copy->GetComponent<Collectable>();
    ASSERT_NE(pickUp, nullptr);
    EXPECT_EQ(pickUp->Type, CollectableType::POWER_UP_SPEED);
    EXPECT_FLOAT_EQ(pickUp->DelayToSpawn, 1.5f);
    EXPECT_FLOAT_EQ(pickUp->TriggerRadius, 2.25f);
    EXPECT_EQ(pickUp->TriggerCheckIntervalFrame, 3u);
    EXPECT_EQ(pickUp->Effect.Type, AttributeType::Speed);
    EXPECT_FLOAT_EQ(pickUp->Effect.MultiplicativeModifier, 0.5f);
    EXPECT_FLOAT_EQ(pickUp->Effect.Duration, 5.0f);
    ASSERT_NE(pickUp->CollectGfx.Get(), nullptr);
    EXPECT_EQ(pickUp->CollectGfx->Name(), "Sparkle");
    // The document leaves this field out, so the copy must keep the default.
    EXPECT_FALSE(pickUp->Disabled);

    // Every string is valid JSON, so a failure comes from the template load and not from the JSON
    // parser. In order: a kind just below and just above the two valid ones, an effect that is a
    // number, a duration given as text, and a link to an object the document lacks.
    for (const char* bad : {
             R"({"objects": [{"name": "B", "components": [{"type": "Collectable", "fields": {"Type": 0}}]}]})",
             R"({"objects": [{"name": "B", "components": [{"type": "Collectable", "fields": {"Type": 3}}]}]})",
             R"({"objects": [{"name": "B", "components": [{"type": "Collectable", "fields": {"Effect": 5}}]}]})",
             R"({"objects": [{"name": "B", "components": [{"type": "Collectable", "fields": {"Effect": {"Duration": "long"}}}]}]})",
             R"({"objects": [{"name": "B", "components": [{"type": "Collectable", "fields": {"CollectGfx": {"link": "Elsewhere"}}}]}]})"}) {
        EXPECT_FALSE(Platform::SceneTemplate::Parse(nlohmann::json::parse(bad), "B")) << bad;
    }
}

}  // namespace
