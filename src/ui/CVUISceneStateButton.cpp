#include "ui/CVUISceneStateButton.h"

#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"

namespace Corvane::UI {

void CVUISceneStateButton::Awake() {
    // A clone's copy names its original's button until it finds its own.
    _button.Reset();
    _clickSubscription = -1;
    Platform::UI::Button* button = GetGameObject()->GetComponent<Platform::UI::Button>();
    if (button == nullptr) {
        Platform::Debug::LogError("CVUISceneStateButton on \"" + GetGameObject()->Name() + "\" has no button beside it; its taps open nothing");
        return;
    }
    _button = button;
    // Both usually go with their object, but either may be removed alone: the click reaches this one
    // only while it is there.
    Platform::ObjectRef<CVUISceneStateButton> self(this);
    _clickSubscription = button->OnClickEvent.Subscribe([self] {
        if (CVUISceneStateButton* target = self.Get()) target->OnClick();
    });
}

void CVUISceneStateButton::OnDestroy() {
    if (Platform::UI::Button* button = _button.Get(); button != nullptr && _clickSubscription >= 0) {
        button->OnClickEvent.Unsubscribe(_clickSubscription);
    }
    _clickSubscription = -1;
    _button.Reset();
}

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
