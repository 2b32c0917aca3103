#pragma once

#include <optional>

namespace Corvane::Util {

// What the core reads of the player handler (the owner of the loaded player): whose preferences to
// key and whether the player has the administrator's rights. Found in the scene at stage S.
class IPlayerIdentity {
public:
    virtual ~IPlayerIdentity() = default;
    // Id of the boss the player plays; none while no player or no boss is loaded.
    virtual std::optional<int> CurrentBossId() const = 0;
    virtual bool IsAdministrator() const = 0;
};

}  // namespace Corvane::Util
