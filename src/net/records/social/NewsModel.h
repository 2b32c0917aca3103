/*
 * Describes one news entry by its id, the entity it belongs to, its flags and time, and the
 * fragment requests and guild raids it refers to.
 */
#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"
#include "platform/time/DateTime.h"

namespace POCO {

// One news entry.
struct NewsModel : Misc::ReturnPackage {
    Wire::Text Id;
    Wire::Text EntityId;
    std::int32_t NewsFlags = 0;
    Platform::DateTime NewsTime;
    // These ids are texts while GuildRaidIds holds 32-bit numbers, so the two lists need separate
    // handling.
    Wire::List<Wire::Text> FragmentRequestIds;
    Wire::List<std::int32_t> GuildRaidIds;

    static constexpr auto WireKeys = Wire::Keys<NewsModel>(
        Wire::Key<0>(&NewsModel::Id, "Id"),
        Wire::Key<1>(&NewsModel::EntityId, "EntityId"),
        Wire::Key<2>(&NewsModel::NewsFlags, "NewsFlags"),
        Wire::Key<3>(&NewsModel::NewsTime, "NewsTime"),
        Wire::Key<4>(&NewsModel::FragmentRequestIds, "FragmentRequestIds"),
        Wire::Key<5>(&NewsModel::GuildRaidIds, "GuildRaidIds"));
};

using NewsModelFormatter = Wire::Formatter<NewsModel>;

}  // namespace POCO
