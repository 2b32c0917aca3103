#pragma once

#include <string>

#include "level/presentation/followers/UIFollowTargetEnhanced.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"

namespace Corvane::Followers::Tooltip {

// A tooltip of a title (a label group: the text with its outline and shadow copies) and a description.
// Both are optional.
class LocalizedSimpleTooltipFollower : public UIFollowTargetEnhanced {
public:
    // The label group of the title (written through TooltipLabels).
    Platform::ObjectRef<Platform::Component> Title;
    Platform::ObjectRef<Platform::UI::Label> Description;

    void ShowTooltip(const std::string& title, const std::string& description);

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Followers::Tooltip
