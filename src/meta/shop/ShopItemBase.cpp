#include "meta/shop/ShopItemBase.h"

#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/ui/Label.h"

namespace Corvane::GUI::Panels {

void ShopItemBase::Setup(const Shop::ShopItemInfo& infos) {
    Infos = infos;
    if (auto* soft = SoftLabel.Get()) soft->SetText(std::to_string(infos.PriceSoft));
    if (auto* hard = HardLabel.Get()) hard->SetText(std::to_string(infos.PriceHard));
}

void ShopItemBase::SetupBoostInfo(const Shop::ShopItemInfo& infos, int boostDuration) {
    (void)boostDuration;
    Setup(infos);
}

void ShopItemBase::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    SoftLabel = map.Map(SoftLabel);
    HardLabel = map.Map(HardLabel);
}

void ShopItemBase::BuyHard() { OnBuyItem.Call(Infos, Players::CurrencyType::Hard); }

void ShopItemBase::BuySoft() { OnBuyItem.Call(Infos, Players::CurrencyType::Soft); }

}  // namespace Corvane::GUI::Panels
