/*
 * Registers component types under the names templates use, together with the members a template
 * may fill, and then the named click actions that call methods on the panels. The names are plain
 * strings, so changing one here breaks any template that still uses the old spelling.
 * CharacterSelectionPanel gets actions only; its type is not registered here.
 */
#include "game/BossCreationTemplateTypes.h"

#include "game/TemplateLinks.h"
#include "items/bosses/CharacterCreationHandler.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "screens/lair/CharacterSelectionNameInputPanel.h"
#include "screens/lair/CharacterSelectionPanel.h"
#include "screens/lair/ClassSelectionPanel.h"
#include "screens/lair/ClassSelectionPopup.h"
#include "screens/lair/RaceSelectionPanel.h"
#include "ui/UIClickAction.h"

#include "app/localization/LocalizeLabel.h"

namespace Corvane::Game {

namespace {

using Platform::ComponentTypeRegistry;
using Platform::GameObject;

// Wraps a typed call as a named click action. The component is looked up on the target at the
// moment of the click, so a target without that component makes the click do nothing. The call is
// captured by value because the stored handler outlives this function.
template <class C, class F>
void Action(const char* name, F call) {
    UI::UIClickAction::RegisterAction(name, [call](GameObject& target) {
        if (C* component = target.GetComponent<C>()) call(*component);
    });
}

}  // namespace

void BossCreationTemplateTypes::Register() {
    // This one name stands for the whole set: once it is found, a repeated call returns before any
    // type or action is registered again. Registering it elsewhere first would skip everything
    // below.
    if (ComponentTypeRegistry::Find("RaceSelectionPanel") != nullptr) return;
    using Units::Items::CharacterCreationHandler;
    // Link ties a template name to a single reference and LinkList ties one to a list; the member
    // pointer beside each name says which member is filled.
    ComponentTypeRegistry::Register<CharacterCreationHandler>("CharacterCreationHandler")
        .Link("BossPrefabFake", TemplateLinks::Object(&CharacterCreationHandler::BossPrefabFake))
        .LinkList("CameraHolders", TemplateLinks::Objects(&CharacterCreationHandler::CameraHolders))
        .LinkList("SelectionSlotHolders", TemplateLinks::Objects(&CharacterCreationHandler::SelectionSlotHolders))
        .LinkList("SelectionSlotGates", TemplateLinks::Objects(&CharacterCreationHandler::SelectionSlotGates))
        .LinkList("RaceSlotHolders", TemplateLinks::Objects(&CharacterCreationHandler::RaceSlotHolders))
        .LinkList("ClassSlotHolders", TemplateLinks::Objects(&CharacterCreationHandler::ClassSlotHolders))
        .Link("DeleteBossGfx", TemplateLinks::Object(&CharacterCreationHandler::DeleteBossGfx))
        .Link("DedidezuvuzUp", TemplateLinks::Object(&CharacterCreationHandler::DedidezuvuzUp));
    ComponentTypeRegistry::Register<Lair::RaceSelectionPanel>("RaceSelectionPanel")
        .Link("ParentState", TemplateLinks::Part(&Lair::RaceSelectionPanel::ParentState));
    ComponentTypeRegistry::Register<Lair::ClassSelectionPanel>("ClassSelectionPanel")
        .Link("ParentState", TemplateLinks::Part(&Lair::ClassSelectionPanel::ParentState))
        .Link("NamePanel", TemplateLinks::Part(&Lair::ClassSelectionPanel::NamePanel))
        .LinkList("ClassPopups", TemplateLinks::Parts(&Lair::ClassSelectionPanel::ClassPopups))
        .LinkList("ClassNames", TemplateLinks::Parts(&Lair::ClassSelectionPanel::ClassNames))
        .LinkList("ClassDescriptions", TemplateLinks::Parts(&Lair::ClassSelectionPanel::ClassDescriptions));
    // The popup's index is a plain value, not a reference, so it is registered with Field.
    ComponentTypeRegistry::Register<Lair::ClassSelectionPopup>("ClassSelectionPopup")
        .Field("popupIndex", &Lair::ClassSelectionPopup::popupIndex);
    ComponentTypeRegistry::Register<Lair::CharacterSelectionNameInputPanel>("CharacterSelectionNameInputPanel")
        .Link("Input", TemplateLinks::Part(&Lair::CharacterSelectionNameInputPanel::Input));

    // Each lambda receives the component type named in the angle brackets, so a missing method
    // fails to compile, while a misspelled action name does not.
    Action<Lair::CharacterSelectionPanel>("CharacterSelectionPanel.LeftNavButton", [](auto& p) { p.LeftNavButton(); });
    Action<Lair::CharacterSelectionPanel>("CharacterSelectionPanel.RightNavButton", [](auto& p) { p.RightNavButton(); });
    Action<Lair::RaceSelectionPanel>("RaceSelectionPanel.SelectButton", [](auto& p) { p.SelectButton(); });
    Action<Lair::RaceSelectionPanel>("RaceSelectionPanel.LeftNavButton", [](auto& p) { p.LeftNavButton(); });
    Action<Lair::RaceSelectionPanel>("RaceSelectionPanel.RightNavButton", [](auto& p) { p.RightNavButton(); });
    // A handler is given only the target object and no index, so each class choice needs its own
    // action.
    Action<Lair::ClassSelectionPanel>("ClassSelectionPanel.SelectFirstClass", [](auto& p) { p.SelectFirstClass(); });
    Action<Lair::ClassSelectionPanel>("ClassSelectionPanel.SelectSecondClass", [](auto& p) { p.SelectSecondClass(); });
    Action<Lair::ClassSelectionPanel>("ClassSelectionPanel.SelectThirdClass", [](auto& p) { p.SelectThirdClass(); });
    Action<Lair::CharacterSelectionNameInputPanel>("CharacterSelectionNameInputPanel.Confirm", [](auto& p) { p.Confirm(); });
    Action<Lair::CharacterSelectionNameInputPanel>("CharacterSelectionNameInputPanel.Cancel", [](auto& p) { p.Cancel(); });
}

}  // namespace Corvane::Game
