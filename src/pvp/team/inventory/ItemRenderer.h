#pragma once

#include <memory>

#include "net/records/pvp/ClassType.h"
#include "net/records/pvp/Minion.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/match/MultiplayerInventory.h"

namespace Corvane::Multiplayer {

// The card of one inventory entry: a cell or the formation of the equipped party, or an entry of
// the inventory list. It keeps the entry it shows and, apart, the id, index and kind it was last
// drawn with, so a list that reuses its cards while it scrolls can tell a card that now shows
// another item.
class ItemRenderer : public Platform::Component {
public:
    // The card being dragged, none between drags (a weak handle: a card destroyed mid-drag is none).
    static inline Platform::ObjectRef<ItemRenderer> Dragged;

    int PointerId = 0;
    int PointerIndex = 0;
    POCO::Multiplayer::ClassType PointerType = POCO::Multiplayer::ClassType::MINION;
    // The card's place in its list; for a cell of the party, the cell's index.
    int ListIndex = 0;
    // A cell of the equipped formation, or the formation itself.
    bool IsAtParty = false;

    // Shows `item` at that place.
    void Render(const InventoryItem& item, int listIndex, bool atParty);
    const InventoryItem& Item() const { return _item; }

    // The shown entry's minion in the current player's mode data; none for another kind or an
    // emptied entry.
    std::shared_ptr<POCO::Multiplayer::Minion> GetMinion() const;

    // The hint over a dragged party card that letting go takes it out of the party.
    void ShowUnequipDecision() { _unequipDecision = true; }
    void HideUnequipDecision() { _unequipDecision = false; }
    bool UnequipDecisionShown() const { return _unequipDecision; }

private:
    InventoryItem _item;
    bool _unequipDecision = false;
};

}  // namespace Corvane::Multiplayer
