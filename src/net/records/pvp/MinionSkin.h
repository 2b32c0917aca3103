#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace POCO::Multiplayer {

// A minion model with an archetype, listed by the server; read by nothing.
struct MinionSkin {
    std::int32_t ModelId = 0;
    std::int32_t ArchetypeId = 0;

    static constexpr auto WireKeys = Wire::Keys<MinionSkin>(
        Wire::Key<0>(&MinionSkin::ModelId, "ModelId"),
        Wire::Key<1>(&MinionSkin::ArchetypeId, "ArchetypeId"));
};

using MinionSkinFormatter = Wire::Formatter<MinionSkin>;

}  // namespace POCO::Multiplayer
