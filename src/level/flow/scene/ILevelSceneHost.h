#pragma once

#include <functional>
#include <string>

#include "core/collections/Callback.h"
#include "level/presentation/hud/BossSkillBarWrapper.h"
#include "level/LevelSeams.h"

namespace Corvane::Gameplay::UI::Ingame {
class IBossSkillBarHost;
}
namespace Platform {
class Camera;
class GameObject;
class Object;
}  // namespace Platform

namespace Corvane::Level {

// One parameter of an analytics event: a text or a number.
// The game manager's level-end events, for listeners inside the level: the lists live as long as
// their owner, so a listener keeps a weak handle on it and stops listening only while it is there.
struct LevelEndEvents {
    Platform::Object* Owner = nullptr;
    Callback<bool>* LevelComplete = nullptr;
    Callback<>* VictoryCameraAdjusted = nullptr;
};

struct LevelAnalyticsParameter {
    std::string Text;
    float Number = 0.0f;
    bool IsNumber = false;
};

// What the level scene needs of the layers above the level: the game manager's level events, state
// and heartbeat, analytics, the bosses' sound groups, the loading overlay, the gameplay state's default substate
// and the level's cutscenes. The game installs its implementation as Current; without one each step
// is skipped (and a level without cutscenes starts at once).
//
// Contract: PlayStartCutscene and PlayEndCutscene call finished once, at once or on a later frame on
// the main thread, unless the scene was released first; the scene guards its own answers.
class ILevelSceneHost {
public:
    // Analytics event types.
    static constexpr int Design = 1;
    static constexpr int ResourceSink = 2;
    static constexpr int ProgressionStart = 4;

    virtual ~ILevelSceneHost() = default;
    virtual void LevelSetupCompleted() = 0;
    virtual void LevelStarted() = 0;
    virtual void LevelComplete(bool isVictorious) = 0;
    // GameManager.State: Playing while the level is fought, InMenu once it has ended.
    virtual void SetPlaying(bool playing) = 0;
    virtual void StartHeartBeat() = 0;
    virtual void StopHeartBeat() = 0;
    virtual void CustomEvent(const std::string& eventName, const std::string& eventKey, const LevelAnalyticsParameter& parameter,
                             int eventType) = 0;
    virtual void RemoveLoadingOverlay() = 0;
    virtual void OpenGameplayDefaultState() = 0;
    // Loads the sound group asset of a boss's class ("SG-Boss-Warrior" from "boss/warrior") and
    // makes its sound group; the loads still running when the level ends stop with StopLevelTasks.
    virtual void LoadSoundGroup(const std::string& assetName, const std::string& bundle) = 0;
    virtual void StopLevelTasks() = 0;
    virtual bool HasStartCutscene() = 0;
    virtual void PlayStartCutscene(std::function<void()> finished) = 0;
    virtual bool HasEndCutscene() = 0;
    virtual void PlayEndCutscene(std::function<void()> finished) = 0;
    // The skill bar's templates of the level's display and what the bar asks of the game; without
    // templates the level has no skill bar.
    virtual Gameplay::UI::Ingame::BossSkillBarWrapper SkillBarTemplates() { return {}; }
    virtual Gameplay::UI::Ingame::IBossSkillBarHost* SkillBarHost() { return nullptr; }
    // The game manager's parent of the health bars (none: the level shows no health bars).
    virtual Platform::GameObject* HealthBarsParent() { return nullptr; }
    // The interface camera the followers (health bars, trackers) are placed through (none: they
    // are made but not moved over their targets).
    virtual Platform::Camera* UICamera() { return nullptr; }
    // The level-end events (none without a game manager).
    virtual LevelEndEvents EndEvents() { return {}; }

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::LevelSceneHost> Current{};
};

}  // namespace Corvane::Level
