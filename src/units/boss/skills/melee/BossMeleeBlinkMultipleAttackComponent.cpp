/*
 * Runs a chain of timed strikes in which the boss jumps from enemy to enemy. InnerCast resets the
 * chain state and hides the boss, StartAttack picks and marks the next target and starts the
 * timer, and DoDamageAndStartAttack strikes and calls StartAttack again. _currentAnimationIndex
 * counts the strikes, while _lastTargetId and _targetPos hand the chosen enemy from one half of
 * the loop to the other. The chain ends through CancelCast, whether it is cut short, runs out of
 * animations or finds no target.
 */
#include "units/boss/skills/melee/BossMeleeBlinkMultipleAttackComponent.h"

#include <limits>

#include "core/util/CVRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/render/MeshRenderer.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/AnimationUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Tasks::WaitForSecondsManager;

bool BossMeleeBlinkMultipleAttackComponent::Setup() {
    _doDamageMethod = [this] {
        if (IsSetUp()) DoDamageAndStartAttack();
    };
    if (!TakeBoss()) return false;
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(false, false, false);
    SetupTargetWrapper(5);
    _bossRenderers.clear();
    for (Platform::MeshRenderer* r : _boss->GetGameObject()->GetComponentsInChildren<Platform::MeshRenderer>(true)) {
        // Disabled renderers are left out of the list, so ToggleRenderers can write its status
        // straight to each entry without a second list of original states.
        if (r->Enabled()) _bossRenderers.emplace_back(r);
    }
    if (_bossType.Controller != Bosses::BossController::Player) SetupFindAndFollow(Definition.DamageSettings.AttackRange, true);
    SetAttackSpeed();
    // Each strike uses up one animation and adds one id, so this capacity covers a whole chain
    // without growing the list.
    _struck.reserve(Definition.AttackAnimations.size());
    return true;
}

void BossMeleeBlinkMultipleAttackComponent::Cast() {
    if (_boss == nullptr) return;
    if (_bossType.Controller == Bosses::BossController::Player) {
        InnerCast();
    } else if (_preCaster != nullptr) {
        _preCaster->Start();
    }
}

void BossMeleeBlinkMultipleAttackComponent::InnerCast() {
    SetAttackSpeed();
    StartCast();
    MovementUtil::StopMovement(_boss->MovementComponent);
    StartCooldown();
    _currentAnimationIndex = 0;
    // The chain has no animation event that opens it to other motives part-way: no later step here
    // sets this to Anything.
    _cancelationType = BossSkillCancelationType::Nothing;
    // No enemy has been struck yet, so -1 stands for nobody and the first search leaves no one
    // out.
    _lastTargetId = -1;
    // Cleared at the start and not at the end of a chain, so StruckIds still answers for a chain
    // that is over.
    _struck.clear();
    const Platform::Transform& t = *_boss->GetTransform();
    IBossSkillServices::Current().PlayPooledGfxAtPosition(Settings().GfxCast.Gfx, t.Position(), t.LocalScale(), _attackSpeed);
    // The chain hides the boss only here. The first strike shows it again, and it stays visible
    // during the later warm-ups.
    ToggleRenderers(false);
    PlayOnCastCameraEffects();
    StartAttack();
}

void BossMeleeBlinkMultipleAttackComponent::StartAttack() {
    // With three animations the strikes use indexes 0, 1 and 2; the call after the third strike
    // sees 3 >= 3 and ends the chain.
    if (_currentAnimationIndex >= static_cast<int>(Definition.AttackAnimations.size())) {
        CancelCast();
        return;
    }
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (found == nullptr) {
        CancelCast();
        return;
    }
    auto& services = IBossSkillServices::Current();
    auto& random = Wrappers::CVRandom::GlobalRandom();
    const Platform::Vector3 from = BossPosition();
    // The search is centred on where the boss stands now. After a strike that is the last target's
    // marked position, so the reach travels with the chain and can lead far from where the cast
    // began.
    CombatUtil::GetEnemiesInArea(*_boss, from, Definition.DamageSettings.AttackRange, *found);
    const bool ranked = services.IsRankedLevel();
    float best = std::numeric_limits<float>::max();
    IEntity* chosen = nullptr;
    Components::WorldEntityComponent* chosenWorld = nullptr;
    for (int i = 0; i < found->Data.Count; ++i) {
        IEntity* unit = found->Data[i];
        if (unit->Id() == _lastTargetId) continue;
        auto* world = unit->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
        if (world == nullptr || world->Transform == nullptr) continue;
        const Platform::Vector3 d = world->Transform->Position() - from;
        const float sqr = d.sqrMagnitude();
        if (ranked) {
            const Platform::Vector3 m = services.GetMaxPointAtStraightLine(from, d.normalized(), d.magnitude());
            if (m != from && (m - world->Transform->Position()).magnitude() < 1.0f && (sqr < best || random.One() < 0.2f)) {
                chosen = unit;
                chosenWorld = world;
                best = sqr;
                continue;
            }
        }
        // The nearest enemy is favoured but not certain. Outside a ranked level, with squared
        // distances 4, 9 and 6 in that order, 4 is taken first and 9 replaces it only on a draw
        // below 0.2. That raises best to 9, so 6 then wins outright; otherwise 6 needs a low draw
        // too.
        if (sqr < best || random.One() < 0.2f) {
            chosen = unit;
            chosenWorld = world;
            best = sqr;
        }
    }
    // Emptied once the choice is made; chosen points to the unit itself and not into this list, so
    // it stays usable below.
    found->Data.Clear();
    if (chosen == nullptr) {
        CancelCast();
        return;
    }
    // The position is copied when the enemy is marked. An enemy that walks away during the warm-up
    // is not followed: the strike lands on the marked spot.
    _targetPos = chosenWorld->Transform->Position();
    _lastTargetId = chosen->Id();
    const float warmup = Definition.DamageWarmupTime / _attackSpeed;
    _gizmo = services.CreateFillingGaugeGizmo(_boss->UnitComponent.Team, _targetPos, warmup, Definition.DamageSettings.DamageRadius);
    _waitForSeconds = WaitForSecondsManager::WaitForSeconds(warmup, _doDamageMethod);
    Platform::Transform& t = *_boss->GetTransform();
    if ((_targetPos - from).sqrMagnitude() > 0.0f) t.SetRotation(Platform::Quaternion::LookRotation(_targetPos - from));
    // Without a timer manager the strike would never come and the boss would stay hidden: it strikes now.
    if (_waitForSeconds.InstanceId <= 0) DoDamageAndStartAttack();
}

// Without a timer this and StartAttack call each other directly, so the whole chain runs within
// one call. The index rises with each strike, which bounds the depth by the number of animations.
void BossMeleeBlinkMultipleAttackComponent::DoDamageAndStartAttack() {
    _waitForSeconds = {};
    _gizmo = 0;
    ToggleRenderers(true);
    Platform::Transform& t = *_boss->GetTransform();
    t.SetPosition(_targetPos);
    // StartAttack has checked the index against the animation count before scheduling the strike,
    // so i is in range. It is raised here so that the StartAttack call below sees the next one.
    const auto i = static_cast<std::size_t>(_currentAnimationIndex++);
    AnimationUtil::PlayAnimationWithDefaultTransition(_boss->AnimationComponent, Definition.AttackAnimations[i], 1.0f);
    // Recorded at the strike and not at the marking, so a target whose warm-up was cancelled is
    // not listed.
    _struck.push_back(_lastTargetId);
    DamageInAreaWrapper area = MakeArea(_targetPos, Definition.DamageSettings);
    CombatUtil::DealDamageInRadius(area);
    // An effect list shorter than the animations leaves the later strikes without an effect.
    if (i < Definition.AttacksGfx.size()) {
        IBossSkillServices::Current().PlayPooledGfxAtPosition(Definition.AttacksGfx[i], _targetPos, t.LocalScale(), _attackSpeed);
    }
    StartAttack();
}

void BossMeleeBlinkMultipleAttackComponent::ToggleRenderers(bool status) {
    for (auto& ref : _bossRenderers) {
        if (Platform::Renderer* r = ref.Get()) r->SetEnabled(status);
    }
}

// This is also the normal end of a chain. By then the strike has already emptied the timer handle
// and the gizmo id, so those two steps matter when a warm-up is cut short.
void BossMeleeBlinkMultipleAttackComponent::CancelCast() {
    if (_boss == nullptr) return;
    CancelPreCaster();
    WaitForSecondsManager::CancelInstance(_waitForSeconds);
    _waitForSeconds = {};
    IBossSkillServices::Current().CancelGizmo(_gizmo);
    _gizmo = 0;
    CancelTimeline(_attackSpeed);
    ToggleRenderers(true);
    Finilize();
}

void BossMeleeBlinkMultipleAttackComponent::Bake() {
    if (_boss == nullptr) return;
    auto& services = IBossSkillServices::Current();
    // As the single blink, its strikes are timed, not read from a clip; it adds no sound group.
    BakeCastGfxOnly();
    for (int gfx : Definition.AttacksGfx) services.AddGFXToBeBaked(gfx, 1);
}

void BossMeleeBlinkMultipleAttackComponent::Release() {
    WaitForSecondsManager::CancelInstance(_waitForSeconds);
    _waitForSeconds = {};
    ReleaseCommon();
    Definition.Release();
    _doDamageMethod = nullptr;
    _bossRenderers.clear();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
