/*
 * Wraps a list of join requests in a ReturnPackage, so that they form one record.
 */
#pragma once

#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/guild/PlayerRequestToGuildModel.h"

namespace POCO::Guild {

// The pending join requests of a guild.
struct PlayerRequestToGuildModelList : Misc::ReturnPackage {
    // The elements are shared pointers, which can be null, so check an element before reading it.
    Wire::List<std::shared_ptr<PlayerRequestToGuildModel>> Requests;

    static constexpr auto WireKeys = Wire::Keys<PlayerRequestToGuildModelList>(
        Wire::Key<0>(&PlayerRequestToGuildModelList::Requests, "Requests"));
};

using PlayerRequestToGuildModelListFormatter = Wire::Formatter<PlayerRequestToGuildModelList>;

}  // namespace POCO::Guild
