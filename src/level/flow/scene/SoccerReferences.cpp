/*
 * Builds a soccer level's match state and ties it to the life of one scene component. Awake asks
 * the soccer services for the panel and the event configuration; Start then publishes the
 * instance, makes a fresh score, listens for the level's end and starts placing the panel.
 * OnDestroy undoes the parts that would outlast the component.
 */
#include "level/flow/scene/SoccerReferences.h"

#include "level/flow/Level.h"
#include "level/flow/scene/ISoccerServices.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "core/loop/JobManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"

namespace Corvane::Level {

void SoccerReferences::Awake() {
    ISoccerServices* services = ISoccerServices::Current;
    if (services == nullptr) {
        Platform::Debug::LogWarning("SoccerReferences: no soccer services; the level plays without its panel and event");
        return;
    }
    SoccerPanel = services->CreateSoccerPanel();
    if (!SoccerPanel) Platform::Debug::LogWarning("SoccerReferences: no \"SoccerPanel\" template");
    // Without a current level the configuration is asked for under id 0.
    const int levelId = LevelManager::CurrentLevel != nullptr ? LevelManager::CurrentLevel->Id : 0;
    SoccerConfig = services->SoccerConfig(levelId);
    if (!SoccerConfig) Platform::Debug::LogWarning("SoccerReferences: level " + std::to_string(levelId) + " has no soccer event");
}

void SoccerReferences::RemapReferences(const Platform::CloneMap& map) {
    HeroesOwnGoal = map.Map(HeroesOwnGoal);
    BossOwnGoal = map.Map(BossOwnGoal);
    BallSpawnPoint = map.Map(BallSpawnPoint);
}

void SoccerReferences::Start() {
    _instance = this;
    SoccerGame = ::Corvane::Level::SoccerGame{};
    // Needs the configuration from Awake; with none the cooldown is 0 seconds.
    SoccerGame->GoalCooldownInSeconds = SoccerConfig != nullptr ? SoccerConfig->GoalCooldownInSeconds : 0.0f;
    if (auto* event = LevelCompleteEvent()) event->Register(&SoccerReferences::OnLevelComplete);
    // On this component: a scene that goes first takes the placement with it.
    StartCoroutine(PlacePanel());
}

Platform::Task SoccerReferences::PlacePanel() {
    co_yield Platform::WaitForSeconds{PanelDelaySeconds};
    // The panel and the anchor are looked up after the wait, because either may have gone or
    // appeared during it.
    Platform::GameObject* panel = SoccerPanel ? SoccerPanel->GetGameObject() : nullptr;
    ISoccerServices* services = ISoccerServices::Current;
    Platform::Transform* anchor = services != nullptr ? services->HealthBarAnchor() : nullptr;
    if (panel == nullptr || anchor == nullptr) {
        Platform::Debug::LogWarning("SoccerReferences: no panel or health bar to place the score under");
        co_return;
    }
    // The parent comes first: the local position set next is measured from the anchor, 100 units
    // below it.
    panel->GetTransform().SetParent(anchor, true);
    panel->GetTransform().SetLocalPosition(Platform::Vector3(0.0f, -100.0f, 0.0f));
}

Callback<bool>* SoccerReferences::LevelCompleteEvent() {
    // The event is reached through a function that may be unset, so callers must expect null.
    const auto& source = Gameplay::Level::SpawnPointTriggerController::LevelCompleteEvent;
    return source ? source() : nullptr;
}

void SoccerReferences::OnLevelComplete(bool won) {
    if (ISoccerServices* services = ISoccerServices::Current) services->CompleteGame(won);
}

void SoccerReferences::StopGoalCooldown() {
    if (!SoccerGame || SoccerGame->GoalCooldownTask.IsNone()) return;
    if (Jobs::JobManager* jobs = Jobs::JobManager::Instance()) jobs->StopCoroutine(SoccerGame->GoalCooldownTask);
    // An emptied handle makes a second stop return at the first check.
    SoccerGame->GoalCooldownTask = {};
}

void SoccerReferences::OnDestroy() {
    // A cooldown on the job manager outlives the scene: it must not end the goal in the next level.
    StopGoalCooldown();
    if (auto* event = LevelCompleteEvent()) event->Unregister(&SoccerReferences::OnLevelComplete);
    // The references die with their scene: nothing may read them in the next level.
    if (_instance->InstanceID() == GetInstanceID()) _instance = Platform::ObjectRef<SoccerReferences>();
}

}  // namespace Corvane::Level
