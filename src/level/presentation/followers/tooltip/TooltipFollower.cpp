/*
 * Writes a title, its shadow and a stats text into whichever labels exist, empties the type line
 * and shows the panel.
 */
#include "level/presentation/followers/tooltip/TooltipFollower.h"

#include "platform/engine/CloneMap.h"

namespace Corvane::Followers::Tooltip {

void TooltipFollower::ShowTooltip(const std::string& title, const std::string& stats, const std::string& type) {
    (void)type;
    if (Platform::UI::Label* label = TitleText.Get()) {
        label->SetText(title);
        if (Platform::UI::Label* shadow = TitleTextShadow.Get()) shadow->SetText(title);
    }
    if (Platform::UI::Label* label = StatsText.Get()) label->SetText(stats);
    // Clears what a reused panel or its template may hold here.
    if (Platform::UI::Label* label = TypeText.Get()) label->SetText(std::string());
    ShowFollower();
}

void TooltipFollower::RemapReferences(const Platform::CloneMap& map) {
    // Base first, then each label; a new reference field needs its own line here.
    UIFollowTargetEnhanced::RemapReferences(map);
    TitleText = map.Map(TitleText);
    StatsText = map.Map(StatsText);
    TypeText = map.Map(TypeText);
    TitleTextShadow = map.Map(TitleTextShadow);
}

}  // namespace Corvane::Followers::Tooltip
