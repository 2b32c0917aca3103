#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include "BossLevels.h"
#include "ContentConfiguration.h"
#include "ContentLevels.h"
#include "VipPrices.h"
#include "items/formulas/ItemRounding.h"
#include "items/formulas/ValuesUtil.h"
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

    // A play of the level (an opening or a replay) spends the charms named, at most the rate of the most
    // raids at once, as the lucky-charm chooser offers them, and no more than the boss holds.
    // The refusal says why, and then nothing is spent.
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

inline std::string LuckyCharms::SpendOnPlay(POCO::BossModel& boss, std::int32_t levelId, std::int32_t named,
                                            const std::string& contentDir) {
    const auto level = ContentLevels::Find(contentDir, levelId);
    const std::int32_t rate = level ? level->LuckyCharmRate : 0;
    const std::int64_t most = static_cast<std::int64_t>(rate) * ContentLevels::MostRaidsAtOnce(contentDir);
    // A play short of the level's rate is still taken, as the game's pre-level chooser sends what the
    // boss holds; the roads meet no refill before their openings yet.
    if (named < 0 || (rate > 0 && named > most)) {
        return "a play of level " + std::to_string(levelId) + " spends 0 to " + std::to_string(most) +
               " lucky charms, not " + std::to_string(named);
    }
    // The client refills a boss that levels up in a level, which this server does not book yet: a play
    // naming more than the stored boss holds spends what it holds.
    const std::int32_t spent = std::min(std::max(0, named), std::max(0, boss.LuckyCharm));
    boss.LuckyCharm -= spent;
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
