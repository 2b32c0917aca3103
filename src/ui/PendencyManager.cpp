/*
 * Holds back a change of screen while a pending action is registered. Check finds the manager,
 * CheckPendency asks through a confirm popup, and skipCallback gets true to go on or false to
 * stay. With no manager, no registration or no popup handler the answer is true at once, inside
 * the call.
 */
#include "ui/PendencyManager.h"

#include "platform/engine/ObjectRef.h"
#include "ui/PopupHandler.h"

namespace Corvane::UI {

PendencyManager* PendencyManager::Instance() { return Platform::Object::FindObjectOfType<PendencyManager>(); }

void PendencyManager::RegisterPendency(std::string title, std::string description, std::string confirmationText,
                                       std::string returnText) {
    // Each empty argument takes its default on its own, so a screen may set just the title. A
    // second registration replaces the first.
    _title = title.empty() ? DefaultTitle : std::move(title);
    _description = description.empty() ? DefaultDescription : std::move(description);
    _confirmationText = confirmationText.empty() ? DefaultConfirmationText : std::move(confirmationText);
    _returnText = returnText.empty() ? DefaultReturnText : std::move(returnText);
    _pendencyRegistered = true;
}

void PendencyManager::CheckPendency(PendencySkipConfirmation skipCallback) {
    if (!_pendencyRegistered) {
        if (skipCallback) skipCallback(true);
        return;
    }
    PopupHandler* handler = PopupHandler::Instance();
    if (handler == nullptr) {
        if (skipCallback) skipCallback(true);
        return;
    }
    Platform::ObjectRef<PendencyManager> self(this);
    handler->OpenConfirmPopup(
        [self, skipCallback](bool confirmed, GenericConfirmationPopup* popup) {
            // The popup is closed and the registration cleared before skipCallback runs, so a
            // further check made from inside it goes straight through. A refusal keeps the
            // registration, and the next change asks again.
            if (PopupHandler* h = PopupHandler::Instance()) h->ClosePopup(popup);
            if (PendencyManager* m = self.Get()) {
                if (confirmed) m->_pendencyRegistered = false;
            }
            if (skipCallback) skipCallback(confirmed);
        },
        _title, _description, "GenericConfirm", "GenericCancel");
}

void PendencyManager::Check(PendencySkipConfirmation skipCallback) {
    if (PendencyManager* m = Instance()) {
        m->CheckPendency(std::move(skipCallback));
    } else if (skipCallback) {
        skipCallback(true);
    }
}

}  // namespace Corvane::UI
