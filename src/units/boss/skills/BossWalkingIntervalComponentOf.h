#pragma once

#include <cstdint>

#include "core/loop/GameLoopManager.h"
#include "core/loop/IUpdatable.h"
#include "platform/engine/Time.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/GfxUse.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/ranged/RangedSkillUtil.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A channel the boss walks through, doing something at intervals (the Warrior's spin, the Archer's
// walking volley): a player's boss heads for the floor point last tapped (it stands until a tap), an
// AI boss for where its target is, the walk re-planned every PathUpdateFrames frames. The first tick
// comes one interval after the cast; the channel ends at the first frame past its length, and the
// cooldown starts whenever it ends, cancels included. An AI boss whose target dies takes the nearest
// enemy in its range, or the channel ends. Releasing the skill ends the channel: off the frame loop,
// its effect stopped.
//
// A skill gives its length, interval and damage settings, where an AI boss heads, what a tick does
// and how far into the next interval the next tick falls.
template <class D>
class BossWalkingIntervalComponentOf : public BossSkillComponentOf<D>, public GameLoop::IUpdatable {
    using Base = BossSkillComponentOf<D>;

public:
    static constexpr std::uint32_t PathUpdateFrames = 10;

    explicit BossWalkingIntervalComponentOf(int baseComponentId) : Base(baseComponentId) {}
    BossWalkingIntervalComponentOf(const BossWalkingIntervalComponentOf& other) : Base(other), IUpdatable() {}

    bool Setup() override {
        if (!this->TakeBoss()) return false;
        this->ScaleAttackRange(ChannelDamage());
        this->SetupBasicWrapper(true, true, true);
        this->SetupTargetWrapper(5);
        if (IsAI()) this->SetupFindAndFollow(ChannelDamage().AttackRange, true);
        this->SetAttackSpeed();
        return true;
    }

    void Cast() override {
        if (this->_boss == nullptr) return;
        if (!IsAI()) {
            InnerCast();
        } else if (this->_preCaster != nullptr) {
            this->_preCaster->Start();
        }
    }

    void CancelCast() override {
        if (this->_boss == nullptr) return;
        if (IsAI()) this->CancelPreCaster();
        InnerCancel();
    }

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }

    void OnUpdate() override {
        if (this->_boss == nullptr) {
            if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
            return;
        }
        const float now = Platform::Time::time();
        if (now > _endTime) {
            InnerCancel();
            return;
        }
        if (GameLoop::GameLoopManager::FrameCount() >= _updatePathFrameTarget) {
            Platform::Vector3 destination;
            // An AI boss without a target keeps heading where it was heading.
            const bool hasDestination = IsAI() ? AIDestination(destination) : (destination = IBossSkillServices::Current().PlayerInputPosition(), true);
            if (hasDestination) Movement::MovementManager::GoToPosition(this->_boss->MovementComponent, destination);
            _updatePathFrameTarget = GameLoop::GameLoopManager::FrameCount() + PathUpdateFrames;
        }
        if (now >= _nextTickTime) {
            OnChannelTick();
            if (this->_boss == nullptr) return;
            _nextTickTime = now + (ChannelInterval() / this->_attackSpeed) * NextTickShare();
        }
    }

protected:
    virtual BasicBossSkillDamageSettings& ChannelDamage() = 0;
    virtual float ChannelDuration() const = 0;
    virtual float ChannelInterval() const = 0;
    // Where an AI boss heads now; false without a target.
    virtual bool AIDestination(Platform::Vector3& destination) = 0;
    virtual void OnChannelTick() = 0;
    // The part of an interval until the next tick (the whole by default).
    virtual float NextTickShare() { return 1.0f; }
    // When the walk begins (after the start event).
    virtual void OnChannelStart() {}

    bool IsAI() const { return this->_bossType.Controller != Bosses::BossController::Player; }

    void InnerCast() override {
        this->StartCast();
        AnimationUtil::PlayAnimationWithDefaultTransition(this->_boss->AnimationComponent, this->Settings().AnimationName, 1.0f);
        this->SetAttackSpeed();
        this->PlayTimeline(this->_attackSpeed);
        MovementUtil::StopMovement(this->_boss->MovementComponent);
        this->_cancelationType = Skills::BossSkillCancelationType::Nothing;
        const float now = Platform::Time::time();
        _nextTickTime = now + ChannelInterval() / this->_attackSpeed;
        _endTime = now + ChannelDuration() / this->_attackSpeed;
        if (IsAI()) Skills::SkillUtil::RegisterToTargetDeath(this->_boss->CombatantComponent, this->_basicSkillDataWrapper.OnTargetChangeDelegate);
        this->PlayOnCastCameraEffects();
    }

    void OnAnimationEvent(int eventId) override {
        if (eventId != Skills::SkillEventsIds::OnStartAnimation()) return;
        if (!_registeredOnUpdate) GameLoop::GameLoopManager::RegisterUpdate(this);
        this->_cancelationType = Skills::BossSkillCancelationType::Nothing;
        _gfxInstance = this->PlayCastGfxReparented();
        MovementUtil::ChangeBehaviour(this->_boss->MovementComponent, Movement::MovementBehaviour::Translate);
        _updatePathFrameTarget = GameLoop::GameLoopManager::FrameCount();
        // A player's boss stands until the player taps the floor.
        IBossSkillServices::Current().SetPlayerInputPosition(this->BossPosition());
        OnChannelStart();
    }

    void OnTargetChange(Components::CombatantComponent*) override {
        if (!IsAI()) return;
        Skills::SkillUtil::UnregisterFromTargetDeath(this->_boss->CombatantComponent, this->_basicSkillDataWrapper.OnTargetChangeDelegate);
        if (!RangedSkillUtil::TakeNearestTarget(*this->_boss, this->_basicSkillDataWrapper.OnTargetChangeDelegate)) CancelCast();
    }

    // The channel's own part of Release; the skill then releases its Definition.
    void ReleaseChannel() {
        if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
        if (_gfxInstance) IBossSkillServices::Current().StopGfx(_gfxInstance, false);
        _gfxInstance = {};
        if (this->_boss != nullptr && IsAI()) {
            Skills::SkillUtil::UnregisterFromTargetDeath(this->_boss->CombatantComponent, this->_basicSkillDataWrapper.OnTargetChangeDelegate);
        }
        this->ReleaseCommon();
    }

private:
    void InnerCancel() {
        this->CancelTimeline(this->_attackSpeed);
        // The cast effect's copy may be back in its pool and playing for someone else: only this use stops.
        if (_gfxInstance) IBossSkillServices::Current().StopGfx(_gfxInstance, false);
        if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
        this->_cancelationType = Skills::BossSkillCancelationType::Anything;
        this->FinishCast();
        MovementUtil::ChangeBehaviour(this->_boss->MovementComponent, Movement::MovementBehaviour::RootMotion);
        if (IsAI()) Skills::SkillUtil::UnregisterFromTargetDeath(this->_boss->CombatantComponent, this->_basicSkillDataWrapper.OnTargetChangeDelegate);
        _gfxInstance = {};
        // The channel cools down on every end, also a cancel during the approach.
        this->StartCooldown();
    }

    bool _registeredOnUpdate = false;
    float _nextTickTime = 0.0f;
    float _endTime = 0.0f;
    GfxUse _gfxInstance;
    std::uint32_t _updatePathFrameTarget = 0;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
