#pragma once

#include "level/presentation/cameras/IMenuCameraPanels.h"

namespace Corvane::Lair {

// The lair's screens as the menu cameras read them: the boss and race selection panels found in the
// scene, the slot the character creation selected and the current boss's size. Installed by the
// composition root; each call looks the screens up again, so none is kept past its life.
class MenuCameraPanels final : public Gameplay::Cameras::IMenuCameraPanels {
public:
    bool HasCharacterSelectionPanel() override;
    std::optional<float> SelectBoss(int index, bool overrideChecks) override;
    int SelectedSlot() override;
    bool HasRaceSelectionPanel() override;
    void SelectRace(int index, bool overrideChecks) override;
    std::optional<float> CurrentBossScale() override;
};

}  // namespace Corvane::Lair
