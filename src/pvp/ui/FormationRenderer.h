#pragma once

#include <vector>

#include "net/records/pvp/Formation.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "pvp/team/inventory/IItemRenderer.h"
#include "pvp/ui/LeagueSkulls.h"

namespace Corvane::Multiplayer {

// A formation card: built once, then drawn for a formation: each cell's archetype icon in the cells'
// order (the cells it lacks left blank), its rarity's frame, its league's skulls.
class FormationRenderer : public Platform::Component, public IItemRenderer {
public:
    Platform::Transform* ItemTransform() override { return GetTransform(); }
    // Copied once per cell a formation may have, beside itself, then gone.
    Platform::ObjectRef<Platform::GameObject> CellTemplate;
    Platform::ObjectRef<Platform::UI::Grid> FormationGrid;
    // The rarity's frame; a card may be authored without one.
    Platform::ObjectRef<Platform::UI::Sprite> Background;
    Platform::ObjectRef<Platform::UI::Label> LeagueLabel;
    Platform::ObjectRef<Platform::UI::Label> CellsLabel;

    // The league's skulls, as the minion card draws them (a card authored without them draws none).
    Platform::ObjectRef<Platform::GameObject> SkullTemplate;
    Platform::ObjectRef<Platform::UI::Grid> SkullsGrid;
    LeagueSkulls Skulls;

    void RemapReferences(const Platform::CloneMap& map) override;

    void Setup();
    void RenderFormation(const POCO::Multiplayer::Formation& formation);
    void ShowBackground();
    void HideBackground();
    // The cells' grid is laid out once, at the end of the first frame the card is active after it is
    // built (the copies' sizes are known by then).
    void LateUpdate() override;

    const std::vector<Platform::ObjectRef<Platform::UI::Sprite>>& FormationGridSprites() const { return _formationGridSprites; }
    bool UpdateGridWhenAvailable() const { return _updateGridWhenAvailable; }

    bool IsBuilt() const { return _built; }
    // The id of the formation drawn last; 0 before the first.
    int RenderedFormationId() const { return _renderedId; }

private:
    bool _built = false;
    int _renderedId = 0;
    std::vector<Platform::ObjectRef<Platform::UI::Sprite>> _formationGridSprites;
    bool _updateGridWhenAvailable = false;
};

}  // namespace Corvane::Multiplayer
