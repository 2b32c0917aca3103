/*
 * Races the inherited countdown against the boss's death event: whichever comes first stops the
 * countdown and completes the condition.
 */
#include "level/flow/conditions/SurviveTimeCondition.h"

#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"

namespace Corvane::Gameplay::Level {

namespace {
using Unit::Controllers::BossController;
}

void SurviveTimeCondition::Register() {
    TimeCondition::Register();
    // A countdown of 0 s has already completed the condition here, so no death handler is added.
    if (HasEnded()) return;
    BossController::OnPlayerControlledDie().Register(Callbacks::Action<>(this, &SurviveTimeCondition::OnBossDeath));
}

void SurviveTimeCondition::SetConditionState() {
    // Set before Complete, so a death reported from then on is ignored.
    _succeeded = true;
    StopCountdown();
    Complete(true);
}

void SurviveTimeCondition::OnBossDeath() {
    if (_succeeded) return;
    StopCountdown();
    Complete(false);
}

void SurviveTimeCondition::Unregister() {
    TimeCondition::Unregister();
    BossController::OnPlayerControlledDie().Unregister(Callbacks::Action<>(this, &SurviveTimeCondition::OnBossDeath));
}

}  // namespace Corvane::Gameplay::Level
