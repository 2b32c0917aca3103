/*
 * Draws one chest slot of the home: icon, crowns and at most one of three flags for locked,
 * opening and open. Setup fills the slot from a chest record, and UpdateChestInfo switches the
 * flags by state. For an opening chest it also starts a countdown, whose end calls UpdateChestInfo
 * again to show the chest as open. Release empties the slot and stops that countdown. The opening
 * chest's slot index is shared through ChestGUIUtil, where the one-at-a-time rule reads it.
 */
#include "pvp/team/chests/QuickplayChestSlot.h"

#include <algorithm>
#include <utility>

#include "app/localization/LabelGroup.h"
#include "core/util/TimeUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "net/records/pvp/EndGameResult.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/team/chests/ChestGUIUtil.h"
#include "pvp/ui/UIMarkerComponent.h"

namespace Corvane::Multiplayer {

namespace {

using POCO::Multiplayer::ChestState;
using Platform::Tweening::TransformTweens;

void SetActive(const Platform::ObjectRef<Platform::GameObject>& holder, bool active) {
    if (Platform::GameObject* go = holder.Get()) go->SetActive(active);
}

// Dropped in from high above, bouncing to where it was laid out.
void DropIn(Platform::Transform& target, float delay) {
    // The resting place must be read before the move: a target laid out at y 40 jumps to 1040 at
    // once, waits out the delay up there, then falls back to 40.
    Platform::Vector3 rest = target.LocalPosition();
    target.SetLocalPosition(Platform::Vector3(rest.x, rest.y + 1000.0f, rest.z));
    TransformTweens::LocalMoveY(&target, rest.y, 0.75f).SetDelay(delay).SetEase(Platform::Tweening::Ease::OutBounce).SetLink(target.GetGameObject());
}

}  // namespace

void QuickplayChestSlot::Setup(const POCO::Multiplayer::TimedChest& timedChest, std::function<void(std::int32_t)> onClickButton) {
    SetActive(ContentHolder, true);
    _onClickButton = std::move(onClickButton);
    if (Platform::UI::Sprite* icon = ChestIcon.Get()) {
        if (const TimedChestData* data = ChestGUIUtil::GetChestDataByRarity(timedChest.Rarity)) icon->SpriteName = data->SmallIconName;
    }
    // Crowns are lit before PlayArrival runs, since that animates the last lit marker.
    EnableCrowns(timedChest.Crowns);
    UpdateChestInfo(timedChest, ChestGUIUtil::StateOf(timedChest));
    OnAtlasLoaded(ChestGUIUtil::CHEST_ICONS_ASSETBUNDLE_NAME);
    PlayArrival(timedChest);
}

void QuickplayChestSlot::EnableCrowns(int crowns) {
    // The slot is reused: a chest with one crown after one with three must leave the other two
    // dark.
    for (const auto& ref : ChestCrownsMarkers) {
        if (UIMarkerComponent* marker = ref.Get()) marker->Disable();
    }
    // More crowns than markers light every marker and no more.
    const std::size_t lit = std::min(ChestCrownsMarkers.size(), static_cast<std::size_t>(std::max(crowns, 0)));
    // A negative count is raised to 0 before the unsigned cast, which would otherwise turn -1 into
    // a huge number and light every marker.
    for (std::size_t i = 0; i < lit; ++i) {
        if (UIMarkerComponent* marker = ChestCrownsMarkers[i].Get()) marker->Enable();
    }
}

void QuickplayChestSlot::PlayArrival(const POCO::Multiplayer::TimedChest& timedChest) {
    const auto& result = MultiplayerGameplayManager::LastQuickplayResult;
    if (!result || !_canPlayAnimation) return;
    // The arrival is used up by the first setup that finds a match result, even if nothing landed
    // in this slot, so later setups show the chest at rest.
    _canPlayAnimation = false;
    const bool chestHere = result->TimedChestAdded && result->TimedChest && result->TimedChest->SlotIndex == SlotIndex;
    const bool crownHere = result->CrownAdded && result->CrownedChestSlot == SlotIndex;
    // The crown that arrived is the last one lit; a chest without a crown, or with more crowns than
    // markers, has no such marker to move.
    UIMarkerComponent* crown = nullptr;
    // Crowns count from 1 and markers from 0: two crowns pick marker 1. The lower bound is tested
    // first, so the cast never sees a negative count.
    if (timedChest.Crowns >= 1 && static_cast<std::size_t>(timedChest.Crowns) <= ChestCrownsMarkers.size()) {
        crown = ChestCrownsMarkers[static_cast<std::size_t>(timedChest.Crowns - 1)].Get();
    }
    Platform::UI::Sprite* crownSprite = crown != nullptr ? crown->Marker.Get() : nullptr;
    // A new chest brings its crown along in the same drop, 0.05 seconds behind the icon; returning
    // here keeps the crown from also playing the pop below.
    if (chestHere) {
        if (Platform::UI::Sprite* icon = ChestIcon.Get()) DropIn(*icon->GetTransform(), 0.8f);
        if (Platform::GameObject* flag = LockedFlagHolder.Get()) DropIn(flag->GetTransform(), 0.85f);
        if (crownHere && crownSprite != nullptr) DropIn(*crownSprite->GetTransform(), 0.85f);
        return;
    }
    if (!crownHere || crownSprite == nullptr) return;
    Platform::Transform& t = *crownSprite->GetTransform();
    // From here on a crown joins a chest that was already in the slot. Scale 0 hides it through
    // the half-second delay; it then spins and grows to 1.6 by 0.75 seconds and settles to 1.0 by
    // 0.95.
    t.SetLocalScale(Platform::Vector3(0.0f, 0.0f, 0.0f));
    TransformTweens::LocalRotate(&t, Platform::Vector3(0.0f, 0.0f, 360.0f), 0.25f, Platform::Tweening::RotateMode::FastBeyond360)
        .SetDelay(0.5f)
        .SetLink(t.GetGameObject());
    // The settling tween starts from a callback, so the object is resolved again there and skipped
    // if gone.
    Platform::ObjectRef<Platform::GameObject> link(t.GetGameObject());
    TransformTweens::Scale(&t, 1.6f, 0.25f).SetDelay(0.5f).SetLink(t.GetGameObject()).OnComplete([link] {
        if (Platform::GameObject* go = link.Get()) TransformTweens::Scale(&go->GetTransform(), 1.0f, 0.2f).SetLink(go);
    });
}

void QuickplayChestSlot::UpdateChestInfo(const POCO::Multiplayer::TimedChest& timedChest, ChestState chestState) {
    // All three flags go off first, so no flag of the previous state stays beside the new one.
    SetActive(LockedFlagHolder, false);
    SetActive(UnlockingFlagHolder, false);
    SetActive(OpenFlagHolder, false);
    switch (chestState) {
        case ChestState::LOCKED:
            SetActive(LockedFlagHolder, true);
            if (Localization::LabelGroup* label = OpenTimeLabel.Get()) {
                // A locked chest has no running end yet, so the label shows its rarity's whole
                // opening time, or zero when the rarity is not configured.
                const TimedChestData* data = ChestGUIUtil::GetChestDataByRarity(timedChest.Rarity);
                label->SetText(Utils::TimeUtil::GetTimeFormatted(data != nullptr ? data->SecondsToOpen() : 0, {}, false));
            }
            return;
        case ChestState::UNLOCKING: {
            ChestGUIUtil::CurrentChestUnlocking = timedChest.SlotIndex;
            SetActive(UnlockingFlagHolder, true);
            Platform::ObjectRef<QuickplayChestSlot> self(this);
            // The callback keeps the index, not the record, because the chest may be reloaded or
            // collected before the countdown ends.
            const std::int32_t slotIndex = timedChest.SlotIndex;
            ChestGUIUtil::StartCountdownChestWithCost(
                _countdownTask, Utils::TimeUtil::GetSecondsTillEndDate(timedChest.EndDate), CountdownLabel.Get(), OpenCostLabel.Get(),
                [self, slotIndex] {
                    // Cleared even if this slot is gone, but only while it still names this chest,
                    // so another chest's opening is not forgotten.
                    if (ChestGUIUtil::CurrentChestUnlocking == slotIndex) ChestGUIUtil::CurrentChestUnlocking.reset();
                    QuickplayChestSlot* slot = self.Get();
                    const POCO::Multiplayer::TimedChest* chest = ChestGUIUtil::GetTimeChestBySlotId(slotIndex);
                    if (slot != nullptr && chest != nullptr) slot->UpdateChestInfo(*chest, ChestState::UNLOCKED);
                });
            return;
        }
        case ChestState::UNLOCKED:
            SetActive(OpenFlagHolder, true);
            return;
        case ChestState::COLLECTED:
            Release();
            return;
        default:
            return;
    }
}

// Ends the display, not the opening: CurrentChestUnlocking is left as it is.
void QuickplayChestSlot::Release() {
    SetActive(ContentHolder, false);
    SetActive(LockedFlagHolder, false);
    SetActive(UnlockingFlagHolder, false);
    SetActive(OpenFlagHolder, false);
    for (const auto& ref : ChestCrownsMarkers) {
        if (UIMarkerComponent* marker = ref.Get()) marker->Disable();
    }
    // Left running, the countdown would go on writing the labels and could raise the open flag on
    // an emptied slot.
    ChestGUIUtil::StopCountdownTask(_countdownTask);
    _onClickButton = nullptr;
}

void QuickplayChestSlot::OnAtlasLoaded(const std::string& atlasName) {
    if (Platform::UI::Sprite* icon = ChestIcon.Get()) icon->AtlasName = atlasName;
}

void QuickplayChestSlot::OnClickButton() {
    // The handler is empty before Setup and after Release, so taps on an empty slot are ignored.
    if (_onClickButton) _onClickButton(SlotIndex);
}

bool QuickplayChestSlot::CountdownRunning() const { return !_countdownTask.IsNone() && _countdownTask.IsRunning(); }

void QuickplayChestSlot::OnDestroy() { ChestGUIUtil::StopCountdownTask(_countdownTask); }

void QuickplayChestSlot::RemapReferences(const Platform::CloneMap& map) {
    ChestIcon = map.Map(ChestIcon);
    ContentHolder = map.Map(ContentHolder);
    LockedFlagHolder = map.Map(LockedFlagHolder);
    UnlockingFlagHolder = map.Map(UnlockingFlagHolder);
    OpenFlagHolder = map.Map(OpenFlagHolder);
    OpenTimeLabel = map.Map(OpenTimeLabel);
    OpenCostLabel = map.Map(OpenCostLabel);
    CountdownLabel = map.Map(CountdownLabel);
    for (auto& marker : ChestCrownsMarkers) marker = map.Map(marker);
    _onClickButton = nullptr;
    // The handle is dropped without stopping its task, as the countdown belongs to the source
    // slot; the clone starts its own when set up.
    _countdownTask = {};
}

}  // namespace Corvane::Multiplayer
