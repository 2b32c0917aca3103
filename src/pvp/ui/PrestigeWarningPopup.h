#pragma once

#include <optional>

#include "level/presentation/followers/tooltip/LocalizeTooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipShowRequest.h"
#include "net/records/pvp/PrestigeChestConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "pvp/ui/MultiplayerGenericConfirmationPopup.h"

namespace Corvane::Multiplayer::GUI::Panels {

// Asks before a prestige reset, listing what the next prestige level grants: its rubies, then the
// icon of each active minion skill it unlocks, whose long press shows the skill's tooltip.
class PrestigeWarningPopup : public MultiplayerGenericConfirmationPopup {
public:
    using TooltipShowRequest = Followers::Tooltip::TooltipShowRequest;

    Platform::ObjectRef<Platform::UI::Grid> RewardsContainer;
    Platform::ObjectRef<Platform::UI::ScrollView> ScrollView;
    // Templates of a skill icon (`MinionSkillUI`) and of a currency amount (`CurrencyIconUI`).
    Platform::ObjectRef<Platform::GameObject> SkillIconPrefab;
    Platform::ObjectRef<Platform::GameObject> CurrencyIconPrefab;

    // The level is not shown; a missing reward shows nothing.
    void SetInfo(int nextPrestigeLevel, const POCO::Multiplayer::PrestigeChestConfig* reward);
    const std::optional<POCO::Multiplayer::PrestigeChestConfig>& Reward() const { return _reward; }

    void Handle_SkillLongClickStart(const TooltipShowRequest& request);
    void Handle_SkillLongClickEnd(const TooltipShowRequest& request);
    Followers::Tooltip::LocalizeTooltipFollower* Tooltip() const { return _tooltip.Get(); }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::optional<POCO::Multiplayer::PrestigeChestConfig> _reward;
    Platform::ObjectRef<Followers::Tooltip::LocalizeTooltipFollower> _tooltip;
};

}  // namespace Corvane::Multiplayer::GUI::Panels
