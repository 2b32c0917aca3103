/*
 * Holds the fixed numbers from which boss skill ids are counted, as compile-time constants with no
 * state or logic of their own.
 */
#pragma once

namespace Corvane::Gameplay::Unit::BossSkills {

// The component-table base of each boss skill kind; a skill's id is its base plus its asset's
// offset. Some bases are shared by two kinds (a boss carrying both keeps the one added last).
struct BossSkillComponentIds {
    // An asset with offset 3 gets the id 130 + 3 = 133. Changing a base moves the id of every
    // skill of its kind.
    static constexpr int BossMeleeBasicAttackComponent = 130;
    static constexpr int BossMeleeBlinkAttackComponent = 630;
    static constexpr int BossMeleeBlinkMultipleAttackComponent = 620;
    static constexpr int BossMeleeDamageAroundComponent = 570;
    // Neighbouring bases can be just 10 apart, so an offset of 10 here reaches the next kind: 560
    // + 10 = 570, the base of BossMeleeDamageAroundComponent.
    static constexpr int BossMeleeLineDamageComponent = 560;
    static constexpr int BossMeleeLineRangeComponent = 600;
    static constexpr int BossMeleeMoveDamageIntervalComponent = 380;
    static constexpr int BossMeleeMoveLineComponent = 590;
    static constexpr int BossMeleeMultipleLineDamageSlowComponent = 580;
    static constexpr int BossMeleePullNearbyEnemiesComponent = 670;
    static constexpr int BossMeleeSummonMultipleComponent = 410;
    // Same base as BossMageAoEContinuousStunAttackComponent: with equal offsets, say 2, both kinds
    // give the id 522.
    static constexpr int BossMeleeTotemProtectionComponent = 520;
    static constexpr int BossCarryComponent = 860;
    static constexpr int BossConvertTeamComponent = 450;
    // Same base as BossMeleeSummonMultipleComponent: an offset of 1 gives 411 for either kind.
    static constexpr int BossSummonAttackComponent = 410;
    static constexpr int BossThrowComponent = 870;
    static constexpr int BossMageLineProjectileTeamComponent = 260;
    static constexpr int BossMageMultipleSeekerProjectileComponent = 690;
    static constexpr int BossMageProjectileFromAboveAttackComponent = 550;
    static constexpr int BossMageMoveBlinkComponent = 530;
    static constexpr int BossMageOrbSummonComponent = 700;
    static constexpr int BossMageAoEContinuousDamageStealAttackComponent = 510;
    static constexpr int BossMageAoEContinuousStunAttackComponent = 520;
    static constexpr int BossMageArcExplosiveBasicAttackComponent = 490;
    static constexpr int BossMageArcExplosiveAttackComponent = 340;
    static constexpr int BossMageAreaDamageComponent = 470;
    static constexpr int BossMageAreaInfestateDotComponent = 500;
    static constexpr int BossMageChainLightningComponent = 710;
    static constexpr int BossMageFollowerAttackerLineRenderComponent = 540;
    static constexpr int BossRangedSelfBuffAttack = 330;
    static constexpr int BossRangedHotSelfBuff = 420;
    // The trinket bases lie far above the others, whose highest is 870: an offset there would have
    // to be 1130 to reach 2000.
    static constexpr int TrinketBossBuffComponent = 2000;
    static constexpr int TrinketChainLightningComponent = 2010;
    static constexpr int TrinketRangedExplosiveComponent = 2020;
    static constexpr int TrinketShieldComponent = 2030;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
