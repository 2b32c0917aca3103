#include "pvp/ui/MinionRenderer.h"

#include "platform/engine/CloneMap.h"
#include "pvp/config/ArchetypeInfo.h"
#include "pvp/config/MinionGameData.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/ui/MultiplayerUIUtils.h"

namespace Corvane::Multiplayer {

void MinionRenderer::RemapReferences(const Platform::CloneMap& map) {
    Background = map.Map(Background);
    Sprite = map.Map(Sprite);
    Archetype = map.Map(Archetype);
    SkullTemplate = map.Map(SkullTemplate);
    SkullsGrid = map.Map(SkullsGrid);
}

void MinionRenderer::Setup() {
    if (_built) return;
    _built = true;
    Skulls.Build(SkullTemplate.Get(), SkullsGrid.Get());
}

void MinionRenderer::RenderMinion(const POCO::Multiplayer::Minion* minion) {
    MinionId = minion != nullptr ? minion->Id : 0;
    if (minion == nullptr) return;
    const MinionGameData* gameData = MinionUtils::GetMinionGameData(minion->ModelId);
    if (Platform::UI::Sprite* icon = Sprite.Get(); icon != nullptr && gameData != nullptr) icon->SpriteName = gameData->IconPath;
    // The game data's archetype, not the record's own.
    const ArchetypeInfo* info = gameData != nullptr ? MinionUtils::GetArchetypeInfoByArchetypeId(gameData->ArchetypeId) : nullptr;
    if (Platform::UI::Sprite* archetype = Archetype.Get()) {
        archetype->SpriteName = MultiplayerUIUtils::GetArchetypeIconName(info != nullptr ? info->MinionArchetype : POCO::Multiplayer::MinionArchetype::ANY);
    }
    if (Platform::UI::Sprite* background = Background.Get()) background->SpriteName = MultiplayerUIUtils::GetRarityFrameName(minion->Rarity);
    Skulls.Set(minion->League);
}

}  // namespace Corvane::Multiplayer
