#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"

namespace POCO {
struct PlayerModelList;
}  // namespace POCO

namespace TO::Bots {

// Stores generated bot players.
struct SaveBotsTO {
    std::shared_ptr<POCO::PlayerModelList> Players;

    static constexpr auto WireKeys = Wire::Keys<SaveBotsTO>(Wire::Key<0>(&SaveBotsTO::Players, "Players"));
};

using SaveBotsTOFormatter = Wire::Formatter<SaveBotsTO>;

}  // namespace TO::Bots
