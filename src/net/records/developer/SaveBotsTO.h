/*
 * Sends a whole PlayerModelList as one nested record at key 0.
 */
#pragma once

#include <memory>

#include "net/records/base/Record.h"
#include "net/records/player/PlayerModelList.h"

namespace TO::Bots {

// Stores generated bot players.
struct SaveBotsTO {
    // Null until assigned, so fill it before using the players.
    std::shared_ptr<POCO::PlayerModelList> Players;

    static constexpr auto WireKeys = Wire::Keys<SaveBotsTO>(Wire::Key<0>(&SaveBotsTO::Players, "Players"));
};

using SaveBotsTOFormatter = Wire::Formatter<SaveBotsTO>;

}  // namespace TO::Bots
