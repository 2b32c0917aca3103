#pragma once

#include "meta/shop/ShopItemBase.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Shop {

// A gold pack of the gold shop: the gold it gives now, the catalogue amount without bonus, where the
// flying gold starts and the effect played on it after a purchase. Its main button asks the living
// gold shop to buy the pack.
class ShopItemGold : public ShopItemBase {
public:
    Platform::ObjectRef<Platform::UI::Label> GoldAmmountText;
    Platform::ObjectRef<Platform::GameObject> GoldSource;
    Platform::ObjectRef<Platform::GameObject> BuyGoldGfx;

    int GoldAmmount() const { return _goldAmmount; }
    void SetGoldAmmount(int value);
    int OriginalGoldAmmount() const { return _originalGoldAmmount; }
    void SetupOriginalGoldAmmount(int value) { _originalGoldAmmount = value; }

    // With no living gold shop the tap is refused with a log line.
    void BuyButton();

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    int _originalGoldAmmount = 0;
    int _goldAmmount = 0;
};

}  // namespace Corvane::Shop
