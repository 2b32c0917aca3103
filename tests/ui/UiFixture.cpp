/*
 * Builds the object trees that popup and warning tests share. PopupTemplate() wires a complete
 * popup by hand, Handler() gives such a template to a new handler, and WarningLine() puts a
 * handler and its label on one object. Each call creates new objects.
 */
#include "UiFixture.h"

#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace UiTest {

using Platform::GameObject;
using Platform::UI::Label;
using Platform::UI::Panel;

namespace {

GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

}  // namespace

GameObject* UiFixture::PopupTemplate(const char* name) {
    GameObject* root = GameObject::Create(name);
    // Made inactive before any component is added, so the popup does not wake while its references
    // are still empty. The root is returned inactive.
    root->SetActive(false);
    auto* popup = root->AddComponent<Corvane::UI::GenericConfirmationPopup>();
    auto* main = root->AddComponent<Panel>();
    main->Depth = 10;
    popup->PopupPanel = main;
    auto* inner = Child(root, "Inner")->AddComponent<Panel>();
    // The offset of 2 is 12 - 10, so the two depths have to change together.
    inner->Depth = 12;
    popup->InnerPanels.emplace_back(inner);
    popup->PopupTitle = Child(root, "Title")->AddComponent<Label>();
    popup->PopupDescription = Child(root, "Description")->AddComponent<Label>();
    GameObject* single = Child(root, "Single");
    GameObject* multiple = Child(root, "Multiple");
    // Each row is referenced by its holder, so it can be shown or hidden as a whole: Ok alone, or
    // Confirm with Cancel.
    popup->SingleButtonHolder = single;
    popup->MultipleButtonHolder = multiple;
    popup->PopupOkButtonLabel = Child(single, "Ok")->AddComponent<Label>();
    popup->PopupConfirmButtonLabel = Child(multiple, "Confirm")->AddComponent<Label>();
    popup->PopupCancelButtonLabel = Child(multiple, "Cancel")->AddComponent<Label>();
    return root;
}

Corvane::UI::PopupHandler* UiFixture::Handler() {
    auto* handler = GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();
    handler->SimplePopupTemplate = PopupTemplate();
    return handler;
}

Corvane::UI::WarningHandler* UiFixture::WarningLine() {
    GameObject* line = GameObject::Create("Warnings");
    auto* warnings = line->AddComponent<Corvane::UI::WarningHandler>();
    warnings->BottomLabel = line->AddComponent<Label>();
    return warnings;
}

}  // namespace UiTest
