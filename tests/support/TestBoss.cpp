/*
 * Builds a boss in code and wires its components to the world, movement, combat and skill systems.
 * MakeTestBoss fills in the object and hands over the skills, SetUpNow registers the components
 * and sorts the skills into the caster's lists, and OnDestroy releases what set-up registered. The
 * _setUp flag ties the two ends together, so set-up and release each run once per cycle.
 */
#include "support/TestBoss.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/IApplicableEffectService.h"
#include "units/core/skills/SkillPriority.h"
#include "units/core/world/WorldManager.h"
#include "units/core/world/WorldUtil.h"

namespace TestSupport {

using namespace Corvane::Gameplay::Unit;

// Registers the components first, then prepares the individual systems, and sorts the skills last.
// TrinketIds and OwnedSkills are read here, so they must be filled before the call; later changes
// to them have no effect, because a second call returns at once.
void TestBoss::SetUpNow() {
    if (_setUp) return;
    _setUp = true;
    AnimationComponent.Animator = GetGameObject()->GetComponent<Platform::Animator>();
    WorldEntityComponent.Transform = GetTransform();
    IEntityComponent* const all[] = {&CombatantComponent, &AliveComponent,   &UnitComponent,        &MovementComponent,
                                     &AnimationComponent, &SkillCasterComponent, &WorldEntityComponent, &AttributeComponent,
                                     &DummyReferencesComponent, &StatusComponent, &ApplicableEffectComponent, &CarrierComponent};
    for (IEntityComponent* c : all) AddEntityComponent(*c);
    // The skills join the entity's components before the list is cached and before the loop below
    // gathers them by type. OwnedSkills keeps ownership of them.
    for (auto& skill : OwnedSkills) AddEntityComponent(*skill);
    CacheComponentList();
    AttributeUtil::Setup(AttributeComponent);
    AttributeUtil::CacheOriginalAttributes(AttributeComponent);
    World::WorldUtil::SetupComponent(WorldEntityComponent);
    World::WorldManager::AddEntity(WorldEntityComponent);
    MovementUtil::SetupMovementComponent(WorldEntityComponent, MovementComponent, StatusComponent);
    // The effect service is optional: a test that has not installed one still gets a working
    // set-up, only without this registration.
    if (IApplicableEffectService::Current != nullptr) IApplicableEffectService::Current->AddApplicableEffectComponent(ApplicableEffectComponent);
    CombatUtil::SetupCombatantComponent(CombatantComponent);
    StatusUtil::CacheOriginalStatus(StatusComponent);

    auto& caster = SkillCasterComponent;
    for (Skills::IBossSkillComponent* skill : GetAllComponentsOfType<Skills::IBossSkillComponent>()) {
        skill->Setup();
        skill->Bake();
        const int id = skill->GetDefinition()->ActiveSkillId;
        // A trinket goes to its own list and nowhere else: with TrinketIds {5}, the skill with
        // active id 5 gets no entry in Skills, BasicAttacks or Priorities, even if its definition
        // calls it a basic attack.
        if (std::find(TrinketIds.begin(), TrinketIds.end(), id) != TrinketIds.end()) {
            caster.TrinketSkills.push_back(skill);
            continue;
        }
        caster.Skills.push_back(skill);
        const bool basic = skill->GetDefinition()->GetIsBasicAttack();
        if (basic) caster.BasicAttacks.push_back(skill);
        // A basic attack starts at priority 0 and every other castable skill at MinPriority. A
        // basic attack is therefore listed three times: in Skills, BasicAttacks and Priorities.
        caster.Priorities.push_back(Skills::SkillPriority{skill, basic ? 0.0f : Skills::SkillPriority::MinPriority});
    }
}

void TestBoss::OnDestroy() {
    Boss::OnDestroy();
    // A boss made with SetUp false and never set up has nothing registered, so only the base
    // class's part runs for it.
    if (!_setUp) return;
    _setUp = false;
    World::WorldUtil::ReleaseComponent(WorldEntityComponent);
    MovementUtil::ReleaseMovementComponent(MovementComponent);
    CombatUtil::ReleaseCombatantComponent(CombatantComponent);
    AliveUtil::UnregisterForHeal(AliveComponent);
    AttributeUtil::ReleaseComponent(AttributeComponent);
    ClearComponentList();
}

TestBoss* MakeTestBoss(const TestBossSettings& shape, std::vector<std::unique_ptr<Skills::IBossSkillComponent>> skills) {
    auto* go = Platform::GameObject::Create(shape.Name);
    // The object stays inactive until its components, stats and skills are in place, and is
    // activated just before set-up.
    go->SetActive(false);
    go->GetTransform().SetPosition(shape.Position);
    go->GetTransform().SetLocalScale(Platform::Vector3(shape.Scale, shape.Scale, shape.Scale));
    auto* animator = go->AddComponent<Platform::Animator>();
    animator->RecordJournal = false;
    animator->AddClip(Platform::AnimationClip{"Attack", 1.0f, false, {{"OnSkillApply", 0.4f}}});
    animator->AddClip(Platform::AnimationClip{"Skill", 1.0f, false, {{"OnSkillApply", 0.5f}, {"OnCanMove", 0.8f}}});
    auto* boss = go->AddComponent<TestBoss>();
    // Zero flags stand for this default set, so a caller cannot ask for a boss with no flags at
    // all through the settings.
    boss->SetFlags(shape.Flags != 0 ? shape.Flags
                                   : EntityContraint::CanTakeDamage | EntityContraint::CanDie | EntityContraint::CanTakeBasicDamage |
                                         EntityContraint::CanTakeSkillDamage | EntityContraint::CanBeTargetedByPlayerInput);
    boss->UnitComponent.BossType.Controller = shape.Controller;
    boss->UnitComponent.Team = shape.Team;
    boss->UnitComponent.Level = shape.Level;
    boss->AliveComponent.Health = {shape.Health, shape.Health};
    boss->CombatantComponent.Range = {200.0f, 200.0f};
    boss->CombatantComponent.AttackSpeed = {shape.AttackSpeed, shape.AttackSpeed};
    // The skills must be handed over before SetUpNow, which registers only what OwnedSkills holds
    // at that moment.
    boss->OwnedSkills = std::move(skills);
    go->SetActive(true);
    // TrinketIds is still empty here, so a test that wants trinkets passes SetUp false, fills the
    // ids on the returned boss and calls SetUpNow itself.
    if (shape.SetUp) boss->SetUpNow();
    return boss;
}

}  // namespace TestSupport
