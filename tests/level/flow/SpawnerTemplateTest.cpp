/*
 * Loads spawner layouts written as JSON text through SceneTemplate::Parse, instantiates them and
 * checks that fields, defaults and links arrive in the level's components. The fixture first
 * registers the component types and a unit lookup, because Parse needs both to accept a type name
 * or a unit name. Links are written as object names, and the tests compare the pointers they
 * become with objects found by walking the instance. Three tests also clone an instance and
 * destroy the first, so that a link still tied to the original shows up. The last test feeds
 * broken layouts and looks only at Parse's error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/flow/ForcefullyBaked.h"
#include "level/flow/LevelConfig.h"
#include "level/flow/SpawnPoint.h"
#include "level/flow/scene/SoccerReferences.h"
#include "level/flow/scene/SpawnerTemplateTypes.h"
#include "level/flow/spawn/InfinitySpawnPoint.h"
#include "level/flow/spawn/ObjectiveSpawnPoint.h"
#include "level/flow/spawn/OnCarrySpawnPoint.h"
#include "level/flow/spawn/OnDeathSpawnPoint.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "level/flow/spawn/TriggerStaySpawnPoint.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/SpawnLevelFixture.h"
#include "units/core/extras/ExtraComponents.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Level;

// Adds the template loader's global state to the spawn level fixture. What SetUp installs is
// static and outlives a test object, so TearDown has to take it back, in the reverse order and
// with the base fixture last.
class SpawnerTemplateTest : public TestSupport::SpawnLevelFixture {
protected:
    void SetUp() override {
        SpawnLevelFixture::SetUp();
        SpawnerTemplateTypes::Register();
        // The lookup reads heroTemplate through the captured fixture at the moment a name is asked
        // for. Names match exactly: "units/Hero" gives the template, while "units/Dragon" gives
        // nullptr, which the error table at the end relies on for its unloaded units.
        SpawnerTemplateTypes::UnitTemplates = [this](std::string_view name) -> Unit::Entity* {
            return name == "units/Hero" ? heroTemplate : nullptr;
        };
    }
    void TearDown() override {
        // Emptied because the lambda holds a pointer to this fixture, which would dangle once the
        // test object is destroyed.
        SpawnerTemplateTypes::UnitTemplates = {};
        Platform::ComponentTypeRegistry::Release();
        SpawnLevelFixture::TearDown();
    }
    // "spawners/Swamp" is the asset name that the loader's error messages must carry. Text that is
    // not JSON at all throws from nlohmann::json::parse before the loader runs, so a slip in a
    // literal shows as an exception and not as parsed.Error.
    static Platform::AssetResult<Platform::SceneTemplate> Parse(const std::string& text) {
        return Platform::SceneTemplate::Parse(nlohmann::json::parse(text), "spawners/Swamp");
    }
};

TEST_F(SpawnerTemplateTest, ASpawnerLoadsItsPointsKindsAndLinksAndEachInstanceLinksToItself) {
    // Gate links to itself, while Revenge links both to itself and to Gate, so links within one
    // object and links across siblings are covered together.
    auto parsed = Parse(R"({"objects": [
        {"name": "Spawner", "components": [{"type": "LevelConfig", "fields": {"MaxEnemiesAlive": 3}}]},
        {"name": "Gate", "parent": "Spawner", "position": [4, 0, 2], "components": [
            {"type": "SpawnPoint", "fields": {"ToSpawn": "units/Hero", "Delay": 1.5, "SpawnRadius": 2, "LootChance": 0.5}},
            {"type": "InfinitySpawnPoint", "fields": {"ThisSpawnPointReference": {"link": "Gate"}, "Cooldown": 4}}]},
        {"name": "Revenge", "parent": "Spawner", "components": [
            {"type": "SpawnPoint", "fields": {"ToSpawn": "units/Hero", "SpawnPlayerAlly": true}},
            {"type": "OnDeathSpawnPoint", "fields": {"ThisSpawnPointReference": {"link": "Revenge"},
                                                     "UnitToWaitDeathSpawnPoint": {"link": "Gate"}, "OnlyOnce": false}}]}]})");
    // Stops the test on a failed load, since the next line goes through parsed.Asset; the streamed
    // Error then says why.
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* level = parsed.Asset->Instantiate();
    EXPECT_EQ(level->GetComponent<LevelConfig>()->MaxEnemiesAlive, 3);
    auto points = level->GetComponentsInChildren<SpawnPoint>(true);
    ASSERT_EQ(points.size(), 2u);
    // The points come back in the order the layout lists their objects, so index 0 is Gate and
    // index 1 is Revenge. The size check before this keeps both indexes in range.
    SpawnPoint* gate = points[0];
    EXPECT_EQ(gate->BaseConfig.ToSpawn.Get(), heroTemplate);
    EXPECT_FLOAT_EQ(gate->BaseConfig.Delay, 1.5f);
    // The layout writes Delay and LootChance side by side, yet they land in different places:
    // Delay directly in BaseConfig, LootChance in its Options.
    EXPECT_FLOAT_EQ(gate->BaseConfig.Options.LootChance, 0.5f);
    EXPECT_TRUE(points[1]->BaseConfig.SpawnPlayerAlly);
    auto* infinity = gate->GetGameObject()->GetComponent<InfinitySpawnPoint>();
    EXPECT_EQ(infinity->ThisSpawnPointReference.Get(), gate) << "the instance's link points into the instance";
    auto* onDeath = points[1]->GetGameObject()->GetComponent<OnDeathSpawnPoint>();
    // The link text names the object "Gate", but the field receives the SpawnPoint component on
    // it. A link to an object without one must fail the load, as the error table checks.
    EXPECT_EQ(onDeath->UnitToWaitDeathSpawnPoint.Get(), gate);
    EXPECT_FALSE(onDeath->OnlyOnce);
}

TEST_F(SpawnerTemplateTest, ALevelsEnemyLimitIsTwentyUnlessItSaysOtherwise) {
    // This component has no "fields" entry at all, which the loader must accept while leaving the
    // component's default in place.
    auto parsed = Parse(R"({"objects": [{"name": "Spawner", "components": [{"type": "LevelConfig"}]}]})");
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* level = parsed.Asset->Instantiate();
    EXPECT_EQ(level->GetComponent<LevelConfig>()->MaxEnemiesAlive, 20);
}

TEST_F(SpawnerTemplateTest, TriggersAndTheTriggerCarryAndObjectiveKindsLoadWithTheirLinks) {
    // Camp's three kinds link back to Camp's own spawn point, while TriggersHolder links to Areas,
    // which has no components. A holder link therefore has to accept a plain object, unlike the
    // spawn point links.
    auto parsed = Parse(R"({"objects": [
        {"name": "Spawner", "components": []},
        {"name": "Areas", "parent": "Spawner", "components": []},
        {"name": "Door", "parent": "Areas", "components": [
            {"type": "SpawnPointTrigger", "fields": {"IsBoxTrigger": true, "Size": [4, 2, 4], "FramesToSkip": 3, "ResetYPosition": false}}]},
        {"name": "Camp", "parent": "Spawner", "components": [
            {"type": "SpawnPoint", "fields": {"ToSpawn": "units/Hero"}},
            {"type": "TriggerStaySpawnPoint", "fields": {"SpawnPointReference": {"link": "Camp"}, "TriggersHolder": {"link": "Areas"},
                                                         "Interval": 4}},
            {"type": "OnCarrySpawnPoint", "fields": {"ThisSpawnPointReference": {"link": "Camp"},
                                                     "UnitToWaitCarrySpawnPoint": {"link": "Camp"}, "OnlyOnce": false}},
            {"type": "ObjectiveSpawnPoint", "fields": {"SpawnPointReference": {"link": "Camp"}, "ObjectiveId": 31,
                                                       "OnObjectiveCompleted": true}}]}]})");
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* level = parsed.Asset->Instantiate();
    auto* trigger = level->GetComponentInChildren<SpawnPointTrigger>(true);
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->TriggerTriggerConfig.IsBoxTrigger);
    EXPECT_FLOAT_EQ(trigger->TriggerTriggerConfig.Size.z, 4.0f);
    EXPECT_EQ(trigger->TriggerTriggerConfig.FramesToSkip, 3);
    EXPECT_FALSE(trigger->TriggerTriggerConfig.ResetYPosition);
    // Camp carries the layout's only SpawnPoint, so this search can find no other, and the three
    // kinds are then read from the same object.
    auto* camp = level->GetComponentInChildren<SpawnPoint>(true);
    auto* stay = camp->GetGameObject()->GetComponent<TriggerStaySpawnPoint>();
    EXPECT_EQ(stay->SpawnPointReference.Get(), camp);
    // The null test comes first so that an unresolved link fails the expectation instead of being
    // dereferenced. LiesUnder then joins the two ends: Door sits below Areas, so the trigger
    // belongs to the holder by its place in the hierarchy, not by a link of its own.
    EXPECT_TRUE(stay->TriggersHolder.Get() != nullptr && trigger->LiesUnder(*stay->TriggersHolder.Get()));
    EXPECT_FLOAT_EQ(stay->Interval, 4.0f);
    EXPECT_FALSE(camp->GetGameObject()->GetComponent<OnCarrySpawnPoint>()->OnlyOnce);
    auto* objective = camp->GetGameObject()->GetComponent<ObjectiveSpawnPoint>();
    EXPECT_EQ(objective->ObjectiveId, 31);
    // The layout leaves OnObjectiveStarted out and sets only OnObjectiveCompleted, so turning one
    // on must not turn the other off.
    EXPECT_TRUE(objective->OnObjectiveStarted) << "the default holds";
    EXPECT_TRUE(objective->OnObjectiveCompleted);
}

// The outpost tower boss's point names its tower's spawn point and its waypoint holder; each
// instance's references point into that instance.
TEST_F(SpawnerTemplateTest, ASpawnPointCarriesItsExtraSpawnPointsObjectsAndTexts) {
    // Tower is linked twice, once in the list of spawn points and once in the list of objects. The
    // first link must give its SpawnPoint component and the second the object itself.
    auto parsed = Parse(R"({"objects": [
        {"name": "Spawner", "components": []},
        {"name": "Tower", "parent": "Spawner", "components": [{"type": "SpawnPoint", "fields": {"ToSpawn": "units/Hero"}}]},
        {"name": "Waypoints", "parent": "Spawner", "components": []},
        {"name": "Boss", "parent": "Spawner", "components": [
            {"type": "SpawnPoint", "fields": {"ToSpawn": "units/Hero", "SpawnerType": 2,
                                              "AditionalSpawnPoints": [{"link": "Tower"}],
                                              "AditionalObjects": [{"link": "Waypoints"}, {"link": "Tower"}],
                                              "AditionalTexts": ["east gate"]}}]}]})");
    ASSERT_TRUE(parsed) << parsed.Error;
    // Both instances come from one parsed asset, and the first is still there during the second
    // round. Links resolved once and shared would leave the second instance pointing at the first
    // one's tower, which the pointer checks would catch.
    for (int copy = 0; copy < 2; ++copy) {
        Platform::GameObject* level = parsed.Asset->Instantiate();
        auto points = level->GetComponentsInChildren<SpawnPoint>(true);
        ASSERT_EQ(points.size(), 2u);
        SpawnPoint* tower = points[0];
        const auto& references = points[1]->BaseConfig.AditionalReferences;
        ASSERT_EQ(references.AditionalSpawnPoints.size(), 1u);
        EXPECT_EQ(references.AditionalSpawnPoints[0].Get(), tower);
        ASSERT_EQ(references.AditionalObjects.size(), 2u);
        // The children keep the layout's order: Tower is child 0, Waypoints child 1 and Boss child
        // 2.
        EXPECT_EQ(references.AditionalObjects[0].Get(), level->GetTransform().GetChild(1)->GetGameObject());
        EXPECT_EQ(references.AditionalObjects[1].Get(), tower->GetGameObject());
        EXPECT_EQ(references.AditionalTexts, (std::vector<std::string>{"east gate"}));
        // The layout gives the type as the plain number 2, so this pins the number that layouts
        // use for the enumerator. Renumbering the enum would change what existing layouts mean.
        EXPECT_EQ(points[1]->BaseConfig.SpawnerType, Unit::EntityControllerType::OutpostTowerBoss);
    }
}

// The level scene keeps a copy of the loaded spawner and drops the loaded one: the copy's boss point
// names the copy's tower and waypoints, which outlive the original.
TEST_F(SpawnerTemplateTest, ACopiedSpawnersExtraReferencesPointIntoTheCopy) {
    auto parsed = Parse(R"({"objects": [
        {"name": "Spawner", "components": []},
        {"name": "Tower", "parent": "Spawner", "components": [{"type": "SpawnPoint", "fields": {"ToSpawn": "units/Hero"}}]},
        {"name": "Waypoints", "parent": "Spawner", "components": []},
        {"name": "Boss", "parent": "Spawner", "components": [
            {"type": "SpawnPoint", "fields": {"ToSpawn": "units/Hero", "SpawnerType": 2,
                                              "AditionalSpawnPoints": [{"link": "Tower"}],
                                              "AditionalObjects": [{"link": "Waypoints"}]}}]}]})");
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* loaded = parsed.Asset->Instantiate();
    // Cloning has to redirect references that point inside the cloned hierarchy; a plain copy of
    // the pointers would still name the loaded spawner's tower.
    Platform::GameObject* copy = Platform::Object::Instantiate(loaded);
    Platform::Object::Destroy(loaded);
    // Runs a frame of zero length, so the destruction gets its frame without game time passing and
    // the checks below see the copy on its own.
    Platform::Engine::Step(0.0f);
    auto points = copy->GetComponentsInChildren<SpawnPoint>(true);
    ASSERT_EQ(points.size(), 2u);
    const auto& references = points[1]->BaseConfig.AditionalReferences;
    ASSERT_EQ(references.AditionalSpawnPoints.size(), 1u);
    EXPECT_EQ(references.AditionalSpawnPoints[0].Get(), points[0]);
    ASSERT_EQ(references.AditionalObjects.size(), 1u);
    EXPECT_EQ(references.AditionalObjects[0].Get(), copy->GetTransform().GetChild(1)->GetGameObject());
}

// A unit's pool copies its template: the copy's extra objects are its own, and stay so once the
// template is gone.
TEST_F(SpawnerTemplateTest, ACopiedUnitsExtraReferencesPointIntoTheCopy) {
    // The root links to Model and Gate before either is listed, so a link may point forward in the
    // layout. Gate sits below Model, which makes the copy's redirection reach deeper than the
    // root's direct children.
    auto parsed = Parse(R"({"objects": [
        {"name": "TrapHero", "components": [{"type": "ExtraComponents", "fields": {"ExtraReferences": [{"link": "Model"}, {"link": "Gate"}]}}]},
        {"name": "Model", "parent": "TrapHero", "components": []},
        {"name": "Gate", "parent": "Model", "components": []}]})");
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* loaded = parsed.Asset->Instantiate();
    Platform::GameObject* copy = Platform::Object::Instantiate(loaded);
    Platform::Object::Destroy(loaded);
    Platform::Engine::Step(0.0f);
    const auto* extras = copy->GetComponent<Unit::ExtraComponents>();
    ASSERT_NE(extras, nullptr);
    Platform::Transform* model = copy->GetTransform().GetChild(0);
    ASSERT_EQ(extras->ExtraReferences.size(), 2u);
    EXPECT_EQ(extras->ExtraReferences[0].Get(), model->GetGameObject());
    EXPECT_EQ(extras->ExtraReferences[1].Get(), model->GetChild(0)->GetGameObject());
}

TEST_F(SpawnerTemplateTest, ASpawnPointsPlayedOnceCutsceneAndTheLevelsDifficultyRampLoad) {
    // The ramp's settings form a nested object with the HasDifficultyRamp flag beside it, whereas
    // the cutscene settings lie flat among the point's own fields and end up in Options.
    auto parsed = Parse(R"({"objects": [
        {"name": "Spawner", "components": [{"type": "LevelConfig", "fields": {"HasDifficultyRamp": true,
            "DifficultyRamp": {"MinimumLevel": 2, "MaximumLevel": 9, "DurationUntilMaxLevel": 120, "UpdateFrameInterval": 45,
                               "ShowWarning": true}}}]},
        {"name": "Gate", "parent": "Spawner", "components": [
            {"type": "SpawnPoint", "fields": {"ToSpawn": "units/Hero", "TriggerCutscenes": true, "CutsceneUniqueName": "KnightIntro",
                                              "CutsceneIndex": 2}}]},
        {"name": "Plain", "parent": "Spawner", "components": [{"type": "SpawnPoint", "fields": {"ToSpawn": "units/Hero"}}]}]})");
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* level = parsed.Asset->Instantiate();
    const LevelConfig* config = level->GetComponent<LevelConfig>();
    EXPECT_TRUE(config->HasDifficultyRamp);
    EXPECT_EQ(config->DifficultyRamp.MinimumLevel, 2);
    EXPECT_EQ(config->DifficultyRamp.MaximumLevel, 9);
    EXPECT_FLOAT_EQ(config->DifficultyRamp.DurationUntilMaxLevel, 120.0f);
    // Compared as an unsigned number; the error table gives the same setting -5 and expects the
    // load to fail.
    EXPECT_EQ(config->DifficultyRamp.UpdateFrameInterval, 45u);
    EXPECT_TRUE(config->DifficultyRamp.ShowWarning);
    EXPECT_FLOAT_EQ(config->DifficultyRamp.DifficultyCurve.Evaluate(0.5f), 0.5f) << "the default curve, halfway at half the time";
    auto points = level->GetComponentsInChildren<SpawnPoint>(true);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(points[0]->BaseConfig.Options.TriggerCutscenes);
    EXPECT_EQ(points[0]->BaseConfig.Options.CutsceneUniqueName, "KnightIntro");
    EXPECT_EQ(points[0]->BaseConfig.Options.CutsceneIndex, 2);
    EXPECT_FALSE(points[1]->BaseConfig.Options.TriggerCutscenes) << "no cutscene unless asked for";
}

// The ranked level's score comes from the points its spawn points give their units.
TEST_F(SpawnerTemplateTest, ASpawnPointGivesItsUnitsScorePointsOnlyWhenItHasThem) {
    // HasPoints is kept apart from the number, so a point that gives no score can be told from one
    // that gives 0.
    auto parsed = Parse(R"({"objects": [
        {"name": "Spawner", "components": [{"type": "LevelConfig"}]},
        {"name": "Scored", "parent": "Spawner", "components": [
            {"type": "SpawnPoint", "fields": {"ToSpawn": "units/Hero", "HasPoints": true, "Points": 150}}]},
        {"name": "Plain", "parent": "Spawner", "components": [{"type": "SpawnPoint", "fields": {"ToSpawn": "units/Hero"}}]}]})");
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* level = parsed.Asset->Instantiate();
    auto points = level->GetComponentsInChildren<SpawnPoint>(true);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(points[0]->BaseConfig.Options.HasPoints);
    EXPECT_EQ(points[0]->BaseConfig.Options.Points, 150);
    EXPECT_FALSE(points[1]->BaseConfig.Options.HasPoints) << "a unit keeps its own points unless its point gives some";
}

// A unit listed twice beside the scene pool is two copies more in the bake.
TEST_F(SpawnerTemplateTest, TheHandBakedUnitsBesideTheScenePoolLoadOnePerEntry) {
    auto parsed = Parse(R"({"objects": [{"name": "Spawner", "components": [
        {"type": "ForcefullyBaked", "fields": {"Entities": ["units/Hero", "units/Hero"]}}]}]})");
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* level = parsed.Asset->Instantiate();
    auto* forced = level->GetComponent<Corvane::Pool::Scene::ForcefullyBaked>();
    ASSERT_NE(forced, nullptr);
    // The comparison covers order and count, so merging the two equal names into one entry would
    // fail here. Both entries are the same template pointer: loading the list makes no copies of
    // the unit.
    EXPECT_EQ(forced->Entities, (std::vector<Unit::Entity*>{heroTemplate, heroTemplate}));
}

// The level plays on a copy of its loaded spawner: the copy's soccer references hold the copy's own
// goals and ball point, not those of the loaded spawner that goes at once.
TEST_F(SpawnerTemplateTest, ACopiedPitchsSoccerReferencesHoldTheCopysGoalsAndBallPoint) {
    // The two goals have the same radius and kind, so only the identity of the objects tells them
    // apart. The pointer checks below catch a swapped pair of links that a comparison of values
    // would miss.
    auto parsed = Parse(R"({"objects": [
        {"name": "Spawner", "components": []},
        {"name": "BallPoint", "parent": "Spawner", "components": [{"type": "SpawnPoint", "fields": {"ToSpawn": "units/Hero", "SpawnerType": 7}}]},
        {"name": "HeroesGoal", "parent": "Spawner", "components": [{"type": "SpawnPointTrigger", "fields": {"Radius": 2, "Specific": 150}}]},
        {"name": "BossGoal", "parent": "Spawner", "components": [{"type": "SpawnPointTrigger", "fields": {"Radius": 2, "Specific": 150}}]},
        {"name": "Pitch", "parent": "Spawner", "components": [{"type": "SoccerReferences", "fields": {
            "HeroesOwnGoal": {"link": "HeroesGoal"}, "BossOwnGoal": {"link": "BossGoal"}, "BallSpawnPoint": {"link": "BallPoint"}}}]}]})");
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* loaded = parsed.Asset->Instantiate();
    Platform::GameObject* copy = Platform::Object::Instantiate(loaded);
    Platform::Object::Destroy(loaded);
    Platform::Engine::Step(0.0f);
    auto* pitch = copy->GetComponentInChildren<Corvane::Level::SoccerReferences>(true);
    ASSERT_NE(pitch, nullptr);
    auto triggers = copy->GetComponentsInChildren<SpawnPointTrigger>(true);
    ASSERT_EQ(triggers.size(), 2u);
    EXPECT_EQ(pitch->HeroesOwnGoal.Get(), triggers[0]);
    EXPECT_EQ(pitch->BossOwnGoal.Get(), triggers[1]);
    EXPECT_EQ(pitch->BallSpawnPoint.Get(), copy->GetComponentInChildren<SpawnPoint>(true));
    // Needed beside the check before it, which would also hold with nullptr on both sides if the
    // link were lost and the copy had no spawn point.
    EXPECT_NE(pitch->BallSpawnPoint.Get(), nullptr);
}

TEST_F(SpawnerTemplateTest, UnknownTypesOutsideLinksAndUnloadedUnitsFailTheLoad) {
    // Each row breaks one thing in a small layout, and error is a fragment the message must
    // contain, not its whole wording. Two rows put a good list entry before the bad one, so a
    // loader that looked only at the first entry would not pass. A fault inside the ramp is named
    // by its path, such as DifficultyRamp.MaxLevel.
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    } cases[] = {
        {"unknown type", R"({"objects": [{"name": "S", "components": [{"type": "Spawner9000", "fields": {}}]}]})", "Spawner9000"},
        {"outside link", R"({"objects": [{"name": "S", "components": [
            {"type": "InfinitySpawnPoint", "fields": {"ThisSpawnPointReference": {"link": "Elsewhere"}}}]}]})", "Elsewhere"},
        {"link to a plain object", R"({"objects": [{"name": "S", "components": [
            {"type": "InfinitySpawnPoint", "fields": {"ThisSpawnPointReference": {"link": "S"}}}]}]})", "spawn point"},
        {"unit not loaded", R"({"objects": [{"name": "S", "components": [
            {"type": "SpawnPoint", "fields": {"ToSpawn": "units/Dragon"}}]}]})", "units/Dragon"},
        {"bad value", R"({"objects": [{"name": "S", "components": [
            {"type": "SpawnPoint", "fields": {"Delay": "soon"}}]}]})", "Delay"},
        {"extra spawn point not a point", R"({"objects": [{"name": "S", "components": [
            {"type": "SpawnPoint", "fields": {"AditionalSpawnPoints": [{"link": "S"}, {"link": "Plain"}]}}]},
            {"name": "Plain", "parent": "S", "components": []}]})", "AditionalSpawnPoints"},
        {"goal not a trigger area", R"({"objects": [{"name": "S", "components": [
            {"type": "SoccerReferences", "fields": {"HeroesOwnGoal": {"link": "S"}}}]}]})", "trigger area"},
        {"extra objects not a list", R"({"objects": [{"name": "S", "components": [
            {"type": "SpawnPoint", "fields": {"AditionalObjects": {"link": "S"}}}]}]})", "AditionalObjects"},
        {"extra object outside", R"({"objects": [{"name": "S", "components": [
            {"type": "SpawnPoint", "fields": {"AditionalObjects": [{"link": "Elsewhere"}]}}]}]})", "Elsewhere"},
        {"ramp not an object", R"({"objects": [{"name": "S", "components": [
            {"type": "LevelConfig", "fields": {"DifficultyRamp": 3}}]}]})", "DifficultyRamp"},
        {"unknown ramp setting", R"({"objects": [{"name": "S", "components": [
            {"type": "LevelConfig", "fields": {"DifficultyRamp": {"MaxLevel": 3}}}]}]})", "DifficultyRamp.MaxLevel"},
        {"bad ramp value", R"({"objects": [{"name": "S", "components": [
            {"type": "LevelConfig", "fields": {"DifficultyRamp": {"UpdateFrameInterval": -5}}}]}]})", "DifficultyRamp.UpdateFrameInterval"},
        {"cutscene flag not a flag", R"({"objects": [{"name": "S", "components": [
            {"type": "SpawnPoint", "fields": {"TriggerCutscenes": "yes"}}]}]})", "TriggerCutscenes"},
        {"hand-baked units not a list", R"({"objects": [{"name": "S", "components": [
            {"type": "ForcefullyBaked", "fields": {"Entities": "units/Hero"}}]}]})", "Entities"},
        {"hand-baked unit not loaded", R"({"objects": [{"name": "S", "components": [
            {"type": "ForcefullyBaked", "fields": {"Entities": ["units/Hero", "units/Dragon"]}}]}]})", "units/Dragon"},
    };
    for (const auto& c : cases) {
        // Parse alone has to find the fault: no row is instantiated, so a bad layout is refused
        // before any object is made from it.
        auto parsed = Parse(c.text);
        EXPECT_FALSE(parsed) << c.name;
        // The message must name the asset as well as the fault, because the fault alone does not
        // tell which layout to mend.
        EXPECT_NE(parsed.Error.find("spawners/Swamp"), std::string::npos) << c.name << ": " << parsed.Error;
        EXPECT_NE(parsed.Error.find(c.error), std::string::npos) << c.name << ": " << parsed.Error;
    }
}

}  // namespace
