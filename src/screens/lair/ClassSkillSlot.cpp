#include "screens/lair/ClassSkillSlot.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/TouchArea.h"
#include "screens/lair/ClassSkillsPanel.h"

namespace Corvane::Lair {

namespace {
// Active skills are numbered 1 to 999; a higher number is a passive skill, which has no slot.
constexpr int FirstActiveSkillId = 1;
constexpr int LastActiveSkillId = 999;
}  // namespace

bool ClassSkillSlot::Dropped(int skillId) {
    if (skillId < FirstActiveSkillId || skillId > LastActiveSkillId) return false;
    // A bar no longer on screen takes no drop.
    if (!GetGameObject()->ActiveInHierarchy()) return false;
    auto* panel = ClassSkillsPanel::Instance();
    return panel != nullptr && panel->EquipSkill(skillId, SlotIndex);
}

void ClassSkillSlot::DragCancelled() {
    if (auto* panel = ClassSkillsPanel::Instance()) panel->UnequipSkill(SlotIndex);
}

void ClassSkillSlot::Show(const std::string& sprite, bool takesTouches, bool feedbackActive) {
    SlotSprite = sprite;
    FeedbackActive = feedbackActive;
    for (auto* area : GetGameObject()->GetComponents<Platform::UI::TouchArea>()) area->SetEnabled(takesTouches);
}

void ClassSkillSlot::Start() {
    if (auto* panel = ClassSkillsPanel::Instance()) panel->UpdateSkillSlot(SlotIndex);
}

}  // namespace Corvane::Lair
