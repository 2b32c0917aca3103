#include "meta/shop/ShopItemBase.h"
#include "platform/engine/CloneMap.h"

#include <string>

#include "platform/ui/Label.h"

namespace Corvane::Shop {

void ShopItemBase::Setup(const ShopItemInfo& infos) {
    _infos = infos;
    _boostDuration = 0;
    if (auto* soft = SoftLabel.Get()) soft->SetText(std::to_string(infos.PriceSoft));
    if (auto* hard = HardLabel.Get()) hard->SetText(std::to_string(infos.PriceHard));
}

void ShopItemBase::SetupBoostInfo(const ShopItemInfo& infos, int boostDuration) {
    Setup(infos);
    _boostDuration = boostDuration;
}

void ShopItemBase::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    SoftLabel = map.Map(SoftLabel);
    HardLabel = map.Map(HardLabel);
}

void ShopItemBase::BuyHard() { OnBuyItem.Call(_infos, Players::CurrencyType::Hard); }

void ShopItemBase::BuySoft() { OnBuyItem.Call(_infos, Players::CurrencyType::Soft); }

}  // namespace Corvane::Shop
