/*
 * Runs the timed chests of the multiplayer home: starting an unlock, shortening it with a video,
 * collecting it free or for hard currency, and the prices, texts and countdowns shown for it.
 * Requests go to the player service; their callbacks change the current player's data and then
 * tell the home slot and the views. The state is static and shared: the slot being unlocked, the
 * views, weak references to the home slots, and a flag that lets one request run at a time.
 * SetupHomeChestSlots has to run before a change of state can reach a home slot.
 */
#include "pvp/team/chests/ChestGUIUtil.h"

#include <algorithm>
#include <memory>

#include "app/LoaderHandler.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "core/util/TextFormat.h"
#include "core/util/TimeUtil.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/ChestUtil.h"
#include "net/service/PlayerService.h"
#include "platform/math/Mathf.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/handler/PlayerHandler.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerConfigAsset.h"
#include "pvp/match/MultiplayerAnalyticsDataUtil.h"
#include "pvp/shop/MultiplayerShopGUIUtil.h"
#include "app/localization/LabelGroup.h"
#include "core/loop/JobManager.h"
#include "pvp/team/chests/MultiplayerChestReveal.h"
#include "pvp/team/chests/QuickplayChestSlot.h"
#include "ui/PopupHandler.h"

namespace Corvane::Multiplayer {

// The slot of the chest being unlocked, empty when there is none. It can lag behind the chest
// itself; CanBeUnlockChest brings it up to date.
std::optional<std::int32_t> ChestGUIUtil::CurrentChestUnlocking;
ITimedChestViews* ChestGUIUtil::Views = nullptr;
std::vector<Platform::ObjectRef<QuickplayChestSlot>> ChestGUIUtil::HomeChestSlotsReference;
// Shared by the start, collect, purchase and video requests: while one runs, the others return
// without doing anything. Each success callback clears it first.
bool ChestGUIUtil::_requestRunning = false;

namespace {

Platform::DateTime Now() {
    if (auto* clock = Util::Alias::Manager<Util::IServerClock>().Get()) return clock->ServerDateSkewed();
    // Without a clock the result is a default date, so callers need no check of their own.
    return {};
}

const MultiplayerConfiguration& Config() {
    // Static because a reference to it is returned. It stands in when the configuration can't be
    // loaded, so callers get default values instead of a null.
    static const MultiplayerConfiguration none{};
    if (!Util::Alias::Get<MultiplayerConfiguration>()) Util::Alias::Cache<MultiplayerConfigAsset>();
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    return config ? *config : none;
}

const TimedChestConfigAsset& Chests() {
    static const TimedChestConfigAsset none{};
    // Loaded on first use, as in Config; if it is still missing afterwards, the empty asset stands
    // in and no rarity is found in it.
    if (!Util::Alias::Get<TimedChestConfigAsset>()) Util::Alias::Cache<TimedChestConfigAsset>();
    const auto chests = Util::Alias::Get<TimedChestConfigAsset>();
    return chests ? *chests : none;
}

// The home slot is given the chest itself, so it is told only while the chest is still in the
// player's data. The views get just the index and the state.
void ShowState(std::int32_t slotIndex, POCO::Multiplayer::ChestState state) {
    if (QuickplayChestSlot* slot = ChestGUIUtil::HomeSlot(slotIndex)) {
        if (const POCO::Multiplayer::TimedChest* chest = ChestGUIUtil::GetTimeChestBySlotId(slotIndex)) {
            slot->UpdateChestInfo(*chest, state);
        }
    }
    if (ChestGUIUtil::Views != nullptr) ChestGUIUtil::Views->ShowChestState(slotIndex, state);
}

std::string Text(const char* key) { return Localization::LocalizationUtil::GetLocalizedText(key); }

}  // namespace

// The price is per time window and rounded up. At 10 per 30 minutes, 3600 seconds are 2 windows
// and cost 20, while 3660 seconds are about 2.03 windows, or 20.3, and cost 21. With no time left,
// or a window length of zero or less, the price is 0.
int ChestGUIUtil::OpenChestCost(const MultiplayerConfiguration& config, std::int64_t secondsLeft) {
    if (secondsLeft <= 0 || config.OpenChestMinutesTimeWindow <= 0) return 0;
    const float windows = static_cast<float>(secondsLeft) / 60.0f / static_cast<float>(config.OpenChestMinutesTimeWindow);
    const int price = Platform::Mathf::CeilToInt(static_cast<float>(config.OpenChestHardCurrencyCost) * windows);
    // A negative configured cost would otherwise give a negative price.
    return price < 0 ? 0 : price;
}

// A chest already opening is priced by the time it has left, one not yet started by the full time
// of its rarity. A missing chest or a rarity without data costs 0.
int ChestGUIUtil::GetOpenChestCost(const POCO::Multiplayer::TimedChest* chest, Platform::DateTime now,
                                   const MultiplayerConfiguration& config, const TimedChestConfigAsset& chests) {
    if (chest == nullptr) return 0;
    if (chest->OpeningStarted) return OpenChestCost(config, POCO::Multiplayer::ChestUtil::SecondsLeft(*chest, now));
    const TimedChestData* data = GetChestDataByRarity(chests, chest->Rarity);
    return data == nullptr ? 0 : OpenChestCost(config, data->SecondsToOpen());
}

std::optional<POCO::Multiplayer::Rarity> ChestGUIUtil::NextChestRarity(const ChestRaritySequenceAsset& sequence,
                                                                       std::int32_t timedChestCount) {
    if (sequence.Rarity.empty() || timedChestCount < 0) return std::nullopt;
    // The sequence starts over at its end: with 4 entries, a count of 5 gives index 1, the second
    // entry.
    const auto at = static_cast<std::size_t>(timedChestCount) % sequence.Rarity.size();
    return static_cast<POCO::Multiplayer::Rarity>(sequence.Rarity[at]);
}

const POCO::Multiplayer::ChampionshipChest* ChestGUIUtil::GetLeagueCage(const ChampionshipChestsAsset& rewards, int league) {
    // The list begins with league 2: league 2 is entry 0 and league 3 is entry 1. Lower leagues
    // must be turned away before the subtraction, which would wrap round in unsigned arithmetic.
    if (league < 2) return nullptr;
    const auto at = static_cast<std::size_t>(league) - 2;
    return at < rewards.Chests.size() ? rewards.Chests[at].get() : nullptr;
}

// The first entry with the rarity wins, and the result points into the given asset, so it is valid
// only as long as that list is unchanged.
const TimedChestData* ChestGUIUtil::GetChestDataByRarity(const TimedChestConfigAsset& chests, POCO::Multiplayer::Rarity rarity) {
    for (const TimedChestData& data : chests.TimedChests) {
        if (data.Rarity == rarity) return &data;
    }
    return nullptr;
}

// The chest belongs to the player's list, from which Collected erases it. The callbacks therefore
// capture the slot index and look the chest up again instead of holding this pointer over a
// request.
POCO::Multiplayer::TimedChest* ChestGUIUtil::GetTimeChestBySlotId(std::int32_t slotIndex) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr || !player->MultiplayerData || !player->MultiplayerData->Chests) return nullptr;
    for (const auto& chest : *player->MultiplayerData->Chests) {
        if (chest && chest->SlotIndex == slotIndex) return chest.get();
    }
    return nullptr;
}

// More than a query: it forgets the remembered slot when its chest is gone, was not started or has
// finished unlocking. The answer is true once no slot is remembered.
bool ChestGUIUtil::CanBeUnlockChest() {
    if (!CurrentChestUnlocking) return true;
    const POCO::Multiplayer::TimedChest* chest = GetTimeChestBySlotId(*CurrentChestUnlocking);
    if (chest == nullptr || !chest->OpeningStarted ||
        POCO::Multiplayer::ChestUtil::StateOf(*chest, Now()) == POCO::Multiplayer::ChestState::UNLOCKED) {
        CurrentChestUnlocking.reset();
    }
    return !CurrentChestUnlocking;
}

void ChestGUIUtil::StartUnlockChest(std::int32_t slotIndex) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    if (_requestRunning || player == nullptr || service == nullptr || GetTimeChestBySlotId(slotIndex) == nullptr) return;
    if (!CanBeUnlockChest()) return;
    _requestRunning = true;
    service->StartChestOpening(
        player->Id, slotIndex,
        [slotIndex] {
            _requestRunning = false;
            // Looked up again, as the player's data may have changed while the request ran.
            POCO::Multiplayer::TimedChest* chest = GetTimeChestBySlotId(slotIndex);
            if (chest == nullptr) return;
            const TimedChestData* data = GetChestDataByRarity(Chests(), chest->Rarity);
            // The end is worked out here from the server time: 7200 seconds started at 10:00 end
            // at 12:00. A rarity without data gives 0 seconds, so the chest ends at once.
            chest->EndDate = Now().AddSeconds(data != nullptr ? data->SecondsToOpen() : 0);
            chest->OpeningStarted = true;
            CurrentChestUnlocking = slotIndex;
            // Comes last because the home slot is handed the chest and should see the new end date
            // and opening flag.
            ShowState(slotIndex, POCO::Multiplayer::ChestState::UNLOCKING);
        },
        nullptr);
}

void ChestGUIUtil::CollectChest(std::int32_t slotIndex) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    if (_requestRunning || player == nullptr || service == nullptr || GetTimeChestBySlotId(slotIndex) == nullptr) return;
    _requestRunning = true;
    // The loader shown here is hidden by the callback that Collected gives to the reveal.
    if (App::LoaderHandler* loader = App::LoaderHandler::Instance()) loader->Show();
    service->CollectChest(
        player->Id, slotIndex,
        [slotIndex](const std::shared_ptr<POCO::Multiplayer::ChestContent>& content) { Collected(slotIndex, content, 0, false); },
        nullptr);
}

void ChestGUIUtil::CollectChestWithHardCurrency(std::int32_t slotIndex) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    const POCO::Multiplayer::TimedChest* chest = GetTimeChestBySlotId(slotIndex);
    if (_requestRunning || player == nullptr || service == nullptr || chest == nullptr) return;
    // The price is the one the player saw at the tap.
    const int price = GetOpenChestCost(chest, Now(), Config(), Chests());
    // Having exactly the price is enough. The branch for too little returns before the request
    // flag is set, so it leaves nothing to reset.
    if (player->HardCurrency() < price) {
        UI::PopupHandler* popups = UI::PopupHandler::Instance();
        if (popups == nullptr) return;
        popups->OpenMultiplayerConfirmationPopup(
            [](bool confirmed, UI::GenericConfirmationPopup* popup) {
                // The answer comes later, so the handler is fetched again instead of captured.
                UI::PopupHandler* handler = UI::PopupHandler::Instance();
                if (handler == nullptr) return;
                // The popup closes on either answer; only a yes leads on to the shop.
                handler->ClosePopup(popup);
                if (!confirmed) return;
                // Set before the shop opens, so the choice is already in place by then.
                MultiplayerShopGUIUtil::PreSelectedFilter = FilterType::HARD_CURRENCY;
                if (Views != nullptr) Views->CloseChestPopup();
                // The home's shop is preferred; the chest views open theirs only when there is no
                // home.
                if (HomeViews != nullptr) {
                    HomeViews->OpenShop();
                } else if (Views != nullptr) {
                    Views->OpenShop();
                }
            },
            Text("WarningNotEnoughRuby"), Text("PopupAskBuyRuby"), Text("GenericYes"), Text("GenericNo"));
        return;
    }
    _requestRunning = true;
    if (App::LoaderHandler* loader = App::LoaderHandler::Instance()) loader->Show();
    service->CollectChestWithHardCurrency(
        player->Id, slotIndex,
        [slotIndex, price](const std::shared_ptr<POCO::Multiplayer::ChestContent>& content) {
            // Charges the price captured before the request. Working it out again here could give
            // another amount, since the time left has gone down meanwhile.
            Collected(slotIndex, content, price, true);
        },
        nullptr);
}

// The common end of both ways to collect. The chest has to stay in the player's data until its
// state is shown and its model path is read, so the erasing comes after both.
void ChestGUIUtil::Collected(std::int32_t slotIndex, const std::shared_ptr<POCO::Multiplayer::ChestContent>& content,
                             int price, bool withRubies) {
    _requestRunning = false;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    ShowState(slotIndex, POCO::Multiplayer::ChestState::COLLECTED);
    std::string model;
    if (const POCO::Multiplayer::TimedChest* chest = GetTimeChestBySlotId(slotIndex)) {
        if (const TimedChestData* data = GetChestDataByRarity(Chests(), chest->Rarity)) model = data->ChestModelPath;
    }
    if (player != nullptr) {
        // Passed as a negative amount, so giving it lowers the player's balance. A price of 0
        // skips the call.
        if (price > 0) player->GiveCurrencies(0, -price, 0, 0, 0, "", true, false);
        if (player->MultiplayerData && player->MultiplayerData->Chests) {
            // Removes only the chest of this slot; null entries in the list are passed over and
            // stay.
            std::erase_if(*player->MultiplayerData->Chests,
                          [slotIndex](const auto& chest) { return chest && chest->SlotIndex == slotIndex; });
        }
    }
    if (withRubies) MultiplayerAnalyticsDataUtil::SaveTimedChestOpenWithRubyByLeague(price);
    // An empty optional doesn't equal an index, so this clears the slot only if it was this chest
    // that was unlocking.
    if (CurrentChestUnlocking == slotIndex) CurrentChestUnlocking.reset();
    // Content may be null: then nothing is added to the rewards, but the reveal below is still
    // opened.
    if (content && Players::IMultiplayerRewards::Current != nullptr) Players::IMultiplayerRewards::Current->AddNewContent(*content);
    if (Views != nullptr) Views->CloseChestPopup();
    MultiplayerChestReveal::Open(content, model, [] {
        if (App::LoaderHandler* loader = App::LoaderHandler::Instance()) loader->Hide();
    });
}

// Counts of 1 and 3 give the singular formation text, the joining word and the plural minion text.
// A count of zero or less drops out together with the joining word, and if both do, the sentence
// is formatted with an empty part.
std::string ChestGUIUtil::ContentsText(int formationsToDrop, int minionsToDrop) {
    using Localization::LocalizationUtil;
    std::string formations;
    std::string minions;
    if (formationsToDrop > 0) {
        formations = std::to_string(formationsToDrop) + " " +
                     Text(formationsToDrop == 1 ? "GenericFormationSingularKey" : "GenericFormationPluralKey");
    }
    if (minionsToDrop > 0) {
        minions = std::to_string(minionsToDrop) + " " + Text(minionsToDrop == 1 ? "GenericMinionSingularKey" : "GenericMinionPluralKey");
    }
    std::string joined = formations.empty() ? minions : minions.empty() ? formations
                                                                     : formations + " " + Text("GenericAndKey") + " " + minions;
    return LocalizationUtil::GetTextFormated("ContainsFormationKey", {joined});
}

void ChestGUIUtil::ResetDailyVideos(POCO::Multiplayer::MultiplayerData& data, Platform::DateTime now) {
    // Compares calendar days, not hours passed: a video watched at 23:59 no longer counts at
    // 00:00, while one from 00:01 still counts at 23:59 that day.
    if (data.LastWatchedVideo.Date() < now.Date()) data.WatchedVideoCount = 0;
}

std::string ChestGUIUtil::SkipTimeText(std::int64_t secondsLeft, const MultiplayerConfiguration& config) {
    // With 1800 seconds per video, 1799 seconds left show the open text and 1800 still show the
    // skip text.
    if (secondsLeft < config.SecondsToReducePerVideo) return Text("GenericOpenKey");
    return Localization::LocalizationUtil::GetTextFormated(
        "FormatSkipXKey", {Utils::TimeUtil::GetTimeFormatted(config.SecondsToReducePerVideo, {}, false)});
}

std::string ChestGUIUtil::ReducedCooldownWarning(const MultiplayerConfiguration& config) {
    // Whole minutes: the minutes part of the time alone would drop its hours.
    const int minutes = config.SecondsToReducePerVideo / 60;
    // 5400 seconds are shown as 90 minutes, and so are 5430, as the division drops the remaining
    // seconds.
    return Localization::LocalizationUtil::GetTextFormated("CageCooldownReducedWarning",
                                                          {std::to_string(minutes), Text("TimeMinuteSuffixKey")});
}

void ChestGUIUtil::ReduceWithVideo(std::int32_t slotIndex) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    if (_requestRunning || player == nullptr || service == nullptr || GetTimeChestBySlotId(slotIndex) == nullptr) return;
    _requestRunning = true;
    // The request names only the player; which chest gets the shorter time is decided by the slot
    // captured here.
    service->ReduceVideoRewardCooldownMultiplayer(player->Id, [slotIndex] {
        _requestRunning = false;
        Players::Player* watcher = Players::PlayerHandler::CurrentPlayer();
        POCO::Multiplayer::TimedChest* chest = GetTimeChestBySlotId(slotIndex);
        if (watcher == nullptr || chest == nullptr) return;
        const Platform::DateTime now = Now();
        // Moves the end forward by one video: with 40 minutes left and 1800 seconds per video, 10
        // minutes remain.
        chest->EndDate = chest->EndDate.AddSeconds(-static_cast<double>(Config().SecondsToReducePerVideo));
        if (watcher->MultiplayerData) {
            watcher->MultiplayerData->WatchedVideoCount += 1;
            // ResetDailyVideos compares this date with the current day to decide whether the count
            // starts over.
            watcher->MultiplayerData->LastWatchedVideo = now;
        }
        MultiplayerAnalyticsDataUtil::SaveTimedChestTimeAdsTimeReducedByLeague();
        // Less than a second left counts as done and goes straight on to collecting. CollectChest
        // can start its request only because the flag was cleared at the top of this callback.
        if (POCO::Multiplayer::ChestUtil::SecondsLeft(*chest, now) < 1) {
            CollectChest(slotIndex);
            return;
        }
        ShowState(slotIndex, POCO::Multiplayer::ChestState::UNLOCKING);
        if (Views != nullptr) Views->ShowReducedCooldownWarning();
    });
}

POCO::Multiplayer::ChestState ChestGUIUtil::StateOf(const POCO::Multiplayer::TimedChest& chest) {
    return POCO::Multiplayer::ChestUtil::StateOf(chest, Now());
}

// Fills in the server time and the loaded assets. The longer form takes them as arguments and
// depends on nothing else, so it gives the same price for the same input.
int ChestGUIUtil::GetOpenChestCost(const POCO::Multiplayer::TimedChest* chest) {
    return GetOpenChestCost(chest, Now(), Config(), Chests());
}

const TimedChestData* ChestGUIUtil::GetChestDataByRarity(POCO::Multiplayer::Rarity rarity) {
    return GetChestDataByRarity(Chests(), rarity);
}

const MultiplayerConfiguration& ChestGUIUtil::Configuration() { return Config(); }

void ChestGUIUtil::StartCountdownChestWithCost(Platform::TaskHandle& task, int seconds, Localization::LabelGroup* countdown,
                                               Localization::LabelGroup* cost, std::function<void()> callback) {
    // The old countdown is stopped before the handle is overwritten; otherwise it would go on
    // writing to its labels with no handle left to stop it.
    StopCountdownTask(task);
    // Held weakly, since a label can be destroyed while the countdown still runs; the update then
    // skips it.
    Platform::ObjectRef<Localization::LabelGroup> time(countdown);
    Platform::ObjectRef<Localization::LabelGroup> price(cost);
    // Remembered separately, so a countdown started without a cost label skips the price work on
    // each update.
    const bool withCost = cost != nullptr;
    task = Jobs::JobManager::CountdownTimer(
        Jobs::JobManager::Instance(), static_cast<float>(seconds), std::move(callback),
        [time, price, withCost](const std::string& text) {
            if (Localization::LabelGroup* shown = time.Get()) shown->SetText(text);
            if (!withCost) return;
            if (Localization::LabelGroup* shown = price.Get()) {
                // Read on each update, so the price follows the chest unlocking at that moment,
                // not the one at the start. With none unlocking it shows 0.
                const POCO::Multiplayer::TimedChest* unlocking =
                    CurrentChestUnlocking ? GetTimeChestBySlotId(*CurrentChestUnlocking) : nullptr;
                shown->SetText(std::to_string(GetOpenChestCost(unlocking)));
            }
        },
        std::string());
}

void ChestGUIUtil::StartCountdownChest(Platform::TaskHandle& task, int seconds, Localization::LabelGroup* countdown,
                                       std::function<void()> callback) {
    StartCountdownChestWithCost(task, seconds, countdown, nullptr, std::move(callback));
}

void ChestGUIUtil::StopCountdownTask(Platform::TaskHandle& task) {
    if (!task.IsNone()) {
        if (Jobs::JobManager* jobs = Jobs::JobManager::Instance(); jobs != nullptr && task.IsRunning()) jobs->StopCoroutine(task);
    }
    // Cleared even if the task had already ended or there is no job manager, so a second call
    // finds nothing to stop.
    task = {};
}

void ChestGUIUtil::SetupHomeChestSlots(std::vector<Platform::ObjectRef<QuickplayChestSlot>> chestSlotsReferences,
                                       std::function<void(std::int32_t)> onClickAction) {
    HomeChestSlotsReference = std::move(chestSlotsReferences);
    // Every slot the home holds is walked, whatever the configured count: a home with fewer slots
    // than the configuration is never read past its end.
    for (const auto& ref : HomeChestSlotsReference) {
        if (QuickplayChestSlot* slot = ref.Get()) slot->Release();
    }
    // A second pass, after each slot has been released: slots without a chest in the player's data
    // stay released, the others are set up from their chest.
    for (const auto& ref : HomeChestSlotsReference) {
        QuickplayChestSlot* slot = ref.Get();
        if (slot == nullptr) continue;
        if (const POCO::Multiplayer::TimedChest* chest = GetTimeChestBySlotId(slot->SlotIndex)) slot->Setup(*chest, onClickAction);
    }
}

// Slots already destroyed give null and are skipped; the list is emptied last, so later state
// changes find no home slot.
void ChestGUIUtil::ReleaseHomeChestSlots() {
    for (const auto& ref : HomeChestSlotsReference) {
        if (QuickplayChestSlot* slot = ref.Get()) slot->Release();
    }
    HomeChestSlotsReference.clear();
}

// Gives null for an index the home doesn't hold and for a slot that is gone, so callers must check
// the result.
QuickplayChestSlot* ChestGUIUtil::HomeSlot(std::int32_t slotIndex) {
    for (const auto& ref : HomeChestSlotsReference) {
        if (QuickplayChestSlot* slot = ref.Get(); slot != nullptr && slot->SlotIndex == slotIndex) return slot;
    }
    return nullptr;
}

// Only drops the references: unlike ReleaseHomeChestSlots it doesn't call Release on the slots.
// Clearing the request flag lets a new request start.
void ChestGUIUtil::Reset() {
    CurrentChestUnlocking.reset();
    Views = nullptr;
    HomeViews = nullptr;
    HomeChestSlotsReference.clear();
    _requestRunning = false;
}

}  // namespace Corvane::Multiplayer
