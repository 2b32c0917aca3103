#pragma once

#include <optional>
#include <vector>

#include "items/EquipmentTier.h"
#include "items/UnitType.h"
#include "net/records/shop/BoosterType.h"
#include "player/helpers/BoosterEquipmentSets.h"

namespace Corvane::Players {

// The kinds of boosters, read from their id ranges.
class BoosterUtil {
public:
    // The kind of an id; none, with the error logged, for an id of 0 or below.
    static std::optional<POCO::BoosterType> GetTypeById(int id);
    // A static booster: its kind is below 100. False for an id without a kind.
    static bool IsStatic(int id);
    // The equipment sets the booster of shop id `boosterId` and tier `boosterTier` can give a boss of
    // `unitType` and rank `bossRank`. A shop-static booster gives one set, its equipment ids
    // (`staticFragments`) typed for the boss; any other alternates each available class's set-3
    // campaign armour of the tier with one set-3 weapon of the boss's own class, the tier held at
    // the last rank's maximum for a boss at the rank cap. A class without its weapon gets no weapon
    // set. Without the catalogue or the player-and-boss configuration there are no sets.
    static BoosterEquipmentSets GetEquipmentListByUnitType(int boosterId, Units::Items::EquipmentTier boosterTier,
                                                           const std::vector<int>& staticFragments,
                                                           const Units::UnitType& unitType, int bossRank);
};

}  // namespace Corvane::Players
