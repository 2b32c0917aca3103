#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/log/LogSink.h"
#include "ui/PopupHandler.h"

namespace Corvane::GUI::Entry {

// Opens a template popup of class T through one of the popup handler's reporting openers, fills it
// with `setup` and reports once: (confirmed, popup) after the popup has been asked to close, or
// (false, nullptr) when no popup of that class could open. The popup is valid during the report.
template <class T>
void OpenTypedPopup(void (UI::PopupHandler::*open)(UI::PopupHandler::PopupResult, const std::string&,
                                                   UI::PopupHandler::PopupAction),
                    std::function<void(T&)> setup, std::function<void(bool confirmed, T* popup)> report) {
    auto once = std::make_shared<std::function<void(bool, T*)>>(std::move(report));
    auto finish = [once](bool confirmed, T* popup) {
        if (auto callback = std::exchange(*once, nullptr)) callback(confirmed, popup);
    };
    UI::PopupHandler* handler = UI::PopupHandler::Instance();
    if (handler == nullptr) {
        finish(false, nullptr);
        return;
    }
    (handler->*open)(
        [finish](bool confirmed, UI::GenericConfirmationPopup* popup) {
            T* typed = dynamic_cast<T*>(popup);
            if (popup != nullptr) {
                if (UI::PopupHandler* current = UI::PopupHandler::Instance()) current->ClosePopup(popup);
            }
            finish(confirmed && typed != nullptr, typed);
        },
        {},
        [setup = std::move(setup), finish](UI::GenericConfirmationPopup* popup) {
            T* typed = dynamic_cast<T*>(popup);
            if (typed == nullptr) {
                Platform::Debug::LogError("A road popup's template holds a popup of another kind");
                // Its own report would name a popup the road cannot read.
                popup->Callback = nullptr;
                if (UI::PopupHandler* current = UI::PopupHandler::Instance()) current->ClosePopup(popup);
                finish(false, nullptr);
                return;
            }
            if (setup) setup(*typed);
        });
}

}  // namespace Corvane::GUI::Entry
