#pragma once

#include <functional>
#include <memory>

#include "core/collections/Callback.h"
#include "net/records/vip_offers/LuckyCharmRefillMode.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/time/DateTime.h"

namespace POCO::VIP {
struct VipTierConfig;
struct VipData;
struct VipRecurrentRewardBundle;
}
namespace Corvane::Players {
class Player;
}
namespace Corvane::Units::Items {
class BossInformation;
}

namespace Corvane::VIP {

// The lucky-charm and VIP-point rules the screens ask of the current player and boss, and the two
// watchers of the run: the daily VIP reward and the hourly lucky-charm refill, both on the server
// clock (marked: they read it every 0.3 s of real time). A question without a loaded player, boss,
// VIP state or configuration answers 0 (or no tier): no bonus, no points, no reward.
//
// Lifetime contract: Setup starts both watchers on the persistent task host, replacing any running
// ones; Release stops them. The level-up hook sits on one boss at a time, held weakly.
class VIPClientUtil {
public:
    struct LuckyCharmRefill {
        int VideoRefillAmmount = 0;
        int HardCurrencyRefillAmmount = 0;
        int HardCurrencyPrice = 0;
    };

    // Rubies times the programme's points rate, rounded up (never below 0 for a price).
    static int ConvertHardCurrencyToVipPoints(int hardCurrency);
    // The rate when the current boss holds at least that many charms, else 0.
    static int GetDefaultLuckyCharmAmmount(int luckyCharmRate);
    // The rate times the miscellaneous configuration's simultaneous raids.
    static int GetMaximumLuckyCharmForLevel(int luckyCharmRate);
    // The tier of the player's VIP points; none below the first tier or without a programme.
    static const POCO::VIP::VipTierConfig* GetPlayerVipTierConfig();
    // The current boss's cap for its level and the player's tier; 0 without a boss.
    static int CurrentBossMaxLuckyCharm();
    // What each refill mode would give the current boss, and the ruby price of the full refill.
    static LuckyCharmRefill GetLuckyCharmRefillParameters();
    // Sends the refill and books it once the server accepted: a video refill adds its amount up to
    // the cap, a ruby refill pays the price (earning its VIP points) and fills to the cap. A handler
    // gone meanwhile books nothing.
    static void CallServerRefillLuckyCharm(POCO::VIP::LuckyCharmRefillMode mode, int videoRefillAmmount,
                                           int hardCurrencyRefillAmmount, int hardCurrencyPrice);
    // Seconds to the next hourly lucky-charm refill as the refill watcher last worked them out; 0
    // until it has counted. The watcher writes it through SetTimeToNextRefill.
    static int TimeToNextRefill() { return _timeToNextRefill; }
    static void SetTimeToNextRefill(int seconds) { _timeToNextRefill = seconds; }

    // The daily reward and the hourly refill.
    static constexpr float WatchIntervalSeconds = 0.3f;
    // Raised at every step of the daily-reward watcher while the reward is due and not disabled.
    static inline Callback<> OnRecurrentRewardGiven{1, false};
    // Set until the lair home screen has decided; while set the daily-reward watcher raises nothing.
    static inline bool DisableRecurrentReward = true;

    static void Setup();
    static void Release();
    static bool WatchersRunning();
    // The first tier of that level, none when no tier has it.
    static const POCO::VIP::VipTierConfig* GetTierConfigByLevel(int level);
    // Seconds until the daily reward is due: 0 once the server clock's date differs from the date it
    // was last given; none due without VIP state.
    static int GetSecondsTillRecurrentReward(const POCO::VIP::VipData* vipData);
    // Seconds until the next hourly refill: 0 once the clock is in a later hour than the last refill.
    static int GetSecondsTillNextLuckyCharmRefill(Platform::DateTime lastLuckyCharmRefill);
    static Platform::DateTime GetClampedDateTime(Platform::DateTime dateTime);
    // One refill of every boss by `ratio` of its cap, at most up to the cap; the refill time is set.
    static void RefillBossesLuckyCharm(Players::Player& player, const POCO::VIP::VipTierConfig* tier, float ratio);
    static void RefillBossLuckyCharm(const POCO::VIP::VipTierConfig* tier, float ratio, Units::Items::BossInformation& boss);
    static void RefillCurrentBossLuckyCharm();
    // The level-up refill follows the current boss: off the one it was on, onto the current one.
    static void RegisterBossLevelUpCallback();
    static void UnregisterBossLevelUpCallback();
    static void BossLevelUpCallback(int ammount);
    // Asks the server for the daily VIP reward; `callback` gets the answer, none on a refusal. A
    // callback whose player handler went meanwhile is not called.
    static void GiveRecurrentRewardServer(std::function<void(const std::shared_ptr<POCO::VIP::VipRecurrentRewardBundle>&)> callback);
    // The daily reward of the player's tier, applied locally: its gold and rubies, the time given,
    // and every boss set exactly to its cap.
    static void GiveRecurrentRewards();
    // When the server gave the reward while loading: its popup opens, the flag clears, true.
    static bool ShowVipRecurrentRewardPopupIfNecessary();
    // The answer to a due daily reward: the watcher is disabled, the server asked, and a non-empty
    // answer applies the tier's reward, opens its popup and enables the watcher again; an empty
    // answer leaves it disabled.
    static void CollectRecurrentReward();

private:
    static Platform::Task WatchRecurrentRewardChange();
    static Platform::Task WatchLuckyCharmRefill();
    static inline int _timeToNextRefill = 0;
    static inline Platform::TaskHandle _recurrentWatcher;
    static inline Platform::TaskHandle _refillWatcher;
    static inline std::weak_ptr<Units::Items::BossInformation> _levelUpBoss;
};

}  // namespace Corvane::VIP
