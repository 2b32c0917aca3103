/*
 * Without a popup handler the request is dropped; the answer callback looks the handler up again,
 * so it holds no pointer from the opening call.
 */
#include "screens/map/results/RubiesWarning.h"

#include "ui/PopupHandler.h"

namespace Corvane::GUI::Panels {

void RubiesWarning::Open(const std::string& text) {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) return;
    popups->OpenRubiesPopup(
        [](bool, UI::GenericConfirmationPopup* popup) {
            if (UI::PopupHandler* current = UI::PopupHandler::Instance()) current->ClosePopup(popup);
        },
        text);
}

}  // namespace Corvane::GUI::Panels
