/*
 * Builds the client's inventory from the server's record and fills its equipped slots, one cell
 * entry at a time.
 */
#include "pvp/match/MultiplayerDataExtensions.h"

#include "core/registry/Alias.h"
#include "pvp/config/MultiplayerConfiguration.h"

namespace Corvane::Multiplayer {

std::unique_ptr<MultiplayerInventory> MultiplayerDataExtensions::GetMultiplayerMinions(
    std::shared_ptr<POCO::Multiplayer::MultiplayerData> multiplayerData) {
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    return MultiplayerInventory::GetMultiplayerMinions(std::move(multiplayerData), config ? config->MaxFormationSlots : 0,
                                                       config ? config->FormationCells : 0);
}

void MultiplayerDataExtensions::AddMinion(std::map<int, ItemFormation>& equipped, const POCO::Multiplayer::MultiplayerData& data, int slotId,
                                          int formationId, const InventoryItem& item) {
    // For a slot that is already there the formation id is not looked at; the first entry fixed
    // it.
    if (auto slot = equipped.find(slotId); slot != equipped.end()) {
        slot->second.Minions.push_back(item);
        return;
    }
    if (!data.Formations) return;
    for (std::size_t k = 0; k < data.Formations->size(); ++k) {
        const auto& formation = (*data.Formations)[k];
        if (formation == nullptr || formation->Id != formationId) continue;
        // Keeps the formation's place in the record beside its id: id 7 found third gives 7 and 2.
        // Null entries are skipped but still count towards that place.
        equipped[slotId] = ItemFormation{{formationId, static_cast<int>(k), POCO::Multiplayer::ClassType::FORMATION}, {item}};
        return;
    }
}

}  // namespace Corvane::Multiplayer
