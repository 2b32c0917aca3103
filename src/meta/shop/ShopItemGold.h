#pragma once

#include <functional>

#include "meta/shop/ShopItemBase.h"

namespace Platform {
class Transform;
}
namespace Platform::UI {
class Sprite;
}

namespace Corvane::GUI::Panels {

// A gold pack of the shop: the gold it gives now and, while a timed gold event runs, the amount with
// the event's bonus beside a struck-out normal amount and a glow, which fade in and out. It follows
// the timed events while enabled (a change is shown a second later) instead of the language.
class ShopItemGold : public ShopItemBase {
public:
    static constexpr float FadeDuration = 0.5f;
    static constexpr float EventChangeDelay = 1.0f;

    // Buys the pack of the id: the gold shop panel installs its purchase here.
    static inline std::function<void(int packId)> GoldPackBuyer;

    Platform::ObjectRef<Platform::UI::Label> GoldAmmountText;
    Platform::ObjectRef<Platform::UI::Label> EventMultiplierLabel;
    Platform::ObjectRef<Platform::UI::Sprite> SpriteStrikeOut;
    Platform::ObjectRef<Platform::UI::Sprite> Glow;
    Platform::ObjectRef<Platform::Transform> GoldSource;
    Platform::ObjectRef<Platform::GameObject> BuyGoldGfx;
    float GfxTime = 0.0f;

    ShopItemGold() { _listensToLanguage = false; }

    void Setup(const Shop::ShopItemInfo& infos) override;
    void BuyButton() override;
    int GoldAmmount() const { return _goldAmmount; }
    void SetGoldAmmount(int value);
    void SetupOriginalGoldAmmount(int value) { _originalGoldAmmount = value; }
    void SetupEvent();
    bool ShowsEvent() const { return _eventShown; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void OnEventChange();
    void Fade(float alpha);
    Platform::Task SetupEventLater();

    Platform::Tweening::TweenHandle _tweenAlpha;
    Platform::TaskHandle _eventChangeTask{};
    int _originalGoldAmmount = 0;
    int _goldAmmount = 0;
    bool _eventShown = false;
};

}  // namespace Corvane::GUI::Panels
