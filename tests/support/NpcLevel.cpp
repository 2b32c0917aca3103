#include "support/NpcLevel.h"

#include "core/loop/DeathManager.h"
#include "core/loop/WaitForSecondsManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/controllers/BasicUnitController.h"
#include "units/npc/movement/NpcFollowerManager.h"

namespace TestSupport {

using namespace Corvane::Gameplay;

NpcLevel::NpcLevel() : level_(std::make_unique<UnitLevel>()) {
    Tasks::WaitForSecondsManager::Setup();
    Tasks::DeathManager::Setup();
    Unit::Npc::NpcFollowerManager::Setup();
    Unit::Npc::BasicUnitController::Setup();
}

NpcLevel::~NpcLevel() {
    Unit::Npc::BasicUnitController::Release();
    Unit::Npc::NpcFollowerManager::Release();
    Tasks::DeathManager::Release();
    Tasks::WaitForSecondsManager::Release();
    level_.reset();
}

Unit::Npc::MeleeBasicUnit* MakeNpcMeleeUnit(const MeleeUnitSpec& spec) {
    auto* go = Platform::GameObject::Create(spec.Name);
    go->SetActive(false);
    go->GetTransform().SetPosition(spec.Position);
    if (spec.WithAnimator) {
        auto* animator = go->AddComponent<Platform::Animator>();
        animator->RecordJournal = false;
        animator->AddClip(Platform::AnimationClip{"Attack", 1.0f, false, {{"OnSkillApply", 0.4f}}});
    }
    auto* unit = go->AddComponent<Unit::Npc::MeleeBasicUnit>();
    unit->SetFlags(spec.Flags);
    auto& c = unit->BasicComponents;
    c.Unit.Team = spec.Team;
    c.Unit.Level = spec.Level;
    c.Alive.Health = {spec.Health, spec.Health};
    c.Combatant.AttackPower = {spec.AttackPower, spec.AttackPower};
    c.Combatant.Defense = {spec.Defense, spec.Defense};
    c.Combatant.Range = {spec.Range, spec.Range};
    c.World.Diameter = spec.Diameter;
    auto& attack = unit->Attacks.emplace_back();
    attack.Definition.Basic = {Unit::Skills::SkillCastPositionChooserType::AnyPosition, spec.Cooldown, 5, true};
    attack.Definition.Attack.Range = spec.Range;
    attack.Definition.Attack.Damage = spec.Damage;
    attack.Definition.Attack.Radius = spec.Range / 2.0f;
    attack.Definition.Cast.Animation.AnimationName = "Attack";
    attack.Definition.Cast.Animation.ClipName = "Attack";
    go->SetActive(true);
    return unit;
}

}  // namespace TestSupport
