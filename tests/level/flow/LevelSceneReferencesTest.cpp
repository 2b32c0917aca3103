/*
 * Checks how the soccer scene references find their configuration, panel and anchor through a
 * recording services object, and how the light bake helper edits and restores colours. The fixture
 * puts a level with Id 77 and the recorder into the two global slots before a test adds a
 * component, because the component gets at both through those slots. Tests then step frames, since
 * the start, the delayed placement and the destruction of objects show up over frames. The light
 * test steps none and calls the helper directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "level/flow/Level.h"
#include "level/flow/scene/ISoccerServices.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/scene/LightmapBakeUtility.h"
#include "level/flow/scene/SoccerReferences.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/render/Light.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Level::ISoccerServices;
using Corvane::Level::LightmapBakeUtility;
using Corvane::Level::SoccerReferences;

// A score panel that shows nothing: these tests watch where it goes.
class QuietScorePanel final : public Corvane::Level::ISoccerScorePanel {
public:
    void UpdateBossGoals(int) override {}
    void UpdateHeroesGoals(int) override {}
    void PopBossGoals() override {}
    void PopHeroesGoals() override {}
};

struct RecordingSoccerServices final : ISoccerServices {
    // Empty stands for a level without a soccer event: SoccerConfig then returns null, yet it has
    // already noted the level asked for.
    std::optional<float> cooldown;
    bool withPanel = true;
    Platform::Transform* anchor = nullptr;
    // Starts at -1, an Id the fixture does not use, so reading 77 later proves that the question
    // was put.
    int askedLevel = -1;
    // The level's soccer event: the cooldown and one objective (two goals ahead for half as much loot again).
    std::shared_ptr<const Corvane::Level::SoccerAsset> SoccerConfig(int levelId) override {
        askedLevel = levelId;
        if (!cooldown) return nullptr;
        auto config = std::make_shared<Corvane::Level::SoccerAsset>();
        config->GoalCooldownInSeconds = *cooldown;
        config->SpecialObjectives = {{2, 0.5f}};
        return config;
    }
    Corvane::Level::ISoccerScorePanel* CreateSoccerPanel() override {
        // Makes a new object on each call; the panel belongs to the engine's world, and this
        // struct keeps no pointer to it.
        return withPanel ? Platform::GameObject::Create("SoccerPanel")->AddComponent<QuietScorePanel>() : nullptr;
    }
    Platform::Transform* HealthBarAnchor() override { return anchor; }
    std::vector<bool> completed;
    void CompleteGame(bool won) override { completed.push_back(won); }
};

class LevelSceneReferencesTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        level.Id = 77;
        // The slots sit in optionals so that TearDown decides when they end; as plain members they
        // would last until after the engine's tear-down.
        levelSlot.emplace(Corvane::Level::LevelManager::CurrentLevel, &level);
        servicesSlot.emplace(ISoccerServices::Current, &services);
    }
    void TearDown() override {
        // Released in the reverse order of SetUp and before the base tear-down.
        servicesSlot.reset();
        levelSlot.reset();
        EngineFixture::TearDown();
    }
    Corvane::Level::Level level;
    RecordingSoccerServices services;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Level::Level*>> levelSlot;
    std::optional<Corvane::Util::ScopedSlot<ISoccerServices*>> servicesSlot;
};

TEST_F(LevelSceneReferencesTest, TheScorePanelGoesUnderTheHealthBarHalfASecondIn) {
    services.cooldown = 3.0f;
    // The anchor and the cooldown are set before the component is added, so its start finds them
    // whenever it asks.
    services.anchor = &Platform::GameObject::Create("HealthBar")->GetTransform();
    auto* soccer = Platform::GameObject::Create("Soccer")->AddComponent<SoccerReferences>();
    Step();
    EXPECT_EQ(SoccerReferences::Instance(), soccer);
    EXPECT_EQ(services.askedLevel, 77);
    ASSERT_TRUE(soccer->SoccerGame.has_value());
    EXPECT_FLOAT_EQ(soccer->SoccerGame->GoalCooldownInSeconds, 3.0f);
    ASSERT_NE(soccer->SoccerConfig, nullptr) << "the references keep the level's soccer configuration";
    ASSERT_EQ(soccer->SoccerConfig->SpecialObjectives.size(), 1u);
    EXPECT_EQ(soccer->SoccerConfig->SpecialObjectives[0].Advantange, 2);
    // With the first step this makes 21 frames, still short of the half second; the next 20 bring
    // it to 41, which is past it.
    Step(20);
    EXPECT_EQ(soccer->SoccerPanel->GetGameObject()->GetTransform().Parent(), nullptr) << "not before 0.5 s";
    Step(20);
    EXPECT_EQ(soccer->SoccerPanel->GetGameObject()->GetTransform().Parent(), services.anchor);
    // Hanging the panel under the anchor is not enough: it must also sit 100 units below it in the
    // anchor's own space.
    EXPECT_FLOAT_EQ(soccer->SoccerPanel->GetGameObject()->GetTransform().LocalPosition().y, -100.0f);
}

TEST_F(LevelSceneReferencesTest, TheReferencesGoWithTheirSceneAndMissingPartsAreSkipped) {
    // Each row takes away one part and leaves the other two, so a warning can be put down to that
    // part.
    struct Case {
        const char* name;
        std::optional<float> cooldown;
        bool panel;
        bool anchor;
    } cases[] = {{"no soccer event", std::nullopt, true, true}, {"no panel", 2.0f, false, true}, {"no health bar", 2.0f, true, false}};
    for (const auto& c : cases) {
        services.cooldown = c.cooldown;
        services.withPanel = c.panel;
        services.anchor = c.anchor ? &Platform::GameObject::Create("HealthBar")->GetTransform() : nullptr;
        Platform::LogSink::Clear();
        auto* soccer = Platform::GameObject::Create("Soccer")->AddComponent<SoccerReferences>();
        // Forty frames outlast the half second, so the placement has had its turn with the part
        // missing.
        Step(40);
        EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Warning, "SoccerReferences")) << c.name;
        EXPECT_EQ(SoccerReferences::Instance(), soccer) << c.name;
        // Destroyed while its placement waits: neither the instance nor the wait outlives it.
        auto* next = Platform::GameObject::Create("Soccer")->AddComponent<SoccerReferences>();
        // One frame starts the second component but leaves its half second running when both
        // objects are destroyed.
        Step();
        Platform::Object::Destroy(soccer->GetGameObject());
        Platform::Object::Destroy(next->GetGameObject());
        Step(40);
        EXPECT_EQ(SoccerReferences::Instance(), nullptr) << c.name;
    }
}

// The game manager's level end, as the trigger checker reads it.
Callback<bool> levelComplete{1, true};
// The trigger controller holds a function that yields the callback, not the callback itself, hence
// this small getter.
Callback<bool>* LevelComplete() { return &levelComplete; }

TEST_F(LevelSceneReferencesTest, TheLevelsEndReachesTheSoccerServicesOnlyWhileTheReferencesLive) {
    // Set before the references are created, so they find an event to listen to when they start.
    Corvane::Gameplay::Level::SpawnPointTriggerController::LevelCompleteEvent = &LevelComplete;
    auto* soccer = Platform::GameObject::Create("Soccer")->AddComponent<SoccerReferences>();
    Step();
    levelComplete.Call(true);
    EXPECT_EQ(services.completed, std::vector<bool>{true});
    Platform::Object::Destroy(soccer->GetGameObject());
    Step();
    levelComplete.Call(false);
    // The list still has its single entry: the call with false, made after the destruction, added
    // nothing.
    EXPECT_EQ(services.completed, std::vector<bool>{true});
    // Both the static getter and the callback outlive the test, so they are emptied for the tests
    // that follow.
    Corvane::Gameplay::Level::SpawnPointTriggerController::LevelCompleteEvent = nullptr;
    levelComplete.Clear();
}

TEST_F(LevelSceneReferencesTest, LightColoursCanBeEditedAndRestored) {
    auto* utility = Platform::GameObject::Create("Bake")->AddComponent<LightmapBakeUtility>();
    auto* own = utility->GetGameObject()->AddComponent<Platform::Light>();
    own->color = Platform::Color(1, 0, 0, 1);
    auto* lamp = Platform::GameObject::Create("Lamp");
    auto* other = lamp->AddComponent<Platform::Light>();
    other->color = Platform::Color(0, 0, 1, 1);
    // The null entry must be passed over: two colours result, the helper's own light first and the
    // lamp's at index 1.
    utility->Objects = {lamp, nullptr};
    utility->GetLights();
    ASSERT_EQ(utility->LightColors.size(), 2u);
    utility->LightColors[1] = Platform::Color(0, 1, 0, 1);
    utility->OnSettingsChanged();
    EXPECT_FLOAT_EQ(other->color.g, 1.0f);
    // Refills LightColors with the colours first read, so index 1 is blue again while the lamp
    // itself stays green.
    utility->BackToOriginal();
    EXPECT_FLOAT_EQ(utility->LightColors[1].b, 1.0f);
    EXPECT_FLOAT_EQ(other->color.g, 1.0f) << "the lights change only on the next edit";
    Platform::Object::DestroyImmediate(lamp);
    utility->OnSettingsChanged();  // a light gone meanwhile is skipped
    // The own light is still written after the lamp is gone, with the red that was restored at
    // index 0.
    EXPECT_FLOAT_EQ(own->color.r, 1.0f);
}

}  // namespace
