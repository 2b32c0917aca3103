#include "meta/shop/ShopItemGold.h"

#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/ui/Label.h"

namespace Corvane::GUI::Panels {

void ShopItemGold::SetGoldAmmount(int value) {
    _goldAmmount = value;
    if (auto* text = GoldAmmountText.Get()) text->SetText(std::to_string(value));
}

void ShopItemGold::BuyButton() {
    if (GoldPackBuyer) GoldPackBuyer(Infos.Id);
}

void ShopItemGold::RemapReferences(const Platform::CloneMap& map) {
    ShopItemBase::RemapReferences(map);
    GoldAmmountText = map.Map(GoldAmmountText);
    GoldSource = map.Map(GoldSource);
    BuyGoldGfx = map.Map(BuyGoldGfx);
}

}  // namespace Corvane::GUI::Panels
