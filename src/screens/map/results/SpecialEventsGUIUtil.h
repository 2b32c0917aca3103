#pragma once

#include <optional>
#include <vector>

#include "level/flow/scene/SpecialObjectiveDescription.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widget.h"

namespace Corvane::GUI::Panels {

// The special-event block of an objective list: with objective lines, the space and the block are
// shown, the space goes to the end of its parent and one objective row per line is added under the
// parent (marked succeeded or failed when the line shows its outcome); without lines both are
// hidden. Nothing happens without the space or the block. The widget toolkit has no anchors, so the
// block follows the rows by the table's order rather than by anchor offsets.
class SpecialEventsGUIUtil {
public:
    static void SetupSpecialObjectives(const std::optional<std::vector<Level::SpecialObjectiveDescription>>& descriptions,
                                       Platform::GameObject* lastCondition, Platform::Transform* specialEventSpace,
                                       Platform::UI::Widget* specialObjectivesWidget, const Platform::GameObject* objectivePrefab,
                                       Platform::Transform* parent);
};

}  // namespace Corvane::GUI::Panels
