#pragma once

#include "net/records/pvp/MinionArchetype.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Sprite.h"
#include "pvp/team/inventory/IItemRenderer.h"

namespace Corvane::Multiplayer {

// An empty cell of the equipped formation, drawn as the archetype the cell asks for.
class ArchetypeRenderer : public Platform::Component, public IItemRenderer {
public:
    Platform::ObjectRef<Platform::UI::Sprite> Background;
    Platform::ObjectRef<Platform::UI::Sprite> Sprite;

    Platform::Transform* ItemTransform() override { return GetTransform(); }
    void RenderArchetype(POCO::Multiplayer::MinionArchetype archetype, bool hasBackground);

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Multiplayer
