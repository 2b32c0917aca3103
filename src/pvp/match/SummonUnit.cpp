/*
 * Runs a summoned unit from its making to its destruction. Prepare builds the parts and reads the
 * skill; Setup calls it itself, then gives the unit the summoner's numbers and hands it to
 * MultiplayerUnitController, the health bars, the unit register and the frame loop. OnUpdate
 * drains health until the summon dies, and the controller runs the death from that health change.
 * OnDestroy undoes what is still standing.
 */
#include "pvp/match/SummonUnit.h"

#include "core/loop/GameLoopManager.h"
#include "core/loop/LoopForget.h"
#include "level/presentation/hud/HealthBarController.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "pvp/match/MultiplayerUnitController.h"
#include "pvp/skills/IBakeableMultiplayerSkill.h"
#include "pvp/skills/MinionSkillBase.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityKind.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/movement/RootMotionTransferer.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/core/world/WorldManager.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Gameplay::GameLoop::GameLoopManager;
using HealthBars = Gameplay::UI::InGame::HealthBar::HealthBarController;
using Components::AliveEntityComponent;

// Summons hit and are hit as the battle's units do.
SummonUnit::SummonUnit() { Kind = EntityKind::MultiplayerUnit; }

// The skill instance and the prepared state are not taken over, so a copy builds its own parts and
// reads its own skill in Prepare.
SummonUnit::SummonUnit(const SummonUnit& other) : Entity(other), BasicComponents(other.BasicComponents), Skill(other.Skill) {
    Kind = EntityKind::MultiplayerUnit;
    // A battle unit's copy (a summon or a clone joining mid-battle) lists its cooldowns in the room it
    // was made with, not in the frame it joins.
    BasicComponents.SkillCaster.ReserveCooldownLists();
}

SummonUnit::~SummonUnit() { Gameplay::GameLoop::ForgetInLoop(this); }

void SummonUnit::ModelSetup() {
    auto* info = GetGameObject()->GetComponent<MultiplayerModelInfo>();
    _modelInfo = info;
    Platform::Animator* animator = info != nullptr && info->Animator != nullptr ? info->Animator : GetGameObject()->GetComponent<Platform::Animator>();
    BasicComponents.Animation.Animator = animator;
    MovementUtil::UseAnimator(BasicComponents.Movement, animator);
    if (info != nullptr && info->RootMotionTransferer != nullptr) {
        BasicComponents.Movement.RootMotionTransferer = info->RootMotionTransferer;
        info->RootMotionTransferer->GetTransform()->SetParent(GetTransform(), true);
    }
}

// Gives null without a battle, without minion assets or for an empty name; Setup then logs an
// error and lets the summon join without a skill.
std::unique_ptr<Skills::IUnitSkillComponent> SummonUnit::ReadSkill(const std::string& skill) {
    BattleContext* battle = BattleContext::Current();
    IMinionAssets* assets = battle != nullptr ? battle->GetServices().Minions : nullptr;
    return assets != nullptr && !skill.empty() ? assets->GetSkill(skill) : nullptr;
}

void SummonUnit::Prepare() {
    // Done once, as a second pass would add the basic components to the entity again.
    if (!_partsMade) {
        ModelSetup();
        BasicComponents.World.Transform = GetTransform();
        EntityUtil::AddBasicUnitComponents(*this, BasicComponents);
        _partsMade = true;
    }
    // A failed read leaves this null, so the next call tries the skill again without remaking the
    // parts.
    if (_skillInstance != nullptr) return;
    _skillInstance = ReadSkill(Skill);
    // Points into the object _skillInstance owns and must not outlive it; null for a skill that
    // cannot be baked, which turns Bake into a no-op.
    _bakeable = dynamic_cast<IBakeableMultiplayerSkill*>(_skillInstance.get());
    // The skill's set-up as the summon joins then finds its target list made.
    if (auto* minionSkill = dynamic_cast<MinionSkillBase*>(_skillInstance.get())) minionSkill->PrepareTargets();
}

void SummonUnit::Setup(const std::shared_ptr<POCO::Multiplayer::Minion>&, Teams team, float summonerAttack, float summonerLife,
                       float selfDamage) {
    Prepare();
    EntityUtil::SetupAddedBasicUnit(*this, BasicComponents);
    _setUp = true;
    if (_skillInstance != nullptr) {
        Skills::SkillUtil::AddDynamicSkillToCaster(BasicComponents.SkillCaster, *_skillInstance);
    } else {
        Platform::Debug::LogError("SummonUnit: no skill '" + Skill + "' for the summon; it fights with none");
    }
    SetTeam(team);
    if (MultiplayerUnitController::Instance() == nullptr) MultiplayerUnitController::Setup();
    _healthChange = Gameplay::Callbacks::Action<AliveEntityComponent*>(this, &SummonUnit::Handle_HealthChange);
    BasicComponents.Alive.OnHealthChange.Register(_healthChange);
    // Health and attack are written straight into the fields, current and default alike, so the
    // change is marked by hand afterwards.
    BasicComponents.Alive.Health.CurrentValue = BasicComponents.Alive.Health.DefaultValue = summonerLife;
    BasicComponents.Combatant.AttackPower.CurrentValue = BasicComponents.Combatant.AttackPower.DefaultValue = summonerAttack;
    AttributeUtil::MarkCombatChanged(BasicComponents.Attributes);
    // A percentage of the starting life, lost per second: life 200 with selfDamage 5 gives 10 a
    // second, or 0.2 in a frame of 0.02 seconds, so an unhurt summon lasts just under 20 seconds.
    _realSelfDamage = summonerLife * selfDamage / 100.0f;
    // The controller takes in units that are already set up, so the skill, team and attributes
    // above must be in place first.
    if (MultiplayerUnitController* controller = MultiplayerUnitController::Instance()) controller->AddEntity(*this);
    HealthBars::RegisterEntityHealthBar(&BasicComponents.Alive, team);
    UnitRegister::RegisterEntity(BasicComponents.Unit);
    if (!_registered) GameLoopManager::RegisterUpdate(this);
}

void SummonUnit::OnUpdate() {
    if (!_deathRaised) {
        const float drain = _realSelfDamage * Platform::Time::deltaTime();
        const float health = AttributeUtil::GetAttributeCurrentValue(BasicComponents.Attributes, Units::AttributeType::Health);
        // Less than 1 counts as spent: health 1.1 less a drain of 0.2 is 0.9, so the summon dies
        // in this frame.
        if (health - drain < 1.0f) {
            // The last drop goes straight to 0: setting the health raises its change once, and the
            // controller's death runs from that one call (draining first would raise a second).
            _deathRaised = true;
            AttributeUtil::SetAttributeCurrentValue(BasicComponents.Attributes, Units::AttributeType::Health, 0.0f);
        } else {
            AttributeUtil::AddAttributeCurrentValue(BasicComponents.Attributes, Units::AttributeType::Health, -drain);
        }
    }
    // A summon killed by something other than the drain leaves the loop here too.
    if ((_deathRaised || AliveUtil::IsDead(BasicComponents.Status)) && _registered) GameLoopManager::UnregisterUpdate(this);
}

void SummonUnit::Handle_HealthChange(AliveEntityComponent* alive) {
    // A change that leaves health above 0 is ignored; the transform is needed to place the sound.
    if (alive == nullptr || alive->Health.CurrentValue > 0.0f || BasicComponents.World.Transform == nullptr) return;
    if (!alive->DyingSound.empty()) Gameplay::Sound::SoundUtil::Play3DSoundAtTransformAndForget(alive->DyingSound, BasicComponents.World.Transform);
}

void SummonUnit::Bake() {
    if (_bakeable != nullptr) _bakeable->Bake(_modelInfo.Get());
}

void SummonUnit::OnDestroy() {
    if (_registered) GameLoopManager::UnregisterUpdate(this);
    if (!_setUp) return;
    // Cleared at once, so a second call does not release the components again.
    _setUp = false;
    // The handler is bound to this object, so it has to come off the list before the object goes.
    if (_healthChange) BasicComponents.Alive.OnHealthChange.Unregister(_healthChange);
    // Only a summon destroyed while alive is taken off the bars, the world and the register here;
    // the world may already be down, hence its check.
    if (!AliveUtil::IsDead(BasicComponents.Status)) {
        HealthBars::UnregisterHealthBar(HealthBars::EntityBarOf(&BasicComponents.Alive), true);
        if (World::WorldManager::IsSetup()) World::WorldManager::RemoveEntity(BasicComponents.World);
        UnitRegister::UnregisterEntity(BasicComponents.Unit);
    }
    EntityUtil::ReleaseBasicUnit(*this, BasicComponents);
}

}  // namespace Corvane::Multiplayer
