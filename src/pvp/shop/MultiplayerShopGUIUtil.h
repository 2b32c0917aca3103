#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "player/helpers/CurrencyType.h"
#include "pvp/team/shop/IMultiplayerShopServices.h"

namespace Corvane::Multiplayer {

class ConverterShopItem;
class DefaultShopItem;
class OfferShopItem;
struct FreeCageData;
struct ShopCageData;
struct ShopEventData;

// The kinds of the mode's shop items; the values are fixed.
enum class ShopItemType : int {
    OFFERS = 0,
    EVENTS = 1,
    CHESTS = 2,
    SOUL_STONES = 3,
    HARD_CURRENCY = 4,
    FREE_CHEST = 5,
};

// The sections of the mode's shop; the values are fixed.
enum class FilterType : int {
    OFFERS = 0,
    EVENTS = 1,
    CHESTS = 2,
    SOFT_CURRENCY = 3,
    HARD_CURRENCY = 4,
    NONE = 5,
};

// What the purchases ask of the shop panel while it is open.
class IMultiplayerShopSections {
public:
    virtual ~IMultiplayerShopSections() = default;
    virtual void OnFilterItem(FilterType section) = 0;
};

// The mode's shop: its purchases (cages for rubies, soul-stone packs for gold, the day's free cage),
// the section it opens on next, and the pictures of its currencies. A purchase changes the client's
// model only in its answer, so a refused one changes nothing.
class MultiplayerShopGUIUtil {
public:
    using SoulStonePack = IMultiplayerShopServices::SoulStonePack;
    static constexpr FilterType DEFAULT_FILTER = FilterType::CHESTS;

    // The section the shop opens on next; the shop puts it back to NONE as it opens.
    static inline FilterType PreSelectedFilter = FilterType::NONE;
    // The open shop panel (none while the shop is closed).
    static inline IMultiplayerShopSections* ShopPanelCached = nullptr;

    // The sprite of a currency's icon; empty for a currency without one.
    static std::string_view CurrencyTextureByType(Players::CurrencyType type);

    // A shop item's buy button: a cage, a soul-stone pack or the free cage; the other kinds buy nothing.
    static void OnBuyButton(int id, ShopItemType type, std::function<void()> callback);
    static void BuyChest(int id);
    static void BuySoulStone(int id);
    // `callback` (the free-cage item's switch to its countdown) runs once the server has answered,
    // before the content is added; without one nothing is asked.
    static void CollectFreeChest(std::function<void()> callback);

    // Rubies for the cage at the player's league; 0 for a cage the catalogue lacks.
    static int CagePrice(int id);
    static std::vector<SoulStonePack> GetOrderedSoulStonePacks();
    // None for a pack the catalogue lacks.
    static std::optional<SoulStonePack> GetSoulStonePackById(int id);

    static constexpr const char* SHOP_ITEM_ASSETBUNDLE_PATH = "sprites/multiplayer/shop";
    // The shop's items filled from the catalogues: a cage at the player's league price with the VIP
    // points of its base price, the free cage, a ruby pack, an offer, and the event's packs.
    static void SetupCageItem(DefaultShopItem& item, const ShopCageData& cage);
    static void SetupFreeCageItem(DefaultShopItem& item, const FreeCageData& freeCage);
    static void SetupRubyPackItem(DefaultShopItem& item, const IMultiplayerShopServices::RubyPack& pack);
    static void SetupOfferItem(OfferShopItem& item, const IMultiplayerShopServices::Offer& offer);
    static void SetupSoulStonePackItem(ConverterShopItem& item, const std::vector<SoulStonePack>& packs, const ShopEventData& eventData);
};

}  // namespace Corvane::Multiplayer
