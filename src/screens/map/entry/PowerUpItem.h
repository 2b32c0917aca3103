#pragma once

#include "core/collections/Callback.h"
#include "meta/powerups/PowerUpAsset.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::Panels {

// One power-up offer of the power-up popup: icon, bonus, price and currency, and the buy and cancel
// buttons, in one of three looks (buy, bought, unavailable). A player short of the price is sent to
// the shop; a purchase or its cancellation is reported to the popup, which books it.
//
// Lifetime: the shop popup's answer reaches the item through a weak handle.
class PowerUpItem : public Platform::Component {
public:
    enum class Look { None, Buy, Bought, Unavailable };

    Platform::ObjectRef<Platform::UI::Label> LabelPrice;
    Platform::ObjectRef<Platform::UI::Label> LabelBought;
    Platform::ObjectRef<Platform::UI::Label> LabelMultiplier;
    Platform::ObjectRef<Platform::UI::Sprite> CurrencySprite;
    Platform::ObjectRef<Platform::UI::Sprite> PowerUpIcon;
    Platform::ObjectRef<UI::UIButtonEnhanced> ButtonBuy;
    Platform::ObjectRef<UI::UIButtonEnhanced> ButtonCancel;
    Platform::ObjectRef<Platform::UI::Widget> UnavailableWidget;
    Platform::ObjectRef<Platform::UI::Widget> BuyWidget;
    Platform::ObjectRef<Platform::UI::Widget> BoughtWidget;
    Platform::ObjectRef<Platform::GameObject> VipPointGameObject;
    Platform::ObjectRef<Platform::UI::Label> VipPointsLabel;
    PowerUps::PowerUpType Type = PowerUps::PowerUpType::Health;

    Callback<const PowerUps::PowerUpAsset*> OnBought{1, false};
    Callback<const PowerUps::PowerUpAsset*> OnCancel{1, false};

    const PowerUps::PowerUpAsset* PowerUp() const { return _powerUp; }
    Look CurrentLook() const { return _look; }

    void Setup(const PowerUps::PowerUpAsset* powerUp);
    void Buy();
    void Bought();
    void Cancel();

    void EnableBuy();
    void DisableBuy();
    void Unavailable();

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Start() override;

private:
    // An experience or loot power-up is offered only where the current level and boss can use it.
    void ValidateAndDisablePowerUp(const PowerUps::PowerUpAsset& powerUp);
    // Whether the player holds the price in its currency.
    bool CanPay() const;
    void OnShopResult(bool purchased);

    const PowerUps::PowerUpAsset* _powerUp = nullptr;
    Look _look = Look::None;
};

}  // namespace Corvane::GUI::Panels
