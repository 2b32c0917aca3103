#pragma once

#include <optional>

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/ui/Sprite.h"
#include "player/handler/DailyLoginReward.h"

namespace Corvane::LoginRewards {

// One day of the daily login rewards as a widget: the reward it shows, whether it is unlocked and
// collected, and its outer frame coloured while it is the selected one. A touch raises OnItemClick
// with the slot. The daily rewards panel that fills a month of them comes with the shop screens;
// the reward choice popup fills its slots with a day index of -1.
class DailyRewardSlot : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Sprite> OuterFrame;
    Platform::Color SelectedColor{1.0f, 0.84f, 0.0f, 1.0f};
    Platform::Color UnselectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    // The collected mark, shown over a day already taken.
    Platform::ObjectRef<Platform::GameObject> CollectedMark;

    Callback<DailyRewardSlot*> OnItemClick{1, false};

    // Day -1 with unlocking forced shows the reward unlocked and without the collected mark.
    void Set(int dayIndex, const DailyLoginReward& reward, bool forceUnlocked, bool ignoreCollectedStatus);
    void MarkAsSelectedItem();
    void UnmarkAsSelectedItem();
    // Bound to the slot's touch.
    void OnClick() { OnItemClick.Call(this); }

    int DayIndex() const { return _dayIndex; }
    bool Unlocked() const { return _unlocked; }
    bool Selected() const { return _selected; }
    const std::optional<DailyLoginReward>& Reward() const { return _reward; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    int _dayIndex = -1;
    bool _unlocked = false;
    bool _selected = false;
    std::optional<DailyLoginReward> _reward;
};

}  // namespace Corvane::LoginRewards
