/*
 * Assembles a boss from its parts, and later stops it or takes it apart. SetupBoss adds the
 * components, fetches and adds the active skills, which may spread over several frames, and then
 * initialises the parts that depend on a complete entity, registering the passive skills last.
 * ReleaseBoss undoes this, starting with the controller. The skill assets are shared between
 * bosses through a cache in the context state, filled only between Setup and Release, while each
 * boss gets skill objects of its own.
 */
#include "units/core/rules/BossControllerUtil.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Time.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/entities/StopOption.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/movement/RootMotionTransferer.h"
#include "units/core/passives/PassiveSkillUtil.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/rules/CarrierUtil.h"
#include "units/core/rules/IApplicableEffectService.h"
#include "units/core/rules/IBossSkillAssetSource.h"
#include "units/core/skills/IBossSkillDefinition.h"
#include "units/core/skills/SkillUtil.h"
#include "units/core/world/WorldManager.h"
#include "units/core/world/WorldUtil.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit {

BossControllerUtil::State& BossControllerUtil::S() { return UnitContext::StateOf<State>(); }

std::string BossControllerUtil::GetSpecAbreviation(Bosses::BossSpec specialisation, Bosses::BossClass bossClass) {
    using Bosses::BossClass;
    using Bosses::BossSpec;
    // Answered before the class is looked at, so it holds for a boss of any class.
    if (specialisation == BossSpec::AnySpec) return "AnySpec";
    const int column = bossClass == BossClass::Warrior ? 0 : bossClass == BossClass::Mage ? 1 : bossClass == BossClass::Archer ? 2 : -1;
    if (column < 0) return {};
    // Rows are the specialisations, columns the classes: a Mage with SpecTwo reads row 1, column 1
    // and gets WB. Other classes have left with an empty string above.
    static const char* const codes[3][3] = {{"2H", "ST", "BW"}, {"DW", "WB", "CB"}, {"SS", "OB", "RF"}};
    switch (specialisation) {
        case BossSpec::SpecOne: return codes[0][column];
        case BossSpec::SpecTwo: return codes[1][column];
        case BossSpec::SpecThree: return codes[2][column];
        default: return {};
    }
}

namespace {

const char* ClassName(Bosses::BossClass bossClass) {
    switch (bossClass) {
        case Bosses::BossClass::Warrior: return "Warrior";
        case Bosses::BossClass::Mage: return "Mage";
        case Bosses::BossClass::Archer: return "Archer";
        case Bosses::BossClass::Any: return "Any";
    }
    return "Any";
}

// A transferer or carry point found among the model's children (depth first).
Movement::RootMotionTransferer* FindTransferer(Platform::Transform& root) {
    // The object itself is asked before its children, so the transferer highest on a branch wins.
    if (auto* t = root.GetGameObject()->GetComponent<Movement::RootMotionTransferer>()) return t;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (auto* found = FindTransferer(*root.GetChild(i))) return found;
    }
    return nullptr;
}

}  // namespace

void BossControllerUtil::Setup() {
    S()._loadedSkills.clear();
    S()._setUp = true;
}

void BossControllerUtil::Release() {
    S()._loadedSkills.clear();
    S()._setUp = false;
}

void BossControllerUtil::AddSkill(BossSetupParts& parts, const IBossSkillAsset& asset, int skillId) {
    std::unique_ptr<Skills::IBossSkillComponent> skill = asset.CreateSkill();
    // An asset that makes no skill is passed over, and the boss is set up without it.
    if (!skill) return;
    // The id is written before the skill joins the entity, so it is in place from the moment the
    // skill can be found there.
    if (Skills::IBossSkillDefinition* definition = skill->GetDefinition()) definition->ActiveSkillId = skillId;
    parts.Boss->AddEntityComponent(*skill);
    // Moving the handle leaves the skill at its heap address, so the reference given to the entity
    // holds for as long as this list keeps the object.
    if (parts.OwnedSkills != nullptr) parts.OwnedSkills->push_back(std::move(skill));
}

Platform::Task BossControllerUtil::SetupBoss(BossSetupParts parts) {
    // These four are used further down without a check; the other parts may be null and are tested
    // at each use. The parts come by value, so the task keeps its own copy across its waits.
    if (parts.Boss == nullptr || parts.Movement == nullptr || parts.World == nullptr || parts.Status == nullptr) co_return;
    // Watches the boss across the waits, where the plain reference below could not tell that it is
    // gone.
    const Platform::ObjectRef<Entity> boss(parts.Boss);
    Entity& e = *parts.Boss;
    IEntityComponent* const components[] = {parts.Unit,    parts.Alive,      parts.Combatant, parts.Movement, parts.Animation, parts.SkillCaster,
                                            parts.World,   parts.Attributes, parts.Dummy,     parts.Status,   parts.Effects,   parts.Carrier};
    for (IEntityComponent* c : components) {
        if (c != nullptr) e.AddEntityComponent(*c);
    }
    Platform::Transform& root = e.GetGameObject()->GetTransform();
    Movement::RootMotionTransferer* transferer = nullptr;
    // Begins at the children, so a transferer on the boss's own root object is not considered.
    // Null is stored when none is found.
    for (std::size_t i = 0; i < root.ChildCount() && transferer == nullptr; ++i) transferer = FindTransferer(*root.GetChild(i));
    parts.Movement->RootMotionTransferer = transferer;

    std::vector<int> trinketIds;
    for (const auto* links : {&parts.ActiveSkills, &parts.TrinketActiveSkill}) {
        for (const BossSkillAssetLink& link : *links) {
            // Noted before the load, so a trinket skill's id reaches the caster's set-up even if
            // its asset does not arrive.
            if (links == &parts.TrinketActiveSkill) trinketIds.push_back(link.Id);
            auto cached = S()._loadedSkills.find(link.Id);
            // An entry holding a null asset counts as not loaded and is fetched again.
            if (cached == S()._loadedSkills.end() || !cached->second) {
                // With no asset source the uncached skill is left out, and the set-up goes on with
                // the next.
                if (IBossSkillAssetSource::Current == nullptr) continue;
                std::shared_ptr<const IBossSkillAsset> loaded;
                co_yield IBossSkillAssetSource::Current->Load(link, loaded);
                if (boss.Get() == nullptr) co_return;  // destroyed while its skill loaded
                if (!loaded) continue;
                // Asked again after the wait, since the level's cache may have been released
                // meanwhile; the boss still gets its skill, but the ended cache is not refilled.
                if (S()._setUp) S()._loadedSkills[link.Id] = loaded;
                AddSkill(parts, *loaded, link.Id);
                continue;
            }
            AddSkill(parts, *cached->second, link.Id);
        }
    }

    // Has to follow the skill loop, because the skills are entity components too and would
    // otherwise come after the list was cached.
    e.CacheComponentList();
    if (parts.SkillCaster != nullptr) {
        Skills::SkillUtil::SetupBossSkillCasterComponent(*parts.SkillCaster, trinketIds);
        AddPassiveSkills(parts);
    }
    World::WorldUtil::SetupComponent(*parts.World);
    StatusUtil::CacheOriginalStatus(*parts.Status);
    if (parts.Attributes != nullptr) {
        AttributeUtil::Setup(*parts.Attributes);
        AttributeUtil::CacheOriginalAttributes(*parts.Attributes);
    }
    const bool evil = parts.Unit != nullptr && parts.Unit->BossType.Race == Bosses::BossRace::EvilBoss;
    // Without a unit part the boss counts as not evil and of class Any, giving Boss-Any-Footstep.
    // A Warrior gives Boss-Warrior-Footstep, while an evil boss has one sound for all classes.
    const std::string className = parts.Unit != nullptr ? ClassName(parts.Unit->BossType.Class) : "Any";
    // Set before the transferer's set-up below, which is handed this name.
    parts.Movement->FootStepSound = evil ? "EvilBoss-Footstep" : "Boss-" + className + "-Footstep";
    MovementUtil::SetupMovementComponent(*parts.World, *parts.Movement, *parts.Status);
    if (transferer != nullptr) transferer->Setup(parts.Movement->FootStepSound, parts.Unit != nullptr ? parts.Unit->Scale : 0.0f);
    if (parts.Effects != nullptr && IApplicableEffectService::Current != nullptr)
        IApplicableEffectService::Current->AddApplicableEffectComponent(*parts.Effects);
    if (World::WorldManager::IsSetup()) World::WorldManager::AddEntity(*parts.World);
    if (parts.Combatant != nullptr) {
        CombatUtil::SetupCombatantComponent(*parts.Combatant);
        // Written after the combatant's set-up, so that no value set there replaces it. Current
        // and default are kept equal, and the attributes are told that combat values changed.
        parts.Combatant->Range.CurrentValue = 200.0f;
        parts.Combatant->Range.DefaultValue = 200.0f;
        if (parts.Attributes != nullptr) AttributeUtil::MarkCombatChanged(*parts.Attributes);
    }
    // Auto attack gets its setting only here, after the skill loads, so this task does not switch
    // it on for a half-built boss.
    if (parts.AutoAttack != nullptr) *parts.AutoAttack = parts.AutoFight;
    if (parts.Alive != nullptr) parts.Alive->TakeDamageSound = evil ? "EvilBoss-Take-Damage" : "Boss-" + className + "-Take-Damage";
    // Last of all, so that passives start to listen only once the other parts are ready.
    if (parts.SkillCaster != nullptr) RegisterPassiveSkill(*parts.SkillCaster);
}

// Fills the caster with plain pointers while OwnedPassiveSkills holds the objects, so the owning
// list must not be emptied before the caster's. Needs a non-null caster, which SetupBoss checks.
void BossControllerUtil::AddPassiveSkills(BossSetupParts& parts) {
    auto& caster = *parts.SkillCaster;
    caster.PassiveSkills.clear();
    caster.PassiveSkills.reserve(parts.PassiveSkills.size());
    for (const Passives::PassiveSkillInstance& instance : parts.PassiveSkills) {
        std::unique_ptr<Skills::IPassiveSkill> passive;
        // A learned passive that yields no object is skipped, so the list may be shorter than the
        // parts' own.
        if (!Passives::PassiveSkillUtil::GetPassiveSkillFromInfo(*parts.Boss, instance, passive)) continue;
        // Kept whatever Setup answers: a refused trigger leaves the skill inert, not missing.
        passive->Setup();
        // The plain pointer is taken before the move below, which leaves the handle empty.
        caster.PassiveSkills.push_back(passive.get());
        if (parts.OwnedPassiveSkills != nullptr) parts.OwnedPassiveSkills->push_back(std::move(passive));
    }
    // Without an owner the objects went with their unique handles.
    if (parts.OwnedPassiveSkills == nullptr) caster.PassiveSkills.clear();
}

void BossControllerUtil::ReleaseBoss(BossSetupParts& parts) {
    if (parts.Boss == nullptr) return;
    Entity& e = *parts.Boss;
    // The controller lets go first, while the entity still has its components.
    if (IEntityController* controller = e.EntityController()) controller->ReleaseEntity(e);
    for (int id : {EntityComponentIds::UnitComponent, EntityComponentIds::AliveEntityComponent, EntityComponentIds::CombatantComponent,
                   EntityComponentIds::MovementComponent, EntityComponentIds::AnimationComponent, EntityComponentIds::SkillCasterComponent,
                   EntityComponentIds::WorldEntityComponent, EntityComponentIds::AttributeComponent, EntityComponentIds::DummyReferencesComponent,
                   EntityComponentIds::StatusComponent, EntityComponentIds::ApplicableEffectComponent}) {
        // Only detaches the component from the entity; the parts stay reachable through their own
        // pointers and are released one by one below.
        e.RemoveEntityComponent(id);
    }
    e.ClearComponentList();
    // The callbacks are emptied so that listeners of this life are not called if the same parts
    // are set up again.
    if (parts.Unit != nullptr) parts.Unit->OnDeathCallback.Clear();
    if (parts.Alive != nullptr) {
        parts.Alive->OnHealthChange.Clear();
        parts.Alive->OnTakeDamage.Clear();
    }
    if (parts.Movement != nullptr) parts.Movement->OnReachTarget.Clear();
    if (parts.SkillCaster != nullptr) {
        // Passives are unregistered while their objects still exist; the caster's pointers are
        // dropped next, and only then does the owning list destroy them.
        UnregisterPassiveSkill(*parts.SkillCaster);
        Skills::SkillUtil::ReleaseBossSkillCasterComponent(*parts.SkillCaster);
        parts.SkillCaster->PassiveSkills.clear();
    }
    if (parts.OwnedPassiveSkills != nullptr) parts.OwnedPassiveSkills->clear();
    if (parts.World != nullptr) World::WorldUtil::ReleaseComponent(*parts.World);
    if (parts.Attributes != nullptr) AttributeUtil::ReleaseComponent(*parts.Attributes);
    if (parts.Movement != nullptr) {
        // The transferer is reached through the movement component, so it is released before that
        // component is.
        if (auto* transferer = parts.Movement->RootMotionTransferer.Get()) transferer->Release();
        MovementUtil::ReleaseMovementComponent(*parts.Movement);
    }
    if (parts.Combatant != nullptr) CombatUtil::ReleaseCombatantComponent(*parts.Combatant);
}

void BossControllerUtil::DelayNextAutoAttack(BossSetupParts& parts) {
    // Overwrites the planned time rather than adding to it: at game time 10 the next attack is due
    // at 11.5, even if it had been planned for later.
    if (parts.NextAutoAttackTime != nullptr) *parts.NextAutoAttackTime = Platform::Time::time() + AutoAttackSecondsCooldown;
}

void BossControllerUtil::StopBoss(BossSetupParts& parts, std::int32_t options) {
    // A cast is cancelled only if the Skill bit is set and a cast is running with a known skill;
    // an idle caster is left untouched.
    if (parts.SkillCaster != nullptr && (options & StopOption::Skill) != 0 && parts.SkillCaster->Casting &&
        parts.SkillCaster->CurrentSkill != nullptr) {
        parts.SkillCaster->CurrentSkill->CancelCast();
    }
    if (parts.Movement != nullptr && (options & StopOption::Movement) != 0) MovementUtil::StopMovement(*parts.Movement);
    // A transition of 0 switches to the movement state without a blend.
    if (parts.Animation != nullptr && (options & StopOption::Animation) != 0) AnimationUtil::StopAnimation(*parts.Animation, "Movement", 0.0f);
    if (parts.Carrier != nullptr && CarrierUtil::IsCarrying(*parts.Carrier)) CarrierUtil::StopCarryingEntity(*parts.Carrier, Platform::Vector3::zero);
    if (parts.Alive != nullptr) AliveUtil::UnregisterForHeal(*parts.Alive);
}

void BossControllerUtil::RegisterPassiveSkill(Components::BossSkillCasterComponent& caster) {
    // Includes passives whose Setup was refused, since they stay in the list as well.
    for (Skills::IPassiveSkill* passive : caster.PassiveSkills) passive->Register();
}

void BossControllerUtil::UnregisterPassiveSkill(Components::BossSkillCasterComponent& caster) {
    // Leaves the list as it is; ReleaseBoss empties it afterwards.
    for (Skills::IPassiveSkill* passive : caster.PassiveSkills) passive->Unregister();
}

}  // namespace Corvane::Gameplay::Unit
