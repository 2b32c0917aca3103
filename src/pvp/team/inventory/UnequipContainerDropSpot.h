#pragma once

#include "pvp/team/inventory/GenericItemRendererDropSpot.h"

namespace Corvane::Multiplayer {

// The area that takes an equipped minion, or the equipped formation, out of the party slot.
class UnequipContainerDropSpot : public GenericItemRendererDropSpot {
public:
    bool ValidateDrop(ItemRenderer* dragged) override;
    void Focus(ItemRenderer* dragged) override { (void)dragged; }
    void Unfocus(ItemRenderer* dragged) override { (void)dragged; }
    void Over(ItemRenderer* dragged) override;
    void Out(ItemRenderer* dragged) override;
    void Drop(ItemRenderer* dragged) override;
};

}  // namespace Corvane::Multiplayer
