#include "game/LevelCutsceneServices.h"

#include "items/bosses/BossInformation.h"
#include "items/bosses/BossModelSpawner.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"

namespace Corvane::Game {

void LevelCutsceneServices::SpawnCurrentBoss(Platform::Transform& placeholder, Platform::Component& host) {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    Units::Items::BossInformation* boss = handler != nullptr && handler->Player != nullptr ? handler->Player->CurrentBoss() : nullptr;
    Platform::GameObject* place = placeholder.GetGameObject();
    if (boss == nullptr || place == nullptr) return;
    const float scale = boss->Scale();
    auto ready = [place = Platform::ObjectRef<Platform::GameObject>(place), owner = Platform::ObjectRef<Platform::Component>(&host),
                  scale](Platform::GameObject*) {
        Platform::GameObject* at = place.Get();
        Platform::Component* task = owner.Get();
        if (at == nullptr || task == nullptr) return;
        at->GetTransform().SetLocalScale(Platform::Vector3::one * scale);
        auto* unit = at->GetComponent<Gameplay::Unit::Bosses::Boss>();
        if (unit == nullptr) {
            Platform::Debug::LogError("LevelCutsceneServices: the boss placeholder \"" + at->Name() + "\" has no boss unit to hand over");
            return;
        }
        task->StartCoroutine(Gameplay::Unit::Controllers::BossController::AddBossEntity(*unit));
    };
    Units::Items::BossModelSpawner::SpawnBossModel(std::move(ready), *boss, boss->GetModelEquipsToDisplay(true), place, 1.0f,
                                                   Platform::Quaternion::identity, "Default", -1);
}

}  // namespace Corvane::Game
