#pragma once

#include <string>

#include "level/presentation/followers/UIFollowTargetHandler.h"
#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "platform/camera/Camera.h"

namespace Corvane::Followers::Tooltip {

// The one handler of the interface's tooltips: a template per kind of tooltip, each shown next to an
// interface element in one call. It follows interface elements, so the interface camera both projects
// targets and places the panels. The caller keeps the returned tooltip and removes it through the
// handler (RemoveFollower, non-instant: a 0.2 s fade) when the press ends.
class TooltipHandler : public UIFollowTargetHandler {
public:
    Platform::ObjectRef<Platform::Camera> UICameraReference;
    Platform::ObjectRef<Platform::GameObject> DefaultTooltipTemplate;
    Platform::ObjectRef<Platform::GameObject> SimpleTooltipTemplate;
    Platform::ObjectRef<Platform::GameObject> DescriptionTooltipTemplate;

    // The stored handler, or the first one in the scene; a destroyed one is never returned.
    static TooltipHandler* Instance();

    // Nothing for an absent target. `type` and `requiredLevel` are accepted and not shown.
    TooltipFollower* ShowTooltip(Platform::GameObject* target, const std::string& title, const std::string& stats,
                                 const std::string& type, const Platform::Vector3& offset, int requiredLevel, bool startHidden);
    // The stats line of a reused tooltip is cleared.
    TooltipFollower* ShowSimpleTooltip(Platform::GameObject* target, const std::string& title, const Platform::Vector3& offset,
                                       bool startHidden);
    TooltipFollower* ShowDescriptionTooltip(Platform::GameObject* target, const std::string& title,
                                            const std::string& description, const Platform::Vector3& offset, bool startHidden);

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    TooltipFollower* Create(Platform::GameObject* target, const Platform::Vector3& offset, Platform::GameObject* templ,
                            bool startHidden);

    static inline Platform::ObjectRef<TooltipHandler> _tooltipInstance;
};

}  // namespace Corvane::Followers::Tooltip
