/*
 * Batches renames: each list entry is a ReplaceNameModel, and key 0 is the record's whole content.
 */
#pragma once

#include <memory>

#include "net/records/base/Record.h"
#include "net/records/player/ReplaceNameModel.h"

namespace TO::Migration {

// Renames players and their bosses.
struct SavePlayersMigrationTO {
    // Entries are shared pointers, so unlike SingleBossForPvpRequest an entry can be null.
    Wire::List<std::shared_ptr<POCO::ReplaceNameModel>> NamesToReplace;

    static constexpr auto WireKeys = Wire::Keys<SavePlayersMigrationTO>(
        Wire::Key<0>(&SavePlayersMigrationTO::NamesToReplace, "NamesToReplace"));
};

using SavePlayersMigrationTOFormatter = Wire::Formatter<SavePlayersMigrationTO>;

}  // namespace TO::Migration
