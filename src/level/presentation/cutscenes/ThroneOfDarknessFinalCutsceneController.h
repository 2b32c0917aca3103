#pragma once

#include "level/presentation/cutscenes/CutsceneController.h"

namespace Corvane::Gameplay::Cutscenes {

// The Throne of Darkness ending: every unit leaves the stage for the closing scene and comes back
// stopped and paused, still animating.
class ThroneOfDarknessFinalCutsceneController : public CutsceneController {
public:
    static constexpr float HiddenHeight = -1000.0f;

    void HideAllUnits();
    void ShowAllUnits();

protected:
    bool OnOwnCue(const std::string& operation, const int* argument) override;
};

}  // namespace Corvane::Gameplay::Cutscenes
