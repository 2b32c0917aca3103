#include "Autopilot.h"

#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/ui/TouchDriver.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

using Corvane::UI::GenericConfirmationPopup;
using Corvane::UI::PopupHandler;

void Autopilot::Update() {
    PopupHandler* handler = PopupHandler::Instance();
    if (handler == nullptr) return;
    GenericConfirmationPopup* popup = handler->CurrentPopup();
    if (popup == nullptr || popup->IsAnimating() || popup->HasReported() || answered_.Get() == popup) return;
    Corvane::UI::UIButtonEnhanced* button = nullptr;
    if (auto* ok = popup->OkButtonBehaviour.Get(); ok != nullptr && ok->GetGameObject()->ActiveInHierarchy()) {
        button = ok;
    } else if (auto* confirm = popup->ConfirmButtonBehaviour.Get();
               confirm != nullptr && confirm->GetGameObject()->ActiveInHierarchy()) {
        button = confirm;
    }
    // A deactivated button only warns: a popup that waits for a choice first is answered once it is made.
    if (button == nullptr || !button->IsActive()) return;
    // A finger on a covered screen reaches nothing: wait until nothing lies over the popup.
    if (!Platform::UI::TouchDriver::Resolve(button->GetGameObject()).Reached) return;
    const std::string title = popup->PopupTitle ? popup->PopupTitle->PlainText() : std::string();
    if (Holds && Holds(title)) return;
    answered_ = popup;
    Platform::Debug::Log("autopilot: taps '" + button->GetGameObject()->Name() + "' on the popup '" + title + "'");
    const std::string name = button->GetGameObject()->Name();
    Platform::UI::TouchDriver::Tap(button->GetGameObject());
    if (Answered) Answered(title, name);
}
