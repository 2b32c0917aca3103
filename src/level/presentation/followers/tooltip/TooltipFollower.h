#pragma once

#include <string>

#include "level/presentation/followers/UIFollowTargetEnhanced.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"

namespace Corvane::Followers::Tooltip {

// A tooltip panel next to a pressed interface element: a title (with its shadow), a stats or
// description text and a type line. Every label is optional.
class TooltipFollower : public UIFollowTargetEnhanced {
public:
    Platform::ObjectRef<Platform::UI::Label> TitleText;
    Platform::ObjectRef<Platform::UI::Label> StatsText;
    Platform::ObjectRef<Platform::UI::Label> TypeText;
    Platform::ObjectRef<Platform::UI::Label> TitleTextShadow;

    // The type line is always left empty: the kind of the element is not shown.
    void ShowTooltip(const std::string& title, const std::string& stats, const std::string& type);

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Followers::Tooltip
