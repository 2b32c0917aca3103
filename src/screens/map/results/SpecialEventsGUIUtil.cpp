/*
 * Shows or hides the special-event block, then ties its edges to rows and fills it with one row
 * per line. The bottom edge starts without a row to follow and moves to each new row in turn, so
 * it ends on the last one made.
 */
#include "screens/map/results/SpecialEventsGUIUtil.h"

#include "platform/engine/Object.h"
#include "platform/ui/WidgetAnchors.h"
#include "screens/map/ingame/ObjectiveItemGui.h"

namespace Corvane::GUI::Panels {

void SpecialEventsGUIUtil::SetupSpecialObjectives(
    const std::optional<std::vector<Level::SpecialObjectiveDescription>>& descriptions, Platform::GameObject* lastCondition,
    Platform::Transform* specialEventSpace, Platform::UI::Widget* specialObjectivesWidget,
    const Platform::GameObject* objectivePrefab, Platform::Transform* parent) {
    if (specialEventSpace == nullptr || specialObjectivesWidget == nullptr) return;
    // An absent list and an empty one both hide the block.
    const bool shown = descriptions && !descriptions->empty();
    specialEventSpace->GetGameObject()->SetActive(shown);
    specialObjectivesWidget->GetGameObject()->SetActive(shown);
    if (!shown) return;
    Platform::GameObject* block = specialObjectivesWidget->GetGameObject();
    auto* anchors = block->GetComponent<Platform::UI::WidgetAnchors>();
    if (anchors == nullptr) anchors = block->AddComponent<Platform::UI::WidgetAnchors>();
    // The rows are laid out by their table after this call, and again as they change: the block follows.
    anchors->UpdateEveryFrame = true;
    specialEventSpace->SetAsLastSibling();
    if (lastCondition != nullptr) {
        anchors->SetTop(&lastCondition->GetTransform(), TopOffset);
    } else {
        // The anchors component may be left from an earlier call, so the edge is set even when
        // there is no row to follow.
        anchors->SetTop(nullptr, 0.0f);
    }
    anchors->SetBottom(nullptr, 0.0f);
    if (objectivePrefab == nullptr || parent == nullptr) return;
    for (const Level::SpecialObjectiveDescription& line : *descriptions) {
        // Rows are only added here; those an earlier call put under the same parent stay.
        Platform::GameObject* row = Platform::Object::Instantiate(objectivePrefab, parent);
        if (row == nullptr) continue;
        // Set before the item lookup, so a row without an ObjectiveItemGui still lies inside the
        // block.
        anchors->SetBottom(&row->GetTransform(), BottomOffset);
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
