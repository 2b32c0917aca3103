#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"

namespace SettingsTest {

inline Platform::GameObject* ChildOf(Platform::GameObject* parent, const std::string& name) {
    Platform::GameObject* go = Platform::GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

// The popup handler with a one-panel message template (title, text, two buttons' labels), which the
// confirmation and message popups are copied from.
inline Corvane::UI::PopupHandler* MessageHandler() {
    Platform::GameObject* message = Platform::GameObject::Create("Message");
    message->SetActive(false);
    auto* popup = message->AddComponent<Corvane::UI::GenericConfirmationPopup>();
    popup->PopupPanel = message->AddComponent<Platform::UI::Panel>();
    popup->PopupTitle = ChildOf(message, "Title")->AddComponent<Platform::UI::Label>();
    popup->PopupDescription = ChildOf(message, "Text")->AddComponent<Platform::UI::Label>();
    popup->PopupConfirmButtonLabel = ChildOf(message, "Yes")->AddComponent<Platform::UI::Label>();
    popup->PopupCancelButtonLabel = ChildOf(message, "No")->AddComponent<Platform::UI::Label>();
    auto* handler = Platform::GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();
    handler->SimplePopupTemplate = message;
    return handler;
}

// The title the top popup shows; empty when none is open.
inline std::string TopTitle() {
    const Corvane::UI::PopupHandler* handler = Corvane::UI::PopupHandler::Instance();
    const Corvane::UI::GenericConfirmationPopup* top = handler != nullptr ? handler->CurrentPopup() : nullptr;
    return top != nullptr && top->PopupTitle ? top->PopupTitle->Text() : std::string();
}

}  // namespace SettingsTest
