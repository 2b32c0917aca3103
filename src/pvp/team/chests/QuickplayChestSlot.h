#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "net/records/pvp/ChestState.h"
#include "net/records/pvp/TimedChest.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/ui/Sprite.h"

namespace Corvane::Localization {
class LabelGroup;
}

namespace Corvane::Multiplayer {

class UIMarkerComponent;

// One chest slot of the mode's home: empty, or a chest's icon, its crowns and the flag of its state
// (its opening time while locked, a live countdown with the falling open-now price while it unlocks,
// the open flag once it can be collected). A tap on a filled slot reports the slot's index.
//
// Lifetime contract: the countdown and the arrival tweens hold the slot and its labels weakly, so a
// slot destroyed mid-count is never reached; Release (and the slot's end) stops the countdown.
class QuickplayChestSlot : public Platform::Component {
public:
    std::int32_t SlotIndex = 0;
    Platform::ObjectRef<Platform::UI::Sprite> ChestIcon;
    Platform::ObjectRef<Platform::GameObject> ContentHolder;
    Platform::ObjectRef<Platform::GameObject> LockedFlagHolder;
    Platform::ObjectRef<Platform::GameObject> UnlockingFlagHolder;
    Platform::ObjectRef<Platform::GameObject> OpenFlagHolder;
    Platform::ObjectRef<Localization::LabelGroup> OpenTimeLabel;
    Platform::ObjectRef<Localization::LabelGroup> OpenCostLabel;
    Platform::ObjectRef<Localization::LabelGroup> CountdownLabel;
    std::vector<Platform::ObjectRef<UIMarkerComponent>> ChestCrownsMarkers;

    // Shows the chest; `onClickButton` may be empty (a demonstration slot ignores taps).
    void Setup(const POCO::Multiplayer::TimedChest& timedChest, std::function<void(std::int32_t)> onClickButton);
    void UpdateChestInfo(const POCO::Multiplayer::TimedChest& timedChest, POCO::Multiplayer::ChestState chestState);
    void Release();
    void OnAtlasLoaded(const std::string& atlasName);
    void OnClickButton();

    bool HasClickAction() const { return static_cast<bool>(_onClickButton); }
    bool CountdownRunning() const;
    bool CanPlayAnimation() const { return _canPlayAnimation; }

    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void PlayArrival(const POCO::Multiplayer::TimedChest& timedChest);
    void EnableCrowns(int crowns);

    std::function<void(std::int32_t)> _onClickButton;
    Platform::TaskHandle _countdownTask;
    bool _canPlayAnimation = true;
};

}  // namespace Corvane::Multiplayer
