/*
 * Builds one battle unit from a minion record and an archetype, a stage per frame, and takes it
 * down again when its object goes. Statistics become attributes first; then a model is
 * instantiated and its animator handed to the animation and movement parts. Skills follow, because
 * baking them reads that animator and model info. Active skills and passives are owned here, while
 * the skill caster and trigger passives work with the same objects. The _setUp flag marks the
 * point from which destruction has something to undo. A copied unit takes a shorter way that
 * reuses the model already under it.
 */
#include "pvp/match/MultiplayerUnit.h"

#include <string>

#include "core/util/TextFormat.h"
#include "level/presentation/hud/HealthBarController.h"
#include "platform/animation/Animator.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformChildren.h"
#include "platform/log/LogSink.h"
#include "pvp/config/ArchetypeInfo.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "pvp/match/MultiplayerUnitController.h"
#include "pvp/match/MultiplayerUtils.h"
#include "core/registry/Alias.h"
#include "pvp/config/MultiplayerPassiveSkillCollection.h"
#include "pvp/skills/FearedBehaviour.h"
#include "pvp/skills/IBakeableMultiplayerSkill.h"
#include "pvp/skills/MultiplayerSkillComponent.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityKind.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/movement/RootMotionTransferer.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/passives/ActiveSkillTriggerComponent.h"
#include "units/core/passives/PassiveSkillUtil.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/skills/PassiveSkillRuntime.h"
#include "units/core/skills/SkillUtil.h"
#include "units/core/world/WorldManager.h"
#include "units/npc/archetypes/NpcArchetypeSteps.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using HealthBars = Gameplay::UI::InGame::HealthBar::HealthBarController;

namespace {
// Serves only the object name built in Setup; a team without a case of its own reads as None.
const char* TeamName(Teams team) {
    switch (team) {
        case Teams::PlayerTeam: return "PlayerTeam";
        case Teams::HeroesTeam: return "HeroesTeam";
        case Teams::GlobalEnemiesTeam: return "GlobalEnemiesTeam";
        default: return "None";
    }
}

// This text also goes only into the object name and decides nothing in the battle.
const char* ArchetypeName(POCO::Multiplayer::MinionArchetype archetype) {
    using A = POCO::Multiplayer::MinionArchetype;
    switch (archetype) {
        case A::TANK: return "TANK";
        case A::ARCHER: return "ARCHER";
        case A::MELEE: return "MELEE";
        case A::MAGE: return "MAGE";
        case A::HEALER: return "HEALER";
        default: return "ANY";
    }
}

// Null outside a battle, so LoadModel and LoadSkill test the result and go on without a model or
// skill.
IMinionAssets* Assets() {
    BattleContext* battle = BattleContext::Current();
    return battle != nullptr ? battle->GetServices().Minions : nullptr;
}
}  // namespace

MultiplayerUnit::MultiplayerUnit() { Kind = EntityKind::MultiplayerUnit; }

// A copy of the template: its components' authored values, none of its set-up.
MultiplayerUnit::MultiplayerUnit(const MultiplayerUnit& other) : Entity(other), BasicComponents(other.BasicComponents) {
    // Only the base and BasicComponents are copied. Skills, passives, model references and both
    // flags start empty, so OnDestroy does nothing for this copy until it has had a set-up of its
    // own.
    Kind = EntityKind::MultiplayerUnit;
    // A battle unit's copy (a summon or a clone joining mid-battle) lists its cooldowns in the room it
    // was made with, not in the frame it joins.
    BasicComponents.SkillCaster.ReserveCooldownLists();
}

MultiplayerUnit::~MultiplayerUnit() = default;

// The parameters come by value so that the coroutine itself keeps the record, the formation and
// the archetype list alive across its yields; references could dangle by the next frame.
Platform::Task MultiplayerUnit::Setup(std::shared_ptr<Minion> minion, Teams team, std::shared_ptr<Formation> formation,
                                      std::vector<POCO::Multiplayer::MinionArchetype> teamArchetypes) {
    // Each step in its own frame; a unit destroyed meanwhile ends the set-up where it is.
    Platform::ObjectRef<MultiplayerUnit> self(this);
    // Stored before the work starts because LoadModel takes the model id from this member.
    _minion = minion;
    if (minion == nullptr) co_return;
    const ArchetypeInfo* info = MinionUtils::GetArchetypeInfoByArchetypeId(minion->ArchetypeId);
    if (info == nullptr) {
        // Another player's record may name an archetype this client does not know.
        Platform::Debug::LogError("MultiplayerUnit: minion " + std::to_string(minion->Id) + " names no known archetype (" +
                                  std::to_string(minion->ArchetypeId) + "); it is left out");
        co_return;
    }
    // A MAGE of HeroesTeam with id 17 is named "MultiplayerUnit.HeroesTeam.MAGE (17)".
    GetGameObject()->SetName(Util::TextFormat::Format(
        GAMEOBJECT_NAME_FORMAT, {TeamName(team), ArchetypeName(info->MinionArchetype), std::to_string(Id())}));
    LoadAttributes(*info, *minion, formation.get(), teamArchetypes);
    LoadModel();
    co_yield nullptr;
    // After a yield the object may be gone and "this" would dangle; the weak reference turns null
    // instead. No member may be touched between a yield and this test.
    if (self.Get() == nullptr) co_return;

    // Both set-up paths fill in the transform before SetupBasicUnit; keep that order.
    BasicComponents.World.Transform = GetTransform();
    // The visuals the battle attaches to a unit (its effects', auras' and passives' marks) come and go
    // while frames run: room for them now lets those frames attach them without growing the list.
    Platform::TransformChildren::Reserve(*GetTransform(), GetTransform()->ChildCount() + AttachedVisualsRoom);
    EntityUtil::SetupBasicUnit(*this, BasicComponents);
    // From here on OnDestroy has components to release. A unit destroyed in an earlier frame
    // leaves through its early return.
    _setUp = true;
    SetTeam(team);
    // Units made before the battle starts stand still until it does: the start unpauses them.
    StatusUtil::AddStatus(BasicComponents.Status, EntityStatus::Paused);
    Bake();
    co_yield nullptr;
    if (self.Get() == nullptr) co_return;

    // Has to follow LoadModel: AddActiveSkill bakes each skill against the animator and model info
    // stored there.
    SetupSkills(*minion, *info);
    co_yield nullptr;
    if (self.Get() == nullptr) co_return;

    // The bar is tied to the address of the Alive component, and OnDestroy looks it up by that
    // same address.
    HealthBars::RegisterEntityHealthBar(&BasicComponents.Alive, team);
    UnitRegister::RegisterEntity(BasicComponents.Unit);
    if (MultiplayerUnitController* controller = MultiplayerUnitController::Instance()) {
        controller->AddEntity(*this);
        // Set only on this branch, so IsInBattle stays false for a unit without a controller even
        // though its health bar and register entry exist.
        _inBattle = true;
    } else {
        Platform::Debug::LogError("MultiplayerUnit: no battle unit controller; the unit stays out of the battle");
    }
    co_yield nullptr;
    if (self.Get() == nullptr) co_return;

    // An empty quad-damage attribute is absent: battle hits roll their own critical.
    BasicComponents.Attributes.QuadDamageChange = nullptr;
    BasicComponents.Attributes.QuadDamageChangeCache = Attribute{};
}

// Does its work in one call and loads neither attributes nor skills, as the numbers came over with
// the copied components. Without model info it passes null on, and ModelSetup then leaves the unit
// without an animator.
void MultiplayerUnit::SetupAsCopy(Teams team) {
    // The copy's component pointers still name its original's model: it takes the model under itself.
    auto* info = GetGameObject()->GetComponentInChildren<MultiplayerModelInfo>(true);
    Platform::GameObject* model = info != nullptr ? info->GetGameObject() : nullptr;
    _modelInstance = model;
    // ModelSetup writes the transferer only when the model info names one. Without this reset, a
    // model that names none would leave the copy moving through its original's transferer.
    BasicComponents.Movement.RootMotionTransferer = nullptr;
    ModelSetup(model);
    BasicComponents.World.Transform = GetTransform();
    EntityUtil::SetupBasicUnit(*this, BasicComponents);
    _setUp = true;
    SetTeam(team);
}

// Current and default value get the same number, so a unit given 500 health starts at 500 of 500.
void MultiplayerUnit::SetAttribute(Attribute& attribute, float value) { attribute.CurrentValue = attribute.DefaultValue = value; }

// The percentage comes first and the formation's flat bonus last. An upgraded value of 200 with a
// 10 percent buff and a formation bonus of 15 gives 200 * 1.1 + 15 = 235; the buff does not scale
// the bonus.
float MultiplayerUnit::ApplyBuffs(const Minion& minion, const Formation* formation,
                                  const std::vector<POCO::Multiplayer::BuffAttribute>& minionBuffs, Stat stat) {
    float value = MinionUtils::GetMinionStatWithUpgradeActives(minion, stat);
    for (const auto& buff : minionBuffs) {
        if (buff.AttributeId != stat) continue;
        value = value * (buff.Value / 100.0f + 1.0f);
        // Only the first buff on this statistic counts: entries of 10 and 20 percent give 1.1
        // times the value, not 1.32.
        break;
    }
    return value + MultiplayerUtils::GetFormationBuffValue(formation, stat);
}

// The minion's buffs are gathered once and then searched for each statistic. Range and the
// movement values are taken from the archetype as they stand, without upgrades or buffs.
void MultiplayerUnit::LoadAttributes(const ArchetypeInfo& info, const Minion& minion, const Formation* formation,
                                     const std::vector<POCO::Multiplayer::MinionArchetype>& teamArchetypes) {
    BasicComponents.Unit.Name = info.NameKey;
    const auto buffs = MultiplayerUtils::GetMinionBuffs(minion, teamArchetypes);
    SetAttribute(BasicComponents.Alive.Health, ApplyBuffs(minion, formation, buffs, Stat::HEALTH));
    SetAttribute(BasicComponents.Combatant.AttackPower, ApplyBuffs(minion, formation, buffs, Stat::ATTACK));
    SetAttribute(BasicComponents.Combatant.Defense, ApplyBuffs(minion, formation, buffs, Stat::DEFENSE));
    SetAttribute(BasicComponents.Combatant.AttackSpeed, ApplyBuffs(minion, formation, buffs, Stat::SPEED));
    SetAttribute(BasicComponents.Combatant.CriticalChance, ApplyBuffs(minion, formation, buffs, Stat::CRITICAL));
    SetAttribute(BasicComponents.Combatant.Range, info.Range);
    // Written directly, so the change windows are told.
    AttributeUtil::MarkCombatChanged(BasicComponents.Attributes);
    BasicComponents.Movement.TurningSpeed = info.TurningSpeed;
    BasicComponents.Movement.MinDistance = info.MinDistance;
    BasicComponents.Movement.SpeedMultiplier = info.SpeedMultiplier;
}

// Needs _minion to be set. When no model is found, _modelInstance stays empty, which ChangeModel
// and RestoreModel both test for.
void MultiplayerUnit::LoadModel() {
    IMinionAssets* assets = Assets();
    const Platform::SceneTemplate* model = assets != nullptr && _minion != nullptr ? assets->GetModel(_minion->ModelId) : nullptr;
    if (model == nullptr) {
        // The unit fights without a model rather than on an empty one.
        Platform::Debug::LogError("MultiplayerUnit: no model for minion model " + std::to_string(_minion != nullptr ? _minion->ModelId : 0) +
                                  "; the unit has none");
        return;
    }
    Platform::GameObject* instance = model->Instantiate(GetTransform());
    instance->SetActive(true);
    // Remembered as the unit's own model. ChangeModel leaves this reference alone, which is how
    // RestoreModel finds the way back.
    _modelInstance = instance;
    ModelSetup(instance);
}

// Points the unit at the model that is to drive it now; loading, copying, changing and restoring
// all pass through here. Null is accepted and clears the model info and the animator.
void MultiplayerUnit::ModelSetup(Platform::GameObject* model) {
    auto* info = model != nullptr ? model->GetComponent<MultiplayerModelInfo>() : nullptr;
    _modelInfo = info;
    // The animator named by the model info wins, then one on the model object itself; with
    // neither, the unit has none.
    Platform::Animator* animator = info != nullptr && info->Animator != nullptr ? info->Animator
                                   : model != nullptr                           ? model->GetComponent<Platform::Animator>()
                                                                                : nullptr;
    BasicComponents.Animation.Animator = animator;
    MovementUtil::UseAnimator(BasicComponents.Movement, animator);
    // The transferer is hung directly under the unit. Passing through here again from RestoreModel
    // makes the own model's transferer current once more.
    if (info != nullptr && info->RootMotionTransferer != nullptr) {
        BasicComponents.Movement.RootMotionTransferer = info->RootMotionTransferer;
        info->RootMotionTransferer->GetTransform()->SetParent(GetTransform(), true);
    }
}

// Lends the unit another model. The own one is switched off but kept, and its position and
// rotation are handed over so the unit does not jump. ModelInstance still returns the own model
// while the other one is shown.
void MultiplayerUnit::ChangeModel(Platform::GameObject* model) {
    if (model == nullptr) return;
    Platform::GameObject* own = _modelInstance.Get();
    if (own != nullptr) {
        own->SetActive(false);
        model->GetTransform().SetPosition(own->GetTransform().Position());
        model->GetTransform().SetRotation(own->GetTransform().Rotation());
    }
    model->GetTransform().SetParent(GetTransform(), true);
    ModelSetup(model);
    model->SetActive(true);
}

// Undoes ChangeModel as far as the own model goes: it is shown and drives the unit again. The
// borrowed model's parent and active state are not touched, so they remain the caller's business.
void MultiplayerUnit::RestoreModel() {
    Platform::GameObject* own = _modelInstance.Get();
    if (own == nullptr) return;
    own->SetActive(true);
    ModelSetup(own);
}

void MultiplayerUnit::SetupActiveSkills(const Minion& minion, const ArchetypeInfo& info) {
    // First among the skills: while the unit is feared it wins every slot.
    AddActiveSkill(std::make_unique<FearedBehaviour>());
    // Order of adding is fear, basic attack, then the record's own skills in their listed order.
    // An archetype with an empty asset name gets no basic attack.
    if (!info.BasicAttackAsset.empty()) LoadSkill(info.BasicAttackAsset);
    for (const std::string& name : minion.ActiveSkillAssets) LoadSkill(name);
}

void MultiplayerUnit::SetupPassiveSkills(const Minion& minion) {
    auto collection = Util::Alias::Get<MultiplayerPassiveSkillCollection>();
    for (int id : minion.PassiveSkillIds) {
        // Without a collection each id ends in the warning below, and the unit fights without
        // passives.
        const Units::PassiveSkillInfo* row = collection != nullptr ? collection->PassiveSkillById(id) : nullptr;
        if (row == nullptr) {
            Platform::Debug::LogWarning("MultiplayerUnit: no passive skill " + std::to_string(id) + "; skipped");
            continue;
        }
        if (row->Trigger == Units::PassiveSkillTrigger::Constant) {
            // Nothing is added to _passives here, so PassiveSkillCount leaves constant passives
            // out and OnDestroy has nothing to undo for them.
            SetupConstantPassiveSkill(*row);
            continue;
        }
        const auto instance = Units::PassiveSkillRuntime::InstanceOf(row, 1, 0);
        std::unique_ptr<Skills::IPassiveSkill> passive;
        if (!Passives::PassiveSkillUtil::GetPassiveSkillFromInfo(*this, instance, passive)) continue;
        passive->Setup();
        // A registered passive must reach _passives, because OnDestroy unregisters only what it
        // finds there. Do not add an early exit between this line and push_back.
        passive->Register();
        LoadPassiveSkillDependencies(*passive);
        _passives.push_back(std::move(passive));
    }
}

void MultiplayerUnit::LoadPassiveSkillDependencies(Skills::IPassiveSkill& passiveSkill) {
    auto* trigger = dynamic_cast<Passives::ActiveSkillTriggerComponent*>(&passiveSkill);
    if (trigger == nullptr) return;
    // The passive gets a plain pointer; the skill itself belongs to _skills. OnDestroy clears the
    // passives while _skills still stands, so the pointer does not outlive its target.
    if (Skills::IUnitSkillComponent* skill = LoadSkill(trigger->GetActiveSkillAsset())) trigger->SetActiveSkill(skill);
}

void MultiplayerUnit::SetupSkills(const Minion& minion, const ArchetypeInfo& info) {
    SetupActiveSkills(minion, info);
    SetupPassiveSkills(minion);
}

// The sign comes from the action, the amount from the row. For IncreaseAndDecreaseAttributes,
// parameters of 20 and 10 are applied as +20 to the first attribute and -10 to the second. Other
// actions change nothing.
void MultiplayerUnit::SetupConstantPassiveSkill(const Units::PassiveSkillInfo& info) {
    switch (info.Action) {
        case Units::PassiveSkillAction::AttributeEffect: AddAttributeValue(info, 0, 1.0f); break;
        case Units::PassiveSkillAction::DecreaseAttribute: AddAttributeValue(info, 0, -1.0f); break;
        case Units::PassiveSkillAction::IncreaseAndDecreaseAttributes:
            AddAttributeValue(info, 0, 1.0f);
            AddAttributeValue(info, 1, -1.0f);
            break;
        default: break;
    }
}

// Parameters are checked one at a time: a row with a single parameter for a double action still
// gets its increase, and only the decrease is skipped.
void MultiplayerUnit::AddAttributeValue(const Units::PassiveSkillInfo& info, std::size_t paramIndex, float modifier) {
    // A row authored with too few parameters changes nothing rather than reading past them.
    if (paramIndex >= info.Params.size()) {
        Platform::Debug::LogWarning("MultiplayerUnit: constant passive " + std::to_string(info.Id) + " lacks parameter " +
                                    std::to_string(paramIndex) + "; skipped");
        return;
    }
    const Units::PassiveSkillParameters& param = info.Params[paramIndex];
    AttributeUtil::CalculatePercentOfAttribute(BasicComponents.Attributes, param.ValueAttribute, modifier * param.Value, true);
}

Skills::IUnitSkillComponent* MultiplayerUnit::LoadSkill(std::string_view assetName) {
    IMinionAssets* assets = Assets();
    std::unique_ptr<Skills::IUnitSkillComponent> skill = assets != nullptr ? assets->GetSkill(assetName) : nullptr;
    // A name the skills bundle lacks is skipped: the unit fights with the others.
    if (skill == nullptr) {
        Platform::Debug::LogWarning("MultiplayerUnit: no skill asset '" + std::string(assetName) + "'; skipped");
        return nullptr;
    }
    // Taken before the move below empties the unique_ptr. It stays valid as _skills grows, since
    // only the owning pointers are relocated, not the skills.
    Skills::IUnitSkillComponent* added = skill.get();
    AddActiveSkill(std::move(skill));
    return added;
}

// Takes ownership, while the caster is given a reference to the same object. The skill must
// therefore stay in _skills for as long as the caster can use it.
void MultiplayerUnit::AddActiveSkill(std::unique_ptr<Skills::IUnitSkillComponent> skill) {
    if (skill == nullptr) return;
    // The skill's cast events come from the model's clip of the same name.
    Gameplay::Unit::Npc::NpcArchetypeSteps::BakeTimelines(BasicComponents.Animation.Animator, {skill.get()});
    Skills::SkillUtil::AddDynamicSkillToCaster(BasicComponents.SkillCaster, *skill);
    if (auto* minionSkill = dynamic_cast<MultiplayerSkillComponent*>(skill.get())) {
        // Starts the skill on its initial cooldown instead of the value it was loaded with.
        minionSkill->SetCurrentCooldown(minionSkill->InitialCooldown);
        minionSkill->ReserveCastCount();
    }
    // The model info is null for a unit without a model. Skills are baked once, when added;
    // ChangeModel does not come back here.
    if (auto* bakeable = dynamic_cast<IBakeableMultiplayerSkill*>(skill.get())) bakeable->Bake(_modelInfo.Get());
    _skills.push_back(std::move(skill));
}

void MultiplayerUnit::Bake() {}

// The flag is cleared first, so a second call returns at once. A dead unit skips the bar, grid and
// register removals, but its components are released either way.
void MultiplayerUnit::OnDestroy() {
    if (!_setUp) return;
    _setUp = false;
    for (auto& passive : _passives) {
        // Passives are unregistered before they are released, so no callback can reach one that
        // has already let go of its data.
        passive->Unregister();
        passive->Release();
    }
    _passives.clear();
    if (!AliveUtil::IsDead(BasicComponents.Status)) {
        HealthBars::UnregisterHealthBar(HealthBars::EntityBarOf(&BasicComponents.Alive), true);
        // The world may be torn down before its units, in which case there is no grid left to
        // leave.
        if (World::WorldManager::IsSetup()) World::WorldManager::RemoveEntity(BasicComponents.World);
        UnitRegister::UnregisterEntity(BasicComponents.Unit);
    }
    EntityUtil::ReleaseBasicUnit(*this, BasicComponents);
}

}  // namespace Corvane::Multiplayer
