#include "meta/rewards/DailyRewardSlot.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::LoginRewards {

void DailyRewardSlot::Set(int dayIndex, const DailyLoginReward& reward, bool forceUnlocked, bool ignoreCollectedStatus) {
    _dayIndex = dayIndex;
    _reward = reward;
    // Which days a month has collected belongs to the daily rewards panel; a slot outside a month
    // (day -1) has none.
    _unlocked = forceUnlocked || dayIndex >= 0;
    const bool collectedShown = !ignoreCollectedStatus && dayIndex >= 0 && !forceUnlocked;
    if (Platform::GameObject* mark = CollectedMark.Get()) mark->SetActive(collectedShown);
}

void DailyRewardSlot::MarkAsSelectedItem() {
    _selected = true;
    if (Platform::UI::Sprite* frame = OuterFrame.Get()) frame->SetColor(SelectedColor);
}

void DailyRewardSlot::UnmarkAsSelectedItem() {
    _selected = false;
    if (Platform::UI::Sprite* frame = OuterFrame.Get()) frame->SetColor(UnselectedColor);
}

void DailyRewardSlot::RemapReferences(const Platform::CloneMap& map) {
    OuterFrame = map.Map(OuterFrame);
    CollectedMark = map.Map(CollectedMark);
}

}  // namespace Corvane::LoginRewards
