#pragma once

#include "net/records/pvp/Formation.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "pvp/team/inventory/IItemRenderer.h"
#include "pvp/ui/LeagueSkulls.h"

namespace Corvane::Multiplayer {

// A formation card: built once, then drawn for a formation (its league and how many cells it fills).
class FormationRenderer : public Platform::Component, public IItemRenderer {
public:
    Platform::Transform* ItemTransform() override { return GetTransform(); }
    Platform::ObjectRef<Platform::UI::Label> LeagueLabel;
    Platform::ObjectRef<Platform::UI::Label> CellsLabel;

    // The league's skulls, as the minion card draws them (a card authored without them draws none).
    Platform::ObjectRef<Platform::GameObject> SkullTemplate;
    Platform::ObjectRef<Platform::UI::Grid> SkullsGrid;
    LeagueSkulls Skulls;

    void RemapReferences(const Platform::CloneMap& map) override;

    void Setup();
    void RenderFormation(const POCO::Multiplayer::Formation& formation);

    bool IsBuilt() const { return _built; }
    // The id of the formation drawn last; 0 before the first.
    int RenderedFormationId() const { return _renderedId; }

private:
    bool _built = false;
    int _renderedId = 0;
};

}  // namespace Corvane::Multiplayer
