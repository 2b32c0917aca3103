/*
 * Ties the names that scene templates use to the VIP screen's component types, their linked
 * members and their click actions. Panel, entry and reward icon go to ComponentTypeRegistry, the
 * click handlers to UIClickAction under a string key, and the reward popup to UITemplateTypes.
 * These registries are shared state that outlasts the call, which is why Register looks for a type
 * before it adds the set.
 */
#include "game/VipScreenTemplateTypes.h"

#include "app/localization/LocalizeLabel.h"
#include "game/TemplateLinks.h"
#include "meta/vip/VIPItem.h"
#include "meta/vip/VIPPanel.h"
#include "meta/vip/VIPRecurrentRewardPopup.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "player/helpers/RewardItemGui.h"
#include "ui/UIClickAction.h"
#include "ui/UITemplateTypes.h"

namespace Corvane::Game {

using Platform::ComponentTypeRegistry;
using Platform::GameObject;

void VipScreenTemplateTypes::Register() {
    using VIP::VIPItem;
    using VIP::VIPPanel;
    // VIPPanel stands for the whole set: once it is found, the entry, both click actions and the
    // popup count as registered too. Registering VIPPanel elsewhere first would therefore leave
    // the rest out.
    if (ComponentTypeRegistry::Find("VIPPanel") != nullptr) return;
    // The string is the template's name for the link and the member pointer says where it lands.
    // Renaming a member does not change its string, so the two can drift apart without a compile
    // error.
    ComponentTypeRegistry::Register<VIPPanel>("VIPPanel")
        .Link("VipItemTemplate", TemplateLinks::Object(&VIPPanel::VipItemTemplate))
        .Link("PermanentPrivilegesTemplate", TemplateLinks::Object(&VIPPanel::PermanentPrivilegesTemplate))
        .Link("ProgressionLine", TemplateLinks::Part(&VIPPanel::ProgressionLine))
        .LinkList("VIPTierLabels", TemplateLinks::Parts(&VIPPanel::VIPTierLabels))
        .Link("VipPointsProgressLabel", TemplateLinks::Part(&VIPPanel::VipPointsProgressLabel))
        .Link("VipItemsTable", TemplateLinks::Part(&VIPPanel::VipItemsTable))
        .Link("PermanentRewardsTable", TemplateLinks::Part(&VIPPanel::PermanentRewardsTable))
        .Link("PermanentRewardsScroll", TemplateLinks::Part(&VIPPanel::PermanentRewardsScroll))
        .Link("VipDailyRewardTimerLabel", TemplateLinks::Part(&VIPPanel::VipDailyRewardTimerLabel))
        .Link("HardCurrencyReward", TemplateLinks::Part(&VIPPanel::HardCurrencyReward))
        .Link("SoftCurrencyReward", TemplateLinks::Part(&VIPPanel::SoftCurrencyReward))
        .Link("LuckCharmReward", TemplateLinks::Part(&VIPPanel::LuckCharmReward));
    // The reward icon is the reward lists' own; the VIP screen is the first layout to place one.
    using Players::RewardItemGui;
    // The reward icon has a check of its own because it does not belong to this screen alone: if
    // it was registered before, those links stay and just this step is skipped.
    if (ComponentTypeRegistry::Find("RewardItemGui") == nullptr) {
        ComponentTypeRegistry::Register<RewardItemGui>("RewardItemGui")
            .Link("RaritySprite", TemplateLinks::Part(&RewardItemGui::RaritySprite))
            .Link("IconSprite", TemplateLinks::Part(&RewardItemGui::IconSprite))
            .Link("RankIconSprite", TemplateLinks::Part(&RewardItemGui::RankIconSprite))
            .Link("QuantityLabel", TemplateLinks::Part(&RewardItemGui::QuantityLabel))
            .Link("QuantityBorder", TemplateLinks::Object(&RewardItemGui::QuantityBorder));
    }
    // Name takes LinkList because it is a list of parts under one link name, like VIPTierLabels on
    // the panel.
    ComponentTypeRegistry::Register<VIPItem>("VIPItem")
        .Link("MainSprite", TemplateLinks::Part(&VIPItem::MainSprite))
        .Link("BackgroundSprite", TemplateLinks::Part(&VIPItem::BackgroundSprite))
        .LinkList("Name", TemplateLinks::Parts(&VIPItem::Name))
        .Link("VipPointsRequired", TemplateLinks::Part(&VIPItem::VipPointsRequired))
        .Link("GetButtonHolder", TemplateLinks::Object(&VIPItem::GetButtonHolder));
    // A tier's entry selects it; its "get" button leads to the shop's rubies.
    UI::UIClickAction::RegisterAction("VIPItem.OnClick", [](GameObject& target) {
        // The handler captures nothing and finds the VIPItem on the target when it runs, so one
        // registration serves any number of entries. A target without the component is ignored.
        if (auto* item = target.GetComponent<VIPItem>()) item->OnClick();
    });
    UI::UIClickAction::RegisterAction("VIPItem.OnGetClicked", [](GameObject& target) {
        if (auto* item = target.GetComponent<VIPItem>()) item->OnGetClicked();
    });
    using VIP::VIPRecurrentRewardPopup;
    UI::UITemplateTypes::RegisterPopup<VIPRecurrentRewardPopup>("VIPRecurrentRewardPopup")
        .LinkList("TierLocalizeName", TemplateLinks::Parts(&VIPRecurrentRewardPopup::TierLocalizeName))
        .Link("HardCurrencyReward", TemplateLinks::Part(&VIPRecurrentRewardPopup::HardCurrencyReward))
        .Link("SoftCurrencyReward", TemplateLinks::Part(&VIPRecurrentRewardPopup::SoftCurrencyReward))
        .Link("LuckCharmReward", TemplateLinks::Part(&VIPRecurrentRewardPopup::LuckCharmReward));
}

}  // namespace Corvane::Game
