/*
 * Fills the upgrade box panel from a box record. Setup clones the skull template into the grid
 * once and keeps the clones in _skulls; ShowUpgradeBox then switches those same clones on or off
 * and recolours them for each box. Setup has to come first, since without clones the skull loop
 * has nothing to light.
 */
#include "pvp/ui/UpgradeDescription.h"

#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/ui/MultiplayerUIUtils.h"

namespace Corvane::Multiplayer {

void UpgradeDescription::Setup() {
    ++_setups;
    Platform::GameObject* skull = SkullTemplate.Get();
    Platform::UI::Grid* grid = SkullsGrid.Get();
    // The count above rises on each call, but the clones are made once: afterwards _skulls is
    // filled and the template handle is empty.
    if (skull != nullptr && grid != nullptr && _skulls.empty()) {
        for (int i = 0; i < Skulls; ++i) _skulls.emplace_back(Platform::Object::Instantiate(skull, grid->GetTransform())->GetComponent<Platform::UI::Sprite>());
        Platform::Object::Destroy(skull);
        SkullTemplate.Reset();
    }
    MultiplayerUIUtils::RepositionNextFrame(grid);
}

void UpgradeDescription::ShowUpgradeBox(const POCO::Multiplayer::UpgradeBox& upgradeBox) {
    _shownConfigId = upgradeBox.UpgradeBoxConfigId;
    if (Platform::UI::Label* label = ConfigLabel.Get()) label->SetText(std::to_string(upgradeBox.UpgradeBoxConfigId));
    // A box naming no configuration keeps the panel's picture and texts rather than showing blanks.
    if (const POCO::Multiplayer::UpgradeBoxConfig* config = MultiplayerUIUtils::GetUpgradeBoxconfigById(upgradeBox.UpgradeBoxConfigId)) {
        if (Platform::UI::Sprite* sprite = UpgradeSprite.Get()) sprite->SpriteName = MultiplayerUIUtils::GetUpgradeBoxDescriptionIcon(*config);
        if (Localization::LabelGroup* name = Name.Get()) name->SetText(MinionUtils::GetUpgradeBoxLocalizedName(*config));
        if (Localization::LabelGroup* text = Description.Get()) text->SetText(MinionUtils::GetUpgradeBoxLocalizedDescriptionWithtAttributValue(upgradeBox));
    }
    const int skulls = MultiplayerUIUtils::GetSkullsShown(upgradeBox.League);
    // White is a neutral filler for a league without skulls, as the clones are hidden then anyway.
    const Platform::Color colour = skulls > 0 ? MultiplayerUIUtils::GetSkullColor(upgradeBox.League) : Platform::Color::white;
    for (std::size_t i = 0; i < _skulls.size(); ++i) {
        Platform::UI::Sprite* sprite = _skulls[i].Get();
        if (sprite == nullptr) continue;
        // With 3 skulls to show, clones 0, 1 and 2 are active and 3 and 4 are hidden.
        sprite->GetGameObject()->SetActive(static_cast<int>(i) < skulls);
        sprite->SetColor(colour);
    }
    if (Platform::UI::Grid* grid = SkullsGrid.Get()) grid->Reposition();
}

void UpgradeDescription::RemapReferences(const Platform::CloneMap& map) {
    ConfigLabel = map.Map(ConfigLabel);
    Name = map.Map(Name);
    Description = map.Map(Description);
    UpgradeSprite = map.Map(UpgradeSprite);
    SkullsGrid = map.Map(SkullsGrid);
    SkullTemplate = map.Map(SkullTemplate);
    // Setup builds only into an empty list, so a remapped panel has to start without the copied
    // handles.
    _skulls.clear();
}

}  // namespace Corvane::Multiplayer
