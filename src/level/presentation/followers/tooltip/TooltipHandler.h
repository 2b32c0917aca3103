#pragma once

#include <functional>
#include <string>
#include <vector>

#include "level/LevelSceneObjects.h"
#include "level/presentation/followers/UIFollowTargetHandler.h"
#include "level/presentation/followers/tooltip/LocalizeTooltipFollower.h"
#include "level/presentation/followers/tooltip/LocalizedSimpleTooltipFollower.h"
#include "level/presentation/followers/tooltip/MultiplayerStatsTooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipShowRequest.h"
#include "platform/camera/Camera.h"
#include "level/LevelSeams.h"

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
    Platform::ObjectRef<Platform::GameObject> SimpleLocalizedTooltipTemplate;
    // Loaded on demand by InitializeMultiplayer, forgotten by ReleaseMultiplayer.
    Platform::ObjectRef<Platform::GameObject> MultiplayerSkillTooltipTemplate;
    Platform::ObjectRef<Platform::GameObject> MultiplayerStatsTooltipTemplate;
    std::string MultiplayerSkillTooltipAsset;
    std::string MultiplayerStatsTooltipAsset;
    // Every multiplayer tooltip object shown since the last ReleaseMultiplayer, each once.
    std::vector<Platform::ObjectRef<Platform::GameObject>> multiplayerTooltips;

    static constexpr const char* MultiplayerBundle = "multiplayer/ui";
    // Loads a template object out of a bundle (with its dependencies) and hands it over when it arrives;
    // a failed load never calls back. Installed by the composition root.
    using TemplateLoader = std::function<void(const std::string& bundle, const std::string& asset,
                                              std::function<void(Platform::GameObject*)> arrived)>;
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::LoadTooltipTemplate> LoadTemplate{};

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

    TooltipFollower* ShowTooltip(Platform::GameObject* target, const std::string& title, const std::string& stats,
                                 const std::string& type, const Platform::Vector3& offset, int requiredLevel, bool startHidden,
                                 Platform::GameObject* templ);
    LocalizedSimpleTooltipFollower* ShowSimpleLocalizedTooltip(Platform::GameObject* target, const std::string& title,
                                                               const std::string& description, const Platform::Vector3& offset,
                                                               bool startHidden);
    // Nothing (logged) before the multiplayer templates have arrived.
    LocalizeTooltipFollower* ShowMultiplayerSmallTooltip(Platform::GameObject* target, const std::string& title,
                                                         const std::string& description, const Platform::Vector3& offset,
                                                         bool startHidden, TooltipShowRequest::Type tooltipType,
                                                         const std::string& baseCooldown, const std::string& initialCooldown);
    MultiplayerStatsTooltipFollower* ShowMultiplayerStatsTooltipFollower(Platform::GameObject* target,
                                                                         const Platform::Vector3& offset, bool startHidden);

    // Starts loading each multiplayer template not yet set (once while its load is under way).
    void InitializeMultiplayer();
    // Forgets the multiplayer templates (a load still under way is dropped when it arrives), destroys the
    // multiplayer tooltips still alive, last to first, then releases the pools.
    void ReleaseMultiplayer();

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    template <class F>
    F* Create(Platform::GameObject* target, const Platform::Vector3& offset, Platform::GameObject* templ, bool startHidden,
              const char* kind);
    void Remember(Platform::GameObject* tooltip);
    void Load(const std::string& asset, Platform::ObjectRef<Platform::GameObject> TooltipHandler::* slot,
              bool TooltipHandler::* flag);

    bool _skillTemplatePending = false;
    bool _statsTemplatePending = false;
    int _multiplayerGeneration = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSceneObjects::TooltipHandler> _tooltipInstance{};
};

}  // namespace Corvane::Followers::Tooltip
