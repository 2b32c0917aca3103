#pragma once

#include "net/records/pvp/Formation.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "pvp/team/inventory/IItemRenderer.h"

namespace Corvane::Multiplayer {

// A formation card: built once, then drawn for a formation (its league and how many cells it fills).
class FormationRenderer : public Platform::Component, public IItemRenderer {
public:
    Platform::Transform* ItemTransform() override { return GetTransform(); }
    Platform::ObjectRef<Platform::UI::Label> LeagueLabel;
    Platform::ObjectRef<Platform::UI::Label> CellsLabel;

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
