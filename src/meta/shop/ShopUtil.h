#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/EquipmentTier.h"
#include "meta/shop/BaseBooster.h"
#include "meta/shop/DynamicShopBaloonData.h"
#include "meta/shop/PotionAsset.h"
#include "meta/shop/DynamicShopEvent.h"
#include "meta/shop/DynamicShopReferences.h"
#include "meta/shop/ShopBooster.h"
#include "meta/shop/ShopGoldPackAsset.h"
#include "meta/shop/ShopRubyPackAsset.h"
#include "platform/time/DateTime.h"

namespace POCO::Offer {
struct OfferConfig;
}

namespace Corvane::Shop {

// The shop screens' way to the catalogue: which dynamic shop event runs now and what it brings, and
// the boosters the current boss may buy, priced for the boss. It keeps no state of its own; it
// reads the registry, the data holder, the player and the server clock when asked. Operations that
// take a callback call it at once unless they say otherwise.
class ShopUtil {
public:
    using BoosterList = std::vector<std::shared_ptr<Booster::BaseBooster>>;

    // The player finished the shop tutorial and an event is current.
    static bool HasDynamicShopEvent();
    // The first event of the timetable, in its order, whose start is at or before the server time
    // now and whose end is after it.
    static std::optional<Dynamic::DynamicShopEvent> GetCurrentShopEvent();
    static std::optional<Dynamic::DynamicShopEvent> GetCurrentShopEvent(const std::vector<Dynamic::DynamicShopEvent>& events,
                                                                        Platform::DateTime now);
    // Later: the current event's references, read from its bundle under its asset name. Without a
    // current event (callers test first) it calls back at once with none.
    static void GetShopReferences(std::function<void(std::shared_ptr<Dynamic::DynamicShopReferences>)> callback);
    // The name of the event's shop text table for a language ("Shop-English"): a name inside the
    // event's bundle, so a language name can never reach a path.
    static std::string EventLocalizationAssetName(const std::string& language);
    // Later: the current event's compressed shop text table of the language (its value name,
    // "English"), read from the event's bundle; none when no event runs (at once) or the bundle holds
    // no table of that language. A bundle that fails to load is the asset manager's to retry.
    static void GetCurrentEventLocalizationData(const std::string& language, std::function<void(std::optional<std::string>)> callback);
    // The slot of the table's read from a bundle (the asset manager when empty; tests put their own).
    static inline std::function<void(const std::string& bundle, const std::string& asset, std::function<void(std::optional<std::string>)>)>
        LoadEventTexts;
    // The table's read from the asset manager's bundle, as the game installs it.
    static void LoadEventTextsFromBundles(const std::string& bundle, const std::string& asset,
                                          std::function<void(std::optional<std::string>)> callback);
    // Later: the current event's balloon, its countdown key from the references and its end the
    // event's; none when the event ended before or while its references loaded.
    static void GetCurrentBaloonData(std::function<void(std::optional<DynamicShopBaloonData>)> callback);
    // The consumables on sale: while a dynamic shop event runs, later, the event's own (none when its
    // references do not arrive); otherwise, at once, the holder's potions.
    static void GetConsumablePacks(std::function<void(std::vector<Potions::PotionAsset>)> callback);
    // The date and time the text denotes in the general forms the game's culture (the invariant one)
    // reads; none for text that denotes none.
    static std::optional<Platform::DateTime> ConvertTimeFromString(std::string_view text);
    // The slot of the references' load (the asset manager when empty; tests put their own).
    static inline std::function<void(const Dynamic::DynamicShopEvent&, std::function<void(std::shared_ptr<Dynamic::DynamicShopReferences>)>)>
        LoadReferences;
    // The references' load from the asset manager's bundle, as the game installs it.
    static void LoadReferencesFromBundles(const Dynamic::DynamicShopEvent& event,
                                          std::function<void(std::shared_ptr<Dynamic::DynamicShopReferences>)> loaded);

    // The holder's packs, sorted in place ascending by StorePosition on every call (equal positions in
    // any order), and that same list handed out; none while the holder has no packs.
    static std::vector<ShopRubyPackAsset>* GetOrderedRubyPacks();
    static std::vector<ShopGoldPackAsset>* GetOrderedGoldPacks();
    static void GetOrderedRubyPacks(const std::function<void(std::vector<ShopRubyPackAsset>*)>& callback);
    static void GetOrderedGoldPacks(const std::function<void(std::vector<ShopGoldPackAsset>*)>& callback);
    // The first sorted gold pack of the id, or none.
    static ShopGoldPackAsset* GetGoldPackById(int id);
    static void GetGoldPackById(int id, const std::function<void(ShopGoldPackAsset*)>& callback);

    // The offer catalogue's offers, the catalogue cached in the registry first when it is missing.
    static void GetOffers(const std::function<void(const std::vector<std::shared_ptr<POCO::Offer::OfferConfig>>&)>& callback);

    // The boosters the current boss may buy: the static shop boosters first (after the item-skins
    // tutorial; the catalogue's own records), then copies of the buyable shop boosters of the boss's
    // tier that its rank allows, each priced for the rank. The price is written into the catalogue
    // record too, so repeated calls agree. Without a current boss the list is empty.
    static void GetBoosters(const std::function<void(BoosterList)>& callback);
    static BoosterList GetBoosters();

    // Rank 0 sees ids 1001-1023 of the range 1001-1998, rank 1 the rest of it, other ranks all;
    // ids outside the range are shown to every rank.
    static bool IsListedForRank(int id, int rank);
    // Writes the price for the rank into the booster's info: in single precision,
    // a = truncate((rank x 0.7 + 1) x InitialOriginalPrice), s = OriginalPrice - InitialOriginalPrice + a,
    // rubies s x 0.2 and gold s x 1.6, rounded half to even; other currencies keep theirs.
    static void PriceForRank(Booster::ShopBooster& booster, int rank);
};

}  // namespace Corvane::Shop
