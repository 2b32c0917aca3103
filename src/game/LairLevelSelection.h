#pragma once

#include <optional>

#include "screens/lair/items/ILevelSelection.h"

namespace Corvane::Game {

// The lair's level chosen on another screen ("where to find this item"): remembered until the world
// map opens on it, once. Opening the world map closes the current state's popup and switches the
// lair (the parent of the current state's parent) to its world map.
class LairLevelSelection final : public Lair::Items::ILevelSelection {
public:
    bool HasPreChosenLevel() override { return _level.has_value(); }
    void SetPreChosenLevel(int levelId) override { _level = levelId; }
    std::optional<int> TakePreChosenLevel() override;
    void OpenWorldMap() override;

private:
    std::optional<int> _level;
};

}  // namespace Corvane::Game
