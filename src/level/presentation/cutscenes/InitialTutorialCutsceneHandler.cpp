/*
 * Swaps the level's pausing and state switching for the first tutorial's own. The two state
 * methods form a pair on the current cutscene services: the listener registered while asking for
 * the empty state is the one stopped later.
 */
#include "level/presentation/cutscenes/InitialTutorialCutsceneHandler.h"

#include "units/boss/controllers/InitialTutorialBossController.h"
#include "units/core/entities/StopOption.h"
#include "units/core/rules/UnitUtil.h"

namespace Corvane::Gameplay::Cutscenes {

void InitialTutorialCutsceneHandler::PauseUnits() {
    Unit::Controllers::InitialTutorialBossController::StopAndPauseAll();
    Unit::UnitUtil::StopAndPauseAllUnits(Unit::StopOption::All);
}

// AskForEmptyState takes the request as a member pointer, so just the service method differs here.
void InitialTutorialCutsceneHandler::ChangeStatesPlay() { AskForEmptyState(&ICutsceneServices::OpenTutorialEmptyGameplayState); }

void InitialTutorialCutsceneHandler::UnregisterFromSwitchStage() { ICutsceneServices::Current().StopListeningForTutorialSwitch(); }

void InitialTutorialCutsceneHandler::UnpauseUnitAndBoss() {
    Unit::Controllers::InitialTutorialBossController::UnpauseAll();
    Unit::UnitUtil::UnpauseAllUnits();
}

}  // namespace Corvane::Gameplay::Cutscenes
