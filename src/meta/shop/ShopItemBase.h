#pragma once

#include "core/collections/Callback.h"
#include "meta/shop/ShopItemInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "player/helpers/CurrencyType.h"

namespace Platform::UI {
class Label;
}

namespace Corvane::GUI::Panels {

// One entry of a shop listing. Its buy buttons buy nothing themselves: they report the entry and the
// chosen currency on OnBuyItem to the panel that made the widget, which runs the purchase.
class ShopItemBase : public Platform::Component {
public:
    Callback<Shop::ShopItemInfo, Players::CurrencyType> OnBuyItem{1, false};

    Shop::ShopItemInfo Infos;
    Platform::ObjectRef<Platform::UI::Label> SoftLabel;
    Platform::ObjectRef<Platform::UI::Label> HardLabel;

    virtual void Setup(const Shop::ShopItemInfo& infos);
    void SetupBoostInfo(const Shop::ShopItemInfo& infos, int boostDuration);
    virtual void BuyHard();
    virtual void BuySoft();
    virtual void BuyButton() {}

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::GUI::Panels
