// The operations of BossControllerUtil that reach both boss controllers: the unit core, where the
// rest of the class lives, may not include the controllers, so these stand with them.

#include "units/core/rules/BossControllerUtil.h"

#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"

namespace Corvane::Gameplay::Unit {

void BossControllerUtil::StopAndPauseAllBosses(std::int32_t options) {
    if (Controllers::BossController::Instance() != nullptr) Controllers::BossController::StopAndPauseAll(options);
    if (Controllers::AIBossController::Instance() != nullptr) Controllers::AIBossController::StopAndPauseAll(options);
}

void BossControllerUtil::UnpauseAllBosses() {
    if (Controllers::BossController::Instance() != nullptr) Controllers::BossController::UnpauseAll();
    if (Controllers::AIBossController::Instance() != nullptr) Controllers::AIBossController::UnpauseAll();
}

}  // namespace Corvane::Gameplay::Unit
