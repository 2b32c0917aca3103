#include "pvp/ui/PrestigeWarningPopup.h"

#include "platform/engine/CloneMap.h"

namespace Corvane::Multiplayer::GUI::Panels {

void PrestigeWarningPopup::SetInfo(int /*nextPrestigeLevel*/, const POCO::Multiplayer::PrestigeChestConfig* reward) {
    if (reward == nullptr) return;
    _reward = *reward;
}

void PrestigeWarningPopup::RemapReferences(const Platform::CloneMap& map) {
    MultiplayerGenericConfirmationPopup::RemapReferences(map);
    _reward.reset();
}

}  // namespace Corvane::Multiplayer::GUI::Panels
