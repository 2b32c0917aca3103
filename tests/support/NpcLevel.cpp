/*
 * Sets up the services an NPC test runs on and turns a MeleeUnitSettings into a live unit. A unit
 * is made in stages through MakeNpcUnit in the header: an inactive object, its component, the
 * shape's numbers, its skills, and only then activation. Dummies also join the basic unit
 * controller, so they need a live NpcLevel around them.
 */
#include "support/NpcLevel.h"

#include "core/loop/DeathManager.h"
#include "core/loop/WaitForSecondsManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/controllers/BasicUnitController.h"
#include "units/core/extras/ExpiringEntitiesManager.h"
#include "units/core/movement/FollowerManager.h"
#include "units/core/movement/MovementManager.h"

namespace TestSupport {

using namespace Corvane::Gameplay;

NpcLevel::NpcLevel(int worldSize, int cellSize) : level_(std::make_unique<UnitLevel>(worldSize, cellSize)) {
    Tasks::WaitForSecondsManager::Setup();
    Tasks::DeathManager::Setup();
    Unit::Movement::MovementManager::Setup();
    Unit::Movement::FollowerManager::Setup();
    Unit::Npc::BasicUnitController::Setup();
    Unit::ExpiringEntitiesManager::Setup();
}

NpcLevel::~NpcLevel() {
    Unit::ExpiringEntitiesManager::Release();
    Unit::Npc::BasicUnitController::Release();
    Unit::Movement::FollowerManager::Release();
    Unit::Movement::MovementManager::Release();
    Tasks::DeathManager::Release();
    Tasks::WaitForSecondsManager::Release();
    // The level goes last, mirroring the constructor, where the initializer list builds it before
    // the first Setup runs.
    level_.reset();
}

Platform::GameObject* MakeNpcObject(const MeleeUnitSettings& shape) {
    auto* go = Platform::GameObject::Create(shape.Name);
    // Stays inactive until MakeNpcUnit has added and filled the unit, so activation meets the
    // final numbers and skills.
    go->SetActive(false);
    go->GetTransform().SetPosition(shape.Position);
    if (shape.WithAnimator) {
        auto* animator = go->AddComponent<Platform::Animator>();
        animator->RecordJournal = false;
        animator->AddClip(Platform::AnimationClip{"Attack", 1.0f, false, {{"OnSkillApply", 0.4f}}});
    }
    return go;
}

namespace {

// The numbers both bundles share.
template <class U>
void ShapeBundle(U& unit, const MeleeUnitSettings& shape) {
    unit.SetFlags(shape.Flags);
    auto& c = unit.BasicComponents;
    c.Unit.Team = shape.Team;
    c.Unit.Level = shape.Level;
    // Both halves of each pair get the same number, so a unit of 1000 health starts at 1000 of
    // 1000.
    c.Alive.Health = {shape.Health, shape.Health};
    c.Combatant.AttackPower = {shape.AttackPower, shape.AttackPower};
    c.Combatant.Defense = {shape.Defense, shape.Defense};
    c.Combatant.Range = {shape.Range, shape.Range};
    c.World.Diameter = shape.Diameter;
}

}  // namespace

void ShapeNpcUnit(Unit::Npc::NpcUnit& unit, const MeleeUnitSettings& shape) {
    ShapeBundle(unit, shape);
    // Only this overload writes a movement value; the stationary one stops at the shared numbers.
    unit.BasicComponents.Movement.MinDistance = 0.3f;
}

void ShapeNpcUnit(Unit::Npc::StationaryNpcUnit& unit, const MeleeUnitSettings& shape) { ShapeBundle(unit, shape); }

Unit::Npc::MeleeBasicUnit* MakeNpcMeleeUnit(const MeleeUnitSettings& shape) {
    return MakeNpcUnit<Unit::Npc::MeleeBasicUnit>(shape, [&](Unit::Npc::MeleeBasicUnit& unit) {
        auto& attack = unit.Attacks.emplace_back();
        attack.Definition.Basic = {Unit::Skills::SkillCastPositionChooserType::AnyPosition, shape.Cooldown, 5, true};
        attack.Definition.Attack.Range = shape.Range;
        attack.Definition.Attack.Damage = shape.Damage;
        // Half the reach: a range of 3 gives a radius of 1.5.
        attack.Definition.Attack.Radius = shape.Range / 2.0f;
        attack.Definition.Cast.Animation.AnimationName = "Attack";
        // Names the clip that MakeNpcObject adds when WithAnimator is on, so a rename has to touch
        // both places.
        attack.Definition.Cast.Animation.ClipName = "Attack";
    });
}

Unit::Npc::MeleeBasicUnit* MakeNpcDummy(Platform::Vector3 at, const char* name) {
    Unit::Npc::MeleeBasicUnit* dummy = MakeNpcMeleeUnit({.Name = name, .Team = Unit::Teams::PlayerTeam, .Position = at, .Health = 1000});
    // front() exists because MakeNpcMeleeUnit gives its unit one attack; the huge remaining
    // cooldown keeps the dummy from striking.
    dummy->Attacks.front().SetCurrentCooldown(1e6f);
    Unit::Npc::BasicUnitController::Instance()->AddEntity(*dummy);
    return dummy;
}

}  // namespace TestSupport
