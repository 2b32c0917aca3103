/*
 * Fills a tooltip's title group and description, then shows it; after cloning, its references are
 * passed through the clone map.
 */
#include "level/presentation/followers/tooltip/LocalizedSimpleTooltipFollower.h"

#include "level/presentation/followers/tooltip/TooltipLabels.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::Followers::Tooltip {

void LocalizedSimpleTooltipFollower::ShowTooltip(const std::string& title, const std::string& description) {
    TooltipLabels::SetGroupText(Title.Get(), title);
    if (Platform::UI::Label* label = Description.Get()) label->SetText(description);
    // Shown last, so the panel comes up with its new texts already written.
    ShowFollower();
}

void LocalizedSimpleTooltipFollower::RemapReferences(const Platform::CloneMap& map) {
    UIFollowTargetEnhanced::RemapReferences(map);
    Title = map.Map(Title);
    Description = map.Map(Description);
}

}  // namespace Corvane::Followers::Tooltip
