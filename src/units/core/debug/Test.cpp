/*
 * Polls three keys each frame and turns each press into one action on units looked up by name and
 * team. The units are searched anew at every press, so no pointer to one is kept between frames.
 * Health, damage, slow and transforms are reached through IUnitDebugActions::Current, and a press
 * has no effect on a unit while that is null.
 */
#include "units/core/debug/Test.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Keyboard.h"
#include "units/core/combat/DamageOptions.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitDebugActions.h"
#include "units/core/entities/IUnitRegister.h"

namespace Corvane::Gameplay::CVDebug {

using Platform::KeyCode;
using Platform::Keyboard;
using Unit::IUnitDebugActions;

void Test::Awake() { Platform::Object::DontDestroyOnLoad(GetGameObject()); }

void Test::Update() {
    IUnitDebugActions* actions = IUnitDebugActions::Current;
    if (Keyboard::GetKeyDown(KeyCode::UpArrow)) {
        Unit::IEntity* ally = GetEntity(AllyName, Unit::Teams::PlayerTeam);
        if (ally != nullptr && actions != nullptr) {
            Unit::DamageOptions options;
            // Half of the current health, not of the maximum: from 200 the first request is 100.
            // CanKill and the other options keep their defaults.
            options.Damage = actions->CurrentHealth(*ally) * 0.5f;
            options.DamageOrigin = IsBasicAttack ? Unit::DamageOrigin::BASIC : Unit::DamageOrigin::SKILL;
            actions->DamageSelf(*ally, options);
        }
    }
    if (Keyboard::GetKeyDown(KeyCode::Space)) {
        Unit::IEntity* myself = GetEntity(MyselfName, Unit::Teams::PlayerTeam);
        if (myself != nullptr && actions != nullptr) actions->ApplySlow(*myself, SlowEffect);
    }
    if (Keyboard::GetKeyDown(KeyCode::RightArrow)) {
        const float next = _distance + 1.0f;
        // From the initial 0 the presses give 1, 2, 0.1, 1.1, 2.1 and then 0.1 again. The step is
        // taken even when a unit is not found below.
        _distance = next >= 3.0f ? 0.1f : next;
        Unit::IEntity* myself = GetEntity(MyselfName, Unit::Teams::PlayerTeam);
        Unit::IEntity* enemy = GetEntity(EnemyName, Unit::Teams::HeroesTeam);
        if (myself != nullptr && enemy != nullptr) MoveRelativeTo(myself, enemy, _distance);
    }
}

Unit::IEntity* Test::GetEntity(std::string_view targetName, Unit::Teams team) {
    auto* units = Unit::IUnitRegister::Current.Get();
    if (units == nullptr) return nullptr;
    auto& all = units->AllEntities();
    all.StartIterator();
    while (all.Next()) {
        Unit::Components::IUnitComponent* unit = all.Current();
        if (unit == nullptr || unit->GetTeam() != team) continue;
        Unit::IEntity* entity = unit->Entity();
        // A case-sensitive substring test, so a short name can match several units and the
        // register's order decides. An empty targetName matches the first unit of the team.
        if (entity != nullptr && entity->GetGOName().find(targetName) != std::string::npos) return entity;
    }
    return nullptr;
}

void Test::MoveRelativeTo(Unit::IEntity* ally, Unit::IEntity* target, float distance) {
    IUnitDebugActions* actions = IUnitDebugActions::Current;
    if (actions == nullptr || ally == nullptr || target == nullptr) return;
    Platform::Transform* allyWorld = actions->WorldTransform(*ally);
    Platform::Transform* targetWorld = actions->WorldTransform(*target);
    if (allyWorld == nullptr || targetWorld == nullptr) return;
    const Platform::Vector3 from = targetWorld->Position();
    const Platform::Vector3 direction = (allyWorld->Position() - from).normalized();
    // With the target at x = 10, the ally at x = 14 and distance 2, the ally lands at x = 20: it
    // keeps its side and only the gap changes.
    allyWorld->SetPosition(from + direction * (distance * 5.0f));
}

}  // namespace Corvane::Gameplay::CVDebug
