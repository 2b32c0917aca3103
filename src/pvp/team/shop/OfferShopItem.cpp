/*
 * Fills one offer's entry from a data record and answers its two buttons. OnUpdate copies the
 * record's id, type and text keys into the component, because the button handlers run later and
 * read only those copies. Each label or holder is looked up at the moment of use and skipped when
 * its reference is empty.
 */
#include "pvp/team/shop/OfferShopItem.h"

#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Transform.h"
#include "ui/PopupHandler.h"

namespace Corvane::Multiplayer {

void OfferShopItem::OnUpdate(const DefaultShopItemData& data) {
    Id = data.Id;
    NameKey = data.NameKey;
    ItemType = data.ItemType;
    CurrencyType = data.CurrencyType;
    Description = data.Description;
    auto& r = References;
    if (Localization::LocalizeLabel* title = r.TitleLabel.Get()) title->SetLabelKey(NameKey);
    if (Localization::LocalizeLabel* price = r.ButtonLabel.Get()) price->SetLabelValue(data.MoneyPriceText);
    if (Platform::GameObject* buy = r.BuyButtonHolder.Get()) buy->SetActive(true);
    if (Localization::LocalizeLabel* vip = r.VipPointQuantityLabel.Get()) {
        vip->SetLabelValue(std::to_string(data.VipPointQuantity), "x{0}");
        // The label's parent is switched rather than the label, so anything else under it goes
        // too: 0 points hides the whole group, 5 shows it.
        if (Platform::Transform* parent = vip->GetTransform()->Parent()) parent->GetGameObject()->SetActive(data.VipPointQuantity > 0);
    }
    // Set both ways, since a reused entry may follow an offer that had a description with one that
    // has none.
    if (Platform::GameObject* info = r.InformationButtonHolder.Get()) info->SetActive(!Description.empty());
}

void OfferShopItem::OnInformationButton() {
    using Localization::LocalizationUtil;
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) {
        // The stored name and description are keys, turned into text at the tap.
        popups->OpenMultiplayerInformationPopup(nullptr, LocalizationUtil::GetLocalizedText(NameKey), LocalizationUtil::GetLocalizedText(Description),
                                                LocalizationUtil::GetLocalizedText("GenericOk"), {}, nullptr,
                                                UI::PopupHandler::PopupWidth::MEDIUM);
    }
}

// No offer of the mode is sold through the store here: the tap is handed to the shop's buy
// dispatch, which buys nothing for an offer.
void OfferShopItem::OnBuyButton() { MultiplayerShopGUIUtil::OnBuyButton(Id, ItemType, nullptr); }

void OfferShopItem::RemapReferences(const Platform::CloneMap& map) {
    auto& r = References;
    r.TitleLabel = map.Map(r.TitleLabel);
    r.ButtonLabel = map.Map(r.ButtonLabel);
    r.VipPointQuantityLabel = map.Map(r.VipPointQuantityLabel);
    r.InformationButtonHolder = map.Map(r.InformationButtonHolder);
    r.BuyButtonHolder = map.Map(r.BuyButtonHolder);
}

}  // namespace Corvane::Multiplayer
