/*
 * Keeps the player's lucky charms, VIP points and daily VIP reward current on the client. Two
 * looping tasks, started by Setup and stopped by Release, measure time by the server clock: one
 * raises OnRecurrentRewardGiven while a new day's reward is due, the other refills the bosses'
 * charms when a clock hour has turned. Paid or video refills and the collected reward go to the
 * server first, and the local player is changed in the answer. The charm cap is worked out afresh
 * from the boss's level and the player's VIP tier wherever it is needed.
 */
#include "meta/vip/VIPClientUtil.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "app/config/MiscConfiguration.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "meta/vip/ILuckyCharmRefillPopups.h"
#include "meta/vip/VIPUtil.h"
#include "net/records/vip_offers/VipRecurrentRewardBundle.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/time/TimeSpan.h"
#include "items/formulas/ItemRounding.h"
#include "net/records/vip_offers/VipTiers.h"
#include "net/service/PlayerService.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/BossUtil.h"
#include "player/platform/CVAnalytics.h"
#include "platform/log/LogSink.h"

namespace Corvane::VIP {

namespace {

Players::Player::Boss* CurrentBoss() {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    return player != nullptr ? player->CurrentBoss() : nullptr;
}

}  // namespace

// Fractions go through Ceil in the player's favour: at a rate of 0.5, 25 rubies make 12.5 and so
// 13 points. Without a VIP programme, or for an amount of zero or less, there are none.
int VIPClientUtil::ConvertHardCurrencyToVipPoints(int hardCurrency) {
    const auto& programme = Players::Player::VipProgramme;
    if (!programme || hardCurrency <= 0) return 0;
    return Units::Items::ItemRounding::Ceil(static_cast<float>(hardCurrency) * programme->HardCurrencyToVipPointsRate);
}

// Preselects one full step or nothing: with a rate of 10, a boss holding 9 charms starts at 0 and
// one holding 10 starts at 10.
int VIPClientUtil::GetDefaultLuckyCharmAmmount(int luckyCharmRate) {
    const Players::Player::Boss* boss = CurrentBoss();
    return boss != nullptr && boss->LuckyCharm() >= luckyCharmRate ? luckyCharmRate : 0;
}

// The ceiling is one step for each raid that can be run at once, so a rate of 10 and 5 raids give
// 50. The boss's level and charms play no part in it.
int VIPClientUtil::GetMaximumLuckyCharmForLevel(int luckyCharmRate) {
    const auto misc = Util::Alias::Get<Configuration::MiscConfiguration>();
    return misc ? luckyCharmRate * misc->MaxSimultaneousRaid : 0;
}

// Null when there is no programme or no player, so callers test the result before they dereference
// it. The tier comes out of the shared programme and is not the caller's to delete.
const POCO::VIP::VipTierConfig* VIPClientUtil::GetPlayerVipTierConfig() {
    const auto& programme = Players::Player::VipProgramme;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (!programme || player == nullptr) return nullptr;
    return POCO::VIP::VipTiers::TierOf(*programme, POCO::VIP::VipTiers::Level(*programme, player->VipData.get()));
}

int VIPClientUtil::CurrentBossMaxLuckyCharm() {
    const Players::Player::Boss* boss = CurrentBoss();
    if (boss == nullptr) return 0;
    return Players::BossUtil::CalculateMaxLuckyCharm(boss->ExperienceLevel(), GetPlayerVipTierConfig());
}

// With a cap of 50, a multiplier of 0.25, a cost of 1.5 and 20 charms held, the video gives 13
// (12.5 through Ceil) and the paid refill gives the missing 30 for 45 rubies. Without a boss the
// default parameters are returned.
VIPClientUtil::LuckyCharmRefill VIPClientUtil::GetLuckyCharmRefillParameters() {
    LuckyCharmRefill refill;
    const Players::Player::Boss* boss = CurrentBoss();
    const auto& programme = Players::Player::VipProgramme;
    if (boss == nullptr) return refill;
    const int cap = CurrentBossMaxLuckyCharm();
    const float multiplier = programme ? programme->LuckyCharmRefillMultiplier : 0.0f;
    const float cost = programme ? programme->LuckyCharmRefillCost : 0.0f;
    // The minimum keeps a multiplier above 1 from offering more than a full stock.
    refill.VideoRefillAmmount = std::min(cap, Units::Items::ItemRounding::Ceil(static_cast<float>(cap) * multiplier));
    // A boss holding more than its cap (a cap lowered since) has nothing to refill, never a negative
    // amount at a negative price.
    refill.HardCurrencyRefillAmmount = std::max(0, cap - boss->LuckyCharm());
    refill.HardCurrencyPrice =
        Units::Items::ItemRounding::Ceil(cost * static_cast<float>(refill.HardCurrencyRefillAmmount));
    return refill;
}

void VIPClientUtil::CallServerRefillLuckyCharm(POCO::VIP::LuckyCharmRefillMode mode, int videoRefillAmmount,
                                               int hardCurrencyRefillAmmount, int hardCurrencyPrice) {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    Players::Player::Boss* boss = CurrentBoss();
    if (handler == nullptr || boss == nullptr) return;
    const int amount = mode == POCO::VIP::LuckyCharmRefillMode::Ad ? videoRefillAmmount : hardCurrencyRefillAmmount;
    // Refused before anything is sent. A negative price would turn the deduction made in the
    // answer into a gift of rubies.
    if (amount <= 0 || hardCurrencyPrice < 0) {
        Platform::Debug::LogError("VIPClientUtil.CallServerRefillLuckyCharm: a refill of " + std::to_string(amount) + " lucky charms for " +
                                  std::to_string(hardCurrencyPrice) + " rubies is refused");
        return;
    }
    ::Assets::Scripts::Service::PlayerService::Instance()->RefillLuckyCharm(
        handler->Player->Id, boss->Id, mode,
        {handler, [handler, mode, videoRefillAmmount, hardCurrencyRefillAmmount, hardCurrencyPrice] {
             // The answer comes later, so the player is tested and the boss looked up again; a
             // boss pointer taken before the request might no longer be valid.
             if (!handler->Player) return;
             Players::Player::Boss* current = handler->Player->CurrentBoss();
             if (current == nullptr) return;
             using Analytics::CVAnalytics;
             using Analytics::CVAnalyticsEventType;
             if (mode == POCO::VIP::LuckyCharmRefillMode::Ad) {
                 CVAnalytics::CustomEvent("LuckyCharm - Source", "Refill", "Ad", CVAnalyticsEventType::Design, true);
                 // The cap is computed at the time of the answer, so charms gained while the video
                 // refill was under way cannot push the total over it: 45 held plus 13 under a cap
                 // of 50 gives 50.
                 current->SetLuckyCharm(std::min(current->LuckyCharm() + videoRefillAmmount, CurrentBossMaxLuckyCharm()));
             } else {
                 CVAnalytics::CustomEvent("LuckyCharm - Source", "Refill", "HardCurrency", CVAnalyticsEventType::Design,
                                          true);
                 // The second amount is hard currency, negative because it is spent; the last
                 // argument carries the VIP points earned by spending it.
                 handler->Player->GiveCurrencies(0, -hardCurrencyPrice, 0, 0, 0, "LuckyCharm - Refill", true, false,
                                                 ConvertHardCurrencyToVipPoints(hardCurrencyPrice));
                 current->SetLuckyCharm(current->LuckyCharm() + hardCurrencyRefillAmmount);
             }
         }});
}

}  // namespace Corvane::VIP

namespace Corvane::VIP {

namespace {

// The server clock (marked: not the device clock); none before the game manager exists.
std::optional<Platform::DateTime> ServerTime() {
    Util::IServerClock* clock = Util::Alias::Manager<Util::IServerClock>().Get();
    if (clock == nullptr) return std::nullopt;
    return clock->ServerDateSkewed();
}

// Rounds a started second up, so a countdown does not show 0 while time is left: 1.2 seconds give
// 2. Division truncates toward zero, so a negative span needs no correction: -1.2 seconds give -1.
int CeilSeconds(Platform::TimeSpan span) {
    const std::int64_t perSecond = Platform::TimeSpan::TicksPerSecond;
    const std::int64_t ticks = span.Ticks();
    std::int64_t seconds = ticks / perSecond;
    if (ticks % perSecond > 0) ++seconds;
    return static_cast<int>(seconds);
}

float TickRatio() {
    const auto config = Util::Alias::Get<Configuration::PlayerAndBossConfigurationAsset>();
    return config ? config->LuckyCharmTickIncrementRatio : 0.0f;
}

}  // namespace

const POCO::VIP::VipTierConfig* VIPClientUtil::GetTierConfigByLevel(int level) {
    const auto& programme = Players::Player::VipProgramme;
    return programme ? VIPUtil::GetVipConfigByLevel(*programme, level) : nullptr;
}

// A result of 0 means the reward is due. With no VIP data or no clock the largest int is returned
// instead, so that missing information never reads as due.
int VIPClientUtil::GetSecondsTillRecurrentReward(const POCO::VIP::VipData* vipData) {
    const std::optional<Platform::DateTime> now = ServerTime();
    if (vipData == nullptr || !now) return std::numeric_limits<int>::max();
    const Platform::DateTime last = vipData->LastTimeRecurrentRewardsGiven;
    // Calendar days are compared, not elapsed time: a reward given at 23:59 is due again at 00:00.
    // On the same day the result is the time to midnight, 7200 at 22:00:00.
    if (last.Year() != now->Year() || last.Month() != now->Month() || last.Day() != now->Day()) return 0;
    return CeilSeconds(now->Date().AddDays(1) - *now);
}

// Drops minutes and smaller parts, so 14:37:20 becomes 14:00:00; this is what ties refills to full
// clock hours.
Platform::DateTime VIPClientUtil::GetClampedDateTime(Platform::DateTime dateTime) {
    return dateTime.Date().AddHours(dateTime.Hour());
}

// After a refill at 14:37 the next is due at 15:00, not at 15:37: at 14:59:30 the result is 30,
// from 15:00 on it is 0.
int VIPClientUtil::GetSecondsTillNextLuckyCharmRefill(Platform::DateTime lastLuckyCharmRefill) {
    const std::optional<Platform::DateTime> now = ServerTime();
    if (!now) return std::numeric_limits<int>::max();
    const Platform::DateTime due = GetClampedDateTime(lastLuckyCharmRefill).AddHours(1);
    // Both sides are full hours, so once this test is passed, due lies after the present moment
    // and the result below is at least 1.
    if (due <= GetClampedDateTime(*now)) return 0;
    return CeilSeconds(due - *now);
}

void VIPClientUtil::RefillBossLuckyCharm(const POCO::VIP::VipTierConfig* tier, float ratio,
                                         Units::Items::BossInformation& boss) {
    const int cap = Players::BossUtil::CalculateMaxLuckyCharm(boss.ExperienceLevel(), tier);
    // A boss at or above its cap is left as it is, so a refill never takes charms away when the
    // cap has fallen below what the boss holds.
    if (boss.LuckyCharm() >= cap) return;
    // The tick's ratio is authored; a negative one would make the refill take charms away.
    if (ratio < 0.0f) {
        Platform::Debug::LogError("VIPClientUtil.RefillBossLuckyCharm: a negative refill ratio (" + std::to_string(ratio) +
                                  ") refills nothing");
        return;
    }
    boss.SetLuckyCharm(boss.LuckyCharm() + VIPUtil::GetLuckyCharmRefillByRatio(boss.LuckyCharm(), cap, ratio));
}

void VIPClientUtil::RefillBossesLuckyCharm(Players::Player& player, const POCO::VIP::VipTierConfig* tier, float ratio) {
    const std::optional<Platform::DateTime> now = ServerTime();
    if (!now) return;
    for (const auto& boss : player.Bosses) {
        if (boss) RefillBossLuckyCharm(tier, ratio, *boss);
    }
    // This stamp is what the hourly check reads; without it the watcher would refill again on
    // every pass. It moves straight to now, so one call covers the whole time since the last
    // refill, however many hours that was. Without a clock neither the charms nor the stamp
    // change.
    player.LastLuckyCharmRefill = *now;
}

void VIPClientUtil::RefillCurrentBossLuckyCharm() {
    if (Players::Player::Boss* boss = CurrentBoss()) RefillBossLuckyCharm(GetPlayerVipTierConfig(), 1.0f, *boss);
}

void VIPClientUtil::BossLevelUpCallback(int ammount) {
    (void)ammount;
    // The number of levels gained is not needed, because the refill works out the cap from the
    // boss's level itself.
    RefillCurrentBossLuckyCharm();
}

void VIPClientUtil::RegisterBossLevelUpCallback() {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    Players::Player::Boss* current = player != nullptr ? player->CurrentBoss() : nullptr;
    if (current == nullptr) return;
    // Dropping the earlier registration first keeps the callback registered once, however often
    // this is called, and moves it when another boss has become current.
    UnregisterBossLevelUpCallback();
    for (const auto& boss : player->Bosses) {
        // CurrentBoss gives a plain pointer, so the owning entry is searched for by address; the
        // weak reference kept in _levelUpBoss can only be made from that one.
        if (boss.get() != current) continue;
        boss->ExperienceLevelChange.Register(&VIPClientUtil::BossLevelUpCallback);
        _levelUpBoss = boss;
    }
}

void VIPClientUtil::UnregisterBossLevelUpCallback() {
    // If the boss is gone, its event went with it and there is nothing left to unregister; the
    // weak reference makes that case detectable.
    if (const auto boss = _levelUpBoss.lock()) boss->ExperienceLevelChange.Unregister(&VIPClientUtil::BossLevelUpCallback);
    _levelUpBoss.reset();
}

void VIPClientUtil::GiveRecurrentRewardServer(
    std::function<void(const std::shared_ptr<POCO::VIP::VipRecurrentRewardBundle>&)> callback) {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler == nullptr || !handler->Player) return;
    ::Assets::Scripts::Service::PlayerService::Instance()->VipRecurrentRewardsByPlayerId(
        handler->Player->Id, {handler, [callback = std::move(callback)](const std::shared_ptr<POCO::VIP::VipRecurrentRewardBundle>& answer) {
                                  if (callback) callback(answer);
                              }});
}

void VIPClientUtil::GiveRecurrentRewards() {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const std::optional<Platform::DateTime> now = ServerTime();
    if (player == nullptr || !now) return;
    const POCO::VIP::VipTierConfig* tier = GetPlayerVipTierConfig();
    // Stamping the server time makes GetSecondsTillRecurrentReward count to the next midnight
    // instead of returning 0, which stops the watcher from announcing the reward again today.
    POCO::VIP::VipTiers::StateOf(player->VipData).LastTimeRecurrentRewardsGiven = *now;
    const auto* reward = tier != nullptr ? tier->RecurrentRewards.get() : nullptr;
    if (reward != nullptr) player->GiveCurrencies(reward->SoftCurrency, reward->HardCurrency, 0, 0, 0, "", false, false);
    for (const auto& boss : player->Bosses) {
        // The charms are set, not added, so each boss ends at exactly its cap. This happens even
        // when the tier is missing or carries no currency reward.
        if (boss) boss->SetLuckyCharm(Players::BossUtil::CalculateMaxLuckyCharm(boss->ExperienceLevel(), tier));
    }
}

bool VIPClientUtil::ShowVipRecurrentRewardPopupIfNecessary() {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr || !player->GaveVipRecurrentRewards) return false;
    if (ILuckyCharmRefillPopups* popups = ILuckyCharmRefillPopups::Current) {
        if (const POCO::VIP::VipTierConfig* tier = GetPlayerVipTierConfig()) popups->OpenVipRecurrentRewardsPopup(*tier);
    }
    // Cleared whether or not a popup could be opened, so the request is used up by one call. The
    // returned true means that the flag was set, not that something was shown.
    player->GaveVipRecurrentRewards = false;
    return true;
}

void VIPClientUtil::CollectRecurrentReward() {
    // Raised before the request goes out, so that the watcher does not announce the same reward
    // again while the answer is on its way.
    DisableRecurrentReward = true;
    GiveRecurrentRewardServer([](const std::shared_ptr<POCO::VIP::VipRecurrentRewardBundle>& answer) {
        if (!answer) return;
        // The rewards are applied before the popup opens, so the player's balances already include
        // them when it appears.
        GiveRecurrentRewards();
        ILuckyCharmRefillPopups* popups = ILuckyCharmRefillPopups::Current;
        if (const POCO::VIP::VipTierConfig* tier = GetPlayerVipTierConfig(); popups != nullptr && tier != nullptr) {
            popups->OpenVipRecurrentRewardsPopup(*tier);
        }
        DisableRecurrentReward = false;
    });
}

void VIPClientUtil::Setup() {
    // Stopping the old watchers first keeps a second Setup from leaving two of each running.
    // Release also drops the level-up callback, so RegisterBossLevelUpCallback has to be called
    // after Setup to last.
    Release();
    _recurrentWatcher = Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, WatchRecurrentRewardChange());
    _refillWatcher = Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, WatchLuckyCharmRefill());
}

void VIPClientUtil::Release() {
    // The loop goes over pointers so that the reset reaches the two static handles; a list of
    // handles by value would clear only copies.
    for (Platform::TaskHandle* watcher : {&_recurrentWatcher, &_refillWatcher}) {
        if (!watcher->IsNone()) Platform::TaskScheduler::Stop(*watcher, Platform::TaskScheduler::PersistentHost);
        *watcher = {};
    }
    UnregisterBossLevelUpCallback();
}

bool VIPClientUtil::WatchersRunning() { return _recurrentWatcher.IsRunning() && _refillWatcher.IsRunning(); }

Platform::Task VIPClientUtil::WatchRecurrentRewardChange() {
    for (;;) {
        Players::Player* player = Players::PlayerHandler::CurrentPlayer();
        // With no player loaded, the 1 merely means not due, and the loop goes on waiting. The
        // player is fetched anew on each pass because it may be replaced during the wait.
        const int seconds = player != nullptr ? GetSecondsTillRecurrentReward(player->VipData.get()) : 1;
        // Raised on every pass while the reward is due, not once a day, so listeners must bear
        // repeated calls until the reward is stamped or DisableRecurrentReward is set.
        if (seconds <= 0 && !DisableRecurrentReward) OnRecurrentRewardGiven.Call();
        co_yield Platform::WaitForSecondsRealtime{WatchIntervalSeconds};
    }
}

Platform::Task VIPClientUtil::WatchLuckyCharmRefill() {
    for (;;) {
        if (Players::Player* player = Players::PlayerHandler::CurrentPlayer()) {
            _timeToNextRefill = GetSecondsTillNextLuckyCharmRefill(player->LastLuckyCharmRefill);
            // The refill stamps LastLuckyCharmRefill, but _timeToNextRefill keeps its old value
            // until the next pass measures again. With no server clock the time is the largest
            // int, so nothing is refilled.
            if (_timeToNextRefill <= 0) RefillBossesLuckyCharm(*player, GetPlayerVipTierConfig(), TickRatio());
        }
        co_yield Platform::WaitForSecondsRealtime{WatchIntervalSeconds};
    }
}

}  // namespace Corvane::VIP
