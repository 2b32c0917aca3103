/*
 * Tracks whether a flow is running: while Waiting is set, or while its popup exists. Open keeps
 * Waiting set until the load callback has stored the popup, whose lifetime then takes over.
 */
#include "social/settings/AccountLinkFlow.h"

namespace Corvane::Social {

bool AccountLinkFlow::Running() const {
    if (_state->Waiting) return true;
    const UI::GenericConfirmationPopup* popup = _state->Popup.Get();
    // A popup about to be destroyed already counts as gone.
    return popup != nullptr && !popup->GetGameObject()->IsDestroyPending();
}

bool AccountLinkFlow::Begin() {
    if (Running()) return false;
    _state->Waiting = true;
    _state->Popup = {};
    return true;
}

void AccountLinkFlow::End() {
    _state->Waiting = false;
    _state->Popup = {};
}

void AccountLinkFlow::Open(const Opener& open) {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) {
        End();
        return;
    }
    _state->Waiting = true;
    // A refusal shows as a changed count: 4 before and 5 after the call ends the flow.
    const int refusals = popups->Refusals();
    // Held weakly, so a popup that loads after the panel has gone changes nothing.
    std::weak_ptr<State> state = _state;
    open(*popups, [state](UI::GenericConfirmationPopup* popup) {
        const std::shared_ptr<State> running = state.lock();
        if (!running) return;
        running->Popup = Platform::ObjectRef<UI::GenericConfirmationPopup>(popup);
        running->Waiting = false;
    });
    if (popups->Refusals() != refusals) End();
}

}  // namespace Corvane::Social
