#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"

namespace POCO {
struct ReplaceNameModel;
}  // namespace POCO

namespace TO::Migration {

// Renames players and their bosses.
struct SavePlayersMigrationTO {
    Wire::List<std::shared_ptr<POCO::ReplaceNameModel>> NamesToReplace;

    static constexpr auto WireKeys = Wire::Keys<SavePlayersMigrationTO>(
        Wire::Key<0>(&SavePlayersMigrationTO::NamesToReplace, "NamesToReplace"));
};

using SavePlayersMigrationTOFormatter = Wire::Formatter<SavePlayersMigrationTO>;

}  // namespace TO::Migration
