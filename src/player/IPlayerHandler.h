#pragma once

#include "core/registry/IPlayerIdentity.h"

namespace Corvane::Players {

// The player handler, the scene component that owns the loaded player, as the rest of the game reads
// it; what the core reads of it is declared in the core.
class IPlayerHandler : public Util::IPlayerIdentity {
public:
    ~IPlayerHandler() override = default;
};

}  // namespace Corvane::Players
