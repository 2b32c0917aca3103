#pragma once

#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/loot/ClassRaceCombination.h"
#include "net/records/loot/LootTable.h"

namespace POCO {

// One loot table with the class and race it is for.
struct LootTableByClassRaceCombination : ::POCO::Misc::ReturnPackage {
    std::shared_ptr<POCO::ClassRaceCombination> Combination;
    std::shared_ptr<POCO::LootTable> LootTable;

    static constexpr auto WireKeys = Wire::Keys<LootTableByClassRaceCombination>(
        Wire::Key<0>(&LootTableByClassRaceCombination::Combination, "Combination"),
        Wire::Key<1>(&LootTableByClassRaceCombination::LootTable, "LootTable"));
};

using LootTableByClassRaceCombinationFormatter = Wire::Formatter<LootTableByClassRaceCombination>;

}  // namespace POCO
