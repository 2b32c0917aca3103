#pragma once

#include <string>

#include "platform/math/Color.h"
#include "screens/map/rewards/TooltipRewardItemGui.h"

namespace Corvane::GUI::Rewards {

// A player-against-player prize (a minion) among single-player rewards: shown disabled until the
// player has finished the tutorial that opens it, with a tooltip that says which state it is in.
class MultiplayerRewardGui : public TooltipRewardItemGui {
public:
    Platform::Color DisabledColorTint{0.3f, 0.3f, 0.3f, 1.0f};

    bool Enabled() const { return _enabled; }
    void SetEnabledFlag(bool enabled) {
        _enabled = enabled;
        SetEnabled(enabled);
    }
    // Only recolours; the flag stays as it was.
    void SetEnabled(bool enabled);
    void ChangeEnabledKeyDescription(const std::string& titleKey, const std::string& titleDesc);
    void ShowTooltip() override;

    const std::string& EnabledTitleKey() const { return _enabledMinionTitleKey; }
    const std::string& EnabledDescriptionKey() const { return _enableMinionDescKey; }

private:
    void SelectTooltipTipe(const std::string& titleKey, const std::string& textKey);

    bool _enabled = false;
    std::string _enabledMinionTitleKey = "MinionRewardSinglePlayerTutorialFinishedTitle";
    std::string _enableMinionDescKey = "MinionRewardSinglePlayerTutorialFinishedText";
    std::string _disableddMinionTitleKey = "MinionRewardSinglePlayerTutorialUnfinishedTitle";
    std::string _disableMinionDescKey = "MinionRewardSinglePlayerTutorialUnfinishedText";
};

}  // namespace Corvane::GUI::Rewards
