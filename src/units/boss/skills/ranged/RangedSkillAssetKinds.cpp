/*
 * Maps Archer skill asset names to functions that build the skill's component and fill its
 * definition from JSON. There are two layers: constexpr field tables pair a JSON key with a member
 * pointer, and Rows pairs an asset name with a J::Make instance for one component and one table.
 * Records nested in a definition have tables of their own, which come first because later tables
 * name them as template arguments. Kinds hands out the finished rows, so a new skill needs both a
 * table and a row here.
 */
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

using J = BossSkillAssetJson;

// The models by boss race: every element names one of the bosses' races.
void ReadModels(const nlohmann::json& j, const char* key, std::vector<ModelByBossRace>& out) {
    // An absent key and an explicit null both leave the list untouched, and an empty array adds
    // nothing. A single object such as {"PrefabId": 7} in place of the array throws, with the
    // message "Prefabs must be an array" when the key is Prefabs.
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_array()) throw nlohmann::json::type_error::create(302, std::string(key) + " must be an array", &j);
    for (const auto& e : *it) {
        Platform::Json::RequireObject(e, "ModelByBossRace");
        ModelByBossRace model;
        Platform::Json::Read(e, "PrefabId", model.PrefabId);
        // The race is read as a number into an int seeded with the struct's default, so an element
        // for which nothing is read passes the switch as Skeleton.
        int race = static_cast<int>(model.Race);
        Platform::Json::Read(e, "Race", race);
        // The cast alone would let through a number that matches no enumerator, so the accepted
        // races are listed; a race added to BossRace is refused here until it gets a case.
        switch (static_cast<Bosses::BossRace>(race)) {
            case Bosses::BossRace::Skeleton:
            case Bosses::BossRace::Dragon:
            case Bosses::BossRace::Squid:
            case Bosses::BossRace::EvilBoss:
            case Bosses::BossRace::Minion: model.Race = static_cast<Bosses::BossRace>(race); break;
            default: throw nlohmann::json::type_error::create(302, "ModelByBossRace Race " + std::to_string(race) + " is unknown", &e);
        }
        // Elements are appended in asset order, and two for the same race are both kept.
        out.push_back(model);
    }
}

// The records inside the Archer's definitions.
constexpr auto RootFields = J::Table<RootEffect>("RootEffect",
    J::F("Chance", &RootEffect::Chance), J::F("Duration", &RootEffect::Duration));

using Camera = Skills::CameraEffectsSettings;
// Both ExplosionEffects and DamageCameraEffects below are read with this table, so a key renamed
// here changes the asset format of two skills.
constexpr auto CameraFields = J::Table<Camera>("CameraEffectsSettings",
    J::F("DarkIntensity", &Camera::DarkIntensity), J::F("DarkTime", &Camera::DarkTime),
    J::F("SlowIntensity", &Camera::SlowIntensity), J::F("SlowTime", &Camera::SlowTime),
    J::F("ZoomIntensity", &Camera::ZoomIntensity), J::F("ZoomTime", &Camera::ZoomTime),
    J::F("ShakeIntensity", &Camera::ShakeIntensity), J::F("ShakeIterations", &Camera::ShakeIterations),
    J::F("ShakeInterval", &Camera::ShakeInterval));

constexpr auto HotFields = J::Table<HoTEffect>("HotEffect",
    J::F("Chance", &HoTEffect::Chance), J::F("Heal", &HoTEffect::Heal), J::F("Duration", &HoTEffect::Duration),
    J::F("HealInterval", &HoTEffect::HealInterval));

// The fields of each Definition beyond its common and damage settings.
using SelfBuff = decltype(BossRangedSelfBuffAttackComponent::Definition);
// The type is taken from the component's own Definition member, so the table follows a change of
// that type, or fails to compile where a member is gone.
constexpr auto SelfBuffFields = J::Table<SelfBuff>("BossRangedSelfBuffAttackDefinition",
    J::F("AttributeEffects", &SelfBuff::AttributeEffects));

using HotSelfBuff = decltype(BossRangedHotSelfBuffAttackComponent::Definition);
// HotEffect names a nested reader because it is a record with keys of its own; AttributeEffects
// passes none and is left to J::F, as in the table above.
constexpr auto HotSelfBuffFields = J::Table<HotSelfBuff>("BossRangedHotSelfBuffAttackDefinition",
    J::F("AttributeEffects", &HotSelfBuff::AttributeEffects),
    J::F("HotEffect", &HotSelfBuff::HotEffect, &J::Nested<HotFields>));

using LineBasic = decltype(BossRangedLineBasicAttackComponent::Definition);
// AditionalComponentId is spelt with one d in the key as well as in the member, and assets must
// use the same spelling.
constexpr auto LineBasicFields = J::Table<LineBasic>("BossRangedLineBasicAttackDefinition",
    J::F("LineProjectileId", &LineBasic::LineProjectileId),
    J::F("AditionalComponentId", &LineBasic::AditionalComponentId));
// The plain line attack shares the basic attack's definition without its additional component.
constexpr auto LineFields = J::Table<LineBasic>("BossRangedLineBasicAttackDefinition",
    J::F("LineProjectileId", &LineBasic::LineProjectileId));

using LineDot = decltype(BossRangedLineDotAttackComponent::Definition);
constexpr auto LineDotFields = J::Table<LineDot>("BossRangedLineDotAttackDefinition",
    J::F("LineProjectileId", &LineDot::LineProjectileId), J::F("DoTEffect", &LineDot::DoTEffect));

using LineSlow = decltype(BossRangedLineSlowAttackComponent::Definition);
constexpr auto LineSlowFields = J::Table<LineSlow>("BossRangedLineSlowAttackDefinition",
    J::F("LineProjectileId", &LineSlow::LineProjectileId), J::F("SlowEffect", &LineSlow::SlowEffect));

using Cone = decltype(BossRangedConeMultipleLineAttackComponent::Definition);
// The table's name contains Basic while the asset name in Rows is
// BossRangedConeMultipleLineAttack, so neither string can be derived from the other.
constexpr auto ConeFields = J::Table<Cone>("BossRangedConeMultipleLineBasicAttackDefinition",
    J::F("LineProjectileId", &Cone::LineProjectileId), J::F("ProjectileQuantity", &Cone::ProjectileQuantity),
    J::F("MaxAngle", &Cone::MaxAngle));

using ArcRoot = decltype(BossRangedArcExplodeOnLocationDotRootAttackComponent::Definition);
constexpr auto ArcRootFields = J::Table<ArcRoot>("BossRangedArcExplodeOnLocationDotRootAttackDefinition",
    J::F("ProjectileId", &ArcRoot::ProjectileId),
    J::F("ExplosionEffects", &ArcRoot::ExplosionEffects, &J::Nested<CameraFields>),
    J::F("DoTEffect", &ArcRoot::DoTEffect), J::F("RootEffect", &ArcRoot::RootEffect, &J::Nested<RootFields>));

using AoERoot = decltype(BossRangedAoEContinuousRootAttackComponent::Definition);
// The root record sits under the key Root here but under RootEffect in the arc attack; both are
// read with RootFields.
constexpr auto AoERootFields = J::Table<AoERoot>("BossRangedAoEContinuousRootAttackDefinition",
    J::F("LoopGfxId", &AoERoot::LoopGfxId), J::F("Root", &AoERoot::Root, &J::Nested<RootFields>),
    J::F("Duration", &AoERoot::Duration), J::F("DamageInterval", &AoERoot::DamageInterval));

using MoveMultiple = decltype(BossRangedMoveMultipleProjectileIntervalAttackComponent::Definition);
// The keys differ from the standing volley's: LineProjectileId and ProjectileInterval here,
// ProjectileId and ShotInterval there, so settings cannot be copied between the two assets
// unchanged.
constexpr auto MoveMultipleFields = J::Table<MoveMultiple>("BossRangedMoveMultipleProjectileIntervalAttackDefinition",
    J::F("LineProjectileId", &MoveMultiple::LineProjectileId), J::F("Duration", &MoveMultiple::Duration),
    J::F("ProjectileInterval", &MoveMultiple::ProjectileInterval));

using Stationary = decltype(BossRangedStationaryMultipleLineProjectileAttackComponent::Definition);
// Prefabs needs ReadModels because it is a list whose elements each have their race checked. The
// definition's LoopAnimation is not among the keys; the asset supplies just LoopAnimationName.
constexpr auto StationaryFields = J::Table<Stationary>("BossRangedStationaryMultipleLineProjectileAttackDefinition",
    J::F("ProjectileId", &Stationary::ProjectileId), J::F("LoopAnimationName", &Stationary::LoopAnimationName),
    J::F("Prefabs", &Stationary::Prefabs, &ReadModels), J::F("LoopGfxId", &Stationary::LoopGfxId),
    J::F("Duration", &Stationary::Duration), J::F("ShotInterval", &Stationary::ShotInterval));

using MoveBomb = decltype(BossRangedMovePlaceBombAttackComponent::Definition);
constexpr auto MoveBombFields = J::Table<MoveBomb>("BossRangedMovePlaceBombAttackDefinition",
    J::F("BombWarmupTime", &MoveBomb::BombWarmupTime), J::F("BombLifeTime", &MoveBomb::BombLifeTime),
    J::F("BombGap", &MoveBomb::BombGap), J::F("BombId", &MoveBomb::BombId));

using BombCircle = decltype(BossRangedPlaceBombCircleAttackComponent::Definition);
// CicleRadius is the literal key, so changing the string also changes what the assets must
// contain.
constexpr auto BombCircleFields = J::Table<BombCircle>("BossRangedPlaceBombCircleAttackDefinition",
    J::F("BombId", &BombCircle::BombId), J::F("BombQuantity", &BombCircle::BombQuantity),
    J::F("BombWarmupTime", &BombCircle::BombWarmupTime), J::F("BombLifeTime", &BombCircle::BombLifeTime),
    J::F("CicleRadius", &BombCircle::CicleRadius));

using JumpExplode = decltype(BossRangedJumpExplodeAttackComponent::Definition);
constexpr auto JumpExplodeFields = J::Table<JumpExplode>("BossRangedJumpExplodeAttackDefinition",
    J::F("DamageCameraEffects", &JumpExplode::DamageCameraEffects, &J::Nested<CameraFields>));

// Component and table are paired by hand. BossRangedLineAttack goes with LineFields rather than
// LineBasicFields, so this row maps no AditionalComponentId into the definition the two attacks
// share.
constexpr BossSkillAssetKind Rows[] = {
    {"BossRangedSelfBuffAttack", &J::Make<BossRangedSelfBuffAttackComponent, SelfBuffFields>},
    {"BossRangedHotSelfBuffAttack", &J::Make<BossRangedHotSelfBuffAttackComponent, HotSelfBuffFields>},
    {"BossRangedLineBasicAttack", &J::Make<BossRangedLineBasicAttackComponent, LineBasicFields>},
    {"BossRangedLineAttack", &J::Make<BossRangedLineAttackComponent, LineFields>},
    {"BossRangedLineDotAttack", &J::Make<BossRangedLineDotAttackComponent, LineDotFields>},
    {"BossRangedLineSlowAttack", &J::Make<BossRangedLineSlowAttackComponent, LineSlowFields>},
    {"BossRangedConeMultipleLineAttack", &J::Make<BossRangedConeMultipleLineAttackComponent, ConeFields>},
    {"BossRangedArcExplodeOnLocationDotRootAttack",
     &J::Make<BossRangedArcExplodeOnLocationDotRootAttackComponent, ArcRootFields>},
    {"BossRangedAoEContinuousRootAttack", &J::Make<BossRangedAoEContinuousRootAttackComponent, AoERootFields>},
    {"BossRangedMoveMultipleProjectileIntervalAttack",
     &J::Make<BossRangedMoveMultipleProjectileIntervalAttackComponent, MoveMultipleFields>},
    {"BossRangedStationaryMultipleLineProjectileAttack",
     &J::Make<BossRangedStationaryMultipleLineProjectileAttackComponent, StationaryFields>},
    {"BossRangedMovePlaceBombAttack", &J::Make<BossRangedMovePlaceBombAttackComponent, MoveBombFields>},
    {"BossRangedPlaceBombCircleAttack", &J::Make<BossRangedPlaceBombCircleAttackComponent, BombCircleFields>},
    {"BossRangedJumpExplodeAttack", &J::Make<BossRangedJumpExplodeAttackComponent, JumpExplodeFields>},
};

}  // namespace

// The span points into Rows, which has static storage, so callers may keep it for the whole run;
// its length follows the array.
std::span<const BossSkillAssetKind> RangedSkillAssetKinds::Kinds() { return Rows; }

}  // namespace Corvane::Gameplay::Unit::BossSkills
