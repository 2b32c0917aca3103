#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/team/shop/DefaultShopItemData.h"

namespace Corvane::Localization {
class LocalizeLabel;
}

namespace Corvane::Multiplayer {

struct OfferShopItemReferences {
    Platform::ObjectRef<Localization::LocalizeLabel> TitleLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> ButtonLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> VipPointQuantityLabel;
    Platform::ObjectRef<Platform::GameObject> InformationButtonHolder;
    Platform::ObjectRef<Platform::GameObject> BuyButtonHolder;
};

// An offer of the mode in its shop: its title, its price in money, its VIP points and, when it has
// one, its description behind the information button.
class OfferShopItem : public Platform::Component {
public:
    OfferShopItemReferences References;
    ShopItemType ItemType = ShopItemType::OFFERS;
    Players::CurrencyType CurrencyType = Players::CurrencyType::None;
    int Id = 0;
    std::string NameKey;
    std::string Description;

    void OnUpdate(const DefaultShopItemData& data);
    void OnInformationButton();
    void OnBuyButton();

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Multiplayer
