/*
 * Shows tooltips beside interface elements by taking a follower from the base handler, checking
 * that it is of the expected kind and filling in its texts. The Show methods pass through Create,
 * which returns null on failure, so callers must test the result. Two multiplayer templates come
 * from a load that may finish later: InitializeMultiplayer starts it, and until it arrives the
 * multiplayer tooltips return null. ReleaseMultiplayer ends that mode, and a generation counter
 * keeps loads begun before it from writing into the handler afterwards.
 */
#include "level/presentation/followers/tooltip/TooltipHandler.h"

#include "platform/engine/CloneMap.h"
#include "platform/log/LogSink.h"

namespace Corvane::Followers::Tooltip {

// The stored reference yields null once its handler is destroyed; the scene is then searched and
// the find kept for the next call. The result is null when the search finds nothing.
TooltipHandler* TooltipHandler::Instance() {
    if (TooltipHandler* stored = _tooltipInstance->Get()) return stored;
    TooltipHandler* found = Platform::Object::FindObjectOfType<TooltipHandler>();
    _tooltipInstance = found;
    return found;
}

void TooltipHandler::Awake() {
    UIFollowTargetHandler::Awake();
    // The latest handler to wake takes the slot, replacing one stored before it.
    _tooltipInstance = this;
    Setup(UICameraReference.Get(), UICameraReference.Get(), DefaultTooltipTemplate.Get());
}

void TooltipHandler::OnDestroy() {
    // Clears the slot only while it still names this handler: another that woke meanwhile keeps
    // its place.
    if (_tooltipInstance->Get() == this) _tooltipInstance->Reset();
    UIFollowTargetHandler::OnDestroy();
}

void TooltipHandler::RemapReferences(const Platform::CloneMap& map) {
    UIFollowTargetHandler::RemapReferences(map);
    UICameraReference = map.Map(UICameraReference);
    DefaultTooltipTemplate = map.Map(DefaultTooltipTemplate);
    SimpleTooltipTemplate = map.Map(SimpleTooltipTemplate);
    DescriptionTooltipTemplate = map.Map(DescriptionTooltipTemplate);
    SimpleLocalizedTooltipTemplate = map.Map(SimpleLocalizedTooltipTemplate);
    MultiplayerSkillTooltipTemplate = map.Map(MultiplayerSkillTooltipTemplate);
    MultiplayerStatsTooltipTemplate = map.Map(MultiplayerStatsTooltipTemplate);
    // By reference, so the entries are rewritten in place.
    for (auto& tooltip : multiplayerTooltips) tooltip = map.Map(tooltip);
}

// Common path of the Show methods: F is the follower class the caller fills, and kind is its name
// for the log message alone. Null comes back for an absent target, when no follower could be made,
// or when the template carries a different follower.
template <class F>
F* TooltipHandler::Create(Platform::GameObject* target, const Platform::Vector3& offset, Platform::GameObject* templ,
                          bool startHidden, const char* kind) {
    if (target == nullptr) return nullptr;
    UIFollowTargetEnhanced* follower = CreateFollower(target, offset, templ, startHidden);
    if (follower == nullptr) return nullptr;
    // CreateFollower returns the base type; the cast finds out at run time whether the template
    // really carries an F.
    auto* tooltip = dynamic_cast<F*>(follower);
    if (tooltip == nullptr) {
        // A template without the tooltip's follower: give the follower back rather than leave it up.
        Platform::Debug::LogError(std::string("TooltipHandler: the tooltip template carries no ") + kind);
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
    // A null template leaves the choice to the default one handed to Setup in Awake.
    return ShowTooltip(target, title, stats, type, offset, requiredLevel, startHidden, nullptr);
}

TooltipFollower* TooltipHandler::ShowTooltip(Platform::GameObject* target, const std::string& title, const std::string& stats,
                                             const std::string& type, const Platform::Vector3& offset, int requiredLevel,
                                             bool startHidden, Platform::GameObject* templ) {
    (void)requiredLevel;
    auto* tooltip = Create<TooltipFollower>(target, offset, templ, startHidden, "TooltipFollower");
    if (tooltip != nullptr) tooltip->ShowTooltip(title, stats, type);
    return tooltip;
}

TooltipFollower* TooltipHandler::ShowSimpleTooltip(Platform::GameObject* target, const std::string& title,
                                                   const Platform::Vector3& offset, bool startHidden) {
    return ShowTooltip(target, title, std::string(), std::string(), offset, -1, startHidden, SimpleTooltipTemplate.Get());
}

TooltipFollower* TooltipHandler::ShowDescriptionTooltip(Platform::GameObject* target, const std::string& title,
                                                        const std::string& description, const Platform::Vector3& offset,
                                                        bool startHidden) {
    // The description goes into the stats label; the type stays empty.
    return ShowTooltip(target, title, description, std::string(), offset, -1, startHidden, DescriptionTooltipTemplate.Get());
}

LocalizedSimpleTooltipFollower* TooltipHandler::ShowSimpleLocalizedTooltip(Platform::GameObject* target,
                                                                           const std::string& title,
                                                                           const std::string& description,
                                                                           const Platform::Vector3& offset, bool startHidden) {
    // No separate check for an unset template: should a follower of another kind come back, Create
    // logs it, removes it and returns null.
    auto* tooltip = Create<LocalizedSimpleTooltipFollower>(target, offset, SimpleLocalizedTooltipTemplate.Get(), startHidden,
                                                           "LocalizedSimpleTooltipFollower");
    if (tooltip != nullptr) tooltip->ShowTooltip(title, description);
    return tooltip;
}

LocalizeTooltipFollower* TooltipHandler::ShowMultiplayerSmallTooltip(Platform::GameObject* target, const std::string& title,
                                                                     const std::string& description,
                                                                     const Platform::Vector3& offset, bool startHidden,
                                                                     TooltipShowRequest::Type tooltipType,
                                                                     const std::string& baseCooldown,
                                                                     const std::string& initialCooldown) {
    // Tested ahead of the template, so an absent target returns quietly instead of logging a
    // missing template.
    if (target == nullptr) return nullptr;
    Platform::GameObject* templ = MultiplayerSkillTooltipTemplate.Get();
    if (templ == nullptr) {
        // The default template carries another kind of follower: nothing to show until the load arrives.
        Platform::Debug::LogError("TooltipHandler: the multiplayer skill tooltip template has not arrived");
        return nullptr;
    }
    auto* tooltip = Create<LocalizeTooltipFollower>(target, offset, templ, startHidden, "LocalizeTooltipFollower");
    if (tooltip == nullptr) return nullptr;
    // Listed so that ReleaseMultiplayer can destroy the object even if the caller has long removed
    // the tooltip.
    Remember(tooltip->GetGameObject());
    tooltip->ShowTooltip(title, description, tooltipType, baseCooldown, initialCooldown);
    return tooltip;
}

MultiplayerStatsTooltipFollower* TooltipHandler::ShowMultiplayerStatsTooltipFollower(Platform::GameObject* target,
                                                                                     const Platform::Vector3& offset,
                                                                                     bool startHidden) {
    if (target == nullptr) return nullptr;
    Platform::GameObject* templ = MultiplayerStatsTooltipTemplate.Get();
    if (templ == nullptr) {
        Platform::Debug::LogError("TooltipHandler: the multiplayer stats tooltip template has not arrived");
        return nullptr;
    }
    auto* tooltip = Create<MultiplayerStatsTooltipFollower>(target, offset, templ, startHidden,
                                                           "MultiplayerStatsTooltipFollower");
    if (tooltip == nullptr) return nullptr;
    Remember(tooltip->GetGameObject());
    tooltip->ShowTooltip();
    return tooltip;
}

void TooltipHandler::Remember(Platform::GameObject* tooltip) {
    // A pooled object shown again is listed once, not once per show.
    for (const auto& listed : multiplayerTooltips) {
        if (listed.Get() == tooltip) return;
    }
    multiplayerTooltips.emplace_back(tooltip);
}

// One routine serves both templates: slot and flag are member pointers naming the field to fill
// and its pending mark. Nothing is requested when the slot is filled or a request is pending.
void TooltipHandler::Load(const std::string& asset, Platform::ObjectRef<Platform::GameObject> TooltipHandler::* slot,
                          bool TooltipHandler::* flag) {
    // A scene that names no template of a kind loads none.
    if (asset.empty() || (this->*slot).Get() != nullptr || this->*flag) return;
    if (!LoadTemplate) {
        Platform::Debug::LogError("TooltipHandler: no template loader for " + asset);
        return;
    }
    // Set before the call, because a loader that delivers at once clears the flag inside
    // LoadTemplate; setting it afterwards would leave it stuck at true.
    this->*flag = true;
    Platform::ObjectRef<TooltipHandler> self(this);
    // A load started at generation 0 that arrives after one ReleaseMultiplayer finds 1 and
    // returns, touching neither the slot nor the pending flag of a newer load.
    const int generation = _multiplayerGeneration;
    LoadTemplate(MultiplayerBundle, asset, [self, slot, flag, generation](Platform::GameObject* templ) {
        TooltipHandler* handler = self.Get();
        // The handler went with its scene, or released the multiplayer mode while the load was under way.
        if (handler == nullptr || handler->_multiplayerGeneration != generation) return;
        handler->*flag = false;
        handler->*slot = templ;
    });
}

void TooltipHandler::InitializeMultiplayer() {
    Load(MultiplayerSkillTooltipAsset, &TooltipHandler::MultiplayerSkillTooltipTemplate, &TooltipHandler::_skillTemplatePending);
    Load(MultiplayerStatsTooltipAsset, &TooltipHandler::MultiplayerStatsTooltipTemplate, &TooltipHandler::_statsTemplatePending);
}

void TooltipHandler::ReleaseMultiplayer() {
    MultiplayerSkillTooltipTemplate.Reset();
    MultiplayerStatsTooltipTemplate.Reset();
    _skillTemplatePending = false;
    _statsTemplatePending = false;
    // The pending flags are cleared above, so a new InitializeMultiplayer may request again at
    // once; the raised number shuts out callbacks of the earlier requests.
    ++_multiplayerGeneration;
    for (auto it = multiplayerTooltips.rbegin(); it != multiplayerTooltips.rend(); ++it) {
        // Entries whose object is already destroyed yield null and are passed over.
        if (Platform::GameObject* go = it->Get()) Platform::Object::Destroy(go);
    }
    multiplayerTooltips.clear();
    Release();
}

}  // namespace Corvane::Followers::Tooltip
