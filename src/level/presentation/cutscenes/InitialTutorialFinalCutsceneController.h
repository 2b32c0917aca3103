#pragma once

#include "level/presentation/cutscenes/CutsceneController.h"

namespace Corvane::Gameplay::Cutscenes {

// The first tutorial level's last scene: it ends on the gameplay failure substate of the tutorial scene.
class InitialTutorialFinalCutsceneController : public CutsceneController {
public:
    void CallFinalInterface();

protected:
    bool OnOwnCue(const std::string& operation, const int* argument) override;
};

}  // namespace Corvane::Gameplay::Cutscenes
