#pragma once

#include <memory>

#include "net/records/base/Record.h"
#include "net/records/config/UnitType.h"

namespace TO::Bosses {

// The creation of a boss ("add_boss"); the answer is the new BossModel.
struct AddBossTO {
    Wire::Text PlayerId;
    std::shared_ptr<POCO::UnitType> UnitType;
    Wire::Text BossName;

    static constexpr auto WireKeys = Wire::Keys<AddBossTO>(
        Wire::Key<0>(&AddBossTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&AddBossTO::UnitType, "UnitType"),
        Wire::Key<2>(&AddBossTO::BossName, "BossName"));
};

using AddBossTOFormatter = Wire::Formatter<AddBossTO>;

}  // namespace TO::Bosses
