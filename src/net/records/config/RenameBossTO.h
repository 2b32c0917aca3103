#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Bosses {

// The renaming of a boss ("rename_boss"); the client never fills the price.
struct RenameBossTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    Wire::Text NewName;
    std::int32_t HardCurrencyToDecrement = 0;

    static constexpr auto WireKeys = Wire::Keys<RenameBossTO>(
        Wire::Key<0>(&RenameBossTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&RenameBossTO::BossId, "BossId"),
        Wire::Key<2>(&RenameBossTO::NewName, "NewName"),
        Wire::Key<3>(&RenameBossTO::HardCurrencyToDecrement, "HardCurrencyToDecrement"));
};

using RenameBossTOFormatter = Wire::Formatter<RenameBossTO>;

}  // namespace TO::Bosses
