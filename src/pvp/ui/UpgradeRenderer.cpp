#include "pvp/ui/UpgradeRenderer.h"

#include <string>

#include "platform/engine/CloneMap.h"

namespace Corvane::Multiplayer {

void UpgradeRenderer::RemapReferences(const Platform::CloneMap& map) { ConfigLabel = map.Map(ConfigLabel); }

void UpgradeRenderer::Setup() { _built = true; }

void UpgradeRenderer::RenderUpgrade(const POCO::Multiplayer::UpgradeBox& upgradeBox) {
    if (!_built) Setup();
    _renderedConfigId = upgradeBox.UpgradeBoxConfigId;
    if (Platform::UI::Label* label = ConfigLabel.Get()) label->SetText(std::to_string(upgradeBox.UpgradeBoxConfigId));
}

}  // namespace Corvane::Multiplayer
