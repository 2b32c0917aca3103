/*
 * Builds a boss unit in two steps: one call clones the boss and its model at a spawn place,
 * another copies a build record into the clone's components. The skill lists become links of path,
 * bundle and id, with the bundle picked by a single naming rule. The build kind decides what is
 * copied: a minion keeps its template's combat values, while a hired or guild boss gets a
 * nameplate and AI control. The level id passed in selects extra skills for the player's boss.
 */
#include "level/flow/spawn/BossBuilder.h"

#include <algorithm>
#include <cctype>

#include "core/collections/EnumCache.h"
#include "core/registry/Alias.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/spawn/BossSpawnRules.h"
#include "level/presentation/cameras/CameraFollow.h"
#include "level/presentation/hud/BossSkillBarHandler.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/DummyUtil.h"
#include "units/skills/SkillCollectionAsset.h"

namespace Corvane::Gameplay::Level {

namespace {

using Unit::Bosses::Boss;
using Unit::Bosses::BossSkillLink;

std::string Lowered(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

BossSkillLink LinkOf(const std::string& path, int id, Units::BossClass skillClass, const std::string& className, bool anyRule) {
    return BossSkillLink{path, BossBuilder::SkillBundle(skillClass, className, anyRule), id};
}

// Null means that the model has no override for this specialisation, or that the specialisation is
// none of the three; the caller then leaves the boss's projectile reference as it was.
Platform::Transform* ProjectileOverride(const BossModelParts& parts, Unit::Bosses::BossSpec specialisation) {
    switch (specialisation) {
        case Unit::Bosses::BossSpec::SpecThree: return parts.ProjectileDummySpec3Override;
        case Unit::Bosses::BossSpec::SpecTwo: return parts.ProjectileDummySpec2Override;
        case Unit::Bosses::BossSpec::SpecOne: return parts.ProjectileDummySpec1Override;
        default: return nullptr;
    }
}

}  // namespace

// The skill's class matters only when it is Any and the rule is on. Otherwise the boss's own class
// names the bundle, so class "Mage" gives "boss/mage" even for an Any skill with the rule off.
std::string BossBuilder::SkillBundle(Units::BossClass skillClass, const std::string& bossClassName, bool anyRule) {
    const std::string& name = anyRule && skillClass == Units::BossClass::Any ? Corvane::Utils::EnumCache<Units::BossClass>::String(Units::BossClass::Any)
                                                                             : bossClassName;
    return "boss/" + Lowered(name);
}

Boss* BossBuilder::CreateBoss(const Boss* bossTemplate, const Platform::GameObject& modelTemplate, const Platform::Transform& place,
                              Platform::GameObject*& model) {
    // Cleared first so that the early returns never leave the caller with a stale pointer. A boss
    // can also come back with a null model, so the two results need separate checks.
    model = nullptr;
    if (bossTemplate == nullptr) return nullptr;
    Boss* boss = Platform::Object::Instantiate(bossTemplate);
    if (boss == nullptr) return nullptr;
    Platform::Transform& bossTransform = *boss->GetTransform();
    bossTransform.SetPosition(place.Position());
    bossTransform.SetRotation(place.Rotation());
    model = Platform::Object::Instantiate(&modelTemplate, &bossTransform);
    if (model != nullptr) {
        model->GetTransform().SetPosition(place.Position());
        model->GetTransform().SetRotation(place.Rotation());
    }
    return boss;
}

int BossBuilder::CurrentLevelId() {
    const Corvane::Level::Level* level = Corvane::Level::LevelManager::CurrentLevel;
    // -1 stands for no running level; FillBoss adds level-bound skills only for ids from 0 up.
    return level == nullptr ? -1 : level->Id;
}

// Changes the record too: except for minions, its equipped trinket skills are rebuilt here.
void BossBuilder::FillBoss(Boss& boss, BossBuildRecord& record, const BossModelParts& parts, BossBuildKind kind, int levelId) {
    const bool minion = kind == BossBuildKind::MinionBoss;
    const bool player = kind == BossBuildKind::PlayerBoss;
    Platform::Transform& transform = *boss.GetTransform();
    // Must come before the speed multiplier below, which reads the scale back from this transform.
    transform.SetLocalScale(Platform::Vector3::one * record.Scale);
    if (player || minion) {
        if (auto* camera = Cameras::CameraFollow::Instance()) camera->SetTargetTransform(&transform);
    }
    boss.AnimationComponent.Animator = parts.Animator;
    boss.CarrierComponent.CarryPoint = parts.CarryDummy;

    const auto skills = Util::Alias::Get<Units::SkillCollectionAsset>();
    // Skills of the player's boss follow the Any rule; hired and guild bosses and minions carry their
    // own class's active skills and basic attacks.
    const bool anyRule = player;
    std::vector<const Units::ActiveSkillInfo*> active;
    for (const auto* skill : record.ActiveSkills) {
        // Empty slots are dropped, so later skills move up: A, null, B becomes A, B.
        if (skill != nullptr) active.push_back(skill);
    }
    if (player && skills != nullptr && levelId >= 0) {
        for (const auto& dynamic : skills->DynamicSkillInfos) {
            if (std::find(dynamic.LevelId.begin(), dynamic.LevelId.end(), levelId) == dynamic.LevelId.end()) continue;
            const Units::ActiveSkillInfo* skill = skills->ActiveSkillById(dynamic.SkillId);
            if (skill == nullptr) {
                // A level-bound skill the catalogue lacks is skipped rather than carried as an empty link.
                Platform::Debug::LogError("BossBuilder: no active skill " + std::to_string(dynamic.SkillId) + " for level " +
                                          std::to_string(levelId));
                continue;
            }
            active.push_back(skill);
            UI::Ingame::BossSkillBarHandler::MarkDynamicSkill();
        }
    }

    boss.TrinketActiveSkill.clear();
    if (!minion) {
        record.EquippedTrinketSkills.clear();
        if (skills != nullptr) {
            for (const auto& trinket : skills->TrinketSkillInfos) {
                // Walking the catalogue rather than the displayed ids gives catalogue order and
                // ignores repeated ids: displayed 7, 3, 7 against catalogue entries 3, 5, 7 yields
                // 3, 7. The stored pointers refer to the catalogue's own elements.
                if (std::find(record.DisplayedTrinketIds.begin(), record.DisplayedTrinketIds.end(), trinket.TrinketId) !=
                    record.DisplayedTrinketIds.end()) {
                    record.EquippedTrinketSkills.push_back(&trinket);
                }
            }
        }
        for (const auto* trinket : record.EquippedTrinketSkills) {
            // Trinkets use the Any rule for hired and guild bosses as well, unlike their other
            // skills.
            boss.TrinketActiveSkill.push_back(LinkOf(trinket->Path, trinket->Id, trinket->Class, record.ClassName, true));
        }
    }
    boss.ActiveSkills.clear();
    for (const auto* skill : active) boss.ActiveSkills.push_back(LinkOf(skill->Path, skill->Id, skill->Class, record.ClassName, anyRule));
    // Basic attacks share the list with active skills and always follow them, level-bound ones
    // included.
    for (const auto* skill : record.BasicAttacks) {
        if (skill != nullptr) boss.ActiveSkills.push_back(LinkOf(skill->Path, skill->Id, skill->Class, record.ClassName, anyRule));
    }
    boss.PassiveSkillInstances.clear();
    if (!minion) boss.PassiveSkillInstances = record.UnlockedPassiveSkills;

    boss.UnitComponent.BossType = record.Type;
    boss.UnitComponent.Level = record.ExperienceLevel;
    boss.UnitComponent.Scale = record.Scale;
    boss.WorldEntityComponent.Transform = &transform;
    // Multiplies the value already there, so this relies on a freshly cloned boss: diameter 2 at
    // scale 1.5 becomes 3, and a second fill would make it 4.5.
    boss.WorldEntityComponent.Diameter *= record.Scale;
    if (!minion) {
        if (Platform::Transform* projectile = ProjectileOverride(parts, record.Type.Spec)) {
            Unit::DummyUtil::SetReference(boss.DummyReferencesComponent, Unit::DummyReferenceType::DummyProjectile, projectile);
        }
    }
    if (parts.DialoguePoint != nullptr) {
        Unit::DummyUtil::SetReference(boss.DummyReferencesComponent, Unit::DummyReferenceType::DummyDialogue, parts.DialoguePoint);
    }
    boss.MovementComponent.Transform = &transform;
    boss.MovementComponent.SpeedMultiplier =
        kind == BossBuildKind::OtherBoss ? record.BaseSpeed : BossSpawnRules::PlayerBossSpeedMultiplier(record.BaseSpeed, transform.LocalScale().x);

    if (kind == BossBuildKind::OtherBoss) {
        boss.AliveComponent.HealthBar.IconSpriteName = record.RaceName + "-" + record.ClassName;
        boss.AliveComponent.HealthBar.Nameplate = record.Name;
        boss.CombatantComponent.HasTargetMarker = false;
        // Has to follow the copy of the record's type above, which would otherwise overwrite the
        // controller.
        boss.UnitComponent.BossType.Controller = Unit::Bosses::BossController::AI;
    }
    // A minion keeps the values of its template.
    if (!minion) {
        Unit::AttributeUtil::SetAllBossAttributes(boss.CombatantComponent, boss.AliveComponent, boss.MovementComponent, record.Attributes);
        Unit::AttributeUtil::MarkCombatChanged(boss.AttributeComponent);
    }
}

}  // namespace Corvane::Gameplay::Level
