#include "ui/CVUISceneStateButton.h"

#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"

namespace Corvane::UI {

void CVUISceneStateButton::OnClick() {
    CVUIStateMachine* machine = CVUIStateMachine::Instance();
    if (machine == nullptr || machine->LockTransitions || machine->IsAnimating()) return;
    if (const CVUIState* current = CVUIState::CurrentState(); current != nullptr && current->HasRunningTasks()) return;
    if (const PopupHandler* popups = PopupHandler::Instance(); popups != nullptr && popups->IsAnimating()) return;
    if (SingleTutorialType != 0 && TutorialPlayed && !TutorialPlayed(SingleTutorialType)) {
        if (RunTutorial) RunTutorial(SingleTutorialType);
        return;
    }
    machine->OpenState(StateType);
}

}  // namespace Corvane::UI
