#pragma once

#include <functional>
#include <vector>

#include "game/LevelSkillBar.h"
#include "level/flow/scene/ILevelSceneHost.h"
#include "level/presentation/cutscenes/CutsceneStage.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/TaskHandle.h"

namespace Corvane::Gameplay::Cutscenes {
class CutsceneHandler;
}

namespace Corvane::Game {

// The level scene's host in the game: the game manager's level events, state and heartbeat, the
// analytics events, the loading overlay of the interface state machine and the gameplay state's
// default substate, the level's start and end cutscenes on the level's cutscene handler, and the
// bosses' sound groups (the asset "SG-Boss-Warrior" of the content folder "boss/warrior", whose root
// carries a SoundGroup, made in the scene a frame after it is asked for).
//
// Lifetime contract: a cutscene's end is heard through a weak handle on its handler; StopLevelTasks
// (the level's release) lets go of it and forgets the waiting answer, so a handler that finishes
// later, or one destroyed first, never reaches a released level; it also stops the sound group loads
// still waiting.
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
    void StopLevelTasks() override;
    void RemoveLoadingOverlay() override;
    void OpenGameplayDefaultState() override;
    bool HasStartCutscene() override;
    void PlayStartCutscene(std::function<void()> finished) override;
    bool HasEndCutscene() override;
    void PlayEndCutscene(std::function<void()> finished) override;
    // The game manager's health bar parent; the level scene's interface camera.
    Platform::GameObject* HealthBarsParent() override;
    Platform::Camera* UICamera() override;
    // The game manager's onLevelComplete and onVictoryCameraAdjusted.
    Level::LevelEndEvents EndEvents() override;
    // The skill bar's templates of the content and the game's answers to the bar.
    Gameplay::UI::Ingame::BossSkillBarWrapper SkillBarTemplates() override { return _skillBar.Templates(); }
    Gameplay::UI::Ingame::IBossSkillBarHost* SkillBarHost() override { return &_skillBar; }

    // The level's cutscene handler: the one the cutscene manager names, else the scene's.
    static Gameplay::Cutscenes::CutsceneHandler* Cutscenes();

private:
    // Wakes what the display's consumable region holds once the level's potion state exists.
    static void WakeThePotionSlot();
    void Listen(Gameplay::Cutscenes::CutsceneHandler& handler, std::function<void()> finished);
    void OnCutsceneEvent(Gameplay::Cutscenes::CutsceneStage stage);
    void StopListening();

    Platform::ObjectRef<Gameplay::Cutscenes::CutsceneHandler> _cutscenes;
    std::function<void()> _finished;
    std::vector<Platform::TaskHandle> _soundGroupLoads;
    LevelSkillBar _skillBar;
};

}  // namespace Corvane::Game
