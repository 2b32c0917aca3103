/*
 * Registers the mode's popups under their template names and says, for each named part, how the
 * part's Transform is turned into a member of the popup. The helpers build those setters: Ref and
 * Object for members of the popup itself, Chest and ChestObject for members of the nested
 * References of TimedChestInfoPopup. Popups derived from the confirmation popup go through
 * RegisterConfirmation, which links the shared parts before each adds its own. The league reward
 * popup's close button is bound here too, while the buttons of the reward and timed chest popups
 * are bound by MultiplayerChestTemplateTypes.
 */
#include "game/MultiplayerPopupTemplateTypes.h"

#include <functional>

#include "game/TemplateLinks.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizeLabel.h"
#include "pvp/ui/UIMarkerComponent.h"
#include "pvp/ui/BuyRemainingCurrencyPopup.h"
#include "pvp/ui/CurrencyIconUI.h"
#include "pvp/ui/MinionSkillUI.h"
#include "pvp/ui/MultiplayerGenericConfirmationPopup.h"
#include "pvp/ui/MultiplayerLeagueRewardPopup.h"
#include "pvp/ui/MultiplayerRewardPopup.h"
#include "pvp/ui/MultiplayerSpecialOfferPopup.h"
#include "pvp/ui/PrestigeUpPopup.h"
#include "pvp/ui/PrestigeWarningPopup.h"
#include "pvp/ui/TimedChestInfoPopup.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIClickAction.h"
#include "ui/UITemplateTypes.h"

namespace Corvane::Game {

namespace {

using namespace Multiplayer::GUI::Panels;

// A link from popup P to the component its member (declared on P or a base) names.
template <class P, class B, class C>
std::function<void(P&, Platform::Transform&)> Ref(Platform::ObjectRef<C> B::* member) {
    // Only the member pointer is kept, by value, and the target's component of type C is looked up
    // when the setter runs. P has to be written out, since the argument names only B and C:
    // Ref<PrestigeUpPopup>(&MultiplayerGenericConfirmationPopup::TitleLabel) takes B from the
    // confirmation popup and still writes to a PrestigeUpPopup.
    return [member](P& owner, Platform::Transform& target) { owner.*member = target.GetGameObject()->GetComponent<C>(); };
}

template <class P>
std::function<void(P&, Platform::Transform&)> Object(Platform::ObjectRef<Platform::GameObject> P::* member) {
    // Stores the target's GameObject itself, so no component is looked up. When P is deduced from
    // the member, that member must be declared on the popup being registered and not on a base.
    return [member](P& owner, Platform::Transform& target) { owner.*member = target.GetGameObject(); };
}

// A part of the chest popup's references.
template <class C>
std::function<void(TimedChestInfoPopup&, Platform::Transform&)> Chest(Platform::ObjectRef<C> TimedChestPopupReferences::* member) {
    // Takes two steps, from the popup to References and then to the member, which a single member
    // pointer of the popup can't express; this is why Ref does not serve here.
    return [member](TimedChestInfoPopup& popup, Platform::Transform& target) {
        popup.References.*member = target.GetGameObject()->GetComponent<C>();
    };
}
std::function<void(TimedChestInfoPopup&, Platform::Transform&)> ChestObject(
    Platform::ObjectRef<Platform::GameObject> TimedChestPopupReferences::* member) {
    // The same two steps for a member that holds the GameObject and not one of its components.
    return [member](TimedChestInfoPopup& popup, Platform::Transform& target) { popup.References.*member = target.GetGameObject(); };
}

// The confirmation popup's authored parts, on it and on each popup derived from it.
template <class P>
auto RegisterConfirmation(const char* name) {
    // Returns what the last Link gives, so that a caller can go on chaining its own links. P is
    // spelled out for Ref because these members belong to the base: for BuyRemainingCurrencyPopup
    // the seven links here and its CurrencyIcon make eight.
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
        // Registered only when the name is not taken, so a registration made earlier stays as it
        // is. The two widgets are checked apart, since either may be there without the other.
        Platform::ComponentTypeRegistry::Register<Multiplayer::GUI::MinionSkillUI>("MinionSkillUI")
            .Link("Icon", TemplateLinks::Part(&Multiplayer::GUI::MinionSkillUI::Icon))
            .Link("Widget", TemplateLinks::Part(&Multiplayer::GUI::MinionSkillUI::Widget))
            .Link("Button", TemplateLinks::Part(&Multiplayer::GUI::MinionSkillUI::Button));
    }
    if (Platform::ComponentTypeRegistry::Find("CurrencyIconUI") == nullptr) {
        Platform::ComponentTypeRegistry::Register<Multiplayer::GUI::CurrencyIconUI>("CurrencyIconUI")
            .Link("Sprite", TemplateLinks::Part(&Multiplayer::GUI::CurrencyIconUI::Sprite))
            .Link("Amount", TemplateLinks::Part(&Multiplayer::GUI::CurrencyIconUI::Amount));
    }
    UI::UITemplateTypes::RegisterPopup<MultiplayerRewardPopup>("MultiplayerRewardPopup")
        .Link("RewardsGrid", Ref<MultiplayerRewardPopup>(&MultiplayerRewardPopup::RewardsGrid))
        .Link("PopupContainer", Ref<MultiplayerRewardPopup>(&MultiplayerRewardPopup::PopupContainer))
        .Link("MinionTemplate", Object(&MultiplayerRewardPopup::MinionTemplate))
        .Link("FormationTemplate", Object(&MultiplayerRewardPopup::FormationTemplate))
        .Link("CurrencyTemplate", Object(&MultiplayerRewardPopup::CurrencyTemplate))
        .Link("CollectButton", Object(&MultiplayerRewardPopup::CollectButton));
    // Registered by name only, with no links added here.
    UI::UITemplateTypes::RegisterPopup<MultiplayerSpecialOfferPopup>("MultiplayerSpecialOfferPopup");
    UI::UITemplateTypes::RegisterPopup<MultiplayerLeagueRewardPopup>("MultiplayerLeagueRewardPopup")
        .Link("TitleLabel", Ref<MultiplayerLeagueRewardPopup>(&MultiplayerLeagueRewardPopup::TitleLabel))
        .Link("SkillNameLabel", Ref<MultiplayerLeagueRewardPopup>(&MultiplayerLeagueRewardPopup::SkillNameLabel))
        .Link("SkillDescriptionLabel", Ref<MultiplayerLeagueRewardPopup>(&MultiplayerLeagueRewardPopup::SkillDescriptionLabel))
        .Link("MinionSkillIconTexture", Ref<MultiplayerLeagueRewardPopup>(&MultiplayerLeagueRewardPopup::MinionSkillIconTexture))
        .Link("MinionClassIconTexture", Ref<MultiplayerLeagueRewardPopup>(&MultiplayerLeagueRewardPopup::MinionClassIconTexture))
        .Link("ChestIconHolder", Object(&MultiplayerLeagueRewardPopup::ChestIconHolder))
        .Link("MinionModel", Object(&MultiplayerLeagueRewardPopup::MinionModel))
        .Link("ChestModel", Object(&MultiplayerLeagueRewardPopup::ChestModel));
    // Written out as a function where the chest popups' buttons use RegisterMethod: the popup is
    // looked up on the target when the action runs, and a target without one is ignored.
    UI::UIClickAction::RegisterAction("MultiplayerLeagueRewardPopup.OnCloseButton", [](Platform::GameObject& target) {
        if (auto* popup = target.GetComponent<MultiplayerLeagueRewardPopup>()) popup->OnCloseButton();
    });
    using R = TimedChestPopupReferences;
    // The parts land in popup.References, so R names the owner of the members and the links use
    // Chest or ChestObject.
    UI::UITemplateTypes::RegisterPopup<TimedChestInfoPopup>("TimedChestInfoPopup")
        .Link("ChestTexture", Chest(&R::ChestTexture))
        .Link("TitleLabel", Chest(&R::TitleLabel))
        .Link("DescriptionLabel", Chest(&R::DescriptionLabel))
        .LinkList("GoldDevilMarkers",
                  [](TimedChestInfoPopup& popup, const std::vector<Platform::Transform*>& markers) {
                      // Emptied first, so that linking the same popup again replaces the markers
                      // and does not add to them.
                      popup.References.GoldDevilMarkers.clear();
                      for (Platform::Transform* t : markers) {
                          // No marker is skipped, so entry i of the list belongs to transform i:
                          // three transforms make three entries, in the same order.
                          popup.References.GoldDevilMarkers.emplace_back(t->GetGameObject()->GetComponent<Multiplayer::UIMarkerComponent>());
                      }
                  })
        .Link("CountdownChestHolder", ChestObject(&R::CountdownChestHolder))
        .Link("CountdownChestLabel", Chest(&R::CountdownChestLabel))
        .Link("UnlockCounterLabel", Chest(&R::UnlockCounterLabel))
        .Link("SkipTimeLabel", Chest(&R::SkipTimeLabel))
        .Link("OpenNowCounterLabel", Chest(&R::OpenNowCounterLabel))
        .Link("UnlockButton", ChestObject(&R::UnlockButton))
        .Link("OpenNowButton", ChestObject(&R::OpenNowButton))
        .Link("SkipTimeButton", ChestObject(&R::SkipTimeButton))
        .Link("CollectButton", ChestObject(&R::CollectButton))
        .Link("CenterPlaceholder", ChestObject(&R::CenterPlaceholder))
        .Link("LeftPlaceholder", ChestObject(&R::LeftPlaceholder))
        .Link("RightPlaceholder", ChestObject(&R::RightPlaceholder));
}

}  // namespace Corvane::Game
