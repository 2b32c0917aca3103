#include "game/MultiplayerPopupTemplateTypes.h"

#include <functional>

#include "game/TemplateLinks.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "pvp/ui/BuyRemainingCurrencyPopup.h"
#include "pvp/ui/CurrencyIconUI.h"
#include "pvp/ui/MinionSkillUI.h"
#include "pvp/ui/MultiplayerGenericConfirmationPopup.h"
#include "pvp/ui/MultiplayerRewardPopup.h"
#include "pvp/ui/PrestigeUpPopup.h"
#include "pvp/ui/PrestigeWarningPopup.h"
#include "pvp/ui/TimedChestInfoPopup.h"
#include "ui/UITemplateTypes.h"

namespace Corvane::Game {

namespace {

using namespace Multiplayer::GUI::Panels;

// A link from popup P to the component its member (declared on P or a base) names.
template <class P, class B, class C>
std::function<void(P&, Platform::Transform&)> Ref(Platform::ObjectRef<C> B::* member) {
    return [member](P& owner, Platform::Transform& target) { owner.*member = target.GetGameObject()->GetComponent<C>(); };
}

// The confirmation popup's authored parts, on it and on each popup derived from it.
template <class P>
auto RegisterConfirmation(const char* name) {
    return UI::UITemplateTypes::RegisterPopup<P>(name)
        .Link("ConfirmationButton", Ref<P>(&MultiplayerGenericConfirmationPopup::ConfirmationButton))
        .Link("CancelButton", Ref<P>(&MultiplayerGenericConfirmationPopup::CancelButton))
        .Link("TitleLabel", Ref<P>(&MultiplayerGenericConfirmationPopup::TitleLabel))
        .Link("InformationLabel", Ref<P>(&MultiplayerGenericConfirmationPopup::InformationLabel))
        .Link("ConfirmationButtonLabel", Ref<P>(&MultiplayerGenericConfirmationPopup::ConfirmationButtonLabel))
        .Link("CancelButtonLabel", Ref<P>(&MultiplayerGenericConfirmationPopup::CancelButtonLabel))
        .Link("ButtonsTable", Ref<P>(&MultiplayerGenericConfirmationPopup::ButtonsTable));
}

}  // namespace

void MultiplayerPopupTemplateTypes::Register() {
    RegisterConfirmation<MultiplayerGenericConfirmationPopup>("MultiplayerGenericConfirmationPopup");
    RegisterConfirmation<BuyRemainingCurrencyPopup>("BuyRemainingCurrencyPopup")
        .Link("CurrencyIcon", Ref<BuyRemainingCurrencyPopup>(&BuyRemainingCurrencyPopup::CurrencyIcon));
    RegisterConfirmation<PrestigeWarningPopup>("PrestigeWarningPopup")
        .Link("RewardsContainer", TemplateLinks::Part(&PrestigeWarningPopup::RewardsContainer))
        .Link("ScrollView", TemplateLinks::Part(&PrestigeWarningPopup::ScrollView))
        .Link("SkillIconPrefab", TemplateLinks::Object(&PrestigeWarningPopup::SkillIconPrefab))
        .Link("CurrencyIconPrefab", TemplateLinks::Object(&PrestigeWarningPopup::CurrencyIconPrefab));
    RegisterConfirmation<PrestigeUpPopup>("PrestigeUpPopup")
        .Link("Prestige", Ref<PrestigeUpPopup>(&PrestigeUpPopup::Prestige))
        .Link("PrestigeContainer", TemplateLinks::Object(&PrestigeUpPopup::PrestigeContainer))
        .Link("PopupAnimator", TemplateLinks::Part(&PrestigeUpPopup::PopupAnimator))
        .Link("CircleAnimator", TemplateLinks::Part(&PrestigeUpPopup::CircleAnimator));
    // The reward list's widgets of the prestige warning.
    if (Platform::ComponentTypeRegistry::Find("MinionSkillUI") == nullptr) {
        Platform::ComponentTypeRegistry::Register<Multiplayer::GUI::MinionSkillUI>("MinionSkillUI")
            .Link("Icon", TemplateLinks::Part(&Multiplayer::GUI::MinionSkillUI::Icon));
    }
    if (Platform::ComponentTypeRegistry::Find("CurrencyIconUI") == nullptr) {
        Platform::ComponentTypeRegistry::Register<Multiplayer::GUI::CurrencyIconUI>("CurrencyIconUI")
            .Link("Amount", TemplateLinks::Part(&Multiplayer::GUI::CurrencyIconUI::Amount));
    }
    UI::UITemplateTypes::RegisterPopup<MultiplayerRewardPopup>("MultiplayerRewardPopup");
    UI::UITemplateTypes::RegisterPopup<TimedChestInfoPopup>("TimedChestInfoPopup");
}

}  // namespace Corvane::Game
