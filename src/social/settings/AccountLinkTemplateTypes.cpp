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

template <class C>
Platform::ObjectRef<C> On(Transform& target) {
    if constexpr (std::is_same_v<C, GameObject>) {
        return target.GetGameObject();
    } else {
        return target.GetGameObject()->GetComponent<C>();
    }
}

template <class T, class C>
std::function<void(T&, Transform&)> Ref(Platform::ObjectRef<C> T::* member) {
    return [member](T& owner, Transform& target) { owner.*member = On<C>(target); };
}

template <class C, class F>
void Action(const char* name, F call) {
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
    UITemplateTypes::RegisterPopup<AccountLinkPanel>("AccountLinkPanel")
        .Link("GoogleButton", Ref(&AccountLinkPanel::GoogleButton))
        .Link("GameCenterButton", Ref(&AccountLinkPanel::GameCenterButton))
        .Link("LinkDeviceLabel", Ref(&AccountLinkPanel::LinkDeviceLabel))
        .Link("GenerateCodeLabel", Ref(&AccountLinkPanel::GenerateCodeLabel))
        .Link("FacebookLabel", Ref(&AccountLinkPanel::FacebookLabel))
        .Link("GoogleLabel", Ref(&AccountLinkPanel::GoogleLabel))
        .Link("GameCenterLabel", Ref(&AccountLinkPanel::GameCenterLabel))
        .Field("NewPlayer", &AccountLinkPanel::NewPlayer);
    UITemplateTypes::RegisterPopup<AccountLinkDevicePanel>("AccountLinkDevicePanel")
        .Link("ConfirmButtonLocalizeLabel", Ref(&AccountLinkDevicePanel::ConfirmButtonLocalizeLabel))
        .Link("CancelButtonLocalizeLabel", Ref(&AccountLinkDevicePanel::CancelButtonLocalizeLabel))
        .Link("CodeInput", Ref(&AccountLinkDevicePanel::CodeInput));
    UITemplateTypes::RegisterPopup<AccountLinkWarning>("AccountLinkWarning")
        .Link("CancelButtonLocalizeLabel", Ref(&AccountLinkWarning::CancelButtonLocalizeLabel));
    UITemplateTypes::RegisterPopup<AccountLinkButtonPanel>("AccountLinkButtonPanel");
    UITemplateTypes::RegisterPopup<InspectPopup>("InspectPopup")
        .Link("PlayerNameLabel", Ref(&InspectPopup::PlayerNameLabel))
        .Link("PlayerLevelGuildLabel", Ref(&InspectPopup::PlayerLevelGuildLabel))
        .Link("FriendButtonBehavior", Ref(&InspectPopup::FriendButtonBehavior))
        .Link("GuildButtonBehavior", Ref(&InspectPopup::GuildButtonBehavior))
        .Link("FriendButtonLabel", Ref(&InspectPopup::FriendButtonLabel))
        .Link("GuildButtonLabel", Ref(&InspectPopup::GuildButtonLabel))
        .Link("ImportButton", Ref(&InspectPopup::ImportButton))
        .Link("BossListGrid", Ref(&InspectPopup::BossListGrid))
        .Link("BossItemTemplate", Ref(&InspectPopup::BossItemTemplate))
        .Link("NoBossLabel", Ref(&InspectPopup::NoBossLabel))
        .Link("BossView", Ref(&InspectPopup::BossView));

    ComponentTypeRegistry::Register<InspectBossItem>("InspectBossItem")
        .Link("BossInformationContainer", Ref(&InspectBossItem::BossInformationContainer))
        .Link("BossIcon", Ref(&InspectBossItem::BossIcon))
        .Link("BossName", Ref(&InspectBossItem::BossName))
        .Link("BossLevel", Ref(&InspectBossItem::BossLevel))
        .Link("ClassSprite", Ref(&InspectBossItem::ClassSprite))
        .Link("RankSprite", Ref(&InspectBossItem::RankSprite))
        .Link("EmptyItemLabel", Ref(&InspectBossItem::EmptyItemLabel))
        .Link("BackgroundSprite", Ref(&InspectBossItem::BackgroundSprite));

    Action<AccountLinkPanel>("AccountLinkPanel.LinkFacebook", [](auto& p) { p.LinkFacebook(); });
    Action<AccountLinkPanel>("AccountLinkPanel.LinkGoogle", [](auto& p) { p.LinkGoogle(); });
    Action<AccountLinkPanel>("AccountLinkPanel.LinkGameCenter", [](auto& p) { p.LinkGameCenter(); });
    Action<AccountLinkPanel>("AccountLinkPanel.LinkDevice", [](auto& p) { p.LinkDevice(); });
    Action<AccountLinkPanel>("AccountLinkPanel.GenerateDeviceCode", [](auto& p) { p.GenerateDeviceCode(); });
    Action<AccountLinkPanel>("AccountLinkPanel.Cancel", [](auto& p) { p.Cancel(); });
    Action<AccountLinkWarning>("AccountLinkWarning.LinkToThisDevice", [](auto& p) { p.LinkToThisDevice(); });
    Action<AccountLinkWarning>("AccountLinkWarning.ShowPlayer", [](auto& p) { p.ShowPlayer(); });
    Action<AccountLinkWarning>("AccountLinkWarning.Cancel", [](auto& p) { p.Cancel(); });
    Action<AccountLinkButtonPanel>("AccountLinkButtonPanel.AccountLinkButtonClick", [](auto& p) { p.AccountLinkButtonClick(); });
    Action<InspectPopup>("InspectPopup.ImportPlayerButton", [](auto& p) { p.ImportPlayerButton(); });
    Action<InspectPopup>("InspectPopup.FriendButton", [](auto& p) { p.FriendButton(); });
    Action<InspectPopup>("InspectPopup.GuildButton", [](auto& p) { p.GuildButton(); });
    Action<InspectPopup>("InspectPopup.ToggleSkins", [](auto& p) { p.ToggleSkins(); });
}

}  // namespace Corvane::Social
