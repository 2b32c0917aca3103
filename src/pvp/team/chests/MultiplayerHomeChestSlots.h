#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/team/chests/ChestGUIUtil.h"

namespace Corvane::Multiplayer {

class QuickplayChestSlot;

// The strip of chest slots the mode's home holds, in slot order. The home sets them up as it opens
// (a tapped chest opens its information popup) and releases them as it finishes closing; while they
// are up, a player sent to the shop from a chest goes through `OnShop`, the home's shop button.
//
// Lifetime contract: the strip is the chests' home views from SetupHomeChestSlots to
// ReleaseHomeChestSlots (or its end); a popup opened from it holds only the chest's slot index.
class MultiplayerHomeChestSlots : public Platform::Component, public ITimedChestViews {
public:
    std::vector<Platform::ObjectRef<QuickplayChestSlot>> Slots;
    std::function<void()> OnShop;

    void SetupHomeChestSlots();
    void ReleaseHomeChestSlots();
    bool IsUp() const { return _up; }
    // A slot's tap: the chest information popup for the chest of that slot.
    void OnQuickplayChestButton(std::int32_t slotIndex);

    void ShowChestState(std::int32_t, POCO::Multiplayer::ChestState) override {}
    void CloseChestPopup() override {}
    void OpenShop() override;

    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    bool _up = false;
};

}  // namespace Corvane::Multiplayer
