#pragma once

#include "platform/engine/ObjectRef.h"
#include "pvp/team/inventory/GenericItemRendererDropSpot.h"

namespace Corvane::Multiplayer {

// The drop spot on a card itself: a cell of the party takes a minion of its archetype, an
// inventory minion takes an equipped one of its archetype (a swap), a formation card takes the
// other side's formation (a swap); a box card and the card itself take nothing.
class ItemRendererDropSpot : public GenericItemRendererDropSpot {
public:
    void Awake() override;

    bool ValidateDrop(ItemRenderer* dragged) override;
    void Focus(ItemRenderer* dragged) override { (void)dragged; }
    void Unfocus(ItemRenderer* dragged) override { (void)dragged; }
    void Over(ItemRenderer* dragged) override;
    void Out(ItemRenderer* dragged) override;
    void Drop(ItemRenderer* dragged) override;

    // The card on the spot's object (taken when needed: the template may add it after the spot).
    ItemRenderer* Target();

private:
    Platform::ObjectRef<ItemRenderer> _itemRenderer;
};

}  // namespace Corvane::Multiplayer
