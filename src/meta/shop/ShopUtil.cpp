/*
 * Answers the shop screens' questions from whatever the registry, the configuration holder and the
 * current player hold at the moment of the call. Event questions start at GetCurrentShopEvent,
 * which picks a timetable entry by server time; the references, balloon, texts and event
 * consumables are then loaded from the bundle that entry names, so those callbacks may run later,
 * when the event may already have ended. Packs are sorted inside the holder's own list and lent
 * out by pointer. Boosters are filtered by the boss's tier and rank, priced, and returned partly
 * as shared catalogue records and partly as copies.
 */
#include "meta/shop/ShopUtil.h"

#include <algorithm>

#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/IServerClock.h"
#include "core/util/TextFormat.h"
#include "items/ItemsConfig.h"
#include "meta/shop/BoosterCollectionAsset.h"
#include "meta/HolderAssetRows.h"
#include "meta/offers/OfferUtil.h"
#include "meta/shop/DynamicShopSettingsAsset.h"
#include "platform/math/Mathf.h"
#include "platform/text/Parse.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/BossUtil.h"
#include "ui/IUIContent.h"

namespace Corvane::Shop {

namespace {

// Without a clock the result is a default DateTime, not the device's time, so event selection
// still has a value to compare.
Platform::DateTime ServerTime() {
    Util::IServerClock* clock = Util::Alias::Manager<Util::IServerClock>().Get();
    return clock != nullptr ? clock->ServerDateSkewed() : Platform::DateTime();
}

// The slot type picks which pack list is fetched from the holder, and the one comparison serves
// every pack type that has a StorePosition.
template <class Slot>
Util::SlotOf<Slot>* SortedPacks() {
    Utils::ConfigAssetHolder* holder = Units::Items::ItemsConfig::Holder();
    auto packs = holder != nullptr ? holder->Get<Slot>() : nullptr;
    if (!packs) return nullptr;
    std::sort(packs->begin(), packs->end(), [](const auto& a, const auto& b) { return a.StorePosition < b.StorePosition; });
    // The caller borrows the holder's own list: it must not delete it, and an edit to a pack is an
    // edit to the configuration. A later call sorts the same storage again, so pack pointers are
    // best used at once and not kept.
    return packs.get();
}

// Null both before the handler exists and while it has no player loaded; callers test for it.
Players::Player* CurrentPlayer() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr && handler->Player ? handler->Player.get() : nullptr;
}

}  // namespace

// The tutorial condition lives only here. GetCurrentShopEvent and the loaders built on it ignore
// the tutorial, so a screen that must hide events from new players has to ask this first.
bool ShopUtil::HasDynamicShopEvent() {
    const Players::Player* player = CurrentPlayer();
    return player != nullptr && player->FinishedShopTutorial && GetCurrentShopEvent().has_value();
}

std::optional<Dynamic::DynamicShopEvent> ShopUtil::GetCurrentShopEvent() {
    // Asked as soon as a player has loaded (for the shop's texts), which may come before the start-up
    // has cached the rest of the configuration.
    if (!Util::Alias::Get<DynamicShopSettingsAsset>()) Util::Alias::Cache<DynamicShopSettingsAsset>();
    auto settings = Util::Alias::Get<DynamicShopSettingsAsset>();
    if (!settings) return std::nullopt;
    return GetCurrentShopEvent(settings->Events, ServerTime());
}

std::optional<Dynamic::DynamicShopEvent> ShopUtil::GetCurrentShopEvent(const std::vector<Dynamic::DynamicShopEvent>& events,
                                                                        Platform::DateTime now) {
    // The start is inclusive and the end exclusive, so of two events meeting at 12:00 only the
    // second is current at 12:00 exactly. Where events overlap, the one listed first wins, which
    // makes the order of the timetable matter.
    for (const Dynamic::DynamicShopEvent& event : events) {
        const auto start = event.StartDate.TryToDateTime();
        const auto end = event.EndDate.TryToDateTime();
        // An entry with a date that cannot be read is passed over, so one bad row does not hide
        // the events after it.
        if (!start || !end) continue;
        if (start->Ticks() <= now.Ticks() && end->Ticks() > now.Ticks()) return event;
    }
    return std::nullopt;
}

void ShopUtil::GetShopReferences(std::function<void(std::shared_ptr<Dynamic::DynamicShopReferences>)> callback) {
    const auto event = GetCurrentShopEvent();
    if (!event) {
        // The event ended since the caller asked: at once, none.
        if (callback) callback(nullptr);
        return;
    }
    // Copied because the event is a local of this call, while the load may finish after the call
    // has returned.
    const std::string bundle = event->ShopReferencesAssetBundlePath;
    // Both load routes get this wrapper instead of the caller's callback, so BundleName is filled
    // in whichever one delivers the references. References that fail to arrive are passed on as
    // null.
    auto arrived = [bundle, callback = std::move(callback)](std::shared_ptr<Dynamic::DynamicShopReferences> references) {
        // The templates it names live in the same bundle.
        if (references) references->BundleName = bundle;
        if (callback) callback(std::move(references));
    };
    if (LoadReferences) {
        LoadReferences(*event, std::move(arrived));
        return;
    }
    LoadReferencesFromBundles(*event, std::move(arrived));
}

void ShopUtil::LoadReferencesFromBundles(const Dynamic::DynamicShopEvent& event,
                                         std::function<void(std::shared_ptr<Dynamic::DynamicShopReferences>)> loaded) {
    Assets::CVAssetManager::LoadAsset<Dynamic::DynamicShopReferences>(event.ShopReferencesAssetBundlePath, event.ShopReferencesAssetName,
                                                                      std::move(loaded));
}

void ShopUtil::GetCurrentBaloonData(std::function<void(std::optional<DynamicShopBaloonData>)> callback) {
    GetShopReferences([callback = std::move(callback)](std::shared_ptr<Dynamic::DynamicShopReferences> references) {
        // The end is the event's running now: one that ended while its references loaded has none.
        const auto event = GetCurrentShopEvent();
        // The event is looked up again instead of being carried over from the request. If another
        // event has started meanwhile, the end date is the new event's.
        const auto end = event ? event->EndDate.TryToDateTime() : std::nullopt;
        if (!references || !end) {
            if (callback) callback(std::nullopt);
            return;
        }
        DynamicShopBaloonData baloon;
        baloon.CountdownTextKey = references->BaloonCountdownTextKey;
        baloon.EndDate = *end;
        UI::IUIContent* content = UI::UIContent::Get();
        // The decoration is optional: without a prefab name, or without a content loader, the
        // balloon is delivered now with its text key and end date only.
        if (references->BaloonPrefab.empty() || content == nullptr) {
            if (callback) callback(std::move(baloon));
            return;
        }
        // The decoration lives in the event's bundle, beside its references.
        content->LoadTemplate(references->BundleName, references->BaloonPrefab,
                              [baloon, callback](Platform::GameObject* decoration) mutable {
                                  // The lambda is mutable because it completes its own captured
                                  // copy of the balloon; the local one may be gone when the
                                  // template arrives.
                                  baloon.BaloonPrefab = Platform::ObjectRef<Platform::GameObject>(decoration);
                                  if (callback) callback(std::move(baloon));
                              });
    });
}

void ShopUtil::GetConsumablePacks(std::function<void(std::vector<Potions::PotionAsset>)> callback) {
    if (!callback) return;
    // This test includes the shop tutorial, so a player who has not finished it gets the regular
    // potions even while an event runs.
    if (HasDynamicShopEvent()) {
        GetShopReferences([callback = std::move(callback)](std::shared_ptr<Dynamic::DynamicShopReferences> references) {
            callback(references ? references->ConsumableItems : std::vector<Potions::PotionAsset>{});
        });
        return;
    }
    const Utils::ConfigAssetHolder* holder = Units::Items::ItemsConfig::Holder();
    auto potions = holder != nullptr ? holder->Get<Potions::Slots::Potions>() : nullptr;
    // The potions are copied into the callback's argument, so changes the receiver makes do not
    // reach the holder's list.
    callback(potions ? *potions : std::vector<Potions::PotionAsset>{});
}

std::optional<Platform::DateTime> ShopUtil::ConvertTimeFromString(std::string_view text) {
    return Platform::Parse::TryParseGeneralDate(text);
}

std::string ShopUtil::EventLocalizationAssetName(const std::string& language) {
    return Util::TextFormat::Format("Shop-{0}", {language});
}

void ShopUtil::GetCurrentEventLocalizationData(const std::string& language, std::function<void(std::optional<std::string>)> callback) {
    if (!callback) return;
    const auto event = GetCurrentShopEvent();
    if (!event) {
        callback(std::nullopt);
        return;
    }
    const std::string bundle = event->ShopReferencesAssetBundlePath;
    const std::string asset = EventLocalizationAssetName(language);
    // An installed slot replaces the bundle read entirely and takes over the duty to call back;
    // the early return keeps the callback, already moved from, from being used again.
    if (LoadEventTexts) {
        LoadEventTexts(bundle, asset, std::move(callback));
        return;
    }
    LoadEventTextsFromBundles(bundle, asset, std::move(callback));
}

void ShopUtil::LoadEventTextsFromBundles(const std::string& bundle, const std::string& asset,
                                         std::function<void(std::optional<std::string>)> callback) {
    Assets::CVAssetManager::LoadAssetBundle(bundle, [asset, callback = std::move(callback)](Assets::LoadedBundle loaded) {
        // A missing bundle becomes an empty result, so it takes the same path as a missing asset
        // and the callback hears none in both cases. The bytes are handed on as read, without
        // being unpacked here.
        Platform::AssetResult<std::string> text = loaded ? loaded->ReadBytes(asset) : Platform::AssetResult<std::string>{};
        if (!text) {
            callback(std::nullopt);
            return;
        }
        callback(std::move(*text.Asset));
    });
}

std::vector<ShopRubyPackAsset>* ShopUtil::GetOrderedRubyPacks() { return SortedPacks<Slots::ShopRubyPacks>(); }
std::vector<ShopGoldPackAsset>* ShopUtil::GetOrderedGoldPacks() { return SortedPacks<Slots::ShopGoldPack>(); }

void ShopUtil::GetOrderedRubyPacks(const std::function<void(std::vector<ShopRubyPackAsset>*)>& callback) {
    if (callback) callback(GetOrderedRubyPacks());
}

void ShopUtil::GetOrderedGoldPacks(const std::function<void(std::vector<ShopGoldPackAsset>*)>& callback) {
    if (callback) callback(GetOrderedGoldPacks());
}

// The lookup sorts the list first, so if two packs shared an id, the one with the lower
// StorePosition would be found. The pointer leads into the holder's list.
ShopGoldPackAsset* ShopUtil::GetGoldPackById(int id) {
    std::vector<ShopGoldPackAsset>* packs = GetOrderedGoldPacks();
    if (packs == nullptr) return nullptr;
    for (ShopGoldPackAsset& pack : *packs) {
        if (pack.Infos.Id == id) return &pack;
    }
    return nullptr;
}

void ShopUtil::GetGoldPackById(int id, const std::function<void(ShopGoldPackAsset*)>& callback) {
    if (callback) callback(GetGoldPackById(id));
}

void ShopUtil::GetOffers(const std::function<void(const std::vector<std::shared_ptr<POCO::Offer::OfferConfig>>&)>& callback) {
    if (callback) callback(Offer::OfferUtil::Offers());
}

bool ShopUtil::IsListedForRank(int id, int rank) {
    if (id < 1001 || id > 1998) return true;
    if (rank == 0) return id < 1024;
    if (rank == 1) return id > 1023;
    return true;
}

// With rank 1, InitialOriginalPrice 100 and OriginalPrice 120: the factor is 1.7, a is 170 and s
// is 120 - 100 + 170 = 190, giving 38 rubies or 304 gold. At rank 0 the factor is 1 and s is
// simply OriginalPrice. Neither input price is written, so pricing the same record again, even for
// another rank, never builds on an earlier result.
void ShopUtil::PriceForRank(Booster::ShopBooster& booster, int rank) {
    const float factor = static_cast<float>(rank) * 0.7f + 1.0f;
    const int a = Platform::Mathf::FloatToInt(factor * static_cast<float>(booster.InitialOriginalPrice));
    const int s = booster.OriginalPrice - booster.InitialOriginalPrice + a;
    if (booster.Infos.CurrencyType == POCO::CurrencyType::Hard) {
        booster.Infos.PriceHard = Platform::Mathf::RoundToInt(static_cast<float>(s) * 0.2f);
    } else if (booster.Infos.CurrencyType == POCO::CurrencyType::Soft) {
        booster.Infos.PriceSoft = Platform::Mathf::RoundToInt(static_cast<float>(s) * 1.6f);
    }
}

ShopUtil::BoosterList ShopUtil::GetBoosters() {
    BoosterList list;
    Players::Player* player = CurrentPlayer();
    Units::Items::BossInformation* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    Utils::ConfigAssetHolder* holder = Units::Items::ItemsConfig::Holder();
    auto catalogue = holder != nullptr ? holder->Get<Booster::BoosterCollectionAsset>() : nullptr;
    if (boss == nullptr || !catalogue) return list;
    if (player->FinishedItemSkinsTutorial) {
        // The loop needs mutable references, since the listed pointers lead to the catalogue's own
        // records; a change made through the list changes the catalogue.
        for (Booster::StaticShopBooster& booster : catalogue->StaticShopBoosters) {
            // Shares the catalogue's record, and keeps the catalogue alive while listed.
            list.push_back(std::shared_ptr<Booster::BaseBooster>(catalogue, &booster));
        }
    }
    const Units::Items::EquipmentTier tier = Players::BossUtil::FindDesiredEquipmentTier(boss->ClampedExperienceLevel());
    const int rank = boss->Rank;
    for (Booster::ShopBooster& booster : catalogue->ShopBoosters) {
        if (booster.Tier != tier || !booster.CanBeBought) continue;
        if (!IsListedForRank(booster.Infos.Id, rank)) continue;
        // The price must be written before Clone, or the listed copy would carry the price left by
        // an earlier call, possibly for another rank.
        PriceForRank(booster, rank);
        list.push_back(std::make_shared<Booster::ShopBooster>(booster.Clone()));
    }
    return list;
}

void ShopUtil::GetBoosters(const std::function<void(BoosterList)>& callback) {
    if (callback) callback(GetBoosters());
}

}  // namespace Corvane::Shop
