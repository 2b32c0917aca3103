/*
 * Keeps the base numbers from which Archer skill ids are counted, so that each skill has a range
 * of its own. For example, an asset with offset 3 on the cone attack's base 290 gets id 293.
 */
#pragma once

namespace Corvane::Gameplay::Unit::BossSkills {

// The component-table bases of the Archer's skills; a skill's id is its base plus its asset's offset.
struct RangedSkillComponentIds {
    // The closest bases are 10 apart, so offsets there must stay below 10: 250 + 10 would already
    // be 260, this skill's base.
    static constexpr int BossRangedLineBasicAttackComponent = 260;
    static constexpr int BossRangedLineAttackComponent = 340;
    static constexpr int BossRangedLineDotAttackComponent = 300;
    static constexpr int BossRangedLineSlowAttackComponent = 250;
    static constexpr int BossRangedConeMultipleLineAttackComponent = 290;
    static constexpr int BossRangedArcExplodeOnLocationDotRootAttackComponent = 740;
    static constexpr int BossRangedAoEContinuousRootAttackComponent = 440;
    static constexpr int BossRangedMultipleProjectileIntervalAttack = 380;
    static constexpr int BossRangedStationaryMultipleLineProjectileAttackComponent = 460;
    static constexpr int BossRangedMovePlaceBombAttack = 350;
    static constexpr int BossRangedPlaceBombCircleAttack = 310;
    static constexpr int BossRangedJumpExplodeAttack = 400;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
