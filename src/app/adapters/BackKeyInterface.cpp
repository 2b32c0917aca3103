/*
 * Turns the live interface into the Situation that the back-key rules judge, and carries out the
 * action they answer with. Each call looks up the popup handler, the state machine and the current
 * state afresh, so no pointer is kept between Situation and Perform. A missing object or an empty
 * hook gives a neutral reading or no effect, so both methods can run before the interface exists.
 */
#include "app/adapters/BackKeyInterface.h"

#include "app/LoaderHandler.h"
#include "app/popups/IInventoryFullPopup.h"
#include "level/presentation/effects/CurrencyGFXUtil.h"
#include "ui/CVUIBackButton.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"
#include "ui/ScreenBlocker.h"
#include "platform/ui/DragDropItem.h"
#include "ui/UIDragDropUtils.h"

namespace Corvane::App {

using Device::BackKeyRules;
using UI::CVUIPanelType;

namespace {

// Accepts null so that a current state without a parent counts as idle.
bool StateBusy(const UI::CVUIState* state) { return state != nullptr && state->HasRunningTasks(); }

}  // namespace

BackKeyRules::Situation BackKeyInterface::Situation() {
    BackKeyRules::Situation s;
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
    UI::CVUIState* current = UI::CVUIState::CurrentState();

    // One busy source is enough. The parent is asked as well, because a substate at rest may sit
    // inside a state whose tasks still run; the null test before it keeps ParentState from being
    // called without a current state.
    s.InterfaceBusy = (popups != nullptr && popups->IsAnimating()) || Gameplay::Gfx::CurrencyGFXUtil::isPlaying ||
                      UI::CVUIStateMachine::IsLocked() || (machine != nullptr && machine->IsAnimating()) ||
                      UI::CVUIBackButton::GetIsReturnActionBlocked() || StateBusy(current) ||
                      (current != nullptr && StateBusy(current->ParentState()));

    const LoaderHandler* loader = LoaderHandler::Instance();
    s.LoadingOverlayShowing = loader != nullptr && loader->IsShowingLoader();
    const UI::UIDragDropUtils* drags = UI::UIDragDropUtils::Instance();
    s.Dragging = drags != nullptr && drags->CheckIfObjectIsBeingDrag();
    s.TutorialRunning = UI::PopupHandler::TutorialRunning && UI::PopupHandler::TutorialRunning();
    s.ScreenBlocked = UI::ScreenBlockerUtil::IsActivated();

    // Two levels are read: the machine's state names the scene, the current UI state the panel
    // inside it. With GameSceneState and GameplayPauseState, both InLevelScene and
    // InGameplayPauseState come out true.
    const UI::CVUISceneState* sceneState = machine != nullptr ? machine->CurrentState.Get() : nullptr;
    const CVUIPanelType scene = sceneState != nullptr ? sceneState->State : CVUIPanelType::None;
    const CVUIPanelType ui = current != nullptr ? current->Type : CVUIPanelType::None;
    s.InHomeScene = scene == CVUIPanelType::HomeSceneState;
    s.BossNameInputOpen = BossNameInputOpen && BossNameInputOpen();

    UI::GenericConfirmationPopup* top = popups != nullptr ? popups->CurrentPopup() : nullptr;
    if (top == nullptr) {
        s.Popup = PopupKind::None;
    } else if (dynamic_cast<IInventoryFullPopup*>(top) != nullptr) {
        // Recognised here by its interface, before the hook, so ClassifyPopup is not asked about
        // this popup.
        s.Popup = PopupKind::InventoryFull;
    } else {
        s.Popup = ClassifyPopup ? ClassifyPopup(top) : PopupKind::Other;
    }

    s.HasCurrentState = current != nullptr;
    s.InLevelScene = scene == CVUIPanelType::GameSceneState || scene == CVUIPanelType::InitialTutorialSceneState;
    s.InGameplayDefaultState = ui == CVUIPanelType::GameplayDefaultState;
    s.InGameplayPauseState = ui == CVUIPanelType::GameplayPauseState;
    // Mixes the two levels: the team choice is a UI state, the lair a scene state, and either one
    // sets the flag.
    s.InMultiplayerTeamOrLair =
        ui == CVUIPanelType::Multiplayer_ChooseTeamState || scene == CVUIPanelType::Multiplayer_LairSceneState;
    s.InMultiplayerMatch = scene == CVUIPanelType::Multiplayer_GameplaySceneState;
    s.InCharSelection = ui == CVUIPanelType::CharSelection;
    return s;
}

// The targets may have changed since Situation was read, so each one is tested again; one that is
// gone turns its action into nothing.
void BackKeyInterface::Perform(BackKeyRules::Action action) {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    UI::GenericConfirmationPopup* top = popups != nullptr ? popups->CurrentPopup() : nullptr;
    UI::CVUIState* current = UI::CVUIState::CurrentState();
    UI::CVUIState* parent = current != nullptr ? current->ParentState() : nullptr;
    switch (action) {
    case BackKeyRules::Action::CloseTopPopupState:
        if (current != nullptr) current->ClosePopup();
        break;
    case BackKeyRules::Action::SkipAllChests:
    case BackKeyRules::Action::CollectRaidRewards:
        if (top != nullptr && PopupAction) PopupAction(action, top);
        break;
    case BackKeyRules::Action::SellAllPendingItems:
        // The cast gives null for no popup as well as for another kind of popup, so one test
        // covers both.
        if (auto* inventory = dynamic_cast<IInventoryFullPopup*>(top)) inventory->SellAllPendingItems();
        break;
    case BackKeyRules::Action::CancelPopup:
        if (top != nullptr) top->Cancel();
        break;
    case BackKeyRules::Action::OpenPause:
        // Asked of the parent, since pause and default are both opened as its substates; a current
        // state without a parent changes nothing.
        if (parent != nullptr) parent->OpenSubstate(CVUIPanelType::GameplayPauseState);
        break;
    case BackKeyRules::Action::ClosePause:
        // What the pause panel's close button does: back to the gameplay default state.
        if (parent != nullptr) parent->OpenSubstate(CVUIPanelType::GameplayDefaultState);
        break;
    case BackKeyRules::Action::ClickBackButton: UI::CVUIBackButton::CallButtonClick(); break;
    case BackKeyRules::Action::Back:
        if (current != nullptr) current->Back();
        break;
    case BackKeyRules::Action::OpenQuitPopup:
    case BackKeyRules::Action::Nothing: break;
    }
}

}  // namespace Corvane::App
