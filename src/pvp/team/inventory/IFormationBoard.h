#pragma once

#include "net/records/pvp/Formation.h"
#include "pvp/match/MultiplayerInventory.h"

namespace Corvane::Multiplayer {

// What the inventory screen's edits show on the 3D formation board behind it: the equipped
// formation's tiles and models, the focused tile. The board (the formation model and its tiles)
// registers itself while the lair scene holds it; with none, the edits change the model alone.
class IFormationBoard {
public:
    virtual ~IFormationBoard() = default;
    virtual void Setup() {}
    virtual void ShowAlliesTiles(const POCO::Multiplayer::Formation& formation) { (void)formation; }
    virtual void HideAlliesTiles() {}
    // None: no party formation.
    virtual void SetCurrentPartyFormation(const ItemFormation* formation) { (void)formation; }
    virtual void FocusTile(int cell) { (void)cell; }
    virtual void UnfocusTile() {}
    virtual void SendSelectedTileToFront() {}
    virtual void SendSelectedTileBack() {}
    virtual void HideAllStartHighlights() {}
    // The inventory's part of the formation model: the lair view turning into the board and back.
    virtual void ShowInventory() {}
    virtual void HideInventory() {}
    // The lair's boss figure shown again, its eyes blinking (the free cage's tutorial handed over).
    virtual void ShowBossAndBlink() {}

    static inline IFormationBoard* Current = nullptr;
};

}  // namespace Corvane::Multiplayer
