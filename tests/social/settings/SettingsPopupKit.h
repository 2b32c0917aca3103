/*
 * Builds, in code, the object trees that the settings popups would otherwise get from their
 * templates, and reads back what the top popup shows. MessageHandler has to run before a popup is
 * raised or TopTitle can find one, while LanguagePopupTemplate returns a tree for the test to
 * register as content. Both templates are switched off before their components are added, so
 * nothing in them is active while half wired.
 */
#pragma once

#include <string>

#include "app/localization/GameLanguageItem.h"
#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizeLabel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "social/settings/GameLanguagesPopup.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"

namespace SettingsTest {

// The parent must not be null. The child is returned so that a component can be added in the same
// expression.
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
    // The handler sits on an object of its own that stays active, unlike the template it copies
    // from.
    auto* handler = Platform::GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();
    handler->SimplePopupTemplate = message;
    return handler;
}

// An inactive language list as its template lays it out: a scrolled panel at rest at y 0, the grid
// of 100-high cells with its centring, and an entry template whose name is drawn by two labels.
inline Platform::GameObject* LanguagePopupTemplate() {
    using Platform::GameObject;
    GameObject* root = GameObject::Create("GameLanguagePopup");
    root->SetActive(false);
    auto* popup = root->AddComponent<Corvane::Social::Settings::GameLanguagesPopup>();
    popup->PopupPanel = root->AddComponent<Platform::UI::Panel>();
    GameObject* list = ChildOf(root, "List");
    list->AddComponent<Platform::UI::Panel>();
    auto* view = list->AddComponent<Platform::UI::ScrollView>();
    GameObject* gridObject = ChildOf(list, "Grid");
    auto* grid = gridObject->AddComponent<Platform::UI::Grid>();
    grid->CellHeight = 100.0f;
    // One cell per line puts the languages in a single column, 100 apart.
    grid->MaxPerLine = 1;
    auto* centring = gridObject->AddComponent<Platform::UI::CenterOnChild>();
    centring->View = view;
    GameObject* prefab = ChildOf(root, "Item");
    // Switched off in its own right as well as through the root. When the list is switched on, an
    // active entry template would appear as an extra language.
    prefab->SetActive(false);
    auto* item = prefab->AddComponent<Corvane::Localization::GameLanguageItem>();
    GameObject* name = ChildOf(prefab, "Name");
    ChildOf(name, "Text")->AddComponent<Platform::UI::Label>();
    ChildOf(name, "Outline")->AddComponent<Platform::UI::Label>();
    // Added once both labels are in place below it, so the group can find the text and its
    // outline.
    name->AddComponent<Corvane::Localization::LabelGroup>();
    auto* localized = name->AddComponent<Corvane::Localization::LocalizeLabel>();
    // Type and Group go together: they direct the translated name to the group, where a plain
    // LocalizeLabel is given a single Label.
    localized->Type = Corvane::Localization::LabelType::LABELGROUP;
    localized->Group = name->GetComponent<Corvane::Localization::LabelGroup>();
    item->NameLocalizeLabel = localized;
    popup->GameLanguageItemPrefab = prefab;
    popup->GridFlagLanguage = grid;
    popup->ScrollViewFlagLanguage = view;
    popup->CenterOnChildFlagLanguage = centring;
    return root;
}

// The title the top popup shows; empty when none is open.
inline std::string TopTitle() {
    // Works without a handler too. A top popup that has no title label also gives an empty string,
    // so an empty result alone does not prove that nothing is open.
    const Corvane::UI::PopupHandler* handler = Corvane::UI::PopupHandler::Instance();
    const Corvane::UI::GenericConfirmationPopup* top = handler != nullptr ? handler->CurrentPopup() : nullptr;
    return top != nullptr && top->PopupTitle ? top->PopupTitle->Text() : std::string();
}

}  // namespace SettingsTest
