/*
 * Fills the slots with the rewards on offer and keeps at most one of them selected. Setup
 * registers OnSelectItem on each filled slot; a click there moves or clears the selection and
 * switches the confirm button with it. StartClosingPanel undoes both, dropping the selection and
 * the click handlers.
 */
#include "screens/map/rewards/RewardConfirmationPopup.h"

#include <algorithm>
#include <string>

#include "core/collections/EnumCache.h"
#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::Panels {

using LoginRewards::DailyRewardSlot;

void RewardConfirmationPopup::DeactivateConfirm() {
    if (UI::UIButtonEnhanced* confirm = ConfirmButtonBehaviour.Get()) confirm->DisableBehaviour(false, "");
}

void RewardConfirmationPopup::Setup(const std::vector<LoginRewards::DailyLoginReward>& rewards) {
    DeactivateConfirm();
    Rewards = rewards;
    const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    // The shortest list decides: 5 rewards with 6 slots and 4 badges fill 4. Slots and badges past
    // that are left as the template has them.
    const std::size_t shown = std::min({Rewards.size(), RewardSlots.size(), RewardClassSprites.size()});
    for (std::size_t i = 0; i < shown; ++i) {
        const LoginRewards::DailyLoginReward& reward = Rewards[i];
        if (Platform::UI::Sprite* badge = RewardClassSprites[i].Get()) {
            // Only the first item id picks the badge; a reward without items, or with an id the
            // catalogue lacks, hides it.
            const Units::Items::EquipmentConfig* equipment =
                !reward.ItemIds.empty() && catalogue ? catalogue->EquipmentById(reward.ItemIds.front()) : nullptr;
            badge->GetGameObject()->SetActive(equipment != nullptr);
            if (equipment != nullptr) {
                badge->SpriteName = "Class-" + Utils::EnumCache<Units::UnitClassNew>::String(equipment->Type.Class);
            }
        }
        if (DailyRewardSlot* slot = RewardSlots[i].Get()) {
            slot->Set(-1, reward, true, false);
            // StartClosingPanel must unregister this same object and method pair.
            slot->OnItemClick.Register({this, &RewardConfirmationPopup::OnSelectItem});
        }
    }
}

void RewardConfirmationPopup::OnSelectItem(DailyRewardSlot* itemSlot) {
    if (itemSlot == nullptr) return;
    DailyRewardSlot* selected = _selectedSlot.Get();
    if (itemSlot != selected) {
        // The old mark goes before the new one is set, so two slots are never marked together.
        if (selected != nullptr) selected->UnmarkAsSelectedItem();
        _selectedSlot = Platform::ObjectRef<DailyRewardSlot>(itemSlot);
        itemSlot->MarkAsSelectedItem();
        if (UI::UIButtonEnhanced* confirm = ConfirmButtonBehaviour.Get()) confirm->ActivateBehaviour(false);
        return;
    }
    // A press on the slot already selected clears the choice.
    itemSlot->UnmarkAsSelectedItem();
    DeactivateConfirm();
    _selectedSlot.Reset();
}

void RewardConfirmationPopup::StartClosingPanel() {
    UI::GenericConfirmationPopup::StartClosingPanel();
    if (DailyRewardSlot* selected = _selectedSlot.Get()) selected->UnmarkAsSelectedItem();
    // From here on SelectedSlot returns null.
    _selectedSlot.Reset();
    // Walks all slots, including those Setup had no reward for.
    for (const auto& ref : RewardSlots) {
        if (DailyRewardSlot* slot = ref.Get()) slot->OnItemClick.Unregister({this, &RewardConfirmationPopup::OnSelectItem});
    }
}

void RewardConfirmationPopup::RemapReferences(const Platform::CloneMap& map) {
    UI::GenericConfirmationPopup::RemapReferences(map);
    for (auto& sprite : RewardClassSprites) sprite = map.Map(sprite);
    for (auto& slot : RewardSlots) slot = map.Map(slot);
}

}  // namespace Corvane::GUI::Panels
