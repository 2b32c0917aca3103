#include "units/boss/skills/trinkets/TrinketSkillAssetKinds.h"

#include "platform/assets/AssetJson.h"
#include "units/boss/skills/BossSkillAssetJson.h"
#include "units/boss/skills/mage/MageSkillAssetKinds.h"
#include "units/boss/skills/trinkets/TrinketBossBuffComponent.h"
#include "units/boss/skills/trinkets/TrinketBossShieldComponent.h"
#include "units/boss/skills/trinkets/TrinketChainLightningComponent.h"
#include "units/boss/skills/trinkets/TrinketProjectileFromAboveAttackComponent.h"

namespace Corvane::Gameplay::Unit::BossSkills {

namespace {

using J = BossSkillAssetJson;

constexpr auto ShieldFields = J::Table<ShieldEffect>("ShieldEffect",
    J::F("PercentageHealth", &ShieldEffect::PercentageHealth), J::F("Duration", &ShieldEffect::Duration),
    J::F("SoundToPlay", &ShieldEffect::SoundToPlay), J::F("Range", &ShieldEffect::Range),
    J::F("BaseDamage", &ShieldEffect::BaseDamage), J::F("Options", &ShieldEffect::Options));

// The trinkets read the definitions of the skills they borrow, each by its own list of fields.
using Buff = decltype(TrinketBossBuffComponent::Definition);
constexpr auto BuffFields = J::Table<Buff>("BossRangedSelfBuffAttackDefinition",
    J::F("AttributeEffects", &Buff::AttributeEffects));

using Shield = decltype(TrinketBossShieldComponent::Definition);
constexpr auto ShieldDefinitionFields = J::Table<Shield>("TrinketBossShieldDefinition",
    J::F("ShieldEffect", &Shield::ShieldEffect, &J::Nested<ShieldFields>));

using FromAbove = decltype(TrinketProjectileFromAboveAttackComponent::Definition);
constexpr auto FromAboveFields = J::Table<FromAbove>("BossMageProjectileFromAboveAttackDefinition",
    J::F("ProjectileId", &FromAbove::ProjectileId));

constexpr BossSkillAssetKind Rows[] = {
    {"TrinketBossBuff", &J::Make<TrinketBossBuffComponent, BuffFields>},
    {"TrinketBossShield", &J::Make<TrinketBossShieldComponent, ShieldDefinitionFields>},
    {"TrinketChainLightning", &J::Make<TrinketChainLightningComponent, MageSkillAssetKinds::ChainLightningFields>},
    {"TrinketProjectileFromAboveAttack", &J::Make<TrinketProjectileFromAboveAttackComponent, FromAboveFields>},
};

}  // namespace

std::span<const BossSkillAssetKind> TrinketSkillAssetKinds::Kinds() { return Rows; }

}  // namespace Corvane::Gameplay::Unit::BossSkills
