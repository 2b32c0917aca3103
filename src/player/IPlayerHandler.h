#pragma once

#include <optional>

namespace Corvane::Players {

// What the core reads of the player handler, the scene component that owns the loaded player.
class IPlayerHandler {
public:
    virtual ~IPlayerHandler() = default;

    // Id of the boss the player plays; none while no player or no boss is loaded.
    virtual std::optional<int> CurrentBossId() const = 0;
    virtual bool IsAdministrator() const = 0;
};

}  // namespace Corvane::Players
