#pragma once

#include <string>
#include <vector>

#include "level/flow/Level.h"
#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/conditions/LevelConditionReader.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/LevelManager.h"
#include "support/SpawnLevelFixture.h"

namespace TestSupport {

// Records the result substates the end of a level opens.
class RecordingResultStates final : public Corvane::Level::IGameplayResultStates {
public:
    void OpenVictory(const Corvane::Level::LevelOutcome& outcome) override {
        Opened.push_back("victory");
        Outcomes.push_back(outcome);
    }
    void OpenFailure(const Corvane::Level::LevelOutcome& outcome) override {
        Opened.push_back("failure");
        Outcomes.push_back(outcome);
    }
    std::vector<std::string> Opened;
    std::vector<Corvane::Level::LevelOutcome> Outcomes;
};

// A level scene with spawn points, units and the condition manager: the current level holds the
// condition texts a test gives, the scene's set-up is complete (so the end of the level opens its
// result), and, without the level's scene component, its result opens at once.
class ConditionLevelFixture : public SpawnLevelFixture {
protected:
    using Manager = Corvane::Gameplay::Level::LevelConditionManager;
    using Condition = Corvane::Gameplay::Level::ILevelCondition;
    using ConditionPtr = Corvane::Gameplay::Level::LevelConditionPtr;
    using Result = Corvane::Gameplay::Level::LevelConditionResult;

    void SetUp() override {
        SpawnLevelFixture::SetUp();
        Corvane::Level::LevelManager::CurrentLevel = &level;
        Corvane::Level::GameplaySceneConfig::ResultStates = &results;
        Corvane::Level::GameplaySceneConfig::OnSetupComplete();
    }
    void TearDown() override {
        if (Manager::HasInstance()) Manager::Instance()->ClearAll();
        Corvane::Level::GameplaySceneConfig::Release();
        Corvane::Level::GameplaySceneConfig::ResultStates = nullptr;
        Manager::PlayerOptionalConditions = nullptr;
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        SpawnLevelFixture::TearDown();
    }

    // Reads the texts as the level's roots and starts them.
    void Start(const std::vector<std::string>& roots) {
        level.LevelConditionsSerialized = roots;
        level.LevelConditionsRead = false;
        manager().SetupLevelConditions();
    }
    static Manager& manager() { return *Manager::Instance(); }

    // The first condition in play with this id.
    static Condition* InPlay(int id) {
        for (const auto& c : manager().AllLevelConditions) {
            if (c->Id == id) return c.get();
        }
        return nullptr;
    }
    static std::vector<int> Ids(const std::vector<ConditionPtr>& list) {
        std::vector<int> ids;
        for (const auto& c : list) ids.push_back(c->Id);
        return ids;
    }

    Corvane::Level::Level level;
    RecordingResultStates results;
};

}  // namespace TestSupport
