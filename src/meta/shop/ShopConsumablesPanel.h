#pragma once

#include <vector>

#include "core/collections/Callback.h"
#include "meta/shop/BoostAsset.h"
#include "meta/shop/PotionAsset.h"
#include "meta/shop/ShopItemInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "player/helpers/CurrencyType.h"
#include "ui/BasePanel.h"

namespace Platform::UI {
class Grid;
}

namespace Corvane::GUI::Panels {
class ShopItemConsumable;
}

namespace Corvane::Shop {

class ShopCheckoutPanel;
using GUI::Panels::ShopItemConsumable;

// The shop's consumables tab: the catalogue's potions, then its boosts. A potion goes through the
// checkout (1 to 100, gold or rubies) and "buy_potion"; a boost is bought at once for rubies with
// "buy_boost" for the current boss. After the answer the local player changes the same way (the
// currencies, the VIP points, the potions or the boss's boost end) and, for potions, OnPotionBought.
//
// A boost is sent only when the player holds the rubies its widget shows and has a current boss;
// otherwise the rubies popup opens, or the tap is refused with a log line, and nothing is sent.
// Each opening leaves every widget subscribed once; closing removes them and closes the checkout.
class ShopConsumablesPanel : public UI::BasePanel {
public:
    Callback<> OnPotionBought{1, false};
    Platform::ObjectRef<Corvane::Shop::ShopCheckoutPanel> ShopCheckoutPanel;
    Platform::ObjectRef<Platform::UI::Grid> Grid;
    Platform::ObjectRef<Platform::GameObject> ShopItemPrefab;

    static ShopConsumablesPanel* Instance() { return _instance.Get(); }

    void StartOpeningPanel() override;
    void StartClosingPanel() override;

    void OnItemBought(ShopItemInfo infos, Players::CurrencyType currency);
    void OnBoostBought(ShopItemInfo infos, Players::CurrencyType currency);
    void OnBuyCompleted(int id, int count, Players::CurrencyType currency);

    const std::vector<Platform::ObjectRef<ShopItemConsumable>>& ShopItems() const { return _shopItems; }
    // The amounts of the last purchase.
    int Soft() const { return soft; }
    int Hard() const { return hard; }
    int VipPoints() const { return vipPoints; }

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    ShopItemConsumable* WidgetAt(std::size_t position, const ShopItemInfo& infos, bool boost, int boostDuration);
    void Unsubscribe();
    void LayOut(std::vector<Potions::PotionAsset> consumables);
    void PotionAnswered(int potionId, int quantity, std::string name, int softPrice, int hardPrice, int points);
    void BoostAnswered(POCO::Boss::BoostType type, int duration, int hardPrice, int points);

    std::vector<Platform::ObjectRef<ShopItemConsumable>> _shopItems;
    // Which reaction each widget was subscribed to at the last opening (true: the boost reaction).
    std::vector<bool> _subscribedAsBoost;
    std::vector<Potions::PotionAsset> _consumables;
    std::vector<BoostAsset> _boosts;
    // Counts the openings and closings, so that consumables arriving late reach only their opening.
    int _opening = 0;
    int _buyingItem = 0;
    int _quantityItems = 0;
    int soft = 0;
    int hard = 0;
    int vipPoints = 0;
    bool _listeningToCheckout = false;

    static inline Platform::ObjectRef<ShopConsumablesPanel> _instance;
};

}  // namespace Corvane::Shop
