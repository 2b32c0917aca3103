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

// A button's click runs the method on the component of the target object.
template <class C, void (C::*Method)()>
void Action(const char* name) {
    UI::UIClickAction::RegisterAction(name, [](GameObject& target) {
        if (C* component = target.GetComponent<C>()) (component->*Method)();
    });
}

}  // namespace

void MultiplayerChestTemplateTypes::Register() {
    // The crown markers are the mode screens' "UIMarkerComponent", registered with them.
    ComponentTypeRegistry::Register<Multiplayer::CurrencyRenderer>("CurrencyRenderer")
        .Link("Background", TemplateLinks::Part(&Multiplayer::CurrencyRenderer::Background))
        .Link("Icon", TemplateLinks::Part(&Multiplayer::CurrencyRenderer::Icon))
        .Link("Labelgroup", TemplateLinks::Part(&Multiplayer::CurrencyRenderer::Labelgroup));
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
    Action<QuickplayChestSlot, &QuickplayChestSlot::OnClickButton>("QuickplayChestSlot.OnClickButton");
    Action<TimedChestInfoPopup, &TimedChestInfoPopup::OnUnlockButton>("TimedChestInfoPopup.OnUnlockButton");
    Action<TimedChestInfoPopup, &TimedChestInfoPopup::OnOpenNowButton>("TimedChestInfoPopup.OnOpenNowButton");
    Action<TimedChestInfoPopup, &TimedChestInfoPopup::OnCollectButton>("TimedChestInfoPopup.OnCollectButton");
    Action<TimedChestInfoPopup, &TimedChestInfoPopup::OnSkipTimeButton>("TimedChestInfoPopup.OnSkipTimeButton");
    Action<TimedChestInfoPopup, &TimedChestInfoPopup::OnCloseButton>("TimedChestInfoPopup.OnCloseButton");
    Action<MultiplayerRewardPopup, &MultiplayerRewardPopup::OnCloseButton>("MultiplayerRewardPopup.OnCloseButton");
}

}  // namespace Corvane::Game
