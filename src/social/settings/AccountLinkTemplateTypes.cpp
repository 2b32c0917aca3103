/*
 * Connects the names that scene templates use with the C++ members and methods of the account-link
 * and inspection popups. Register makes two kinds of entry: types, whose links and fields are
 * given by name together with what fills them, and click actions, whose name leads to a method
 * call on a component of the clicked target. The helpers ahead of it build the functions for both,
 * so an entry needs just a name and a member or call. The names are plain strings that the
 * compiler cannot check against the templates, so renaming a member in C++ does not rename it
 * there.
 */
#include "social/settings/AccountLinkTemplateTypes.h"

#include "app/localization/LocalizeLabel.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Input.h"
#include "social/settings/SettingsTemplateTypes.h"
#include "platform/ui/Label.h"
#include "social/inspect/InspectBossItem.h"
#include "social/inspect/InspectPlayerPowerUp.h"
#include "social/inspect/InspectPopup.h"
#include "social/settings/AccountLinkButtonPanel.h"
#include "social/settings/AccountLinkDevicePanel.h"
#include "social/settings/AccountLinkPanel.h"
#include "social/settings/AccountLinkWarning.h"
#include "ui/UIClickAction.h"
#include "ui/UITemplateTypes.h"

namespace Corvane::Social {

namespace {

using Platform::GameObject;
using Platform::Transform;

// Turns a link's target into what the member holds: the game object itself, or its component of
// type C. The choice is made at compile time from the member's declared type.
template <class C>
Platform::ObjectRef<C> LinkTarget(Transform& target) {
    if constexpr (std::is_same_v<C, GameObject>) {
        return target.GetGameObject();
    } else {
        return target.GetGameObject()->GetComponent<C>();
    }
}

// T and C are both deduced from the member pointer:
// LinkRef(&AccountLinkWarning::CancelButtonLocalizeLabel) gives the owner AccountLinkWarning and
// the component LocalizeLabel. Changing a member's declared type therefore changes the component
// that is looked up, with no edit here.
template <class T, class C>
std::function<void(T&, Transform&)> LinkRef(Platform::ObjectRef<C> T::* member) {
    // The member pointer is captured by value because the function runs after LinkRef has
    // returned. The owner comes in as an argument, so one function serves every instance of the
    // type.
    return [member](T& owner, Transform& target) { owner.*member = LinkTarget<C>(target); };
}

// The component is looked up anew at each click, so no popup is held between clicks. A target
// without a C ignores the click.
template <class C, class F>
void LinkAction(const char* name, F call) {
    UI::UIClickAction::RegisterAction(name, [call](GameObject& target) {
        if (C* component = target.GetComponent<C>()) call(*component);
    });
}

}  // namespace

void AccountLinkTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    using UI::UITemplateTypes;
    // The code entry's field and its buttons' localised labels.
    Settings::SettingsTemplateTypes::RegisterWidgets();
    // NewPlayer is a plain value and not a reference to another object, so it is registered as a
    // field. It lets the settings and first-start templates share this one type and differ in
    // their data.
    UITemplateTypes::RegisterPopup<AccountLinkPanel>("AccountLinkPanel")
        .Link("GoogleButton", LinkRef(&AccountLinkPanel::GoogleButton))
        .Link("GameCenterButton", LinkRef(&AccountLinkPanel::GameCenterButton))
        .Link("LinkDeviceLabel", LinkRef(&AccountLinkPanel::LinkDeviceLabel))
        .Link("GenerateCodeLabel", LinkRef(&AccountLinkPanel::GenerateCodeLabel))
        .Link("FacebookLabel", LinkRef(&AccountLinkPanel::FacebookLabel))
        .Link("GoogleLabel", LinkRef(&AccountLinkPanel::GoogleLabel))
        .Link("GameCenterLabel", LinkRef(&AccountLinkPanel::GameCenterLabel))
        .Field("NewPlayer", &AccountLinkPanel::NewPlayer);
    UITemplateTypes::RegisterPopup<AccountLinkDevicePanel>("AccountLinkDevicePanel")
        .Link("ConfirmButtonLocalizeLabel", LinkRef(&AccountLinkDevicePanel::ConfirmButtonLocalizeLabel))
        .Link("CancelButtonLocalizeLabel", LinkRef(&AccountLinkDevicePanel::CancelButtonLocalizeLabel))
        .Link("CodeInput", LinkRef(&AccountLinkDevicePanel::CodeInput));
    // linkedPlayer and social have no entry: they are run-time data from the opener, not objects
    // of the template.
    UITemplateTypes::RegisterPopup<AccountLinkWarning>("AccountLinkWarning")
        .Link("CancelButtonLocalizeLabel", LinkRef(&AccountLinkWarning::CancelButtonLocalizeLabel));
    // It has no links to fill, but its click action below needs the component to be present on the
    // target.
    UITemplateTypes::RegisterPopup<AccountLinkButtonPanel>("AccountLinkButtonPanel");
    UITemplateTypes::RegisterPopup<InspectPopup>("InspectPopup")
        .Link("PlayerNameLabel", LinkRef(&InspectPopup::PlayerNameLabel))
        .Link("PlayerLevelGuildLabel", LinkRef(&InspectPopup::PlayerLevelGuildLabel))
        .Link("FriendButtonBehavior", LinkRef(&InspectPopup::FriendButtonBehavior))
        .Link("GuildButtonBehavior", LinkRef(&InspectPopup::GuildButtonBehavior))
        .Link("FriendButtonLabel", LinkRef(&InspectPopup::FriendButtonLabel))
        .Link("GuildButtonLabel", LinkRef(&InspectPopup::GuildButtonLabel))
        .Link("ImportButton", LinkRef(&InspectPopup::ImportButton))
        .Link("BossListGrid", LinkRef(&InspectPopup::BossListGrid))
        .Link("BossItemTemplate", LinkRef(&InspectPopup::BossItemTemplate))
        .Link("NoBossLabel", LinkRef(&InspectPopup::NoBossLabel))
        .Link("BossView", LinkRef(&InspectPopup::BossView))
        .Link("AvatarComponent", LinkRef(&InspectPopup::AvatarComponent));

    // A boss row is a component inside the inspection popup, not a popup itself, so it goes
    // straight to the component registry.
    ComponentTypeRegistry::Register<InspectBossItem>("InspectBossItem")
        .Link("BossInformationContainer", LinkRef(&InspectBossItem::BossInformationContainer))
        .Link("BossIcon", LinkRef(&InspectBossItem::BossIcon))
        .Link("BossName", LinkRef(&InspectBossItem::BossName))
        .Link("BossLevel", LinkRef(&InspectBossItem::BossLevel))
        .Link("ClassSprite", LinkRef(&InspectBossItem::ClassSprite))
        .Link("RankSprite", LinkRef(&InspectBossItem::RankSprite))
        .Link("EmptyItemLabel", LinkRef(&InspectBossItem::EmptyItemLabel))
        .Link("BackgroundSprite", LinkRef(&InspectBossItem::BackgroundSprite));
    ComponentTypeRegistry::Register<InspectPlayerPowerUp>("InspectPlayerPowerUp");

    // An action's name is the type and method joined by a dot. The target has to carry the named
    // component, since LinkAction asks that very object for it.
    LinkAction<AccountLinkPanel>("AccountLinkPanel.LinkFacebook", [](auto& p) { p.LinkFacebook(); });
    LinkAction<AccountLinkPanel>("AccountLinkPanel.LinkGoogle", [](auto& p) { p.LinkGoogle(); });
    LinkAction<AccountLinkPanel>("AccountLinkPanel.LinkGameCenter", [](auto& p) { p.LinkGameCenter(); });
    LinkAction<AccountLinkPanel>("AccountLinkPanel.LinkDevice", [](auto& p) { p.LinkDevice(); });
    LinkAction<AccountLinkPanel>("AccountLinkPanel.GenerateDeviceCode", [](auto& p) { p.GenerateDeviceCode(); });
    LinkAction<AccountLinkPanel>("AccountLinkPanel.Cancel", [](auto& p) { p.Cancel(); });
    LinkAction<AccountLinkWarning>("AccountLinkWarning.LinkToThisDevice", [](auto& p) { p.LinkToThisDevice(); });
    LinkAction<AccountLinkWarning>("AccountLinkWarning.ShowPlayer", [](auto& p) { p.ShowPlayer(); });
    LinkAction<AccountLinkWarning>("AccountLinkWarning.Cancel", [](auto& p) { p.Cancel(); });
    LinkAction<AccountLinkButtonPanel>("AccountLinkButtonPanel.AccountLinkButtonClick", [](auto& p) { p.AccountLinkButtonClick(); });
    LinkAction<InspectPopup>("InspectPopup.ImportPlayerButton", [](auto& p) { p.ImportPlayerButton(); });
    LinkAction<InspectPopup>("InspectPopup.FriendButton", [](auto& p) { p.FriendButton(); });
    LinkAction<InspectPopup>("InspectPopup.GuildButton", [](auto& p) { p.GuildButton(); });
    LinkAction<InspectPopup>("InspectPopup.ToggleSkins", [](auto& p) { p.ToggleSkins(); });
}

}  // namespace Corvane::Social
