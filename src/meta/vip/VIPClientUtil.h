#pragma once

#include "net/records/vip_offers/LuckyCharmRefillMode.h"

namespace POCO::VIP {
struct VipTierConfig;
}

namespace Corvane::VIP {

// The lucky-charm and VIP-point rules the screens ask of the current player and boss. Stateless; a
// question without a loaded player, boss or configuration answers 0 (or no tier).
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

private:
    static inline int _timeToNextRefill = 0;
};

}  // namespace Corvane::VIP
