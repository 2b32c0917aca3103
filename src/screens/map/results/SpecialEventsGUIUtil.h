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
// hidden. Nothing happens without the space or the block. The block's top edge follows the last
// ordinary objective row and its bottom edge the last special row, each the offset below that row's
// bottom edge, so the block frames the special rows whatever the rows above it and their heights; with
// no ordinary row its top stays where the layout put it, with no special row its bottom does.
class SpecialEventsGUIUtil {
public:
    static constexpr float TopOffset = -135.0f;
    static constexpr float BottomOffset = -68.0f;
    static void SetupSpecialObjectives(const std::optional<std::vector<Level::SpecialObjectiveDescription>>& descriptions,
                                       Platform::GameObject* lastCondition, Platform::Transform* specialEventSpace,
                                       Platform::UI::Widget* specialObjectivesWidget, const Platform::GameObject* objectivePrefab,
                                       Platform::Transform* parent);
};

}  // namespace Corvane::GUI::Panels
