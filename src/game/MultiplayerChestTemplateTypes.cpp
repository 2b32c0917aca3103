/*
 * Binds the names used in templates to the chest slots' component types, to their members and to
 * the click methods of the slots and chest popups. Register works in two passes: first the
 * component types with their fields and links, then the button actions. The two popups get only
 * their actions here; their types and links are registered by MultiplayerPopupTemplateTypes, so a
 * popup needs both registrations to have its parts linked and its buttons working.
 */
#include "game/MultiplayerChestTemplateTypes.h"

#include "app/localization/LabelGroup.h"
#include "game/TemplateLinks.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "pvp/shop/CurrencyRenderer.h"
#include "pvp/team/chests/MultiplayerHomeChestSlots.h"
#include "pvp/team/chests/QuickplayChestSlot.h"
#include "pvp/ui/MultiplayerRewardPopup.h"
#include "pvp/ui/TimedChestInfoPopup.h"
#include "pvp/ui/UIMarkerComponent.h"
#include "ui/UIClickAction.h"

namespace Corvane::Game {

namespace {

using Multiplayer::MultiplayerHomeChestSlots;
using Multiplayer::QuickplayChestSlot;
using Multiplayer::UIMarkerComponent;
using Multiplayer::GUI::Panels::MultiplayerRewardPopup;
using Multiplayer::GUI::Panels::TimedChestInfoPopup;
using Platform::ComponentTypeRegistry;
using Platform::GameObject;

}  // namespace

void MultiplayerChestTemplateTypes::Register() {
    // The crown markers are the mode screens' "UIMarkerComponent", registered with them.
    ComponentTypeRegistry::Register<Multiplayer::CurrencyRenderer>("CurrencyRenderer")
        .Link("Background", TemplateLinks::Part(&Multiplayer::CurrencyRenderer::Background))
        .Link("Icon", TemplateLinks::Part(&Multiplayer::CurrencyRenderer::Icon))
        .Link("Labelgroup", TemplateLinks::Part(&Multiplayer::CurrencyRenderer::Labelgroup));
    // SlotIndex is a plain value and so goes through Field, while the others point at other
    // objects of the template: Part for a component, Object for a whole GameObject, LinkList for a
    // member that holds several.
    ComponentTypeRegistry::Register<QuickplayChestSlot>("QuickplayChestSlot")
        .Field("SlotIndex", &QuickplayChestSlot::SlotIndex)
        .Link("ChestIcon", TemplateLinks::Part(&QuickplayChestSlot::ChestIcon))
        .Link("ContentHolder", TemplateLinks::Object(&QuickplayChestSlot::ContentHolder))
        .Link("LockedFlagHolder", TemplateLinks::Object(&QuickplayChestSlot::LockedFlagHolder))
        .Link("UnlockingFlagHolder", TemplateLinks::Object(&QuickplayChestSlot::UnlockingFlagHolder))
        .Link("OpenFlagHolder", TemplateLinks::Object(&QuickplayChestSlot::OpenFlagHolder))
        .Link("OpenTimeLabel", TemplateLinks::Part(&QuickplayChestSlot::OpenTimeLabel))
        .Link("OpenCostLabel", TemplateLinks::Part(&QuickplayChestSlot::OpenCostLabel))
        .Link("CountdownLabel", TemplateLinks::Part(&QuickplayChestSlot::CountdownLabel))
        .LinkList("ChestCrownsMarkers", TemplateLinks::Parts(&QuickplayChestSlot::ChestCrownsMarkers));
    ComponentTypeRegistry::Register<MultiplayerHomeChestSlots>("MultiplayerHomeChestSlots")
        .LinkList("Slots", TemplateLinks::Parts(&MultiplayerHomeChestSlots::Slots));
    // The text is the name the action is registered under, and the template arguments fix the
    // component type and the method. The compiler checks the method but not the text, so after
    // renaming a method the text must stay as it is for templates that use it.
    UI::UIClickAction::RegisterMethod<QuickplayChestSlot, &QuickplayChestSlot::OnClickButton>("QuickplayChestSlot.OnClickButton");
    UI::UIClickAction::RegisterMethod<TimedChestInfoPopup, &TimedChestInfoPopup::OnUnlockButton>("TimedChestInfoPopup.OnUnlockButton");
    UI::UIClickAction::RegisterMethod<TimedChestInfoPopup, &TimedChestInfoPopup::OnOpenNowButton>("TimedChestInfoPopup.OnOpenNowButton");
    UI::UIClickAction::RegisterMethod<TimedChestInfoPopup, &TimedChestInfoPopup::OnCollectButton>("TimedChestInfoPopup.OnCollectButton");
    UI::UIClickAction::RegisterMethod<TimedChestInfoPopup, &TimedChestInfoPopup::OnSkipTimeButton>("TimedChestInfoPopup.OnSkipTimeButton");
    UI::UIClickAction::RegisterMethod<TimedChestInfoPopup, &TimedChestInfoPopup::OnCloseButton>("TimedChestInfoPopup.OnCloseButton");
    UI::UIClickAction::RegisterMethod<MultiplayerRewardPopup, &MultiplayerRewardPopup::OnCloseButton>("MultiplayerRewardPopup.OnCloseButton");
}

}  // namespace Corvane::Game
