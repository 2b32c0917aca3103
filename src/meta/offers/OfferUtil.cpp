/*
 * Judges whether a special offer can be sold to a player at a given server time, and turns its
 * configured content into a reward record. Lookups by id walk one shared catalogue; a verdict then
 * passes through the bought check, the sale window and the playthrough check, and stops at the
 * first that fails. The window has two forms, a record and a pair of times, which follow the same
 * cases and must be changed together. Besides the arguments, results depend on the current player,
 * the playthrough info and the item catalogues.
 */
#include "meta/offers/OfferUtil.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/registry/Alias.h"
#include "core/util/Utility.h"
#include "items/ItemCollectionAsset.h"
#include "items/ItemsConfig.h"
#include "items/catalogues/EquipmentConfig.h"
#include "items/minerals/MineralAsset.h"
#include "items/minerals/MineralFragmentAsset.h"
#include "meta/offers/ConfigAssetRows.h"
#include "meta/shop/ShopLookup.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/base/SerializedDateTime.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/ItemUtil.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "player/helpers/PlaythroughUtil.h"
#include "net/records/config/PlaythroughWindowUtil.h"
#include "platform/time/TimeSpan.h"

namespace Corvane::Offer {

namespace {

using Util::Utility;

// A window's bound as a time; none when it is missing, and none, with the range error logged, when it
// forms no date.
std::optional<Platform::DateTime> Bound(const std::shared_ptr<POCO::SerializedDateTime>& bound) {
    if (!bound) return std::nullopt;
    // Such a bound is logged again on each call; an exception of another kind goes on to the
    // caller.
    try {
        return bound->ToDateTime();
    } catch (const std::out_of_range& error) {
        Platform::Debug::LogError(std::string("Offer window bound ignored: ") + error.what());
        return std::nullopt;
    }
}

// The four content lists are present but empty, which differs from lists that were never set; the
// record names the booster and holds no content.
std::shared_ptr<POCO::BoosterReward> EmptyBooster(int boosterId) {
    auto booster = std::make_shared<POCO::BoosterReward>();
    booster->BoosterId = boosterId;
    booster->Items.emplace();
    booster->Fragments.emplace();
    booster->Minerals.emplace();
    booster->MineralsFragments.emplace();
    return booster;
}

void AddBoosters(const Wire::Array<std::shared_ptr<POCO::Offer::OfferRewardQuantityConfig>>& entries,
                 Wire::List<std::shared_ptr<POCO::BoosterReward>>& boosters) {
    if (!entries) return;
    // Made only if absent, because dynamic and static boosters reach the same list through two
    // calls.
    if (!boosters) boosters.emplace();
    for (const auto& entry : *entries) {
        if (!entry) continue;
        // One record per piece: an entry with Id 7 and Quantity 3 adds three separate boosters
        // with id 7, and a quantity of 0 or less adds none.
        for (int i = 0; i < entry->Quantity; ++i) boosters->push_back(EmptyBooster(entry->Id));
    }
}

template <class Asset>
const Asset* FindById(const std::vector<Asset>& catalogue, int id) {
    // The first match wins. The pointer leads into the catalogue's own vector, so it must not be
    // kept past a change of that vector.
    const auto found = std::find_if(catalogue.begin(), catalogue.end(), [id](const Asset& asset) { return asset.Id == id; });
    return found != catalogue.end() ? &*found : nullptr;
}

const Units::Items::EquipmentConfig* EquipmentById(int id) {
    const Units::Items::ItemCollectionAsset* items = Units::Items::ItemsConfig::Items();
    // Without an item collection the result is null, which the reward code treats like an unknown
    // id.
    return items != nullptr ? items->EquipmentById(id) : nullptr;
}

}  // namespace

const std::vector<std::shared_ptr<OfferUtil::OfferConfig>>& OfferUtil::Offers() {
    // Static, so that the returned reference stays valid when there is no asset.
    static const std::vector<std::shared_ptr<OfferUtil::OfferConfig>> none;
    auto collection = Util::Alias::Get<OfferCollectionAsset>();
    if (!collection) {
        // The load is tried once per call; if it yields nothing, the next call tries again.
        Util::Alias::Cache<OfferCollectionAsset>();
        collection = Util::Alias::Get<OfferCollectionAsset>();
    }
    // The registry keeps the asset alive past this call.
    return collection ? collection->Offers : none;
}

std::shared_ptr<OfferUtil::OfferConfig> OfferUtil::TryGetOfferConfigById(int offerId) {
    // Null entries are passed over, and the first offer with the id wins.
    for (const auto& offer : Offers()) {
        if (offer && offer->Id == offerId) return offer;
    }
    return nullptr;
}

void OfferUtil::TryGetOfferById(int offerId, const Found& callback) {
    const auto offer = TryGetOfferConfigById(offerId);
    // The callback gets one answer, found or not; an empty one is skipped, since calling it would
    // throw.
    if (callback) callback(offer != nullptr, offer);
}

void OfferUtil::TryGetOfferByIdIfAvailable(int offerId, const OfferData* offerData, Platform::DateTime serverTime,
                                           const Found& callback) {
    const auto offer = TryGetOfferConfigById(offerId);
    if (!callback) return;
    if (!offer) {
        callback(false, nullptr);
        return;
    }
    // An existing offer is handed over even when it cannot be sold, so (false, offer) tells a
    // bought or closed offer from (false, none), an unknown id.
    callback(GetOfferStatus(offer.get(), offerData, serverTime) == OfferValidationResult::EverythingOk, offer);
}

OfferValidationResult OfferUtil::GetOfferStatus(const OfferConfig* offer, const OfferData* offerData,
                                                Platform::DateTime serverTime) {
    if (offer == nullptr) return OfferValidationResult::OfferDontExist;
    if (IsOfferAlreadyBought(*offer, offerData)) return OfferValidationResult::OfferAlreadyBought;
    // Both must hold: an offer inside its hours whose playthrough is closed comes out as
    // OfferNotAvailable, the same as one outside them.
    if (IsOfferInTime(*offer, offerData, serverTime) && IsOfferPlaythroughActive(*offer, offerData, serverTime)) {
        return OfferValidationResult::EverythingOk;
    }
    return OfferValidationResult::OfferNotAvailable;
}

bool OfferUtil::IsOfferAlreadyBought(const OfferConfig& offer, const OfferData* offerData) {
    // Without player data nothing counts as bought, and the verdict goes on to the time checks.
    if (offerData == nullptr) return false;
    const auto& bought = Utility::Items(offerData->OffersBought);
    return std::find(bought.begin(), bought.end(), offer.Id) != bought.end();
}

bool OfferUtil::IsOfferInTime(const OfferConfig& offer, const OfferData* offerData, Platform::DateTime serverTime) {
    using Type = POCO::Offer::OfferAvailabilityType;
    if (offer.AvailabilityType == Type::Permanent) return true;
    // A duration of 0 means there is no window. A tutorial offer is then in time for as long as
    // the player's flag is set, while an AbsoluteTimeSpan offer with 0 hours is never in time,
    // even with its span filled in.
    if (offer.RelativeDurationInHours == 0) {
        // No player loaded yet has finished no tutorial.
        const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
        if (player == nullptr) return false;
        if (offer.AvailabilityType == Type::FinishedShopTutorial) return player->FinishedShopTutorial;
        if (offer.AvailabilityType == Type::FinishedItemSkinsTutorial) return player->FinishedItemSkinsTutorial;
        return false;
    }
    Platform::DateTime start;
    Platform::DateTime end;
    if (!TryGetOfferWindow(offer, offerData, start, end)) return false;
    // With a window from 10:00 to 12:00, 10:00:00 is in and 12:00:00 is out.
    return serverTime >= start && serverTime < end;
}

bool OfferUtil::IsOfferPlaythroughActive(const OfferConfig& offer, const OfferData*, Platform::DateTime serverTime) {
    // The open playthroughs as GetAvailablePlaythroughs finds them, walked in place rather than copied.
    const POCO::Playthrough::PlaythroughInfo* info = Players::PlaythroughClientUtil::PlaythroughInfo.get();
    // Missing info or configs mean no open playthrough, so even a permanent offer then ends as
    // OfferNotAvailable.
    if (info == nullptr || !info->PlaythroughConfigs) return false;
    // For an unlimited playthrough the matching index is enough; a limited one must also be open
    // at serverTime.
    return std::any_of(info->PlaythroughConfigs->begin(), info->PlaythroughConfigs->end(), [&](const auto& config) {
        return config && config->Index == offer.PlaythroughIndex &&
               (!config->IsLimited || POCO::Playthrough::PlaythroughWindowUtil::IsAvailable(*config, serverTime));
    });
}

bool OfferUtil::TryGetOfferAbsoluteTimeSpan(const OfferConfig& offer, const OfferData* offerData,
                                            std::shared_ptr<OfferTimeSpan>& window) {
    using Type = POCO::Offer::OfferAvailabilityType;
    // Cleared first, so a false return never leaves the caller with the window of an earlier call.
    window = nullptr;
    if (offer.RelativeDurationInHours == 0) return false;
    switch (offer.AvailabilityType) {
        case Type::AbsoluteTimeSpan:
            // The offer's own record is shared, not copied, so a change made through window
            // changes the offer. The tutorial cases below make a new record on each call.
            window = offer.AbsoluteTimeSpan;
            return window != nullptr;
        case Type::FinishedShopTutorial:
        case Type::FinishedItemSkinsTutorial: {
            if (offerData == nullptr || !offerData->Triggers) return false;
            const Platform::DateTime start = offer.AvailabilityType == Type::FinishedShopTutorial
                                                 ? offerData->Triggers->ShopTutorialCompletionTime
                                                 : offerData->Triggers->ItemSkinsTutorialCompletionTime;
            Platform::DateTime end;
            try {
                // Hours that lead past the last representable date throw; the offer then counts as
                // having no window.
                end = start.AddHours(offer.RelativeDurationInHours);
            } catch (const std::out_of_range&) {
                return false;
            }
            auto relative = std::make_shared<OfferTimeSpan>();
            relative->Start = std::make_shared<POCO::SerializedDateTime>(POCO::SerializedDateTime::FromDateTime(start));
            relative->End = std::make_shared<POCO::SerializedDateTime>(POCO::SerializedDateTime::FromDateTime(end));
            window = relative;
            return true;
        }
        default:
            return false;
    }
}

bool OfferUtil::IsOfferExpired(const OfferConfig& offer, const OfferData* offerData, Platform::DateTime serverTime) {
    if (offer.AvailabilityType == POCO::Offer::OfferAvailabilityType::Permanent) return false;
    Platform::DateTime start;
    Platform::DateTime end;
    // No window means not expired, so false does not say that the offer is on sale: a tutorial
    // offer without triggers is neither in time nor expired.
    if (!TryGetOfferWindow(offer, offerData, start, end)) return false;
    return serverTime > end;
}

bool OfferUtil::TryGetOfferWindow(const OfferConfig& offer, const OfferData* offerData, Platform::DateTime& start,
                                  Platform::DateTime& end) {
    using Type = POCO::Offer::OfferAvailabilityType;
    // The times may be read only after a true return; in the tutorial cases start is already
    // written when adding the hours fails.
    if (offer.RelativeDurationInHours == 0) return false;
    switch (offer.AvailabilityType) {
        case Type::AbsoluteTimeSpan: {
            if (!offer.AbsoluteTimeSpan) return false;
            const auto from = Bound(offer.AbsoluteTimeSpan->Start);
            const auto to = Bound(offer.AbsoluteTimeSpan->End);
            // One missing or unreadable bound voids the whole window; there are no half-open
            // offers.
            if (!from || !to) return false;
            start = *from;
            end = *to;
            return true;
        }
        case Type::FinishedShopTutorial:
        case Type::FinishedItemSkinsTutorial: {
            if (offerData == nullptr || !offerData->Triggers) return false;
            const Platform::DateTime completed = offer.AvailabilityType == Type::FinishedShopTutorial
                                                     ? offerData->Triggers->ShopTutorialCompletionTime
                                                     : offerData->Triggers->ItemSkinsTutorialCompletionTime;
            // Whole seconds, as the window record keeps them.
            start = completed.AddTicks(-(completed.Ticks() % 10'000'000));
            try {
                // A tutorial finished at 10:00:00.7 with 48 hours gives a window from 10:00:00 to
                // 10:00:00 two days later. The end is counted from the cut start, so both bounds
                // are whole seconds.
                end = start.AddHours(offer.RelativeDurationInHours);
            } catch (const std::out_of_range&) {
                return false;
            }
            return true;
        }
        default:
            return false;
    }
}

Network::Service::BusinessErrors OfferUtil::GetBusinessErrorByOfferValidation(OfferValidationResult result) {
    using Network::Service::BusinessErrors;
    switch (result) {
        case OfferValidationResult::OfferAlreadyBought: return BusinessErrors::OfferAlreadyBought;
        case OfferValidationResult::OfferNotAvailable: return BusinessErrors::OfferUnavailable;
        // OfferDontExist lands here as well.
        default: return BusinessErrors::InvalidOffer;
    }
}

std::shared_ptr<POCO::RewardInfo> OfferUtil::GetRewardInfoFromOfferRewards(const POCO::Offer::OfferRewardConfig& rewards,
                                                                           Platform::Random& random) {
    // The draws advance the caller's generator; the reference to it lives only as long as this
    // call.
    return GetRewardInfoFromOfferRewards(rewards, [&random](int n) { return random.Next(n); });
}

std::shared_ptr<POCO::RewardInfo> OfferUtil::GetRewardInfoFromOfferRewards(const POCO::Offer::OfferRewardConfig& rewards,
                                                                           const std::function<int(int)>& draw) {
    auto reward = std::make_shared<POCO::RewardInfo>();
    // Without a currency section the amounts keep the defaults of a new reward.
    if (rewards.Currencies) {
        reward->SoftCurrency = rewards.Currencies->SoftCurrency;
        reward->HardCurrency = rewards.Currencies->HardCurrency;
        reward->Experience = rewards.Currencies->Experience;
        reward->VipPoints = rewards.Currencies->VipPoints;
    }
    const Utils::ConfigAssetHolder* holder = Units::Items::ItemsConfig::Holder();
    if (rewards.Potions) {
        // Made before the loop, so the list is present, though empty, when there is no holder or
        // each entry is skipped.
        reward->Potions.emplace();
        for (const auto& entry : *rewards.Potions) {
            if (!entry || holder == nullptr) continue;
            const Potions::PotionAsset* potion = Shop::ShopLookup::GetPotionById(*holder, entry->Id);
            if (potion == nullptr) continue;
            auto record = std::make_shared<POCO::Potion>();
            record->Id = potion->Infos.Id;
            record->Quantity = entry->Quantity;
            reward->Potions->push_back(record);
        }
    }
    // Loot covers everything below, boosters included, so an offer without it ends here with
    // currencies and potions only.
    if (!rewards.Loot) return reward;
    const auto& loot = *rewards.Loot;
    if (loot.Items) {
        reward->Items.emplace();
        for (const auto& entry : *loot.Items) {
            if (!entry) continue;
            auto item = std::make_shared<POCO::Item>();
            // The id is taken as configured, without the catalogue lookup that trinkets go through
            // below.
            item->Id = entry->ItemId;
            item->Minerals.emplace(Utility::Items(entry->Minerals));
            reward->Items->push_back(item);
        }
    }
    if (loot.Minerals) {
        reward->Minerals.emplace();
        for (const auto& entry : *loot.Minerals) {
            if (!entry) continue;
            const Minerals::MineralAsset* mineral = FindById(Units::Items::ItemsConfig::Minerals(), entry->Id);
            if (mineral == nullptr) continue;
            auto record = std::make_shared<POCO::Mineral>();
            record->Id = mineral->Id;
            record->Quantity = entry->Quantity;
            reward->Minerals->push_back(record);
        }
    }
    if (loot.MineralsFragments) {
        reward->MineralsFragments.emplace();
        for (const auto& entry : *loot.MineralsFragments) {
            if (!entry) continue;
            const Minerals::MineralFragmentAsset* found = FindById(Units::Items::ItemsConfig::MineralFragments(), entry->Id);
            if (found == nullptr) continue;
            auto record = std::make_shared<POCO::MineralFragment>();
            record->Id = found->Id;
            // The entry names only the fragment; the mineral it belongs to comes from the
            // catalogue row.
            record->MineralRecipeId = found->MineralId;
            record->Quantity = entry->Quantity;
            reward->MineralsFragments->push_back(record);
        }
    }
    if (loot.Fragments) {
        reward->Fragments.emplace();
        for (const auto& entry : *loot.Fragments) {
            if (!entry) continue;
            const Units::Items::EquipmentConfig* equipment = EquipmentById(entry->ItemId);
            if (equipment == nullptr) continue;
            auto record = std::make_shared<POCO::Fragment>();
            record->Id = entry->ItemId;
            // The amount is the equipment's own need, not a number from the entry: for an item
            // that needs 20 fragments the reward holds 20.
            record->Quantity = equipment->FragmendsNeeded;
            reward->Fragments->push_back(record);
        }
    }
    if (loot.Trinkets) {
        // Trinkets join the plain items, so a list filled above must be kept: two items and one
        // trinket make three entries. A second emplace would drop the first two.
        if (!reward->Items) reward->Items.emplace();
        const Players::ItemUtil::Next next = [&draw](int n) { return draw(n); };
        for (const auto& entry : *loot.Trinkets) {
            if (!entry) continue;
            const Units::Items::EquipmentConfig* equipment = EquipmentById(entry->Id);
            // A skipped entry draws nothing, so for a fixed sequence of numbers the alloys depend
            // on the order of the entries and on which ids are known.
            if (equipment == nullptr) continue;
            auto item = std::make_shared<POCO::Item>();
            item->Id = entry->Id;
            item->Minerals.emplace(Players::ItemUtil::GetRandomAlloy(*equipment, next));
            reward->Items->push_back(item);
        }
    }
    // Dynamic boosters come before static shop boosters in the one list, which stays absent when
    // both sources are.
    AddBoosters(loot.DynamicBoosters, reward->BoosterReward);
    AddBoosters(loot.StaticShopBoosters, reward->BoosterReward);
    return reward;
}

}  // namespace Corvane::Offer
