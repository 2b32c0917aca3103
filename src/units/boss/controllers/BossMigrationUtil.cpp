/*
 * Turns catalogue class numbers into boss classes, and boss kinds into tracker indexes laid out in
 * blocks of three per class.
 */
#include "units/boss/controllers/BossMigrationUtil.h"

namespace Corvane::Gameplay::Unit::Bosses {

BossClass BossMigrationUtil::GetClassFromUnitClass(int unitClass) {
    if (unitClass == static_cast<int>(UnitClassNew::Archer)) return BossClass::Archer;
    if (unitClass == static_cast<int>(UnitClassNew::Mage)) return BossClass::Mage;
    return BossClass::Warrior;
}

// Class picks the base and race adds 0, 1 or 2: an archer squid gives 8 + 2 = 10, a mage dragon 14
// + 1 = 15.
int BossMigrationUtil::GetTrackerIndexFromBossType(const BossType& type) {
    // Skeleton, Dragon, Squid; any other race takes the skeleton's tracker.
    int base = 11;
    if (type.Class == BossClass::Mage) base = 14;
    if (type.Class == BossClass::Archer) base = 8;
    switch (type.Race) {
        case BossRace::Dragon: return base + 1;
        case BossRace::Squid: return base + 2;
        default: return base;
    }
}

}  // namespace Corvane::Gameplay::Unit::Bosses
