/*
 * Chooses a single notice from display flags, which it reads but does not clear, so unchanged
 * flags give the same answer again.
 */
#include "screens/lair/LairNotices.h"

#include "items/bosses/BossInformation.h"
#include "player/model/Player.h"

namespace Corvane::Lair {

LairNotice LairNotices::Next(const Players::Player& player, const Units::Items::BossInformation* boss) {
    if (player.DisplayFreeTicket) return LairNotice::FreeTickets;
    if (boss != nullptr && boss->DisplayRankingNotification) return LairNotice::RankedRewards;
    if (boss != nullptr && boss->DisplayRankUp) return LairNotice::RankUp;
    // Also the result for a null boss without a free ticket; no VIP state is tested here.
    return LairNotice::VipRewards;
}

}  // namespace Corvane::Lair
