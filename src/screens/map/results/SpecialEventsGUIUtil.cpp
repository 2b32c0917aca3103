#include "screens/map/results/SpecialEventsGUIUtil.h"

#include "platform/engine/Object.h"
#include "screens/map/ingame/ObjectiveItemGui.h"

namespace Corvane::GUI::Panels {

void SpecialEventsGUIUtil::SetupSpecialObjectives(
    const std::optional<std::vector<Level::SpecialObjectiveDescription>>& descriptions, Platform::GameObject* lastCondition,
    Platform::Transform* specialEventSpace, Platform::UI::Widget* specialObjectivesWidget,
    const Platform::GameObject* objectivePrefab, Platform::Transform* parent) {
    (void)lastCondition;
    if (specialEventSpace == nullptr || specialObjectivesWidget == nullptr) return;
    const bool shown = descriptions && !descriptions->empty();
    specialEventSpace->GetGameObject()->SetActive(shown);
    specialObjectivesWidget->GetGameObject()->SetActive(shown);
    if (!shown) return;
    specialEventSpace->SetAsLastSibling();
    if (objectivePrefab == nullptr || parent == nullptr) return;
    for (const Level::SpecialObjectiveDescription& line : *descriptions) {
        Platform::GameObject* row = Platform::Object::Instantiate(objectivePrefab, parent);
        if (row == nullptr) continue;
        row->SetActive(true);
        ObjectiveItemGui* item = row->GetComponentInChildren<ObjectiveItemGui>(true);
        if (item == nullptr) continue;
        item->Setup(line.Title, line.Reward, line.HideCheckbox, line.TitleIsText);
        if (!line.CanShowCompletedStatus) continue;
        if (line.IsCompleted) {
            item->Success();
        } else {
            item->Fail();
        }
    }
}

}  // namespace Corvane::GUI::Panels
