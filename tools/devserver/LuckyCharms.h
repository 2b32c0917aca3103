#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include "BossLevels.h"
#include "ContentConfiguration.h"
#include "ContentLevels.h"
#include "ServerClock.h"
#include "VipPrices.h"
#include "items/formulas/ItemRounding.h"
#include "items/formulas/ValuesUtil.h"
#include "meta/vip/VIPUtil.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/vip_offers/RefillLuckyCharmTO.h"

namespace DevServer {

// A boss's lucky charms as the client counts them: the cap of its experience level by the content's
// boss configuration with its VIP tier's share, and what a refill adds and costs. The server's stored
// count is the one spent; these are its rules.
class LuckyCharms {
public:
    static int Cap(const POCO::BossModel& boss, const POCO::PlayerModel& player, const std::string& contentDir);

    // A refill of the boss in that mode: a video's share of the cap (never past it), free; or rubies
    // for the charms up to the cap, at the programme's price each, rounded up. The rubies it costs and
    // the charms it adds; an empty `Refusal` when it may be paid.
    struct Refill {
        int Charms = 0;
        int Rubies = 0;
        std::string Refusal;
    };
    static Refill Of(POCO::VIP::LuckyCharmRefillMode mode, const POCO::BossModel& boss, const POCO::PlayerModel& player,
                     const std::string& contentDir);

    // The refills the client books on its own, booked here too so that the stored count is the one the
    // client shows and a play can be charged what it names. The hourly one: once the server clock has
    // entered a new hour after the player's `LastLuckyCharmRefill`, every boss below its cap gains the
    // content's tick ratio of its cap (never past it), and the refill's time is now. Called before
    // any count is read.
    static void RefillHourly(POCO::PlayerModel& player, std::int64_t nowTicks, const std::string& contentDir);
    // The level-up refill: a boss whose level rose (from `levelBefore`) is filled to the cap of its new
    // level, as the client's hook on its current boss's level does; one at or above its cap keeps its count.
    static void RefillOnLevelUp(POCO::BossModel& boss, int levelBefore, const POCO::PlayerModel& player, const std::string& contentDir);
    // The daily VIP reward and a rank-up: the boss holds exactly its cap.
    static void SetToCap(POCO::BossModel& boss, const POCO::PlayerModel& player, const std::string& contentDir);
    // The boss's experience level by the content's table; 1 without one.
    static int Level(const POCO::BossModel& boss, const std::string& contentDir);

    // A play of the level (an opening or a replay) spends the charms named: 0 (the chooser's least, which
    // a boss short of the rate sends after the warning), at most the rate of the most raids at once,
    // and never more than the stored boss holds. The refusal says why, and then nothing is spent.
    static std::string SpendOnPlay(POCO::BossModel& boss, std::int32_t levelId, std::int32_t named, const std::string& contentDir);
    // A retry names no charms: it spends the level's rate from the stored boss, and a boss holding
    // fewer is refused (nothing spent), as a retry is a play the player pays for again.
    static std::string SpendOnRetry(POCO::BossModel& boss, std::int32_t levelId, const std::string& contentDir);
};

inline int LuckyCharms::Cap(const POCO::BossModel& boss, const POCO::PlayerModel& player, const std::string& contentDir) {
    const auto bosses = ContentConfiguration::Bosses(contentDir);
    if (!bosses) return 0;
    const int base = Corvane::Units::Items::ValuesUtil::CalculateMaxEnergy(BossLevels::ExperienceLevel(boss, *bosses), *bosses);
    const auto programme = VipPrices::Programme(contentDir);
    const auto* tier = VipPrices::Tier(programme, player);
    return base + (tier != nullptr ? tier->LuckyCharmCap : 0);
}

inline LuckyCharms::Refill LuckyCharms::Of(POCO::VIP::LuckyCharmRefillMode mode, const POCO::BossModel& boss,
                                    const POCO::PlayerModel& player, const std::string& contentDir) {
    const int cap = Cap(boss, player, contentDir);
    if (boss.LuckyCharm >= cap) return {0, 0, "the boss's lucky charms are full"};
    const auto programme = VipPrices::Programme(contentDir);
    const float multiplier = programme && programme->Config ? programme->Config->LuckyCharmRefillMultiplier : 0.0f;
    const float cost = programme && programme->Config ? programme->Config->LuckyCharmRefillCost : 0.0f;
    using Corvane::Units::Items::ItemRounding;
    switch (mode) {
    case POCO::VIP::LuckyCharmRefillMode::Ad: {
        const int share = std::min(cap, ItemRounding::Ceil(static_cast<float>(cap) * multiplier));
        return {std::min(share, cap - boss.LuckyCharm), 0, {}};
    }
    case POCO::VIP::LuckyCharmRefillMode::HardCurrency: {
        const int charms = cap - boss.LuckyCharm;
        return {charms, std::max(0, ItemRounding::Ceil(cost * static_cast<float>(charms))), {}};
    }
    }
    return {0, 0, "no such refill"};
}

inline void LuckyCharms::RefillHourly(POCO::PlayerModel& player, std::int64_t nowTicks, const std::string& contentDir) {
    if (nowTicks / ServerClock::TicksPerHour <= player.LastLuckyCharmRefill.Ticks() / ServerClock::TicksPerHour) return;
    const auto bosses = ContentConfiguration::Bosses(contentDir);
    const float ratio = bosses ? bosses->LuckyCharmTickIncrementRatio : 0.0f;
    if (player.Bosses) {
        for (const auto& boss : *player.Bosses) {
            if (!boss) continue;
            const int cap = Cap(*boss, player, contentDir);
            if (boss->LuckyCharm >= cap) continue;
            boss->LuckyCharm += Corvane::VIP::VIPUtil::GetLuckyCharmRefillByRatio(boss->LuckyCharm, cap, ratio);
        }
    }
    player.LastLuckyCharmRefill = Platform::DateTime(nowTicks, Platform::DateTimeKind::Utc);
}

inline int LuckyCharms::Level(const POCO::BossModel& boss, const std::string& contentDir) {
    const auto bosses = ContentConfiguration::Bosses(contentDir);
    return bosses ? BossLevels::ExperienceLevel(boss, *bosses) : 1;
}

inline void LuckyCharms::RefillOnLevelUp(POCO::BossModel& boss, int levelBefore, const POCO::PlayerModel& player,
                                         const std::string& contentDir) {
    if (Level(boss, contentDir) <= levelBefore) return;
    boss.LuckyCharm = std::max(boss.LuckyCharm, Cap(boss, player, contentDir));
}

inline void LuckyCharms::SetToCap(POCO::BossModel& boss, const POCO::PlayerModel& player, const std::string& contentDir) {
    boss.LuckyCharm = Cap(boss, player, contentDir);
}

inline std::string LuckyCharms::SpendOnPlay(POCO::BossModel& boss, std::int32_t levelId, std::int32_t named,
                                            const std::string& contentDir) {
    const auto level = ContentLevels::Find(contentDir, levelId);
    const std::int32_t rate = level ? level->LuckyCharmRate : 0;
    const std::int64_t most = static_cast<std::int64_t>(rate) * ContentLevels::MostRaidsAtOnce(contentDir);
    if (named < 0 || (rate > 0 && named > most)) {
        return "a play of level " + std::to_string(levelId) + " spends 0 to " + std::to_string(most) +
               " lucky charms, not " + std::to_string(named);
    }
    if (named > boss.LuckyCharm) {
        return "a play of level " + std::to_string(levelId) + " names " + std::to_string(named) + " lucky charms; the boss holds " +
               std::to_string(boss.LuckyCharm);
    }
    boss.LuckyCharm -= named;
    return {};
}

inline std::string LuckyCharms::SpendOnRetry(POCO::BossModel& boss, std::int32_t levelId, const std::string& contentDir) {
    const auto level = ContentLevels::Find(contentDir, levelId);
    const std::int32_t rate = level ? std::max(0, level->LuckyCharmRate) : 0;
    if (boss.LuckyCharm < rate) {
        return "a retry of level " + std::to_string(levelId) + " costs " + std::to_string(rate) + " lucky charms; the boss holds " +
               std::to_string(boss.LuckyCharm);
    }
    boss.LuckyCharm -= rate;
    return {};
}

}  // namespace DevServer
