#pragma once

#include "units/core/entities/BossType.h"

namespace Corvane::Gameplay::Unit::Bosses {

// The unit classes of the catalogues that name boss classes.
enum class UnitClassNew : int { Archer = 3, Mage = 4 };

// Conversions between the catalogues' unit classes and boss kinds.
class BossMigrationUtil {
public:
    // Archer 3 -> Archer, Mage 4 -> Mage, every other value -> Warrior.
    static BossClass GetClassFromUnitClass(int unitClass);
    // The screen-edge tracker of a boss kind, by class and race.
    static int GetTrackerIndexFromBossType(const BossType& type);
};

}  // namespace Corvane::Gameplay::Unit::Bosses
