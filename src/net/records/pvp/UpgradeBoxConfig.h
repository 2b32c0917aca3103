/*
 * Defines a kind of upgrade box by the minion stat it concerns, the amount, the drop chance and
 * two icon paths.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"
#include "net/records/pvp/ArchetypeIds.h"
#include "net/records/pvp/MinionStat.h"

namespace POCO::Multiplayer {

// One kind of upgrade box. Configuration only.
struct UpgradeBoxConfig {
    // UpgradeBox and UpgradeBoxTO have a member of the same name, apart from the Id that
    // UpgradeBox holds for itself.
    std::int32_t UpgradeBoxConfigId = 0;
    // This is ArchetypeIds, not the MinionArchetype type that PassiveSkillConfig uses.
    POCO::Multiplayer::ArchetypeIds Archetype{};
    POCO::Multiplayer::MinionStat MinionStat{};
    std::int32_t UpgradeValue = 0;
    // The struct sets no range on this value.
    float DropChance = 0.0f;
    Wire::Text InventoryIconPath;
    Wire::Text ShowDescriptionIconPath;

    static constexpr auto WireKeys = Wire::Keys<UpgradeBoxConfig>(
        Wire::Key<0>(&UpgradeBoxConfig::UpgradeBoxConfigId, "UpgradeBoxConfigId"),
        Wire::Key<1>(&UpgradeBoxConfig::Archetype, "Archetype"),
        Wire::Key<2>(&UpgradeBoxConfig::MinionStat, "MinionStat"),
        Wire::Key<3>(&UpgradeBoxConfig::UpgradeValue, "UpgradeValue"),
        Wire::Key<4>(&UpgradeBoxConfig::DropChance, "DropChance"),
        Wire::Key<5>(&UpgradeBoxConfig::InventoryIconPath, "InventoryIconPath"),
        Wire::Key<6>(&UpgradeBoxConfig::ShowDescriptionIconPath, "ShowDescriptionIconPath"));
};

}  // namespace POCO::Multiplayer
