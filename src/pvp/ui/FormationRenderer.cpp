#include "pvp/ui/FormationRenderer.h"

#include <string>

#include "platform/engine/CloneMap.h"

namespace Corvane::Multiplayer {

void FormationRenderer::RemapReferences(const Platform::CloneMap& map) {
    LeagueLabel = map.Map(LeagueLabel);
    CellsLabel = map.Map(CellsLabel);
    SkullTemplate = map.Map(SkullTemplate);
    SkullsGrid = map.Map(SkullsGrid);
}

void FormationRenderer::Setup() {
    if (_built) return;
    _built = true;
    Skulls.Build(SkullTemplate.Get(), SkullsGrid.Get());
}

void FormationRenderer::RenderFormation(const POCO::Multiplayer::Formation& formation) {
    // Drawn on a card that was never built, the card builds itself first.
    if (!_built) Setup();
    _renderedId = formation.Id;
    if (Platform::UI::Label* league = LeagueLabel.Get()) league->SetText(std::to_string(formation.League));
    if (Platform::UI::Label* cells = CellsLabel.Get()) {
        cells->SetText(std::to_string(formation.Cells ? formation.Cells->size() : 0));
    }
    Skulls.Set(formation.League);
}

}  // namespace Corvane::Multiplayer
