#pragma once

#include "level/flow/scene/ILevelSceneHost.h"

namespace Corvane::Game {

// The level scene's host in the game: the game manager's level events, state and heartbeat, the
// analytics events, the loading overlay of the interface state machine and the gameplay state's
// default substate. Not yet: the level's cutscenes (a level plays without them) and the bosses'
// sound groups (their bundles are not loaded).
class LevelSceneHost final : public Level::ILevelSceneHost {
public:
    void LevelSetupCompleted() override;
    void LevelStarted() override;
    void LevelComplete(bool isVictorious) override;
    void SetPlaying(bool playing) override;
    void StartHeartBeat() override;
    void StopHeartBeat() override;
    void CustomEvent(const std::string& eventName, const std::string& eventKey, const Level::LevelAnalyticsParameter& parameter,
                     int eventType) override;
    void LoadSoundGroup(const std::string& assetName, const std::string& bundle) override;
    void StopLevelTasks() override {}
    void RemoveLoadingOverlay() override;
    void OpenGameplayDefaultState() override;
    bool HasStartCutscene() override { return false; }
    void PlayStartCutscene(std::function<void()> finished) override { finished(); }
    bool HasEndCutscene() override { return false; }
    void PlayEndCutscene(std::function<void()> finished) override { finished(); }
};

}  // namespace Corvane::Game
