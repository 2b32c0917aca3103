#include "game/LevelSpawnCutscenes.h"

#include "level/flow/LevelConfig.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "level/presentation/cutscenes/CutsceneManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"

namespace Corvane::Game {

void LevelSpawnCutscenes::PlayCutsceneIfNeverPlayed(Platform::GameObject* cutsceneActor, Platform::GameObject* cutsceneSpawn,
                                                    const std::string& cutsceneUniqueName, int cutsceneIndex) {
    // An empty name would be one preference key shared by every spawn option that forgot its own.
    if (cutsceneUniqueName.empty()) {
        Platform::Debug::LogError("LevelSpawnCutscenes: a spawn option asks for cutscene " + std::to_string(cutsceneIndex) +
                                  " without a unique name; it is not played");
        return;
    }
    Gameplay::Cutscenes::CutsceneManager::PlayCutsceneIfNeverPlayed(cutsceneActor != nullptr ? &cutsceneActor->GetTransform() : nullptr,
                                                                     cutsceneSpawn != nullptr ? &cutsceneSpawn->GetTransform() : nullptr,
                                                                     cutsceneUniqueName, cutsceneIndex);
}

Gameplay::Cutscenes::CutsceneHandler* LevelSpawnCutscenes::SceneHandler() {
    // The level's own, which its configuration names: while the level sets up, the spawner's loaded
    // copy (about to go) still stands beside the scene's and carries a handler too.
    if (Gameplay::Level::LevelConfig* config = Level::GameplaySceneConfig::LevelConfig().Get()) {
        if (Gameplay::Cutscenes::CutsceneHandler* handler = config->CutsceneHandler.Get()) return handler;
    }
    return Platform::Object::FindObjectOfType<Gameplay::Cutscenes::CutsceneHandler>();
}

}  // namespace Corvane::Game
