#pragma once

#include <functional>
#include <vector>

#include "meta/shop/ShopItemInfo.h"
#include "net/service/BusinessErrors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "player/helpers/CurrencyType.h"
#include "ui/GoldShopPanel.h"

namespace Platform::UI {
class Grid;
class ScrollView;
}  // namespace Platform::UI

namespace Corvane::GUI::Panels {
class ShopItemGold;
}

namespace Corvane::Shop {

class ShopGoldPackAsset;
using GUI::Panels::ShopItemGold;

// The shop's gold tab: every gold pack of the catalogue in store order, each showing the gold it
// gives with the friend and VIP bonuses, and the purchase of one pack at a time for rubies: the
// ruby check, the price confirmation, "buy_soft_currency", the player's gold, the flying-gold effect
// and then OnGoldBought with the gold bought (the gold event's bonus included).
//
// Lifetime contract: one purchase at a time; every purchase ends, and clears the buying state and its
// overlay, whether refused, cancelled, refused by the server or finished. Instance() is always a
// living panel or none. A panel disabled during the effect finishes the purchase at once.
class ShopGoldPanel : public UI::GoldShopPanel {
public:
    using Curve = std::function<float(float)>;
    static constexpr float EffectDelay = 0.12f;
    static constexpr int EffectRenderQueueOffset = 20;

    Platform::ObjectRef<Platform::GameObject> GoldShopPrefab;
    Platform::ObjectRef<Platform::UI::Grid> ListingGrid;
    Platform::ObjectRef<Platform::UI::ScrollView> ListingScrollView;
    Platform::ObjectRef<Platform::GameObject> GoldGFXTarget;
    Curve GFXCurve;

    static ShopGoldPanel* Instance();
    // The gold widgets' purchase: the living panel buys the pack; with none the tap is refused.
    static void BuyFromInstance(int packId);

    // The gold listed for a pack (without the event) and the gold sold (with it).
    static int ListedAmount(int goldAmmount);
    static int SoldAmount(int goldAmmount);

    void PopulateShopItems();
    void BuyPack(int packId);
    void BuyGoldConfirmed(int packId, int goldAmmount, int hardCurrencyPrice, int vipPointsToAdd);
    void OnItemBought(ShopItemInfo infos, Players::CurrencyType currency);
    void OnEventChange();

    bool IsBuying() const { return _buying; }
    const std::vector<Platform::ObjectRef<ShopItemGold>>& Items() const { return _items; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    int EffectRenderQueue() const;
    void Subscribe(bool subscribe);
    void Answered(int packId, int goldAmmount, int hardCurrencyPrice, int vipPointsToAdd);
    void Refused(Network::Service::BusinessErrors error);
    void FinishPurchase();
    Platform::Task PlayEffect(Platform::ObjectRef<ShopItemGold> widget);

    std::vector<Platform::ObjectRef<ShopItemGold>> _items;
    int _goldAmount = 0;
    bool _buying = false;
    bool _overlayShown = false;
    bool _effectSetUp = false;
    bool _subscribed = false;
    Platform::TaskHandle _effectTask{};

    static inline Platform::ObjectRef<ShopGoldPanel> _instance;
};

}  // namespace Corvane::Shop
