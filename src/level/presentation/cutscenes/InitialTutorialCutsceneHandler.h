#pragma once

#include "level/presentation/cutscenes/CutsceneHandler.h"

namespace Corvane::Gameplay::Cutscenes {

// The first tutorial level's cutscene player: the tutorial's boss controller stands in for the
// player's and the tutorial scene's gameplay state for the level's. Before a cutscene it stops and
// pauses the tutorial boss and then every unit; afterwards it unpauses the boss and then every unit.
class InitialTutorialCutsceneHandler : public CutsceneHandler {
protected:
    void PauseUnits() override;
    void ChangeStatesPlay() override;
    void UnregisterFromSwitchStage() override;
    void UnpauseUnitAndBoss() override;
};

}  // namespace Corvane::Gameplay::Cutscenes
