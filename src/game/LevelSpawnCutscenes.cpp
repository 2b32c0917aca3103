#include "game/LevelSpawnCutscenes.h"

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
    return Platform::Object::FindObjectOfType<Gameplay::Cutscenes::CutsceneHandler>();
}

}  // namespace Corvane::Game
