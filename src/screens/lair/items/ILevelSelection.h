#pragma once

#include <optional>

namespace Corvane::Lair::Items {

// The world map's pre-chosen level, as a drop entry leading to a level uses it. The lair state machine
// installs the real one; null in a scene without a world map.
class ILevelSelection {
public:
    virtual ~ILevelSelection() = default;
    virtual bool HasPreChosenLevel() = 0;
    virtual void SetPreChosenLevel(int levelId) = 0;
    // The pre-chosen level, forgotten as it is read: the world map opens on it once.
    virtual std::optional<int> TakePreChosenLevel() { return std::nullopt; }
    // The current state closes its popup and the lair opens the world map.
    virtual void OpenWorldMap() = 0;

    static inline ILevelSelection* Current = nullptr;
};

}  // namespace Corvane::Lair::Items
