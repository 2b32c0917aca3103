#pragma once

#include <functional>
#include <memory>

#include "platform/engine/ObjectRef.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"

namespace Corvane::Social {

// The one running flow of an account-link panel: from a press until its login, look-up or link has
// answered (Wait), and while a popup the flow opened is still up (Open). A copy starts idle: a panel
// cloned from its template shares nothing with it.
class AccountLinkFlow {
public:
    // Opens a popup through the handler; `opened` must reach the popup's load callback.
    using Opener = std::function<void(UI::PopupHandler& popups, UI::PopupHandler::PopupAction opened)>;

    AccountLinkFlow() = default;
    AccountLinkFlow(const AccountLinkFlow&) {}
    AccountLinkFlow& operator=(const AccountLinkFlow&) {
        _state = std::make_shared<State>();
        return *this;
    }

    bool Running() const;
    // Starts a flow and waits for its first answer; false (and nothing changes) while one runs.
    bool Begin();
    // The flow waits for an answer.
    void Wait() { _state->Waiting = true; }
    void End();
    // The flow goes on in a popup; it runs until that popup has gone, or ends at once when the
    // handler refuses to open it (or there is none).
    void Open(const Opener& open);

private:
    struct State {
        bool Waiting = false;
        Platform::ObjectRef<UI::GenericConfirmationPopup> Popup;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Corvane::Social
