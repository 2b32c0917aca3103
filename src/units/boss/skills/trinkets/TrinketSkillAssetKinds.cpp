#include "units/boss/skills/trinkets/TrinketSkillAssetKinds.h"

#include <stdexcept>
#include <string>

#include "platform/assets/AssetJson.h"
#include "platform/assets/AssetLoader.h"
#include "units/core/entities/BossType.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/skills/SkillAssetNames.h"
#include "units/boss/skills/BossSkillAssetJson.h"
#include "units/boss/skills/mage/MageSkillAssetKinds.h"
#include "units/boss/skills/trinkets/TrinketBossBuffComponent.h"
#include "units/boss/skills/trinkets/TrinketBossShieldComponent.h"
#include "units/boss/skills/trinkets/TrinketChainLightningComponent.h"
#include "units/boss/skills/trinkets/TrinketProjectileFromAboveAttackComponent.h"

namespace Corvane::Gameplay::Unit::BossSkills {

namespace {

using J = BossSkillAssetJson;

// An effect named by its template, among the generic effects every boss's trinkets share. A name that
// is no plain relative path fails the asset; one the level's services cannot load (they log why) leaves
// the skill without that look, as do services that load no content at all.
void ReadEffectTemplate(const nlohmann::json& j, const char* key, Platform::ObjectRef<Platform::GameObject>& out) {
    std::string name;
    Platform::Json::Read(j, key, name);
    if (name.empty()) return;
    if (!Platform::AssetLoader::IsSafeRelativePath(name)) throw std::runtime_error(std::string(key) + ": \"" + name + "\" is not a plain relative path");
    const std::string folder = Skills::SkillAssetNames::GfxAssetPath(Bosses::BossType{}, true);
    out = Platform::ObjectRef<Platform::GameObject>(IBossSkillServices::Current().EffectTemplate(folder, name));
}

constexpr auto ReparentedFields = J::Table<ReparentedGFX>("ReparentedGFX",
    J::F("Gfx", &ReparentedGFX::Gfx, &ReadEffectTemplate), J::F("DummyReferenceType", &ReparentedGFX::DummyReferenceType));

constexpr auto ShieldFields = J::Table<ShieldEffect>("ShieldEffect",
    J::F("PercentageHealth", &ShieldEffect::PercentageHealth), J::F("Duration", &ShieldEffect::Duration),
    J::F("ExplodeGfx", &ShieldEffect::ExplodeGfx, &ReadEffectTemplate),
    J::F("ShieldGfx", &ShieldEffect::ShieldGfx, &J::Nested<ReparentedFields>),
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
