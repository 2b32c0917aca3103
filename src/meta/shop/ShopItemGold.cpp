#include "meta/shop/ShopItemGold.h"
#include "platform/engine/CloneMap.h"

#include <string>

#include "meta/shop/ShopGoldPanel.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Label.h"

namespace Corvane::Shop {

void ShopItemGold::SetGoldAmmount(int value) {
    _goldAmmount = value;
    if (auto* text = GoldAmmountText.Get()) text->SetText(std::to_string(value));
}

void ShopItemGold::BuyButton() {
    ShopGoldPanel* shop = ShopGoldPanel::Instance();
    if (shop == nullptr) {
        Platform::Debug::LogError("ShopItemGold.BuyButton: no gold shop to buy pack " + std::to_string(_infos.Id));
        return;
    }
    shop->BuyPack(_infos.Id);
}

void ShopItemGold::RemapReferences(const Platform::CloneMap& map) {
    ShopItemBase::RemapReferences(map);
    GoldAmmountText = map.Map(GoldAmmountText);
    GoldSource = map.Map(GoldSource);
    BuyGoldGfx = map.Map(BuyGoldGfx);
}

}  // namespace Corvane::Shop
