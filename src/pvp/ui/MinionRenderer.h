#pragma once

#include <memory>

#include "net/records/pvp/Minion.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Sprite.h"
#include "pvp/team/inventory/IItemRenderer.h"
#include "pvp/ui/LeagueSkulls.h"

namespace Corvane::Multiplayer {

// A minion card: its icon and archetype from the minion's game data, its rarity's frame.
class MinionRenderer : public Platform::Component, public IItemRenderer {
public:
    Platform::ObjectRef<Platform::UI::Sprite> Background;
    Platform::ObjectRef<Platform::UI::Sprite> Sprite;
    Platform::ObjectRef<Platform::UI::Sprite> Archetype;
    Platform::ObjectRef<Platform::GameObject> SkullTemplate;
    Platform::ObjectRef<Platform::UI::Grid> SkullsGrid;
    // The minion drawn last (none for an emptied entry).
    int MinionId = 0;
    LeagueSkulls Skulls;

    Platform::Transform* ItemTransform() override { return GetTransform(); }
    // Once: the five skulls made from their template under their grid.
    void Setup();
    bool IsBuilt() const { return _built; }
    // An emptied entry (a sold or merged minion still listed) draws as no minion.
    void RenderMinion(const POCO::Multiplayer::Minion* minion);

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    bool _built = false;
};

}  // namespace Corvane::Multiplayer
