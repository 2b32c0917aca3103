#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace POCO::Multiplayer {

// A mode minion a single-player level can drop. Configuration only.
struct MinionChestData {
    std::int32_t ArchetypeId = 0;
    std::int32_t ModelId = 0;
    Wire::Text IconPath;
    float DropChance = 0.0f;

    static constexpr auto WireKeys = Wire::Keys<MinionChestData>(
        Wire::Key<0>(&MinionChestData::ArchetypeId, "ArchetypeId"),
        Wire::Key<1>(&MinionChestData::ModelId, "ModelId"),
        Wire::Key<2>(&MinionChestData::IconPath, "IconPath"),
        Wire::Key<3>(&MinionChestData::DropChance, "DropChance"));
};

}  // namespace POCO::Multiplayer
