#pragma once

#include "core/collections/Callback.h"
#include "meta/shop/ShopItemInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "player/helpers/CurrencyType.h"

namespace Platform::UI {
class Label;
}

namespace Corvane::Shop {

// One entry of a shop listing. Its buy buttons buy nothing themselves: they report the entry and the
// chosen currency on OnBuyItem to the panel that made the widget, which runs the purchase.
class ShopItemBase : public Platform::Component {
public:
    Callback<ShopItemInfo, Players::CurrencyType> OnBuyItem{1, false};

    Platform::ObjectRef<Platform::UI::Label> SoftLabel;
    Platform::ObjectRef<Platform::UI::Label> HardLabel;

    const ShopItemInfo& Infos() const { return _infos; }
    // The boost's hours, 0 for any other entry.
    int BoostDuration() const { return _boostDuration; }

    virtual void Setup(const ShopItemInfo& infos);
    virtual void SetupBoostInfo(const ShopItemInfo& infos, int boostDuration);
    virtual void BuyHard();
    virtual void BuySoft();

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    ShopItemInfo _infos;
    int _boostDuration = 0;
};

}  // namespace Corvane::Shop
