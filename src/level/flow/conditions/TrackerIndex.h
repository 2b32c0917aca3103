#pragma once

namespace Corvane::Gameplay::Level {

// The kinds of objective tracker; each names a tracker template of the unit configuration.
enum class TrackerIndex : int {
    None = 0,
    Roger = 1,
    Riverbare = 2,
    Mineral = 3,
    Building = 4,
    EliteHero = 5,
    Anoobis = 6,
    SmashBros = 7,
    ArcherSkeleton = 8,
    ArcherDragon = 9,
    ArcherSquid = 10,
    WarriorSkeleton = 11,
    WarriorDragon = 12,
    WarriorSquid = 13,
    MageSkeleton = 14,
    MageDragon = 15,
    MageSquid = 16,
    Stoneater = 17,
    Arrow = 18,
    Bomb = 19,
    Yeti = 20,
    Walrus = 21,
    Naga = 22,
    Cage = 23,
    Princess = 24,
    Ball = 25,
    EvilBoss = 26,
};

}  // namespace Corvane::Gameplay::Level
