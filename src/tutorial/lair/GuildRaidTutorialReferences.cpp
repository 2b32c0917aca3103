/*
 * Writes the clone map's result back into each of the three guild screen references, one
 * assignment to a field.
 */
#include "tutorial/lair/GuildRaidTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Tutorials {

void GuildRaidTutorialReferences::RemapReferences(const Platform::CloneMap& map) {
    RankingButton = map.Map(RankingButton);
    DonationTicket = map.Map(DonationTicket);
    GuildRaidButton = map.Map(GuildRaidButton);
}

}  // namespace Corvane::Tutorials
