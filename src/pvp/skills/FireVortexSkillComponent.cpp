/*
 * Splits one cast into two halves joined by a timer: Cast hides the unit, leaves a figure and
 * moves the unit away, and OnReachTarget later strikes from the new place. SubBake records which
 * renderers and particle objects were on, and Show puts them back from that record after Hide. The
 * timer's callback, a change of target and the release all close a cast through EndSkillCast,
 * which makes the unit visible and starts the cooldown. Figures have a separate life: LeaveFigure
 * takes them from their pool and OnExplode gives them back.
 */
#include "pvp/skills/FireVortexSkillComponent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/pools/scene/ScenePool.h"
#include "core/util/CVRandom.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/placeables/ExplosiveFigure.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Gameplay::Placeables::ExplosiveFigure;
using Gameplay::Pool::Scene::ScenePool;
using Skills::SkillUtil;
using Timers = Gameplay::Tasks::WaitForSecondsManager;

namespace {

// Gives null when figures are not a pooled kind as well as when there is no pool for this id, so
// callers have one pointer to test.
Gameplay::Pool::CVPool<ExplosiveFigure>* FigurePoolOf(int uniqueId) {
    if (!ScenePool::IsKind<ExplosiveFigure>()) return nullptr;
    auto* pools = ScenePool::Pools<ExplosiveFigure>();
    return pools != nullptr ? pools->Item(uniqueId, nullptr) : nullptr;
}

ExplosiveFigure* FigureOf(Platform::GameObject* templateObject) {
    return templateObject != nullptr ? templateObject->GetComponent<ExplosiveFigure>() : nullptr;
}

}  // namespace

// The timer's callback holds a bare pointer to this object, so a pending timer must not outlive
// it. An id of 0 means no timer is pending.
FireVortexSkillComponent::~FireVortexSkillComponent() {
    if (_waitForSeconds.InstanceId != 0 && Timers::IsSetUp()) Timers::CancelInstance(_waitForSeconds);
}

// Fails when the entity or a required part is missing. The wrapper is filled before BindParts,
// because the base's pointers are copied out of it.
bool FireVortexSkillComponent::Setup() {
    _canBeCancelled = true;
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    SetupMovementAndTargets(*owner);
    _eventlessSkillDataWrapper = SkillUtil::SetupEventlessSkillDataWrapper(
        *owner, Gameplay::Callbacks::Action<Components::CombatantComponent*>(this, &FireVortexSkillComponent::OnTargetChange));
    auto& parts = _eventlessSkillDataWrapper;
    // The base gets the address of the delegate inside the member wrapper, so it stays valid only
    // as long as this object does.
    BindParts(parts.WorldEntity, parts.Combatant, parts.SkillCaster, parts.AttributeComponent, parts.StatusComponent, &parts.OnTargetChangeDelegate);
    _figureInstances.clear();
    return HasCastParts() && parts.AnimationComponent != nullptr && _movementSkillDataWrapper.MovementComponent != nullptr;
}

// Fills two pairs of parallel vectors: entry i of a status vector belongs to entry i of its object
// vector, so both must grow together. The states have to be read while the model looks normal,
// since Show treats them as the look to return to.
void FireVortexSkillComponent::SubBake(const MultiplayerModelInfo* modelInfo) {
    // The cast effect is the base's to bake and to give back.
    ScenePool::AddGFXToBeBaked(ShowGfx.Get(), 1);
    renderers.clear();
    originalRendererStatus.clear();
    particleSystems.clear();
    originalParticlesActiveStatus.clear();
    if (modelInfo != nullptr && modelInfo->GetGameObject() != nullptr) {
        Platform::GameObject& model = *modelInfo->GetGameObject();
        for (Platform::Renderer* renderer : model.GetComponentsInChildren<Platform::Renderer>(true)) {
            renderers.emplace_back(renderer);
            originalRendererStatus.push_back(renderer->Enabled());
        }
        for (Platform::ParticleSystem* particles : model.GetComponentsInChildren<Platform::ParticleSystem>(true)) {
            particleSystems.emplace_back(particles->GetGameObject());
            originalParticlesActiveStatus.push_back(particles->GetGameObject()->ActiveSelf());
        }
    }
    if (ExplosiveFigure* figure = FigureOf(FigureToPlace.Get()); figure != nullptr && ScenePool::IsKind<ExplosiveFigure>()) {
        ScenePool::AddExplosiveFigureToBeBaked(figure, 1);
    }
    _baked = true;
}

// A running cast is ended first, because EndSkillCast still needs the renderer lists and the
// wrappers that are emptied further down.
void FireVortexSkillComponent::Release() {
    if (_isBlinking || _casting) EndSkillCast();
    GiveBackCastGfx();
    GiveBackSoundGroup();
    // Clearing the flag in the same step keeps a second release from taking the pooled counts down
    // twice. The counts of 1 match those added in SubBake.
    if (std::exchange(_baked, false)) {
        ScenePool::RemoveGfxToPool(ShowGfx.Get(), 1);
        if (ExplosiveFigure* figure = FigureOf(FigureToPlace.Get()); figure != nullptr && ScenePool::IsKind<ExplosiveFigure>()) {
            ScenePool::RemoveExplosiveFigure(figure, 1);
        }
    }
    // The figures on the ground outlive a released skill: each takes itself back when it goes off.
    _figureInstances.clear();
    // The status vectors may keep their old entries: Show counts by the object vectors, and the
    // next SubBake clears all four.
    renderers.clear();
    particleSystems.clear();
    SkillUtil::ReleaseEventlessSkillDataWrapper(_eventlessSkillDataWrapper);
    ReleaseMovementAndTargets();
}

bool FireVortexSkillComponent::IsAvailable() { return !_isBlinking && MinionSkillBase::IsAvailable(); }

Skills::SkillPriority FireVortexSkillComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    return SkillUtil::GetDefaultPriority(caster, *this);
}

// The references are weak, so an object destroyed since the bake is skipped. The bar's flag is set
// only when there was an owner whose bar could be hidden.
void FireVortexSkillComponent::Hide() {
    for (const auto& renderer : renderers) {
        if (Platform::Renderer* r = renderer.Get()) r->SetEnabled(false);
    }
    for (const auto& particles : particleSystems) {
        if (Platform::GameObject* p = particles.Get()) p->SetActive(false);
    }
    if (IEntity* owner = Entity()) {
        MultiplayerSkillUtil::SetHealthBarActive(*owner, false, true);
        _barHidden = true;
    }
}

// Restores the recorded states instead of switching everything on: with recorded states true and
// false, the first renderer comes back and the second stays off. It is also called when nothing
// was hidden, and then just sets the same states again.
void FireVortexSkillComponent::Show() {
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (Platform::Renderer* r = renderers[i].Get()) r->SetEnabled(originalRendererStatus[i]);
    }
    for (std::size_t i = 0; i < particleSystems.size(); ++i) {
        if (Platform::GameObject* p = particleSystems[i].Get()) p->SetActive(originalParticlesActiveStatus[i]);
    }
    // The owner is tested before the flag is cleared, so without an owner the flag survives and a
    // later call can still bring the bar back.
    if (IEntity* owner = Entity(); owner != nullptr && std::exchange(_barHidden, false)) MultiplayerSkillUtil::SetHealthBarActive(*owner, true, true);
}

// Starts the blink. All required parts are checked before Hide, so a cast that cannot go on leaves
// the unit visible and the state untouched.
void FireVortexSkillComponent::Cast() {
    IEntity* owner = Entity();
    Components::MovementComponent* movement = _movementSkillDataWrapper.MovementComponent;
    if (owner == nullptr || _casterTransform == nullptr || movement == nullptr || _skillCaster == nullptr) return;
    _canBeCancelled = true;
    Hide();
    // The range is a full turn in radians. An angle of 0 points along z and a quarter turn along
    // x, so with a BlinkDistance of 5 and angle 0 the wished point is 5 further along z;
    // PathfindUtil then turns it into the destination used.
    const float angle = Gameplay::Wrappers::CVRandom::GlobalRandom().RangeF(0.0f, 6.2831855f);
    const Platform::Vector3 own = _casterTransform->Position();
    const Platform::Vector3 destination =
        Gameplay::Unit::Movement::PathfindUtil::GetNearstPosition(own + Platform::Vector3{std::sin(angle), 0.0f, std::cos(angle)} * BlinkDistance);
    _isBlinking = true;
    _casting = true;
    MovementUtil::StopMovement(*movement);
    // Kept in a member because OnReachTarget plays the reappearance effect at the same speed.
    // Without attributes it falls back to 1.
    attackSpeed = _attribute != nullptr ? CombatUtil::MultiplayerGetCurrentAttackSpeed(*_attribute, _status) : 1.0f;
    if (Platform::GameObject* gfx = BasicDefinition.Cast.Gfx.Get(); gfx != nullptr && Npc::INpcPresentation::Current != nullptr) {
        Npc::INpcPresentation::Current->PlayPooledGfxAt(*gfx, *_casterTransform, _casterTransform->LocalScale(), attackSpeed);
    }
    // Must come before the blink: the figure takes its position and rotation from the caster's
    // transform, which still stands at the old place here.
    LeaveFigure();
    MovementUtil::BlinkToPosition(*movement, destination);
    // Leaves at most one timer pending; an older one would otherwise end this new blink too early.
    if (_waitForSeconds.InstanceId != 0 && Timers::IsSetUp()) Timers::CancelInstance(_waitForSeconds);
    _waitForSeconds = Timers::WaitForSeconds(BlinkDuration, [this] { OnReachTarget(); });
    SkillUtil::StartSkillCast(*this, *_skillCaster);
    CountCast();
    PlaySound(Sound::MultiplayerSoundType::ON_SKILL_CAST);
}

// Places one figure at the caster's current position and hands it the attack's settings. If a part
// or a pool is missing, the cast simply goes on without a figure.
void FireVortexSkillComponent::LeaveFigure() {
    ExplosiveFigure* model = FigureOf(FigureToPlace.Get());
    IEntity* owner = Entity();
    auto* unit = owner != nullptr ? owner->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent) : nullptr;
    Gameplay::Pool::CVPool<ExplosiveFigure>* pool = model != nullptr ? FigurePoolOf(model->UniqueId()) : nullptr;
    // UseInstance is called only after every other condition holds, so no instance leaves the pool
    // without being set up and later returned.
    ExplosiveFigure* figure = pool != nullptr && unit != nullptr && _combatant != nullptr && _attribute != nullptr ? pool->UseInstance() : nullptr;
    if (figure == nullptr) return;
    Platform::GameObject* object = figure->GetGameObject();
    object->SetActive(true);
    const Platform::Vector3 at = _casterTransform->Position();
    object->GetTransform().SetPosition(at);
    object->GetTransform().SetRotation(_casterTransform->Rotation());
    // The options are a copy, so the computed damage replaces the configured one for this figure
    // only and the definition stays as it was.
    DamageOptions options = BasicDefinition.Attack.Options;
    options.Damage = MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, at).Damage;
    _figureInstances.push_back(figure);
    figure->Setup(*this, *_combatant, unit->GetTeam(), options, BasicDefinition.Attack.Radius, FigureWarmupTime, _casterTransform->LocalScale(),
                  TimeBeforeExplodeAlone);
}

// Second half of the cast, called by the timer. If the cast has already ended, the blinking flag
// is down and nothing happens; if the owner or transform is gone, the strike is dropped but the
// cast is still closed.
void FireVortexSkillComponent::OnReachTarget() {
    if (!_isBlinking) return;
    IEntity* owner = Entity();
    if (owner == nullptr || _casterTransform == nullptr) {
        EndSkillCast();
        return;
    }
    if (Platform::GameObject* gfx = ShowGfx.Get(); gfx != nullptr && Npc::INpcPresentation::Current != nullptr) {
        Npc::INpcPresentation::Current->PlayPooledGfxAt(*gfx, *_casterTransform, _casterTransform->LocalScale(), attackSpeed);
    }
    Npc::NpcSkillUtil::StopFollowingTarget(_movementSkillDataWrapper);
    if (_movementSkillDataWrapper.MovementComponent != nullptr) MovementUtil::StopMovement(*_movementSkillDataWrapper.MovementComponent);
    // Done before the damage, so that a target killed by this strike does not report its death
    // here and end the cast in the middle of the loop.
    if (_combatant != nullptr) SkillUtil::UnregisterFromTargetDeath(*_combatant, _eventlessSkillDataWrapper.OnTargetChangeDelegate);
    PlaySound(Sound::MultiplayerSoundType::ON_APPLY);
    RaiseApply();
    // The strike lands in front of the caster where it reappeared, not around the figure.
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (found != nullptr && _combatant != nullptr && _attribute != nullptr) {
        const float radius = BasicDefinition.Attack.Radius;
        // The centre lies one radius ahead, so the area begins at the caster: with a radius of 3
        // it reaches from the caster's own position to 6 in front.
        const Platform::Vector3 center = _casterTransform->Position() + _casterTransform->Forward() * radius;
        const DamageOptions hit = MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, _casterTransform->Position());
        found->Data.Clear();
        CombatUtil::GetEnemiesInArea(*owner, center, radius, *found);
        for (int i = 0; i < found->Data.Count; ++i) {
            if (auto* alive = found->Data[i]->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent)) {
                CombatUtil::DoDamage(*_combatant, *alive, hit);
            }
        }
        found->Data.Clear();
    }
    EndSkillCast();
}

// May be called at any time, even without a cast. Showing the unit and cancelling the timer happen
// on each call, while the steps after the early return run once per cast.
void FireVortexSkillComponent::EndSkillCast() {
    // Read before the flags are cleared, since it decides whether there is a cast to close.
    const bool wasCasting = _casting || _isBlinking;
    _isBlinking = false;
    Show();
    _canBeCancelled = true;
    if (_waitForSeconds.InstanceId != 0 && Timers::IsSetUp()) Timers::CancelInstance(_waitForSeconds);
    _waitForSeconds = {};
    if (!wasCasting) return;
    // Both flags are down before the calls below, so if one of them leads back here, that inner
    // call returns early and the cooldown is not started twice.
    _casting = false;
    SkillUtil::CancelEventlessSkillDataWrapper(_eventlessSkillDataWrapper);
    if (_movementSkillDataWrapper.MovementComponent != nullptr) MovementUtil::StopMovement(*_movementSkillDataWrapper.MovementComponent);
    if (_skillCaster != nullptr) {
        SkillUtil::FinilizeSkillCast(*this, *_skillCaster);
        SkillUtil::StartSkillCooldown(*_skillCaster, 1.0f, *this);
    }
    if (_combatant != nullptr) CombatUtil::SetCurrentTarget(*_combatant, nullptr);
}

// Returns the figure even when it is no longer listed, as after Setup or Release emptied the list.
// It is switched off before it goes back to the pool, and LeaveFigure switches it on again at the
// next use.
void FireVortexSkillComponent::OnExplode(ExplosiveFigure& figure) {
    auto it = std::find(_figureInstances.begin(), _figureInstances.end(), &figure);
    if (it != _figureInstances.end()) _figureInstances.erase(it);
    if (Platform::GameObject* object = figure.GetGameObject()) object->SetActive(false);
    if (auto* pool = FigurePoolOf(figure.UniqueId())) pool->FreeInstance(&figure);
}

// Assigns the whole list of extra information, so entries already in it are replaced. The duration
// reported is the figure's time before it explodes alone, not the length of the blink.
void FireVortexSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    data.SkillName = Name;
    data.Cooldown = BasicDefinition.Basic.Cooldown;
    data.InitialCooldown = InitialCooldown;
    data.Multiplier = BasicDefinition.Attack.Damage;
    data.ActiveSkillAditionalInformation = {
        ActiveSkillEffect(SkillExtraInformation::DMGPERCENTAGE, BasicDefinition.Attack.Damage, POCO::Multiplayer::MinionStat::ATTACK),
        ActiveSkillEffect(SkillExtraInformation::DURATION, TimeBeforeExplodeAlone, POCO::Multiplayer::MinionStat::ATTACK)};
}

}  // namespace Corvane::Multiplayer
