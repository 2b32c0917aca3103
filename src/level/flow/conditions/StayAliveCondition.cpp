/*
 * Ties the condition's outcome to the death event of the player-controlled boss, listening from
 * Register until Unregister and completing with whatever ResultOnBossDeath returns.
 */
#include "level/flow/conditions/StayAliveCondition.h"

#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"

namespace Corvane::Gameplay::Level {

namespace {
using Unit::Controllers::BossController;
}

void StayAliveCondition::Register() {
    BossController::OnPlayerControlledDie().Register(Callbacks::Action<>(this, &StayAliveCondition::OnBossDeath));
    LevelCondition::Register();
}

void StayAliveCondition::OnBossDeath() { Complete(ResultOnBossDeath()); }

void StayAliveCondition::Unregister() {
    // An Action built from the same object and method matches the one registered.
    BossController::OnPlayerControlledDie().Unregister(Callbacks::Action<>(this, &StayAliveCondition::OnBossDeath));
    LevelCondition::Unregister();
}

}  // namespace Corvane::Gameplay::Level
