#pragma once

namespace Corvane::Players {
class Player;
}
namespace Corvane::Units::Items {
class BossInformation;
}

namespace Corvane::Lair {

// The one notice the lair home shows when it has opened, by priority: free tickets, ranked
// rewards, the boss's rank-up, then the VIP rewards check.
enum class LairNotice { FreeTickets, RankedRewards, RankUp, VipRewards };

class LairNotices {
public:
    static LairNotice Next(const Players::Player& player, const Units::Items::BossInformation* boss);
};

}  // namespace Corvane::Lair
