/*
 * Passes a built boss to its controller, or logs an error and leaves the boss alone when that
 * controller is not ready. The player's boss and the tutorial boss are taken over by a coroutine,
 * while an AI boss is added at once. The hire id is kept in the player handler, so this class
 * holds no state of its own.
 */
#include "game/BossControllerHandOver.h"

#include "units/boss/controllers/InitialTutorialBossController.h"

#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/Entity.h"

namespace Corvane::Game {

void BossControllerHandOver::AddBossEntity(Gameplay::Unit::Entity& boss) {
    if (Gameplay::Unit::Controllers::BossController::Instance() == nullptr) {
        Platform::Debug::LogError("BossControllerHandOver: no boss controller to take the player's boss");
        return;
    }
    boss.StartCoroutine(Gameplay::Unit::Controllers::BossController::AddBossEntity(boss));
}

void BossControllerHandOver::AddTutorialBossEntity(Gameplay::Unit::Entity& boss) {
    // Readiness is asked through a static check here, because the take-over is a static call too
    // and no instance is fetched.
    if (!Gameplay::Unit::Controllers::InitialTutorialBossController::IsSetup()) {
        Platform::Debug::LogError("BossControllerHandOver: no first-level boss controller to take the player's boss");
        return;
    }
    boss.StartCoroutine(Gameplay::Unit::Controllers::InitialTutorialBossController::AddBossEntity(boss));
}

void BossControllerHandOver::AddAIBossEntity(Gameplay::Unit::Entity& boss) {
    auto* controller = Gameplay::Unit::Controllers::AIBossController::Instance();
    if (controller == nullptr) {
        Platform::Debug::LogError("BossControllerHandOver: no AI boss controller to take the boss");
        return;
    }
    controller->AddEntity(boss);
}

// Without a player handler the id is not stored, and BossForHireId then returns 0, the same value
// as for no hired boss.
void BossControllerHandOver::SetBossForHireId(int entityId) {
    if (auto* handler = Players::PlayerHandler::Instance()) handler->BossForHireId = entityId;
}

int BossControllerHandOver::BossForHireId() {
    auto* handler = Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->BossForHireId : 0;
}

}  // namespace Corvane::Game
