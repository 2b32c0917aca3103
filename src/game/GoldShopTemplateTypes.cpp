/*
 * Teaches the template loader the component types of the gold, consumables and mystery shops, so
 * that their layouts can name them. For each type Register gives the names a template may use and
 * the members they fill: Link for references to other objects, Field for plain values. It also
 * registers the click actions, which find their component on the clicked object at the time of the
 * click. ShopItemType holds what all shop entry kinds share. Nothing is instantiated here, and the
 * strings must match those in the templates exactly.
 */
#include "game/GoldShopTemplateTypes.h"

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizeLabel.h"
#include "game/TemplateLinks.h"
#include "meta/shop/ConsumableConfirmationPopup.h"
#include "meta/shop/CrawlingDragonRewardsPopup.h"
#include "meta/shop/CrawlingDragonShopItem.h"
#include "meta/shop/CrawlingDragonShopPopup.h"
#include "meta/shop/DynamicShopBaloon.h"
#include "meta/shop/ShopCheckoutPanel.h"
#include "meta/shop/ShopConsumablesPanel.h"
#include "meta/shop/ShopGoldPanel.h"
#include "meta/shop/ShopItemArtifact.h"
#include "meta/shop/ShopItemConsumable.h"
#include "meta/shop/ShopItemGold.h"
#include "meta/shop/ShopItemMineral.h"
#include "meta/shop/ShopItemPotion.h"
#include "meta/shop/ShopMineralsPanel.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Texture.h"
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

// Returns the registry's description of T, on which the Link and Field calls are chained. The name
// is what a template writes to ask for this component, so it is part of the content format and
// cannot change alone.
template <class T>
auto Type(const char* name) {
    return ComponentTypeRegistry::Register<T>(name);
}

// Every kind of shop entry carries the entry's own widgets: its title and icon, the five price groups
// and their labels, the free text, the featured, description and extra holders.
template <class T>
auto ShopItemType(const char* name) {
    using B = GUI::Panels::ShopItemBase;
    // Held in a variable because the click actions are registered between the shared links and the
    // return; the caller then chains the links of its own kind onto the same description.
    auto type = Type<T>(name);
    // B is the shared base, so T must derive from it. The links name base members directly, while
    // FreeStringOverride is cast to a member pointer of T, because a pointer written through B
    // does not have T's type.
    type.Link("ItemTitle", TemplateLinks::Part(&B::ItemTitle))
        .Link("ItemIcon", TemplateLinks::Part(&B::ItemIcon))
        .Link("SoftGroup", TemplateLinks::Object(&B::SoftGroup))
        .Link("HardGroup", TemplateLinks::Object(&B::HardGroup))
        .Link("BothGroup", TemplateLinks::Object(&B::BothGroup))
        .Link("CashGroup", TemplateLinks::Object(&B::CashGroup))
        .Link("VipPointsGroup", TemplateLinks::Object(&B::VipPointsGroup))
        .Link("SoftLabel", TemplateLinks::Part(&B::SoftLabel))
        .Link("HardLabel", TemplateLinks::Part(&B::HardLabel))
        .Link("VipLabel", TemplateLinks::Part(&B::VipLabel))
        .Link("CashLabel", TemplateLinks::Part(&B::CashLabel))
        .Link("SoftLabelBoth", TemplateLinks::Part(&B::SoftLabelBoth))
        .Link("HardLabelBoth", TemplateLinks::Part(&B::HardLabelBoth))
        .Field("FreeStringOverride", static_cast<std::string T::*>(&B::FreeStringOverride))
        .Link("FeaturedHolder", TemplateLinks::Object(&B::FeaturedHolder))
        .Link("FeaturedText", TemplateLinks::Part(&B::FeaturedText))
        .Link("InfoHolder", TemplateLinks::Object(&B::InfoHolder))
        .Link("InfoDescriptionContainer", TemplateLinks::Part(&B::InfoDescriptionContainer))
        .Link("InfoDescription", TemplateLinks::Part(&B::InfoDescription))
        .Link("DiscountHolder", TemplateLinks::Object(&B::DiscountHolder))
        .Link("DiscountText", TemplateLinks::Part(&B::DiscountText));
    // The entry's description button and its two buy buttons, as a finger on them acts.
    const auto action = [name](const char* method, void (B::*act)()) {
        // The action's full name is the kind plus the method, so "ShopItemGold" with "BuyHard"
        // gives "ShopItemGold.BuyHard". Each kind needs its own set because the lookup asks for T.
        // The inner lambda copies act, since it runs long after this function has returned, while
        // name is used up at once in building the string. A target without the component is
        // ignored.
        UI::UIClickAction::RegisterAction(std::string(name) + "." + method, [act](GameObject& target) {
            if (auto* item = target.GetComponent<T>()) (item->*act)();
        });
    };
    // These three become available to every kind registered through ShopItemType, so a new kind
    // needs no click code for them.
    action("ToggleDescription", &B::ToggleDescription);
    action("BuyHard", &B::BuyHard);
    action("BuySoft", &B::BuySoft);
    return type;
}

}  // namespace

void GoldShopTemplateTypes::Register() {
    using namespace Shop;
    using GUI::Panels::ShopItemConsumable;
    using GUI::Panels::ShopItemGold;
    // The first type registered below stands for the whole set, so a second call returns here and
    // registers nothing twice. Its registration must stay in this function, and if other code
    // registered "ShopGoldPanel" earlier, everything below would be skipped.
    if (ComponentTypeRegistry::Find("ShopGoldPanel") != nullptr) return;
    // GoldShopPrefab is linked as an object like the others; the entries made from it need the
    // ShopItemGold type registered next.
    Type<ShopGoldPanel>("ShopGoldPanel")
        .Link("GoldShopPrefab", TemplateLinks::Object(&ShopGoldPanel::GoldShopPrefab))
        .Link("ListingGrid", TemplateLinks::Part(&ShopGoldPanel::ListingGrid))
        .Link("ListingScrollView", TemplateLinks::Part(&ShopGoldPanel::ListingScrollView))
        .Link("GoldGFXTarget", TemplateLinks::Object(&ShopGoldPanel::GoldGFXTarget));
    // Adds the gold pack's own parts to the shared entry links. GoldSource has its own lambda
    // because it stores the address of the linked Transform itself.
    ShopItemType<ShopItemGold>("ShopItemGold")
        .Link("GoldAmmountText", TemplateLinks::Part(&ShopItemGold::GoldAmmountText))
        .Link("GoldSource", [](ShopItemGold& item, Transform& t) { item.GoldSource = &t; })
        .Link("BuyGoldGfx", TemplateLinks::Object(&ShopItemGold::BuyGoldGfx));
    // A pack's own button buys it, as a finger on the pack does in the shop's gold tab.
    UI::UIClickAction::RegisterAction("ShopItemGold.BuyButton", [](GameObject& target) {
        // The pack has this action beside the shared BuyHard and BuySoft, so a template chooses
        // the one its button triggers by name.
        if (auto* item = target.GetComponent<ShopItemGold>()) item->BuyButton();
    });
    // The price confirmation the gold packs ask for: the price on its confirm button.
    UI::UITemplateTypes::RegisterPopup<UI::PriceConfirmationPopup>("PriceConfirmationPopup")
        .Link("PopupPriceButtonLabel", TemplateLinks::Part(&UI::PriceConfirmationPopup::PopupPriceButtonLabel));
    // Needs no links beyond the shared ones, but the call still registers its three actions, such
    // as "ShopItemConsumable.BuySoft".
    ShopItemType<ShopItemConsumable>("ShopItemConsumable");
    // The entry kinds the shop's templates may name beside the consumables' and the gold packs'.
    ShopItemType<GUI::Panels::ShopItemArtifact>("ShopItemArtifact");
    // Each kind has to be registered under its own class: the actions look for exactly the T given
    // here, so "ShopItemMineral.BuyHard" finds a mineral entry through
    // GetComponent<ShopItemMineral>.
    ShopItemType<GUI::Panels::ShopItemMineral>("ShopItemMineral");
    ShopItemType<GUI::Panels::ShopItemPotion>("ShopItemPotion");
    // Registered with no links or fields, so a template can place the panel but has no members to
    // fill through this description.
    Type<GUI::Panels::ShopMineralsPanel>("ShopMineralsPanel");
    // The checkout of the consumables: its texts, prices, price groups and count and buy buttons.
    Type<ShopCheckoutPanel>("ShopCheckoutPanel")
        .Link("Panel", TemplateLinks::Part(&ShopCheckoutPanel::Panel))
        .Link("ItemName", TemplateLinks::Part(&ShopCheckoutPanel::ItemName))
        .Link("ItemDescription", TemplateLinks::Part(&ShopCheckoutPanel::ItemDescription))
        .Link("ItemCount", TemplateLinks::Part(&ShopCheckoutPanel::ItemCount))
        .Link("PriceSoftLabel", TemplateLinks::Part(&ShopCheckoutPanel::PriceSoftLabel))
        .Link("PriceHardLabel", TemplateLinks::Part(&ShopCheckoutPanel::PriceHardLabel))
        .Link("PriceSoftBothLabel", TemplateLinks::Part(&ShopCheckoutPanel::PriceSoftBothLabel))
        .Link("PriceHardBothLabel", TemplateLinks::Part(&ShopCheckoutPanel::PriceHardBothLabel))
        .Link("VipPointsLabel", TemplateLinks::Part(&ShopCheckoutPanel::VipPointsLabel))
        .Link("PriceSoftButton", TemplateLinks::Part(&ShopCheckoutPanel::PriceSoftButton))
        .Link("PriceHardButton", TemplateLinks::Part(&ShopCheckoutPanel::PriceHardButton))
        .Link("PriceSoftBothButton", TemplateLinks::Part(&ShopCheckoutPanel::PriceSoftBothButton))
        .Link("PriceHardBothButton", TemplateLinks::Part(&ShopCheckoutPanel::PriceHardBothButton))
        .Link("DecreaseButton", TemplateLinks::Part(&ShopCheckoutPanel::DecreaseButton))
        .Link("IncreaseButton", TemplateLinks::Part(&ShopCheckoutPanel::IncreaseButton))
        .Link("PriceSoft", TemplateLinks::Object(&ShopCheckoutPanel::PriceSoft))
        .Link("PriceHard", TemplateLinks::Object(&ShopCheckoutPanel::PriceHard))
        .Link("PriceBoth", TemplateLinks::Object(&ShopCheckoutPanel::PriceBoth))
        .Link("VipPointsHolder", TemplateLinks::Object(&ShopCheckoutPanel::VipPointsHolder))
        .Field("CounterInterval", &ShopCheckoutPanel::CounterInterval);
    // Ties an action name to a method of the checkout panel. Unlike the shop entries' helper it
    // takes the full name, so the prefix is written out in each call. The method pointer is
    // captured by value because the action outlives this function.
    const auto checkout = [](const char* name, void (ShopCheckoutPanel::*method)()) {
        UI::UIClickAction::RegisterAction(name, [method](GameObject& target) {
            if (auto* panel = target.GetComponent<ShopCheckoutPanel>()) (panel->*method)();
        });
    };
    // The panel must sit on the very object the click action passes as its target, as GetComponent
    // is asked of that object; otherwise the click does nothing.
    checkout("ShopCheckoutPanel.BuyHard", &ShopCheckoutPanel::BuyHard);
    checkout("ShopCheckoutPanel.BuySoft", &ShopCheckoutPanel::BuySoft);
    // The count buttons are also linked as parts above. The links give the panel access to the
    // buttons, while these names let a template route a click to the count methods.
    checkout("ShopCheckoutPanel.Increment", &ShopCheckoutPanel::Increment);
    checkout("ShopCheckoutPanel.Decrement", &ShopCheckoutPanel::Decrement);
    checkout("ShopCheckoutPanel.Close", &ShopCheckoutPanel::Close);
    // Here "ShopCheckoutPanel" is the name of a link to the checkout, though the same string is
    // also a registered type name. Links belong to their own type, so the two do not clash.
    Type<ShopConsumablesPanel>("ShopConsumablesPanel")
        .Link("ShopCheckoutPanel", TemplateLinks::Part(&ShopConsumablesPanel::ShopCheckoutPanel))
        .Link("Grid", TemplateLinks::Part(&ShopConsumablesPanel::Grid))
        .Link("ShopItemPrefab", TemplateLinks::Object(&ShopConsumablesPanel::ShopItemPrefab));
    // Popups go through RegisterPopup instead of Type, and only the links that belong to this
    // popup are added here.
    UI::UITemplateTypes::RegisterPopup<ConsumableConfirmationPopup>("ConsumableConfirmationPopup")
        .Link("ConsumablePanel", TemplateLinks::Part(&ConsumableConfirmationPopup::ConsumablePanel));
    // TextureName is a Field because the template gives it as a plain value, whereas MinionTexture
    // points at a widget in the layout.
    UI::UITemplateTypes::RegisterPopup<UI::RubiesConfirmationPopup>("RubiesConfirmationPopup")
        .Link("MinionTexture", TemplateLinks::Part(&UI::RubiesConfirmationPopup::MinionTexture))
        .Field("TextureName", &UI::RubiesConfirmationPopup::TextureName);
    // The template's "Icon" link fills the member Picture, the one place here where the two names
    // differ. Renaming the member is harmless to the content, but renaming the link is not.
    Type<CrawlingDragonShopItem>("CrawlingDragonShopItem")
        .Link("NameLocalizeLabel", TemplateLinks::Part(&CrawlingDragonShopItem::NameLocalizeLabel))
        .Link("PriceLabel", TemplateLinks::Part(&CrawlingDragonShopItem::PriceLabel))
        .Link("DescriptionLocalizeLabel", TemplateLinks::Part(&CrawlingDragonShopItem::DescriptionLocalizeLabel))
        .Link("QuantityLabel", TemplateLinks::Part(&CrawlingDragonShopItem::QuantityLabel))
        .Link("IconButton", TemplateLinks::Part(&CrawlingDragonShopItem::IconButton))
        .Link("Icon", TemplateLinks::Part(&CrawlingDragonShopItem::Picture))
        .Link("DescriptionHolder", TemplateLinks::Object(&CrawlingDragonShopItem::DescriptionHolder));
    // The same pattern as the checkout's helper, for entries of the mystery shop: these do not go
    // through ShopItemType, so they get none of its shared links or actions and need their own.
    const auto entry = [](const char* name, void (CrawlingDragonShopItem::*method)()) {
        UI::UIClickAction::RegisterAction(name, [method](GameObject& target) {
            if (auto* item = target.GetComponent<CrawlingDragonShopItem>()) (item->*method)();
        });
    };
    entry("CrawlingDragonShopItem.OnBuyButton", &CrawlingDragonShopItem::OnBuyButton);
    // Does for these entries what "ToggleDescription" does for the other shop entries, under a
    // different name that templates must use.
    entry("CrawlingDragonShopItem.OnDescriptionToggle", &CrawlingDragonShopItem::OnDescriptionToggle);
    // Registered as a type of its own because the mystery shop popup links to such a component
    // through its CenterOnChild member.
    Type<UI::UICenterOnChild>("UICenterOnChild").Link("ScrollView", TemplateLinks::Part(&UI::UICenterOnChild::ScrollView));
    // The mystery shop opens as a popup: its panel and close button are the popups' shared links.
    Type<UI::FilterIndex>("FilterIndex").Field("Index", &UI::FilterIndex::Index);
    // Besides its labels and list parts, the popup links two filters by separate names, so a
    // layout must supply each under its own link and not as a list.
    UI::UITemplateTypes::RegisterPopup<CrawlingDragonShopPopup>("CrawlingDragonShopPopup")
        .Link("TicketQuantityLabel", TemplateLinks::Part(&CrawlingDragonShopPopup::TicketQuantityLabel))
        .Link("VoucherQuantityLabel", TemplateLinks::Part(&CrawlingDragonShopPopup::VoucherQuantityLabel))
        .Link("ShopScrollView", TemplateLinks::Part(&CrawlingDragonShopPopup::ShopScrollView))
        .Link("ShopGrid", TemplateLinks::Part(&CrawlingDragonShopPopup::ShopGrid))
        .Link("CenterOnChild", TemplateLinks::Part(&CrawlingDragonShopPopup::CenterOnChild))
        .Link("ShopItemPrefab", TemplateLinks::Object(&CrawlingDragonShopPopup::ShopItemPrefab))
        .Link("TrinketFilter", TemplateLinks::Part(&CrawlingDragonShopPopup::TrinketFilter))
        .Link("TicketFilter", TemplateLinks::Part(&CrawlingDragonShopPopup::TicketFilter));
    // The free tickets the lair's home shows on arrival, a popup of its own bundle.
    UI::UITemplateTypes::RegisterPopup<CrawlingDragonRewardsPopup>("CrawlingDragonRewardsPopup")
        .Link("TicketQuantityLabel", TemplateLinks::Part(&CrawlingDragonRewardsPopup::TicketQuantityLabel));
    // Holds the countdown label apart from the balloon component, so a template that needs both
    // must name both types.
    Type<DynamicShopBaloonReferences>("DynamicShopBaloonReferences")
        .Link("CountdownLabel", TemplateLinks::Part(&DynamicShopBaloonReferences::CountdownLabel));
    // FadeDuration comes from the template as a value, so the fade can be tuned in the content
    // without touching code.
    Type<DynamicShopBaloon>("DynamicShopBaloon")
        .Link("FadeWidget", TemplateLinks::Part(&DynamicShopBaloon::FadeWidget))
        .Field("FadeDuration", &DynamicShopBaloon::FadeDuration);
}

}  // namespace Corvane::Game
