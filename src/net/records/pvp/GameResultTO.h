#pragma once

#include "net/records/base/Record.h"

namespace TO::Multiplayer {

// The end of a match ("end_game_quick_play", "end_game_championship").
struct GameResultTO {
    Wire::Text PlayerId;
    bool Win = false;

    static constexpr auto WireKeys = Wire::Keys<GameResultTO>(
        Wire::Key<0>(&GameResultTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&GameResultTO::Win, "Win"));
};

using GameResultTOFormatter = Wire::Formatter<GameResultTO>;

}  // namespace TO::Multiplayer
