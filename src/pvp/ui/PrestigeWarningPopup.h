#pragma once

#include <optional>

#include "net/records/pvp/PrestigeChestConfig.h"
#include "pvp/ui/MultiplayerGenericConfirmationPopup.h"

namespace Corvane::Multiplayer::GUI::Panels {

// Asks before a prestige reset, showing what the next prestige level grants. The reward's widgets
// (its currency and skill icons with their tooltips) belong to the mode's home screen's issue; this
// popup keeps the reward it was given.
class PrestigeWarningPopup : public MultiplayerGenericConfirmationPopup {
public:
    // The level is not shown; a missing reward shows nothing.
    void SetInfo(int nextPrestigeLevel, const POCO::Multiplayer::PrestigeChestConfig* reward);
    const std::optional<POCO::Multiplayer::PrestigeChestConfig>& Reward() const { return _reward; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::optional<POCO::Multiplayer::PrestigeChestConfig> _reward;
};

}  // namespace Corvane::Multiplayer::GUI::Panels
