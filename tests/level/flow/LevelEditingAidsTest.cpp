/*
 * Exercises the helpers for editing levels: one puts spawn points and their holders on the ground,
 * the others are bakers that may remain in a spawner template. The first test builds its hierarchy
 * by hand and runs the fixer directly. The second goes through the template parser, so the
 * component types are registered first and released at the end.
 */
#include <gtest/gtest.h>

#include "level/flow/LevelConfig.h"
#include "level/flow/SpawnPoint.h"
#include "level/flow/scene/FixSpawnPointPositions.h"
#include "level/flow/scene/LevelBaker.h"
#include "level/flow/scene/SpawnerTemplateTypes.h"
#include "level/flow/scene/UnitTierBaker.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/log/LogSink.h"
#include "support/EngineFixture.h"

namespace {

using namespace Corvane::Gameplay::Level;
using Platform::Vector3;

class LevelEditingAidsTest : public TestSupport::EngineFixture {};

TEST_F(LevelEditingAidsTest, FixingPositionsPutsHoldersAndSpawnPointsOnTheGround) {
    auto* level = Platform::GameObject::Create("Level");
    auto* config = level->AddComponent<LevelConfig>();
    auto* holder = Platform::GameObject::Create("Holder");
    // The group and the point hang below this holder and move with it. Lowering it by 4 after the
    // point was grounded would push the point to -4, so the heights below also check the order of
    // the moves.
    holder->GetTransform().SetPosition({0, 4, 0});
    config->SpawnPointHolders = holder;
    auto* group = Platform::GameObject::Create("Group");
    group->GetTransform().SetParent(&holder->GetTransform(), false);
    auto* point = Platform::GameObject::Create("Point");
    point->GetTransform().SetParent(&group->GetTransform(), false);
    point->AddComponent<SpawnPoint>();
    // Set after the parenting and as a world position; only the height may change, from 1.5 to 0.
    point->GetTransform().SetPosition({3, 1.5f, -2});
    point->SetActive(false);  // inactive ones too
    auto* fixer = level->AddComponent<FixSpawnPointPositions>();

    fixer->Execute();
    EXPECT_EQ(point->GetTransform().Position(), Vector3(3, 0, -2));
    EXPECT_FLOAT_EQ(holder->GetTransform().Position().y, 0.0f);
    EXPECT_FLOAT_EQ(group->GetTransform().Position().y, 0.0f);
    EXPECT_TRUE(Platform::LogSink::Contains("FINISHED"));
}

TEST_F(LevelEditingAidsTest, BakersLeftInASpawnerTemplateAreGoneAfterTheFirstFrame) {
    SpawnerTemplateTypes::Register();
    auto parsed = Platform::SceneTemplate::Parse(nlohmann::json::parse(R"({"objects": [
        {"name": "Spawner", "components": [{"type": "LevelBaker", "fields": {"NewLevel": 40}}, {"type": "UnitTierBaker", "fields": {}},
                                            {"type": "SpawnPoint", "fields": {"Level": 3}}]}]})"),
                                                 "spawners/Edited");
    ASSERT_TRUE(parsed) << parsed.Error;
    auto* level = parsed.Asset->Instantiate();
    Step();
    EXPECT_EQ(level->GetComponent<LevelBaker>(), nullptr);
    EXPECT_EQ(level->GetComponent<UnitTierBaker>(), nullptr);
    // The baker carries a NewLevel of 40, yet the spawn point keeps its authored 3: being removed
    // must not apply it.
    EXPECT_EQ(level->GetComponent<SpawnPoint>()->BaseConfig.Options.Level, 3) << "nothing was changed";
    Platform::ComponentTypeRegistry::Release();
}

}  // namespace
