#pragma once

#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/guild/GuildModel.h"

namespace POCO::Guild {

// Guilds of a search or of a page of the raid ranking, in the order received.
struct GuildModelList : Misc::ReturnPackage {
    Wire::List<std::shared_ptr<GuildModel>> Guilds;

    static constexpr auto WireKeys = Wire::Keys<GuildModelList>(Wire::Key<0>(&GuildModelList::Guilds, "Guilds"));
};

using GuildModelListFormatter = Wire::Formatter<GuildModelList>;

}  // namespace POCO::Guild
