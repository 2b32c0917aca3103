#include "ui/CVUISceneStateButton.h"

#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"

namespace Corvane::UI {

void CVUISceneStateButton::OnClick() {
    // Switched off, the button's press belongs to whoever switched it off (a tutorial's step).
    if (!Enabled()) return;
    CVUIStateMachine* machine = CVUIStateMachine::Instance();
    if (machine == nullptr || machine->LockTransitions || machine->IsAnimating()) return;
    if (const CVUIState* current = CVUIState::CurrentState(); current != nullptr && current->HasRunningTasks()) return;
    if (const PopupHandler* popups = PopupHandler::Instance(); popups != nullptr && popups->IsAnimating()) return;
    if (SingleTutorialType != 0 && TutorialPlayed && !TutorialPlayed(SingleTutorialType)) {
        if (RunTutorial) RunTutorial(SingleTutorialType);
        return;
    }
    if (MultiplayerTutorialType != 0 && MultiplayerTutorialPlayed && !MultiplayerTutorialPlayed(MultiplayerTutorialType)) {
        if (RunMultiplayerTutorial) RunMultiplayerTutorial(MultiplayerTutorialType);
        return;
    }
    machine->OpenState(StateType);
}

}  // namespace Corvane::UI
