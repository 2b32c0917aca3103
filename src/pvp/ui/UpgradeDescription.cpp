#include "pvp/ui/UpgradeDescription.h"

#include <string>

#include "platform/engine/CloneMap.h"

namespace Corvane::Multiplayer {

void UpgradeDescription::RemapReferences(const Platform::CloneMap& map) { ConfigLabel = map.Map(ConfigLabel); }

void UpgradeDescription::Setup() { ++_setups; }

void UpgradeDescription::ShowUpgradeBox(const POCO::Multiplayer::UpgradeBox& upgradeBox) {
    _shownConfigId = upgradeBox.UpgradeBoxConfigId;
    if (Platform::UI::Label* label = ConfigLabel.Get()) label->SetText(std::to_string(upgradeBox.UpgradeBoxConfigId));
}

}  // namespace Corvane::Multiplayer
