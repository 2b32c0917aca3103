/*
 * Carries a guild lookup as two text ids and a flag.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::Retrieve {

// Asks for a guild, whole or its basic settings.
struct RetrieveGuildByIdTO {
    Wire::Text GuildId;
    Wire::Text PlayerId;
    // False unless the caller sets it, so a request built with the defaults does not ask for the
    // news to be cleared.
    bool ClearNews = false;

    static constexpr auto WireKeys = Wire::Keys<RetrieveGuildByIdTO>(
        Wire::Key<0>(&RetrieveGuildByIdTO::GuildId, "GuildId"),
        Wire::Key<1>(&RetrieveGuildByIdTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&RetrieveGuildByIdTO::ClearNews, "ClearNews"));
};

using RetrieveGuildByIdTOFormatter = Wire::Formatter<RetrieveGuildByIdTO>;

}  // namespace TO::Guild::Retrieve
