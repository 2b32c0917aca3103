/*
 * Draws a formation as a compact card of archetype icons, labels, a rarity frame and skulls. Setup
 * copies the cell template once and asks for a layout, which LateUpdate carries out a single time.
 * RenderFormation can then be called again and again on the same card: it overwrites or blanks
 * each cell sprite, so nothing of the previous formation's icons remains.
 */
#include "pvp/ui/FormationRenderer.h"

#include <string>

#include "core/registry/Alias.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "pvp/config/MultiplayerConfigAsset.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/ui/MultiplayerUIUtils.h"

namespace Corvane::Multiplayer {

void FormationRenderer::RemapReferences(const Platform::CloneMap& map) {
    LeagueLabel = map.Map(LeagueLabel);
    CellsLabel = map.Map(CellsLabel);
    SkullTemplate = map.Map(SkullTemplate);
    SkullsGrid = map.Map(SkullsGrid);
    CellTemplate = map.Map(CellTemplate);
    FormationGrid = map.Map(FormationGrid);
    Background = map.Map(Background);
    // The cell sprites are mapped in place, which keeps the order RenderFormation fills them in.
    for (auto& sprite : _formationGridSprites) sprite = map.Map(sprite);
}

void FormationRenderer::Setup() {
    if (_built) return;
    _built = true;
    if (Platform::GameObject* cell = CellTemplate.Get()) {
        // The configuration asset is cached only if no configuration is registered yet; if the
        // lookup below still finds none, the card gets no cell sprites.
        if (!Util::Alias::Get<MultiplayerConfiguration>()) Util::Alias::Cache<MultiplayerConfigAsset>();
        const auto config = Util::Alias::Get<MultiplayerConfiguration>();
        const int cells = config != nullptr ? config->FormationCells : 0;
        Platform::Transform* parent = cell->GetTransform().Parent();
        for (int i = 0; i < cells; ++i) {
            _formationGridSprites.emplace_back(Platform::Object::Instantiate(cell, parent)->GetComponent<Platform::UI::Sprite>());
        }
        Platform::Object::Destroy(cell);
        CellTemplate.Reset();
        _updateGridWhenAvailable = true;
    }
    // The skulls are built even when the card has no cell template.
    Skulls.Build(SkullTemplate.Get(), SkullsGrid.Get());
}

void FormationRenderer::LateUpdate() {
    if (!_updateGridWhenAvailable) return;
    if (Platform::UI::Grid* grid = FormationGrid.Get()) grid->Reposition();
    // The request is dropped even without a grid, so the test above ends the later frames' calls
    // at once.
    _updateGridWhenAvailable = false;
}

void FormationRenderer::ShowBackground() {
    if (Platform::UI::Sprite* background = Background.Get()) background->GetGameObject()->SetActive(true);
}

void FormationRenderer::HideBackground() {
    if (Platform::UI::Sprite* background = Background.Get()) background->GetGameObject()->SetActive(false);
}

void FormationRenderer::RenderFormation(const POCO::Multiplayer::Formation& formation) {
    // Drawn on a card that was never built, the card builds itself first.
    if (!_built) Setup();
    _renderedId = formation.Id;
    if (Platform::UI::Label* league = LeagueLabel.Get()) league->SetText(std::to_string(formation.League));
    if (Platform::UI::Label* cells = CellsLabel.Get()) {
        cells->SetText(std::to_string(formation.Cells ? formation.Cells->size() : 0));
    }
    // The cells in their list's order; their places on the board play no part on the card.
    std::size_t drawn = 0;
    if (formation.Cells) {
        for (const auto& cell : *formation.Cells) {
            // Cells beyond the sprites are not drawn, though the label above still counts them:
            // with 9 sprites and 12 cells, nine icons appear beside the number 12.
            if (drawn >= _formationGridSprites.size()) break;
            if (Platform::UI::Sprite* sprite = _formationGridSprites[drawn].Get()) {
                // A null cell blanks its sprite and still uses up the place, so the cells after it
                // keep their positions.
                sprite->SpriteName = cell != nullptr ? MultiplayerUIUtils::GetArchetypeIconName(cell->Archetype) : std::string();
            }
            ++drawn;
        }
    }
    // The card may have shown a larger formation before: going from 9 cells to 6 clears sprites 6
    // to 8.
    for (; drawn < _formationGridSprites.size(); ++drawn) {
        if (Platform::UI::Sprite* sprite = _formationGridSprites[drawn].Get()) sprite->SpriteName.clear();
    }
    if (Platform::UI::Sprite* background = Background.Get()) background->SpriteName = MultiplayerUIUtils::GetRarityFrameName(formation.Rarity);
    Skulls.Set(formation.League);
}

}  // namespace Corvane::Multiplayer
