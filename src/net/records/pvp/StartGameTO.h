#pragma once

#include "net/records/base/Record.h"

namespace TO::Multiplayer {

// Loads or skips opponents ("get_quick_play_opponent", "get_championship_opponent",
// "skip_quick_play").
struct StartGameTO {
    Wire::Text PlayerId;

    static constexpr auto WireKeys = Wire::Keys<StartGameTO>(
        Wire::Key<0>(&StartGameTO::PlayerId, "PlayerId"));
};

using StartGameTOFormatter = Wire::Formatter<StartGameTO>;

}  // namespace TO::Multiplayer
