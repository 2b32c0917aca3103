/*
 * Ties the names of the Mage skill kinds to the functions that build their components. A field
 * table per definition pairs each asset key with the member it fills, and Rows pairs each kind
 * name with a Make instantiated for one component and its table. Kinds hands those rows out.
 * Everything is constant data fixed at compile time, so there is no registration step and no order
 * of calls to keep.
 */
#include "units/boss/skills/mage/MageSkillAssetKinds.h"

#include "platform/assets/AssetJson.h"
#include "units/boss/skills/BossSkillAssetJson.h"
#include "units/boss/skills/mage/BossMageAoEContinuousDamageStealAttackComponent.h"
#include "units/boss/skills/mage/BossMageAoEContinuousStunAttackComponent.h"
#include "units/boss/skills/mage/BossMageArcExplosiveAttackComponent.h"
#include "units/boss/skills/mage/BossMageArcExplosiveBasicAttackComponent.h"
#include "units/boss/skills/mage/BossMageAreaDamageComponent.h"
#include "units/boss/skills/mage/BossMageAreaInfestateDotComponent.h"
#include "units/boss/skills/mage/BossMageChainLightningComponent.h"
#include "units/boss/skills/mage/BossMageChainLightningDefinition.h"
#include "units/boss/skills/mage/BossMageFollowerAttackerLineRenderComponent.h"
#include "units/boss/skills/mage/BossMageLineProjectileTeamComponent.h"
#include "units/boss/skills/mage/BossMageMoveBlinkComponent.h"
#include "units/boss/skills/mage/BossMageMultipleSeekerProjectileComponent.h"
#include "units/boss/skills/mage/BossMageOrbSummonComponent.h"
#include "units/boss/skills/mage/BossMageProjectileFromAboveAttackComponent.h"

namespace Corvane::Gameplay::Unit::BossSkills {

namespace {

using J = BossSkillAssetJson;

using LineProjectileTeam = decltype(BossMageLineProjectileTeamComponent::Definition);
// The definition type is taken from the component's own Definition member, here and in the tables
// below, so a table follows along if the component changes its definition type. The quoted keys do
// not: renaming a member leaves the key as the assets write it, and changing a key stops existing
// assets from filling that member.
constexpr auto LineProjectileTeamFields = J::Table<LineProjectileTeam>("BossMageLineProjectileTeamDefinition",
    J::F("LineProjectileId", &LineProjectileTeam::LineProjectileId),
    J::F("TeamEffect", &LineProjectileTeam::TeamEffect));

using Seeker = decltype(BossMageMultipleSeekerProjectileComponent::Definition);
// A member pointer belongs to one definition type, so a key such as ProjectileId that several
// kinds use is listed again in each table.
constexpr auto SeekerFields = J::Table<Seeker>("BossMageMultipleSeekerProjectileDefinition",
    J::F("ProjectileSpeed", &Seeker::ProjectileSpeed), J::F("ProjectileId", &Seeker::ProjectileId),
    J::F("MaxProjectiles", &Seeker::MaxProjectiles), J::F("Slow", &Seeker::Slow));

using FromAbove = decltype(BossMageProjectileFromAboveAttackComponent::Definition);
// Both times are given for attack speed 1 and divided by the attack speed when a rain runs.
// Duration 6 with ProjectileInterval 0.5 at speed 2 means a rain of 3 seconds with a shot about
// every 0.25 seconds, so the speed shortens the rain and leaves the number of shots about the
// same.
constexpr auto FromAboveFields = J::Table<FromAbove>("BossMageProjectileFromAboveAttackDefinition",
    J::F("ProjectileId", &FromAbove::ProjectileId), J::F("Duration", &FromAbove::Duration),
    J::F("ProjectileInterval", &FromAbove::ProjectileInterval));

using MoveBlink = decltype(BossMageMoveBlinkComponent::Definition);
constexpr auto MoveBlinkFields = J::Table<MoveBlink>("BossMageMoveBlinkDefinition", J::F("Blinks", &MoveBlink::Blinks),
    J::F("AnimationToPlayOnBlink", &MoveBlink::AnimationToPlayOnBlink),
    J::F("GfxToPlayOnBlink", &MoveBlink::GfxToPlayOnBlink));

using OrbSummon = decltype(BossMageOrbSummonComponent::Definition);
// An asset that gives OrbId but leaves out OrbLifeTime still loads, and the orb's life time is
// then the default of the definition.
constexpr auto OrbSummonFields = J::Table<OrbSummon>("BossMageOrbSummonDefinition", J::F("OrbId", &OrbSummon::OrbId),
    J::F("OrbLifeTime", &OrbSummon::OrbLifeTime));

using DamageSteal = decltype(BossMageAoEContinuousDamageStealAttackComponent::Definition);
constexpr auto DamageStealFields = J::Table<DamageSteal>("BossMageAoEContinuousDamageStealAttackDefinition",
    J::F("LoopGfxId", &DamageSteal::LoopGfxId), J::F("LifeStealPercentage", &DamageSteal::LifeStealPercentage),
    J::F("Duration", &DamageSteal::Duration), J::F("DamageInterval", &DamageSteal::DamageInterval));

using Stun = decltype(BossMageAoEContinuousStunAttackComponent::Definition);
constexpr auto StunFields = J::Table<Stun>("BossMageAoEContinuousStunAttackDefinition",
    J::F("LoopGfxId", &Stun::LoopGfxId), J::F("PullVelocity", &Stun::PullVelocity), J::F("Duration", &Stun::Duration),
    J::F("CheckCollisionInterval", &Stun::CheckCollisionInterval));

using ArcBasic = decltype(BossMageArcExplosiveBasicAttackComponent::Definition);
constexpr auto ArcBasicFields = J::Table<ArcBasic>("BossMageArcExplosiveBasicAttackDefinition",
    J::F("ProjectileId", &ArcBasic::ProjectileId));

using Arc = decltype(BossMageArcExplosiveAttackComponent::Definition);
// Same single key as the basic arc attack above, but a separate table, because each is typed on
// the definition of its own component.
constexpr auto ArcFields = J::Table<Arc>("BossMageArcExplosiveAttackDefinition",
    J::F("ProjectileId", &Arc::ProjectileId));

using AreaDamage = decltype(BossMageAreaDamageComponent::Definition);
constexpr auto AreaDamageFields = J::Table<AreaDamage>("BossMageAreaDamageDefinition",
    J::F("ExplosionGfxId", &AreaDamage::ExplosionGfxId));

using Infestate = decltype(BossMageAreaInfestateDotComponent::Definition);
// Keys are matched as text, so their spelling here has to stay in step with the assets, whatever
// the members are called.
constexpr auto InfestateFields = J::Table<Infestate>("BossMageAreaInfestateDotDefinition",
    J::F("CastRage", &Infestate::CastRage), J::F("InitialInfestateRange", &Infestate::InitialInfestateRange),
    J::F("InfestateEffect", &Infestate::InfestateEffect),
    J::F("DotEffectToInfestate", &Infestate::DotEffectToInfestate), J::F("ExplosionGfxId", &Infestate::ExplosionGfxId));

using Follower = decltype(BossMageFollowerAttackerLineRenderComponent::Definition);
constexpr auto FollowerFields = J::Table<Follower>("BossMageFollowerAttackerLineRenderDefinition",
    J::F("AreaGfxId", &Follower::AreaGfxId), J::F("LineRenderId", &Follower::LineRenderId),
    J::F("Duration", &Follower::Duration), J::F("CheckInterval", &Follower::CheckInterval),
    J::F("DamageInterval", &Follower::DamageInterval), J::F("LineRadius", &Follower::LineRadius));

// Each kind name is the component's class name without the "Component" ending, while the tables
// above carry the definition's name: "BossMageOrbSummon" makes a BossMageOrbSummonComponent and
// fills it through OrbSummonFields. Component and table are both template arguments of Make, so
// every row points to its own function and needs no state. A new Mage skill needs its include, a
// field table and a row here; without the row its kind is not among those Kinds returns. The chain
// lightning row takes its table from the class because the trinket uses the same one.
constexpr BossSkillAssetKind Rows[] = {
    {"BossMageLineProjectileTeam", &J::Make<BossMageLineProjectileTeamComponent, LineProjectileTeamFields>},
    {"BossMageMultipleSeekerProjectile", &J::Make<BossMageMultipleSeekerProjectileComponent, SeekerFields>},
    {"BossMageProjectileFromAboveAttack", &J::Make<BossMageProjectileFromAboveAttackComponent, FromAboveFields>},
    {"BossMageMoveBlink", &J::Make<BossMageMoveBlinkComponent, MoveBlinkFields>},
    {"BossMageOrbSummon", &J::Make<BossMageOrbSummonComponent, OrbSummonFields>},
    {"BossMageAoEContinuousDamageStealAttack", &J::Make<BossMageAoEContinuousDamageStealAttackComponent, DamageStealFields>},
    {"BossMageAoEContinuousStunAttack", &J::Make<BossMageAoEContinuousStunAttackComponent, StunFields>},
    {"BossMageArcExplosiveBasicAttack", &J::Make<BossMageArcExplosiveBasicAttackComponent, ArcBasicFields>},
    {"BossMageArcExplosiveAttack", &J::Make<BossMageArcExplosiveAttackComponent, ArcFields>},
    {"BossMageAreaDamage", &J::Make<BossMageAreaDamageComponent, AreaDamageFields>},
    {"BossMageAreaInfestateDot", &J::Make<BossMageAreaInfestateDotComponent, InfestateFields>},
    {"BossMageChainLightning", &J::Make<BossMageChainLightningComponent, MageSkillAssetKinds::ChainLightningFields>},
    {"BossMageFollowerAttackerLineRender", &J::Make<BossMageFollowerAttackerLineRenderComponent, FollowerFields>},
};

}  // namespace

// The span views a constant array with static storage, so callers may keep it for the whole run
// and nothing is copied. Rows come in the order written above, and nothing here checks for
// duplicate names.
std::span<const BossSkillAssetKind> MageSkillAssetKinds::Kinds() { return Rows; }

}  // namespace Corvane::Gameplay::Unit::BossSkills
