#pragma once

#include <functional>

#include "meta/shop/ShopItemBase.h"
#include "platform/engine/GameObject.h"

namespace Corvane::GUI::Panels {

// A gold pack of the gold shop: the gold it gives now, the catalogue amount without bonus, where the
// flying gold starts and the effect played on it after a purchase. Its main button asks the gold
// shop to buy the pack.
class ShopItemGold : public ShopItemBase {
public:
    // Buys the pack of the id: the gold shop panel installs its purchase here.
    static inline std::function<void(int packId)> GoldPackBuyer;

    Platform::ObjectRef<Platform::UI::Label> GoldAmmountText;
    Platform::ObjectRef<Platform::Transform> GoldSource;
    Platform::ObjectRef<Platform::GameObject> BuyGoldGfx;

    void BuyButton() override;
    int GoldAmmount() const { return _goldAmmount; }
    void SetGoldAmmount(int value);
    void SetupOriginalGoldAmmount(int value) { _originalGoldAmmount = value; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    int _originalGoldAmmount = 0;
    int _goldAmmount = 0;
};

}  // namespace Corvane::GUI::Panels
