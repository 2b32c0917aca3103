/*
 * Answers the single cue "CallFinalInterface" by asking the current cutscene services for the
 * gameplay failure substate; any other operation returns false with nothing done, and the argument
 * is ignored.
 */
#include "level/presentation/cutscenes/InitialTutorialFinalCutsceneController.h"

#include "level/presentation/cutscenes/ICutsceneServices.h"

namespace Corvane::Gameplay::Cutscenes {

void InitialTutorialFinalCutsceneController::CallFinalInterface() { ICutsceneServices::Current().OpenGameplayFailureState(); }

bool InitialTutorialFinalCutsceneController::OnOwnCue(const std::string& operation, const int* argument) {
    (void)argument;
    if (operation != "CallFinalInterface") return false;
    CallFinalInterface();
    return true;
}

}  // namespace Corvane::Gameplay::Cutscenes
