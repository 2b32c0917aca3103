#include "units/boss/skills/ranged/RangedSkillAssetKinds.h"

#include "platform/assets/AssetJson.h"
#include "units/boss/skills/BossSkillAssetJson.h"
#include "units/boss/skills/ranged/BossRangedAoEContinuousRootAttackComponent.h"
#include "units/boss/skills/ranged/BossRangedArcExplodeOnLocationDotRootAttackComponent.h"
#include "units/boss/skills/ranged/BossRangedConeMultipleLineAttackComponent.h"
#include "units/boss/skills/ranged/BossRangedJumpExplodeAttackComponent.h"
#include "units/boss/skills/ranged/BossRangedLineComponentOf.h"
#include "units/boss/skills/ranged/BossRangedMoveMultipleProjectileIntervalAttackComponent.h"
#include "units/boss/skills/ranged/BossRangedMovePlaceBombAttackComponent.h"
#include "units/boss/skills/ranged/BossRangedPlaceBombCircleAttackComponent.h"
#include "units/boss/skills/ranged/BossRangedStationaryMultipleLineProjectileAttackComponent.h"
#include "units/boss/skills/ranged/BossRangedSelfBuffAttackComponent.h"

namespace Corvane::Gameplay::Unit::BossSkills {

namespace {

template <class D, class M>
constexpr BossSkillAssetJson::Field<D, M> F(const char* key, M D::*member) {
    return BossSkillAssetJson::F(key, member);
}

}  // namespace

std::unique_ptr<BossSkillComponent> RangedSkillAssetKinds::MakeSelfBuff(const nlohmann::json& j) {
    using D = decltype(BossRangedSelfBuffAttackComponent::Definition);
    return BossSkillAssetJson::MakeRow<BossRangedSelfBuffAttackComponent>(j, "BossRangedSelfBuffAttackDefinition",
        F("AttributeEffects", &D::AttributeEffects));
}

std::unique_ptr<BossSkillComponent> RangedSkillAssetKinds::MakeHotSelfBuff(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossRangedHotSelfBuffAttackComponent>(j, "BossRangedHotSelfBuffAttackDefinition");
    auto& d = skill->Definition;
    BossSkillAssetJson::ReadArray(j, "AttributeEffects", d.AttributeEffects);
    auto it = j.find("HotEffect");
    if (it != j.end() && !it->is_null()) {
        Platform::Json::RequireObject(*it, "HotEffect");
        Platform::Json::Read(*it, "Chance", d.HotEffect.Chance);
        Platform::Json::Read(*it, "Heal", d.HotEffect.Heal);
        Platform::Json::Read(*it, "Duration", d.HotEffect.Duration);
        Platform::Json::Read(*it, "HealInterval", d.HotEffect.HealInterval);
    }
    return skill;
}

namespace {

template <class C>
std::unique_ptr<C> MakeLine(const nlohmann::json& j, const char* definitionName) {
    auto skill = BossSkillAssetJson::MakeWithSettings<C>(j, definitionName);
    Platform::Json::Read(j, "LineProjectileId", skill->Definition.LineProjectileId);
    return skill;
}

void ReadRoot(const nlohmann::json& j, const char* key, RootEffect& root) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    Platform::Json::RequireObject(*it, key);
    Platform::Json::Read(*it, "Chance", root.Chance);
    Platform::Json::Read(*it, "Duration", root.Duration);
}

void ReadCameraEffects(const nlohmann::json& j, const char* key, Skills::CameraEffectsSettings& e) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    Platform::Json::RequireObject(*it, key);
    Platform::Json::Read(*it, "DarkIntensity", e.DarkIntensity);
    Platform::Json::Read(*it, "DarkTime", e.DarkTime);
    Platform::Json::Read(*it, "SlowIntensity", e.SlowIntensity);
    Platform::Json::Read(*it, "SlowTime", e.SlowTime);
    Platform::Json::Read(*it, "ZoomIntensity", e.ZoomIntensity);
    Platform::Json::Read(*it, "ZoomTime", e.ZoomTime);
    Platform::Json::Read(*it, "ShakeIntensity", e.ShakeIntensity);
    Platform::Json::Read(*it, "ShakeIterations", e.ShakeIterations);
    Platform::Json::Read(*it, "ShakeInterval", e.ShakeInterval);
}

void ReadModels(const nlohmann::json& j, const char* key, std::vector<ModelByBossRace>& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_array()) throw nlohmann::json::type_error::create(302, std::string(key) + " must be an array", &j);
    for (const auto& e : *it) {
        Platform::Json::RequireObject(e, "ModelByBossRace");
        ModelByBossRace model;
        Platform::Json::Read(e, "PrefabId", model.PrefabId);
        int race = static_cast<int>(model.Race);
        Platform::Json::Read(e, "Race", race);
        switch (static_cast<Bosses::BossRace>(race)) {
            case Bosses::BossRace::Skeleton:
            case Bosses::BossRace::Dragon:
            case Bosses::BossRace::Squid:
            case Bosses::BossRace::EvilBoss:
            case Bosses::BossRace::Minion: model.Race = static_cast<Bosses::BossRace>(race); break;
            default: throw nlohmann::json::type_error::create(302, "ModelByBossRace Race " + std::to_string(race) + " is unknown", &e);
        }
        out.push_back(model);
    }
}

}  // namespace

std::unique_ptr<BossSkillComponent> RangedSkillAssetKinds::MakeLineBasicAttack(const nlohmann::json& j) {
    auto skill = MakeLine<BossRangedLineBasicAttackComponent>(j, "BossRangedLineBasicAttackDefinition");
    Platform::Json::Read(j, "AditionalComponentId", skill->Definition.AditionalComponentId);
    return skill;
}

std::unique_ptr<BossSkillComponent> RangedSkillAssetKinds::MakeLineAttack(const nlohmann::json& j) {
    return MakeLine<BossRangedLineAttackComponent>(j, "BossRangedLineBasicAttackDefinition");
}

std::unique_ptr<BossSkillComponent> RangedSkillAssetKinds::MakeLineDotAttack(const nlohmann::json& j) {
    auto skill = MakeLine<BossRangedLineDotAttackComponent>(j, "BossRangedLineDotAttackDefinition");
    BossSkillAssetJson::ReadObject(j, "DoTEffect", skill->Definition.DoTEffect);
    return skill;
}

std::unique_ptr<BossSkillComponent> RangedSkillAssetKinds::MakeLineSlowAttack(const nlohmann::json& j) {
    auto skill = MakeLine<BossRangedLineSlowAttackComponent>(j, "BossRangedLineSlowAttackDefinition");
    BossSkillAssetJson::ReadObject(j, "SlowEffect", skill->Definition.SlowEffect);
    return skill;
}

std::unique_ptr<BossSkillComponent> RangedSkillAssetKinds::MakeConeMultipleLineAttack(const nlohmann::json& j) {
    auto skill = MakeLine<BossRangedConeMultipleLineAttackComponent>(j, "BossRangedConeMultipleLineBasicAttackDefinition");
    Platform::Json::Read(j, "ProjectileQuantity", skill->Definition.ProjectileQuantity);
    Platform::Json::Read(j, "MaxAngle", skill->Definition.MaxAngle);
    return skill;
}

std::unique_ptr<BossSkillComponent> RangedSkillAssetKinds::MakeArcExplodeOnLocationDotRootAttack(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossRangedArcExplodeOnLocationDotRootAttackComponent>(
        j, "BossRangedArcExplodeOnLocationDotRootAttackDefinition");
    auto& d = skill->Definition;
    Platform::Json::Read(j, "ProjectileId", d.ProjectileId);
    ReadCameraEffects(j, "ExplosionEffects", d.ExplosionEffects);
    BossSkillAssetJson::ReadObject(j, "DoTEffect", d.DoTEffect);
    ReadRoot(j, "RootEffect", d.RootEffect);
    return skill;
}

std::unique_ptr<BossSkillComponent> RangedSkillAssetKinds::MakeAoEContinuousRootAttack(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossRangedAoEContinuousRootAttackComponent>(j, "BossRangedAoEContinuousRootAttackDefinition");
    auto& d = skill->Definition;
    Platform::Json::Read(j, "LoopGfxId", d.LoopGfxId);
    ReadRoot(j, "Root", d.Root);
    Platform::Json::Read(j, "Duration", d.Duration);
    Platform::Json::Read(j, "DamageInterval", d.DamageInterval);
    return skill;
}

std::unique_ptr<BossSkillComponent> RangedSkillAssetKinds::MakeMoveMultipleProjectileIntervalAttack(const nlohmann::json& j) {
    auto skill = MakeLine<BossRangedMoveMultipleProjectileIntervalAttackComponent>(j, "BossRangedMoveMultipleProjectileIntervalAttackDefinition");
    Platform::Json::Read(j, "Duration", skill->Definition.Duration);
    Platform::Json::Read(j, "ProjectileInterval", skill->Definition.ProjectileInterval);
    return skill;
}

std::unique_ptr<BossSkillComponent> RangedSkillAssetKinds::MakeStationaryMultipleLineProjectileAttack(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossRangedStationaryMultipleLineProjectileAttackComponent>(
        j, "BossRangedStationaryMultipleLineProjectileAttackDefinition");
    auto& d = skill->Definition;
    Platform::Json::Read(j, "ProjectileId", d.ProjectileId);
    Platform::Json::Read(j, "LoopAnimationName", d.LoopAnimationName);
    ReadModels(j, "Prefabs", d.Prefabs);
    Platform::Json::Read(j, "LoopGfxId", d.LoopGfxId);
    Platform::Json::Read(j, "Duration", d.Duration);
    Platform::Json::Read(j, "ShotInterval", d.ShotInterval);
    return skill;
}

std::unique_ptr<BossSkillComponent> RangedSkillAssetKinds::MakeMovePlaceBombAttack(const nlohmann::json& j) {
    using D = decltype(BossRangedMovePlaceBombAttackComponent::Definition);
    return BossSkillAssetJson::MakeRow<BossRangedMovePlaceBombAttackComponent>(j, "BossRangedMovePlaceBombAttackDefinition",
        F("BombWarmupTime", &D::BombWarmupTime), F("BombLifeTime", &D::BombLifeTime), F("BombGap", &D::BombGap), F("BombId", &D::BombId));
}

std::unique_ptr<BossSkillComponent> RangedSkillAssetKinds::MakePlaceBombCircleAttack(const nlohmann::json& j) {
    using D = decltype(BossRangedPlaceBombCircleAttackComponent::Definition);
    return BossSkillAssetJson::MakeRow<BossRangedPlaceBombCircleAttackComponent>(j, "BossRangedPlaceBombCircleAttackDefinition",
        F("BombId", &D::BombId), F("BombQuantity", &D::BombQuantity), F("BombWarmupTime", &D::BombWarmupTime),
        F("BombLifeTime", &D::BombLifeTime), F("CicleRadius", &D::CicleRadius));
}

std::unique_ptr<BossSkillComponent> RangedSkillAssetKinds::MakeJumpExplodeAttack(const nlohmann::json& j) {
    auto skill = BossSkillAssetJson::MakeWithSettings<BossRangedJumpExplodeAttackComponent>(j, "BossRangedJumpExplodeAttackDefinition");
    ReadCameraEffects(j, "DamageCameraEffects", skill->Definition.DamageCameraEffects);
    return skill;
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
