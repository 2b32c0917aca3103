#pragma once

#include <memory>

#include "net/records/base/Record.h"
#include "net/records/config/PlaythroughConfig.h"

namespace POCO::Playthrough {

// Every playthrough configuration, in the order the map offers them. Configuration only.
struct PlaythroughInfo {
    Wire::List<std::shared_ptr<POCO::Playthrough::PlaythroughConfig>> PlaythroughConfigs;

    static constexpr auto WireKeys = Wire::Keys<PlaythroughInfo>(
        Wire::Key<0>(&PlaythroughInfo::PlaythroughConfigs, "PlaythroughConfigs"));
};

}  // namespace POCO::Playthrough
