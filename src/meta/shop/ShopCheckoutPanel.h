#pragma once

#include <cstdint>
#include <string>

#include "core/collections/Callback.h"
#include "meta/shop/ShopItemInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tween/TweenHandle.h"
#include "player/helpers/CurrencyType.h"

namespace Platform {
class GameObject;
}
namespace Platform::UI {
class Label;
class Panel;
class Texture;
}  // namespace Platform::UI
namespace Corvane::Localization {
class LocalizeLabel;
}
namespace Corvane::UI {
class UIButtonEnhanced;
}

namespace Corvane::Shop {

// The shop's quantity-and-confirm overlay for one item: 1 to 100 of it, plus and minus repeating
// faster while held, the totals with the VIP price modifier and the VIP points the rubies earn. A
// confirmation with enough currency reports (id, count, currency) and closes; without, the gold or
// rubies popup says what is missing. It sends no request: the owner buys on the report. Closing
// reports (id, 0, None). At most one hold runs, and it stops at a purchase and at closing; an icon
// that arrives for an item no longer shown, or after the checkout is gone, is dropped.
class ShopCheckoutPanel : public Platform::Component {
public:
    static constexpr int MinCount = 1;
    static constexpr int MaxCount = 100;
    static constexpr float FadeDuration = 0.2f;

    Callback<int, int, Players::CurrencyType> OnComplete{1, true};
    Callback<int> OnQuantityChange{1, true};
    Callback<> OnOpened{1, true};

    Platform::ObjectRef<Platform::UI::Panel> Panel;
    Platform::ObjectRef<Localization::LocalizeLabel> ItemName;
    Platform::ObjectRef<Localization::LocalizeLabel> ItemDescription;
    Platform::ObjectRef<Localization::LocalizeLabel> ItemFeaturedText;
    Platform::ObjectRef<Platform::UI::Label> ItemDiscount;
    Platform::ObjectRef<Platform::UI::Label> ItemCount;
    Platform::ObjectRef<Platform::UI::Label> PriceSoftLabel;
    Platform::ObjectRef<Platform::UI::Label> PriceHardLabel;
    Platform::ObjectRef<Platform::UI::Label> PriceSoftBothLabel;
    Platform::ObjectRef<Platform::UI::Label> PriceHardBothLabel;
    Platform::ObjectRef<Platform::UI::Label> VipPointsLabel;
    Platform::ObjectRef<Platform::UI::Texture> Icon;
    Platform::ObjectRef<UI::UIButtonEnhanced> PriceSoftButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> PriceHardButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> PriceHardBothButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> PriceSoftBothButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> DecreaseButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> IncreaseButton;
    Platform::ObjectRef<Platform::GameObject> Feature;
    Platform::ObjectRef<Platform::GameObject> Discount;
    Platform::ObjectRef<Platform::GameObject> PriceSoft;
    Platform::ObjectRef<Platform::GameObject> PriceHard;
    Platform::ObjectRef<Platform::GameObject> PriceBoth;
    Platform::ObjectRef<Platform::GameObject> VipPointsHolder;
    // The first repeat interval of a held count button, in seconds.
    float CounterInterval = 0.2f;

    // A copy (in a dynamic shop event's panel) fills its own widgets, not its template's.
    void RemapReferences(const Platform::CloneMap& map) override;
    void Open(const ShopItemInfo& info);
    void Close();
    void Increment();
    void Decrement();
    void IncrementStart();
    void IncrementStop();
    void DecrementStart();
    void DecrementStop();
    void BuySoft();
    void BuyHard();
    int GetSoftPrice() const;
    int GetHardPrice() const;

    int Count() const { return _count; }
    const ShopItemInfo& Info() const { return _info; }
    bool IsOpen() const { return _open; }

    void Awake() override;

private:
    void ValidateCount();
    void StartHold(int step);
    void StopHold();
    void Buy(Players::CurrencyType currency);
    Platform::Task RaiseOpened();
    Platform::Task HideAfterFade();

    ShopItemInfo _info;
    int _count = MinCount;
    float _counterInterval = 0.0f;
    bool _canIncrement = false;
    bool _open = false;
    // Counts the openings, so an icon asked for by an earlier one is recognised when it arrives.
    std::uint64_t _opening = 0;
    Platform::TaskHandle IncrementTask{};
    Platform::TaskHandle _openedTask{};
    Platform::TaskHandle _hideTask{};
    Platform::Tweening::TweenHandle _fade;
};

}  // namespace Corvane::Shop
