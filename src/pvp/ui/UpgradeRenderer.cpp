#include "pvp/ui/UpgradeRenderer.h"

#include <string>

#include "platform/engine/CloneMap.h"

namespace Corvane::Multiplayer {

void UpgradeRenderer::RemapReferences(const Platform::CloneMap& map) {
    ConfigLabel = map.Map(ConfigLabel);
    SkullTemplate = map.Map(SkullTemplate);
    SkullsGrid = map.Map(SkullsGrid);
}

void UpgradeRenderer::Setup() {
    if (_built) return;
    _built = true;
    Skulls.Build(SkullTemplate.Get(), SkullsGrid.Get());
}

void UpgradeRenderer::RenderUpgrade(const POCO::Multiplayer::UpgradeBox& upgradeBox) {
    if (!_built) Setup();
    _renderedConfigId = upgradeBox.UpgradeBoxConfigId;
    if (Platform::UI::Label* label = ConfigLabel.Get()) label->SetText(std::to_string(upgradeBox.UpgradeBoxConfigId));
    Skulls.Set(upgradeBox.League);
}

}  // namespace Corvane::Multiplayer
