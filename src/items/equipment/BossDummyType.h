/*
 * Numbers the places on a boss model where body parts, weapons and projectiles attach, with
 * explicit values so that reordering the entries leaves each number unchanged.
 */
#pragma once

namespace Corvane::Units::Items {

// The attachment points of a boss model.
enum class BossDummyType : int {
    None = 0,
    Head = 1,
    Mouth = 2,
    Chest = 3,
    LeftShoulder = 4,
    RightShoulder = 5,
    LeftHand = 6,
    RightHand = 7,
    LeftFoot = 8,
    RightFoot = 9,
    DragonTailPart01 = 10,
    DragonTailPart02 = 11,
    DragonTailPart03 = 12,
    DragonTailPart04 = 13,
    WarriorTwoHandedDummy = 14,
    WarriorDualMainDummy = 15,
    WarriorDualOffDummy = 16,
    WarriorTankSwordDummy = 17,
    WarriorTankShieldDummy = 18,
    MageStaff = 19,
    MageWand = 20,
    MageBook = 21,
    MageOrb = 22,
    RangerBow = 23,
    RangerRifle = 24,
    RangerRightCrossbow = 25,
    RangerLeftCrossbow = 26,
    ProjectileDummySpec1 = 27,
    ProjectileDummySpec2 = 28,
    ProjectileDummySpec2B = 29,
    // Spec2B takes 29, so Spec3 is 30: counting up from Spec1 by spec number would give 29
    // instead.
    ProjectileDummySpec3 = 30,
};

}  // namespace Corvane::Units::Items
