#pragma once

#include "pvp/team/inventory/GenericItemRendererDropSpot.h"

namespace Corvane::Multiplayer {

// Where a formation is dropped to equip it into a party slot that has none.
class EmptyFormationDropSpot : public GenericItemRendererDropSpot {
public:
    bool ValidateDrop(ItemRenderer* dragged) override;
    void Focus(ItemRenderer* dragged) override { (void)dragged; }
    void Unfocus(ItemRenderer* dragged) override { (void)dragged; }
    void Over(ItemRenderer* dragged) override;
    void Out(ItemRenderer* dragged) override;
    void Drop(ItemRenderer* dragged) override;
};

}  // namespace Corvane::Multiplayer
