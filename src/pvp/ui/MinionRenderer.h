#pragma once

#include <functional>
#include <memory>

#include "net/records/pvp/Minion.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Sprite.h"
#include "pvp/team/inventory/IItemRenderer.h"
#include "pvp/ui/BuffUI.h"
#include "pvp/ui/LeagueSkulls.h"

namespace Corvane::UI {
class UIButtonEnhanced;
}  // namespace Corvane::UI

namespace Corvane::Multiplayer {

// A minion card: its icon and archetype from the minion's game data, its rarity's frame.
class MinionRenderer : public Platform::Component, public IItemRenderer {
public:
    Platform::ObjectRef<Platform::UI::Sprite> Background;
    Platform::ObjectRef<Platform::UI::Sprite> Sprite;
    Platform::ObjectRef<Platform::UI::Sprite> Archetype;
    Platform::ObjectRef<Platform::GameObject> SkullTemplate;
    Platform::ObjectRef<Platform::UI::Grid> SkullsGrid;
    // The first buff's statistic; hidden for a minion without buffs.
    Platform::ObjectRef<GUI::BuffUI> buffUI;
    // The minion drawn last (none for an emptied entry).
    int MinionId = 0;
    // The record a line-up showed last: the choice screen finds the model of a tapped card by it, as
    // two sides may hold minions of one id.
    std::shared_ptr<const POCO::Multiplayer::Minion> Minion;
    LeagueSkulls Skulls;

    Platform::Transform* ItemTransform() override { return GetTransform(); }
    // Once: the five skulls made from their template under their grid.
    void Setup();
    bool IsBuilt() const { return _built; }
    // An emptied entry (a sold or merged minion still listed) draws as no minion.
    void RenderMinion(const POCO::Multiplayer::Minion* minion);
    // Makes the card tappable outside a cell: a tap calls action with the card. The first action
    // given stays bound.
    void AddButtonBehaviour(std::function<void(MinionRenderer*)> action);
    UI::UIButtonEnhanced* Button() const;
    void ShowBackground();
    void HideBackground();

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    bool _built = false;
    Platform::ObjectRef<UI::UIButtonEnhanced> _button;
};

}  // namespace Corvane::Multiplayer
