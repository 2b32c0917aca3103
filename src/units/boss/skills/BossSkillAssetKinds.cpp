/*
 * Maps the kind name of a boss skill asset to the function that builds its component from JSON.
 * Each Definition has a table of its own fields, and each row of Kinds joins a name with J::Make
 * for one component and one table. Make checks that the asset is an object, reads the common
 * settings and, where the Definition has them, the damage settings, and then the table's fields.
 * All joins these rows with those of the other skill families, and Find searches the joined list.
 * A new kind here needs its table and its row.
 */
#include "units/boss/skills/BossSkillAssetKinds.h"

#include <iterator>
#include <vector>

#include "platform/assets/AssetJson.h"
#include "units/boss/skills/BossSkillAssetJson.h"
#include "units/boss/skills/melee/BossMeleeDamageAroundComponent.h"
#include "units/boss/skills/melee/BossMeleeLineDamageComponent.h"
#include "units/boss/skills/melee/BossMeleeBasicAttackComponent.h"
#include "units/boss/skills/melee/BossMeleeBlinkAttackComponent.h"
#include "units/boss/skills/melee/BossMeleeBlinkMultipleAttackComponent.h"
#include "units/boss/skills/melee/BossMeleeLineRangeComponent.h"
#include "units/boss/skills/melee/BossMeleeMoveDamageIntervalComponent.h"
#include "units/boss/skills/melee/BossMeleeMoveLineComponent.h"
#include "units/boss/skills/melee/BossMeleeMultipleLineDamageSlowComponent.h"
#include "units/boss/skills/melee/BossMeleePullNearbyEnemiesComponent.h"
#include "units/boss/skills/melee/BossMeleeSummonMultipleComponent.h"
#include "units/boss/skills/melee/BossMeleeTotemProtectionComponent.h"
#include "units/boss/skills/shared/BossCarryComponent.h"
#include "units/boss/skills/shared/BossConvertTeamComponent.h"
#include "units/boss/skills/shared/BossSummonAttackComponent.h"
#include "units/boss/skills/shared/BossThrowComponent.h"
#include "units/boss/skills/mage/MageSkillAssetKinds.h"
#include "units/boss/skills/minigame/MinigameSkillAssetKinds.h"
#include "units/boss/skills/ranged/RangedSkillAssetKinds.h"
#include "units/boss/skills/trinkets/TrinketSkillAssetKinds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

namespace {

using J = BossSkillAssetJson;

// The spawn points of the summoning: each names the race it serves and what it spawns after which
// delay. Only an array is read; anything else leaves the list empty.
void ReadSpawnPoints(const nlohmann::json& j, const char* key, std::vector<SpawnPointByBossRace>& out) {
    auto it = j.find(key);
    // J::ReadArray would throw for a value that is present but not an array; this reader leaves
    // the list as it was.
    if (it == j.end() || !it->is_array()) return;
    for (const auto& e : *it) {
        // Elements are held to a stricter rule than the list: a null or a number among them
        // throws.
        Platform::Json::RequireObject(e, "SpawnPointByBossRace");
        SpawnPointByBossRace entry;
        // Starts from the struct's own race, so an entry without the key keeps it.
        int race = static_cast<int>(entry.Race);
        Platform::Json::Read(e, "Race", race);
        entry.Race = static_cast<Bosses::BossRace>(race);
        // Prefab is optional. An entry whose Prefab is {"Delay": 2} gets that delay and keeps the
        // default ToSpawn, and one with no Prefab is still added with both defaults.
        if (auto p = e.find("Prefab"); p != e.end() && p->is_object()) {
            Platform::Json::Read(*p, "ToSpawn", entry.Prefab.ToSpawn);
            Platform::Json::Read(*p, "Delay", entry.Prefab.Delay);
        }
        out.push_back(std::move(entry));
    }
}

// The fields of each Definition beyond its common and damage settings.
using BasicAttack = decltype(BossMeleeBasicAttackComponent::Definition);
// The tables stay at namespace scope because Make takes them by reference as template arguments,
// which needs static storage. Using decltype on the component's member keeps each table tied to
// the Definition that component really holds. The name is what the error shows when the asset is
// not an object.
constexpr auto BasicAttackFields = J::Table<BasicAttack>("BossBasicAttackDefinition",
    J::F("DamagePositionForwardMultiplier", &BasicAttack::DamagePositionForwardMultiplier),
    J::F("Dots", &BasicAttack::Dots));

using DamageAround = decltype(BossMeleeDamageAroundComponent::Definition);
// A table without fields is still required: Make takes the error name from it, and reading its
// entries does nothing. Such a skill gets all its asset values from the common and damage
// settings.
constexpr auto DamageAroundFields = J::Table<DamageAround>("BossMeleeDamageAroundDefinition");

using LineDamage = decltype(BossMeleeLineDamageComponent::Definition);
constexpr auto LineDamageFields = J::Table<LineDamage>("BossMeleeLineDamageDefinition");

using SummonMultiple = decltype(BossMeleeSummonMultipleComponent::Definition);
// SpawnPoints needs its own reader, as BossSkillAssetJson has no Read overload for
// SpawnPointByBossRace. The other fields are read by the type of their member.
constexpr auto SummonMultipleFields = J::Table<SummonMultiple>("BossMeleeSummonMultipleDefinition",
    J::F("SpawnPoints", &SummonMultiple::SpawnPoints, &ReadSpawnPoints),
    J::F("AttributesToScale", &SummonMultiple::AttributesToScale), J::F("ScaleSize", &SummonMultiple::ScaleSize),
    J::F("SummonedLifeTime", &SummonMultiple::SummonedLifeTime));

using Carry = decltype(BossCarryComponent::Definition);
constexpr auto CarryFields = J::Table<Carry>("BossCarryDefinition");

using Throw = decltype(BossThrowComponent::Definition);
constexpr auto ThrowFields = J::Table<Throw>("BossThrowDefinition",
    J::F("ThrowRange", &Throw::ThrowRange), J::F("BallRange", &Throw::BallRange));

using ConvertTeam = decltype(BossConvertTeamComponent::Definition);
constexpr auto ConvertTeamFields = J::Table<ConvertTeam>("BossConvertTeamDefinition",
    J::F("CastRadius", &ConvertTeam::CastRadius), J::F("EffectRadius", &ConvertTeam::EffectRadius),
    J::F("AreaGfxId", &ConvertTeam::AreaGfxId), J::F("TeamEffect", &ConvertTeam::TeamEffect));

using Totem = decltype(BossMeleeTotemProtectionComponent::Definition);
constexpr auto TotemFields = J::Table<Totem>("BossMeleeTotemProtectionDefinition",
    J::F("TotemId", &Totem::TotemId), J::F("TotemLifetime", &Totem::TotemLifetime), J::F("Range", &Totem::Range),
    J::F("ProtectionRange", &Totem::ProtectionRange));

using Pull = decltype(BossMeleePullNearbyEnemiesComponent::Definition);
constexpr auto PullFields = J::Table<Pull>("BossMeleePullNearbyEnemiesDefinition",
    J::F("PullRange", &Pull::PullRange), J::F("PullVelocity", &Pull::PullVelocity),
    J::F("CheckCollisionInterval", &Pull::CheckCollisionInterval), J::F("Slow", &Pull::Slow));

using SummonAttack = decltype(BossSummonAttackComponent::Definition);
// Unlike SpawnPoints of the multiple summoning, SpawnPoint has no reader of its own and is read by
// the type of its member.
constexpr auto SummonAttackFields = J::Table<SummonAttack>("BossSummonAttackDefinition",
    J::F("SpawnPoint", &SummonAttack::SpawnPoint), J::F("SpawnGfxId", &SummonAttack::SpawnGfxId),
    J::F("ScaleSize", &SummonAttack::ScaleSize), J::F("QuantityToSpawn", &SummonAttack::QuantityToSpawn),
    J::F("SummonedLifeTime", &SummonAttack::SummonedLifeTime),
    J::F("AttributesToScale", &SummonAttack::AttributesToScale));

using Blink = decltype(BossMeleeBlinkAttackComponent::Definition);
constexpr auto BlinkFields = J::Table<Blink>("BossMeleeBlinkAttackDefinition",
    J::F("DamageWarmupTime", &Blink::DamageWarmupTime), J::F("AttackGfxId", &Blink::AttackGfxId));

using BlinkMultiple = decltype(BossMeleeBlinkMultipleAttackComponent::Definition);
constexpr auto BlinkMultipleFields = J::Table<BlinkMultiple>("BossMeleeBlinkMultipleAttackDefinition",
    J::F("DamageWarmupTime", &BlinkMultiple::DamageWarmupTime), J::F("AttacksGfx", &BlinkMultiple::AttacksGfx),
    J::F("AttackAnimations", &BlinkMultiple::AttackAnimations));

using LineDamageSlow = decltype(BossMeleeMultipleLineDamageSlowComponent::Definition);
// LastDamageSettings has to be listed, because MakeWithSettings reads only the record under the
// key DamageSettings. It is filled after that record, and neither affects the other.
constexpr auto LineDamageSlowFields = J::Table<LineDamageSlow>("BossMeleeMultipleLineDamageSlowDefinition",
    J::F("LastDamageSettings", &LineDamageSlow::LastDamageSettings), J::F("ApplySlow", &LineDamageSlow::ApplySlow),
    J::F("SlowToApplyOnLastDamage", &LineDamageSlow::SlowToApplyOnLastDamage));

using LineRange = decltype(BossMeleeLineRangeComponent::Definition);
constexpr auto LineRangeFields = J::Table<LineRange>("BossMeleeLineRangeDefinition",
    J::F("Duration", &LineRange::Duration), J::F("CheckCollisionInterval", &LineRange::CheckCollisionInterval));

using MoveLine = decltype(BossMeleeMoveLineComponent::Definition);
constexpr auto MoveLineFields = J::Table<MoveLine>("BossMeleeMoveLineDefinition",
    J::F("DamageInterval", &MoveLine::DamageInterval));

using MoveDamage = decltype(BossMeleeMoveDamageIntervalComponent::Definition);
constexpr auto MoveDamageFields = J::Table<MoveDamage>("BossMeleeMoveDamageIntervalDefinition",
    J::F("AttributeEffects", &MoveDamage::AttributeEffects), J::F("Duration", &MoveDamage::Duration),
    J::F("DamageInterval", &MoveDamage::DamageInterval));

// The names are matched exactly against the asset's kind, so renaming one makes existing assets of
// that kind unknown. A row that pairs a component with another Definition's fields normally fails
// to compile, but an empty table fits any component: swapping DamageAroundFields and
// LineDamageFields would change only the name in the error.
constexpr BossSkillAssetKind Kinds[] = {
    {"BossMeleeBasicAttack", &J::Make<BossMeleeBasicAttackComponent, BasicAttackFields>},
    {"BossMeleeDamageAround", &J::Make<BossMeleeDamageAroundComponent, DamageAroundFields>},
    {"BossMeleeLineDamage", &J::Make<BossMeleeLineDamageComponent, LineDamageFields>},
    {"BossMeleeSummonMultiple", &J::Make<BossMeleeSummonMultipleComponent, SummonMultipleFields>},
    {"BossMeleeTotemProtection", &J::Make<BossMeleeTotemProtectionComponent, TotemFields>},
    {"BossMeleePullNearbyEnemies", &J::Make<BossMeleePullNearbyEnemiesComponent, PullFields>},
    {"BossMeleeBlinkAttack", &J::Make<BossMeleeBlinkAttackComponent, BlinkFields>},
    {"BossMeleeBlinkMultipleAttack", &J::Make<BossMeleeBlinkMultipleAttackComponent, BlinkMultipleFields>},
    {"BossMeleeMultipleLineDamageSlow", &J::Make<BossMeleeMultipleLineDamageSlowComponent, LineDamageSlowFields>},
    {"BossMeleeLineRange", &J::Make<BossMeleeLineRangeComponent, LineRangeFields>},
    {"BossMeleeMoveLine", &J::Make<BossMeleeMoveLineComponent, MoveLineFields>},
    {"BossMeleeMoveDamageInterval", &J::Make<BossMeleeMoveDamageIntervalComponent, MoveDamageFields>},
    {"BossSummonAttack", &J::Make<BossSummonAttackComponent, SummonAttackFields>},
    {"BossCarry", &J::Make<BossCarryComponent, CarryFields>},
    {"BossThrow", &J::Make<BossThrowComponent, ThrowFields>},
    {"BossConvertTeam", &J::Make<BossConvertTeamComponent, ConvertTeamFields>},
};

}  // namespace

// The list is built once, on the first call, and never changed afterwards. This is what keeps the
// returned span, and the pointers Find takes from it, valid for the rest of the run.
std::span<const BossSkillAssetKind> BossSkillAssetKinds::All() {
    // The Warrior's and the shared kinds, then each family's rows.
    static const std::vector<BossSkillAssetKind> all = [] {
        std::vector<BossSkillAssetKind> kinds(std::begin(Kinds), std::end(Kinds));
        // The braced list needs all four calls to return the same type. A new family has to be
        // added here, or Find will not know its kinds.
        for (auto family : {MageSkillAssetKinds::Kinds(), RangedSkillAssetKinds::Kinds(),
                            MinigameSkillAssetKinds::Kinds(), TrinketSkillAssetKinds::Kinds()}) {
            // The rows above hold 16 kinds, so the first Mage row lands at index 16. The order
            // matters only for a repeated name, where the earlier row wins.
            kinds.insert(kinds.end(), family.begin(), family.end());
        }
        return kinds;
    }();
    return all;
}

// Compares whole names, case included: "BossCarry" finds its row, while "bosscarry" gives null.
// Callers must check for null before using the maker.
const BossSkillAssetKind* BossSkillAssetKinds::Find(std::string_view kind) {
    // The loop variable has to stay a reference; with a copy, the returned address would point at
    // a local that is gone.
    for (const auto& k : All()) {
        if (k.Kind == kind) return &k;
    }
    return nullptr;
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
