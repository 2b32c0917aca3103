#pragma once

#include <optional>
#include "level/LevelSeams.h"

namespace Corvane::Gameplay::Cameras {

// What the lair's menu cameras read of the screens above them: the boss and race selection panels, the
// slot the character creation selected and the current boss's size. The composition root installs the
// screens' implementation; without one the panels do not exist and every boss has scale 1.
class IMenuCameraPanels {
public:
    virtual ~IMenuCameraPanels() = default;
    virtual bool HasCharacterSelectionPanel() = 0;
    // Selects the boss slot in the panel: the scale of its boss, or none for an empty slot.
    virtual std::optional<float> SelectBoss(int index, bool overrideChecks) = 0;
    // The slot the character creation handler has selected.
    virtual int SelectedSlot() = 0;
    virtual bool HasRaceSelectionPanel() = 0;
    virtual void SelectRace(int index, bool overrideChecks) = 0;
    // The scale of the player's current boss; none without one.
    virtual std::optional<float> CurrentBossScale() = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::MenuCameraPanels> Current{};
};

}  // namespace Corvane::Gameplay::Cameras
