/*
 * Draws an upgrade box on a card. RenderUpgrade builds the skulls through Setup if nobody has done
 * so, then sets the label, frame, icon, statistic and skulls. The background can be shown or
 * hidden separately, and drawing a box leaves that choice alone.
 */
#include "pvp/ui/UpgradeRenderer.h"

#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/ui/MultiplayerUIUtils.h"

namespace Corvane::Multiplayer {

void UpgradeRenderer::RemapReferences(const Platform::CloneMap& map) {
    ConfigLabel = map.Map(ConfigLabel);
    SkullTemplate = map.Map(SkullTemplate);
    SkullsGrid = map.Map(SkullsGrid);
    Background = map.Map(Background);
    Sprite = map.Map(Sprite);
    buffUI = map.Map(buffUI);
}

void UpgradeRenderer::ShowBackground() {
    if (Platform::UI::Sprite* background = Background.Get()) background->GetGameObject()->SetActive(true);
}

void UpgradeRenderer::HideBackground() {
    if (Platform::UI::Sprite* background = Background.Get()) background->GetGameObject()->SetActive(false);
}

void UpgradeRenderer::Setup() {
    if (_built) return;
    // Set whatever the template and grid handles hold, so later calls return at once and Build
    // runs a single time.
    _built = true;
    Skulls.Build(SkullTemplate.Get(), SkullsGrid.Get());
}

void UpgradeRenderer::RenderUpgrade(const POCO::Multiplayer::UpgradeBox& upgradeBox) {
    // Skulls.Set below works on what Setup built, so a card drawn without an earlier Setup builds
    // itself here.
    if (!_built) Setup();
    _renderedConfigId = upgradeBox.UpgradeBoxConfigId;
    if (Platform::UI::Label* label = ConfigLabel.Get()) label->SetText(std::to_string(upgradeBox.UpgradeBoxConfigId));
    if (Platform::UI::Sprite* background = Background.Get()) {
        background->SpriteName = MultiplayerUIUtils::GetRarityFrameName(POCO::Multiplayer::Rarity::Common);
    }
    // A box naming no configuration keeps the card's picture rather than showing blanks.
    if (const POCO::Multiplayer::UpgradeBoxConfig* config = MinionUtils::GetUpgradeBoxConfig(upgradeBox.UpgradeBoxConfigId)) {
        if (Platform::UI::Sprite* icon = Sprite.Get()) icon->SpriteName = MultiplayerUIUtils::GetUpgradeBoxIconName(*config);
        if (GUI::BuffUI* buff = buffUI.Get()) {
            // Activated only once a configuration is found; an unknown box leaves the statistic as
            // it was.
            buff->GetGameObject()->SetActive(true);
            buff->SetAttributeSprite(MultiplayerUIUtils::GetUpgradeboxStatIcon(config->Archetype));
        }
    }
    // The league comes from the box itself, so the skulls are updated even when its configuration
    // is unknown.
    Skulls.Set(upgradeBox.League);
}

}  // namespace Corvane::Multiplayer
