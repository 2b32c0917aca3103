#include "game/GoldShopTemplateTypes.h"

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizeLabel.h"
#include "meta/shop/ConsumableConfirmationPopup.h"
#include "meta/shop/CrawlingDragonRewardsPopup.h"
#include "meta/shop/CrawlingDragonShopItem.h"
#include "meta/shop/CrawlingDragonShopPopup.h"
#include "meta/shop/DynamicShopBaloon.h"
#include "meta/shop/ShopCheckoutPanel.h"
#include "meta/shop/ShopConsumablesPanel.h"
#include "meta/shop/ShopGoldPanel.h"
#include "meta/shop/ShopItemConsumable.h"
#include "meta/shop/ShopItemGold.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/PriceConfirmationPopup.h"
#include "ui/RubiesConfirmationPopup.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIClickAction.h"
#include "ui/UITemplateTypes.h"
#include "ui/widgets/FilterIndex.h"
#include "ui/widgets/UICenterOnChild.h"

namespace Corvane::Game {

namespace {

using Platform::ComponentTypeRegistry;
using Platform::GameObject;
using Platform::Transform;

// A link to the linked object itself, or to a component of it.
template <class Owner>
auto Object(Platform::ObjectRef<GameObject> Owner::* member) {
    return [member](Owner& owner, Transform& t) { owner.*member = t.GetGameObject(); };
}
template <class Owner, class C>
auto Part(Platform::ObjectRef<C> Owner::* member) {
    return [member](Owner& owner, Transform& t) { owner.*member = t.GetGameObject()->GetComponent<C>(); };
}

template <class T>
auto Type(const char* name) {
    return ComponentTypeRegistry::Register<T>(name);
}

}  // namespace

void GoldShopTemplateTypes::Register() {
    using namespace Shop;
    using GUI::Panels::ShopItemConsumable;
    using GUI::Panels::ShopItemGold;
    if (ComponentTypeRegistry::Find("ShopGoldPanel") != nullptr) return;
    Type<ShopGoldPanel>("ShopGoldPanel")
        .Link("GoldShopPrefab", Object(&ShopGoldPanel::GoldShopPrefab))
        .Link("ListingGrid", Part(&ShopGoldPanel::ListingGrid))
        .Link("ListingScrollView", Part(&ShopGoldPanel::ListingScrollView))
        .Link("GoldGFXTarget", Object(&ShopGoldPanel::GoldGFXTarget));
    Type<ShopItemGold>("ShopItemGold")
        .Link("GoldAmmountText", Part(&ShopItemGold::GoldAmmountText))
        .Link("GoldSource", [](ShopItemGold& item, Transform& t) { item.GoldSource = &t; })
        .Link("BuyGoldGfx", Object(&ShopItemGold::BuyGoldGfx))
        .Link("HardLabel", Part(&ShopItemGold::HardLabel));
    // A pack's own button buys it, as a finger on the pack does in the shop's gold tab.
    UI::UIClickAction::RegisterAction("ShopItemGold.BuyButton", [](GameObject& target) {
        if (auto* item = target.GetComponent<ShopItemGold>()) item->BuyButton();
    });
    // The price confirmation the gold packs ask for: the price on its confirm button.
    UI::UITemplateTypes::RegisterPopup<UI::PriceConfirmationPopup>("PriceConfirmationPopup")
        .Link("PopupPriceButtonLabel", Part(&UI::PriceConfirmationPopup::PopupPriceButtonLabel));
    Type<ShopItemConsumable>("ShopItemConsumable")
        .Link("SoftLabel", Part(&ShopItemConsumable::SoftLabel))
        .Link("HardLabel", Part(&ShopItemConsumable::HardLabel))
        .Link("VipLabel", Part(&ShopItemConsumable::VipLabel))
        .Link("SoftGroup", Object(&ShopItemConsumable::SoftGroup))
        .Link("HardGroup", Object(&ShopItemConsumable::HardGroup))
        .Link("BothGroup", Object(&ShopItemConsumable::BothGroup))
        .Link("SoftLabelBoth", Part(&ShopItemConsumable::SoftLabelBoth))
        .Link("HardLabelBoth", Part(&ShopItemConsumable::HardLabelBoth))
        .Link("VipPointsGroup", Object(&ShopItemConsumable::VipPointsGroup));
    // An entry's price buttons, as a finger on them buys in the shop's consumables tab.
    UI::UIClickAction::RegisterAction("ShopItemConsumable.BuyHard", [](GameObject& target) {
        if (auto* item = target.GetComponent<ShopItemConsumable>()) item->BuyHard();
    });
    UI::UIClickAction::RegisterAction("ShopItemConsumable.BuySoft", [](GameObject& target) {
        if (auto* item = target.GetComponent<ShopItemConsumable>()) item->BuySoft();
    });
    // The checkout of the consumables: its texts, prices, price groups and count and buy buttons.
    Type<ShopCheckoutPanel>("ShopCheckoutPanel")
        .Link("Panel", Part(&ShopCheckoutPanel::Panel))
        .Link("ItemName", Part(&ShopCheckoutPanel::ItemName))
        .Link("ItemDescription", Part(&ShopCheckoutPanel::ItemDescription))
        .Link("ItemCount", Part(&ShopCheckoutPanel::ItemCount))
        .Link("PriceSoftLabel", Part(&ShopCheckoutPanel::PriceSoftLabel))
        .Link("PriceHardLabel", Part(&ShopCheckoutPanel::PriceHardLabel))
        .Link("PriceSoftBothLabel", Part(&ShopCheckoutPanel::PriceSoftBothLabel))
        .Link("PriceHardBothLabel", Part(&ShopCheckoutPanel::PriceHardBothLabel))
        .Link("VipPointsLabel", Part(&ShopCheckoutPanel::VipPointsLabel))
        .Link("PriceSoftButton", Part(&ShopCheckoutPanel::PriceSoftButton))
        .Link("PriceHardButton", Part(&ShopCheckoutPanel::PriceHardButton))
        .Link("PriceSoftBothButton", Part(&ShopCheckoutPanel::PriceSoftBothButton))
        .Link("PriceHardBothButton", Part(&ShopCheckoutPanel::PriceHardBothButton))
        .Link("DecreaseButton", Part(&ShopCheckoutPanel::DecreaseButton))
        .Link("IncreaseButton", Part(&ShopCheckoutPanel::IncreaseButton))
        .Link("PriceSoft", Object(&ShopCheckoutPanel::PriceSoft))
        .Link("PriceHard", Object(&ShopCheckoutPanel::PriceHard))
        .Link("PriceBoth", Object(&ShopCheckoutPanel::PriceBoth))
        .Link("VipPointsHolder", Object(&ShopCheckoutPanel::VipPointsHolder))
        .Field("CounterInterval", &ShopCheckoutPanel::CounterInterval);
    const auto checkout = [](const char* name, void (ShopCheckoutPanel::*method)()) {
        UI::UIClickAction::RegisterAction(name, [method](GameObject& target) {
            if (auto* panel = target.GetComponent<ShopCheckoutPanel>()) (panel->*method)();
        });
    };
    checkout("ShopCheckoutPanel.BuyHard", &ShopCheckoutPanel::BuyHard);
    checkout("ShopCheckoutPanel.BuySoft", &ShopCheckoutPanel::BuySoft);
    checkout("ShopCheckoutPanel.Increment", &ShopCheckoutPanel::Increment);
    checkout("ShopCheckoutPanel.Decrement", &ShopCheckoutPanel::Decrement);
    checkout("ShopCheckoutPanel.Close", &ShopCheckoutPanel::Close);
    Type<ShopConsumablesPanel>("ShopConsumablesPanel")
        .Link("ShopCheckoutPanel", Part(&ShopConsumablesPanel::ShopCheckoutPanel))
        .Link("Grid", Part(&ShopConsumablesPanel::Grid))
        .Link("ShopItemPrefab", Object(&ShopConsumablesPanel::ShopItemPrefab));
    Type<ConsumableConfirmationPopup>("ConsumableConfirmationPopup")
        .Link("ConsumablePanel", Part(&ConsumableConfirmationPopup::ConsumablePanel));
    Type<UI::RubiesConfirmationPopup>("RubiesConfirmationPopup")
        .Link("MinionTexture", Part(&UI::RubiesConfirmationPopup::MinionTexture))
        .Field("TextureName", &UI::RubiesConfirmationPopup::TextureName);
    Type<CrawlingDragonShopItem>("CrawlingDragonShopItem")
        .Link("NameLabel", Part(&CrawlingDragonShopItem::NameLabel))
        .Link("PriceLabel", Part(&CrawlingDragonShopItem::PriceLabel));
    Type<UI::UICenterOnChild>("UICenterOnChild").Link("ScrollView", Part(&UI::UICenterOnChild::ScrollView));
    Type<CrawlingDragonShopPopup>("CrawlingDragonShopPopup")
        .Link("TicketQuantityLabel", Part(&CrawlingDragonShopPopup::TicketQuantityLabel))
        .Link("VoucherQuantityLabel", Part(&CrawlingDragonShopPopup::VoucherQuantityLabel))
        .Link("ShopScrollView", Part(&CrawlingDragonShopPopup::ShopScrollView))
        .Link("ShopGrid", Part(&CrawlingDragonShopPopup::ShopGrid))
        .Link("CenterOnChild", Part(&CrawlingDragonShopPopup::CenterOnChild))
        .Link("ShopItemPrefab", Object(&CrawlingDragonShopPopup::ShopItemPrefab))
        .Link("TrinketFilter", Part(&CrawlingDragonShopPopup::TrinketFilter))
        .Link("TicketFilter", Part(&CrawlingDragonShopPopup::TicketFilter));
    Type<CrawlingDragonRewardsPopup>("CrawlingDragonRewardsPopup")
        .Link("TicketQuantityLabel", Part(&CrawlingDragonRewardsPopup::TicketQuantityLabel));
    Type<DynamicShopBaloonReferences>("DynamicShopBaloonReferences")
        .Link("CountdownLabel", Part(&DynamicShopBaloonReferences::CountdownLabel));
    Type<DynamicShopBaloon>("DynamicShopBaloon")
        .Link("FadeWidget", Part(&DynamicShopBaloon::FadeWidget))
        .Field("FadeDuration", &DynamicShopBaloon::FadeDuration);
}

}  // namespace Corvane::Game
