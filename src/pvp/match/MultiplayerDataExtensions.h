#pragma once

#include <map>
#include <memory>

#include "net/records/pvp/MultiplayerData.h"
#include "pvp/match/MultiplayerInventory.h"

namespace Corvane::Multiplayer {

// The server's mode record turned into the client's mode inventory as the player is loaded.
class MultiplayerDataExtensions {
public:
    // The inventory of a record (none for none), its slots and cells as the mode's configuration has
    // them (none configured: no slot is equipped).
    static std::unique_ptr<MultiplayerInventory> GetMultiplayerMinions(std::shared_ptr<POCO::Multiplayer::MultiplayerData> multiplayerData);
    // One cell's entry of an equipped slot: appended to the slot, or the slot made with its formation's
    // entry when it has none yet; dropped when the record holds no formation of that id.
    static void AddMinion(std::map<int, ItemFormation>& equipped, const POCO::Multiplayer::MultiplayerData& data, int slotId, int formationId,
                          const InventoryItem& item);
};

}  // namespace Corvane::Multiplayer
