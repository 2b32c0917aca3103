#pragma once

#include <string>

#include "level/presentation/followers/UIFollowTargetEnhanced.h"
#include "level/presentation/followers/tooltip/TooltipShowRequest.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"

namespace Corvane::Followers::Tooltip {

// The tooltip of a minion skill: title and description, and for an active skill its base and initial
// cooldowns over the active background; a passive skill shows the passive background instead.
class LocalizeTooltipFollower : public UIFollowTargetEnhanced {
public:
    // Localised labels (written through TooltipLabels); every field is optional.
    Platform::ObjectRef<Platform::Component> TitleLabel;
    Platform::ObjectRef<Platform::Component> TitleShadowLabel;
    Platform::ObjectRef<Platform::Component> DescriptionLabel;
    Platform::ObjectRef<Platform::GameObject> InnerContainerCooldown;
    Platform::ObjectRef<Platform::GameObject> ActiveSkillBackground;
    Platform::ObjectRef<Platform::GameObject> PassiveSkillBackground;
    Platform::ObjectRef<Platform::UI::Label> BaseCooldownLabel;
    Platform::ObjectRef<Platform::UI::Label> InitialCooldownLabel;

    void ShowTooltip(const std::string& title, const std::string& description, TooltipShowRequest::Type type,
                     const std::string& baseCooldown, const std::string& initialCooldown);
    void ToogleSkillContainers(bool toogle);

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Followers::Tooltip
