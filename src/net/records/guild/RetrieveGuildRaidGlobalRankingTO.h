#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Guild::Raid {

// Asks for one page of the guild raid ranking: guilds From to To, of the running raid or of the previous one.
struct RetrieveGuildRaidGlobalRankingTO {
    std::int32_t From = 0;
    std::int32_t To = 0;
    bool Current = false;

    static constexpr auto WireKeys = Wire::Keys<RetrieveGuildRaidGlobalRankingTO>(
        Wire::Key<0>(&RetrieveGuildRaidGlobalRankingTO::From, "From"),
        Wire::Key<1>(&RetrieveGuildRaidGlobalRankingTO::To, "To"),
        Wire::Key<2>(&RetrieveGuildRaidGlobalRankingTO::Current, "Current"));
};

using RetrieveGuildRaidGlobalRankingTOFormatter = Wire::Formatter<RetrieveGuildRaidGlobalRankingTO>;

}  // namespace TO::Guild::Raid
