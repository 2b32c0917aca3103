#include "level/presentation/followers/tooltip/TooltipHandler.h"

#include "platform/engine/CloneMap.h"
#include "platform/log/LogSink.h"

namespace Corvane::Followers::Tooltip {

TooltipHandler* TooltipHandler::Instance() {
    if (TooltipHandler* stored = _tooltipInstance.Get()) return stored;
    TooltipHandler* found = Platform::Object::FindObjectOfType<TooltipHandler>();
    _tooltipInstance = found;
    return found;
}

void TooltipHandler::Awake() {
    UIFollowTargetHandler::Awake();
    _tooltipInstance = this;
    Setup(UICameraReference.Get(), UICameraReference.Get(), DefaultTooltipTemplate.Get());
}

void TooltipHandler::OnDestroy() {
    if (_tooltipInstance.Get() == this) _tooltipInstance.Reset();
    UIFollowTargetHandler::OnDestroy();
}

void TooltipHandler::RemapReferences(const Platform::CloneMap& map) {
    UIFollowTargetHandler::RemapReferences(map);
    UICameraReference = map.Map(UICameraReference);
    DefaultTooltipTemplate = map.Map(DefaultTooltipTemplate);
    SimpleTooltipTemplate = map.Map(SimpleTooltipTemplate);
    DescriptionTooltipTemplate = map.Map(DescriptionTooltipTemplate);
}

TooltipFollower* TooltipHandler::Create(Platform::GameObject* target, const Platform::Vector3& offset,
                                        Platform::GameObject* templ, bool startHidden) {
    if (target == nullptr) return nullptr;
    UIFollowTargetEnhanced* follower = CreateFollower(target, offset, templ, startHidden);
    if (follower == nullptr) return nullptr;
    auto* tooltip = dynamic_cast<TooltipFollower*>(follower);
    if (tooltip == nullptr) {
        // A template without the tooltip's follower: give the follower back rather than leave it up.
        Platform::Debug::LogError("TooltipHandler: the tooltip template carries no TooltipFollower");
        RemoveFollower(follower, -1, true);
        return nullptr;
    }
    // A tooltip never hides for lying inside the bounding area; leaving it, it is drawn at its edge.
    tooltip->HideIfInsideBounds = false;
    return tooltip;
}

TooltipFollower* TooltipHandler::ShowTooltip(Platform::GameObject* target, const std::string& title, const std::string& stats,
                                             const std::string& type, const Platform::Vector3& offset, int requiredLevel,
                                             bool startHidden) {
    (void)requiredLevel;
    TooltipFollower* tooltip = Create(target, offset, nullptr, startHidden);
    if (tooltip != nullptr) tooltip->ShowTooltip(title, stats, type);
    return tooltip;
}

TooltipFollower* TooltipHandler::ShowSimpleTooltip(Platform::GameObject* target, const std::string& title,
                                                   const Platform::Vector3& offset, bool startHidden) {
    TooltipFollower* tooltip = Create(target, offset, SimpleTooltipTemplate.Get(), startHidden);
    if (tooltip != nullptr) tooltip->ShowTooltip(title, std::string(), std::string());
    return tooltip;
}

TooltipFollower* TooltipHandler::ShowDescriptionTooltip(Platform::GameObject* target, const std::string& title,
                                                        const std::string& description, const Platform::Vector3& offset,
                                                        bool startHidden) {
    TooltipFollower* tooltip = Create(target, offset, DescriptionTooltipTemplate.Get(), startHidden);
    if (tooltip != nullptr) tooltip->ShowTooltip(title, description, std::string());
    return tooltip;
}

}  // namespace Corvane::Followers::Tooltip
