#pragma once

#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/core/skills/BossSkillCancelationType.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A trinket that arms itself when cast and fires at the next damage event of its boss (the kind
// chooses which event). While armed it is not available, so a roll does not cast it again; its
// cooldown starts only when it fires. Cancelling leaves it armed.
//
// Lifetime contract: the handler on the boss's event list is registered only while armed and
// unregistered before it fires and on Release, so the list never holds a released trinket. The
// event list bears a handler that unregisters itself during the call.
template <class D>
class TrinketArmedComponent : public BossSkillComponentOf<D> {
public:
    using BossSkillComponentOf<D>::BossSkillComponentOf;

    bool IsAvailable() override { return this->CurrentCooldown() <= 0.0f && !_armed && this->IsBaked(); }
    bool IsArmed() const { return _armed; }

    void Cast() override {
        if (_armed || this->_boss == nullptr) return;
        RegisterTrigger();
        _armed = true;
    }
    void CancelCast() override { this->_cancelationType = Skills::BossSkillCancelationType::Anything; }

protected:
    virtual void RegisterTrigger() = 0;
    virtual void UnregisterTrigger() = 0;

    // Disarms before the effect, so damage the effect deals does not reach this trinket again.
    void Fire() {
        UnregisterTrigger();
        _armed = false;
    }
    void Disarm() {
        if (_armed && this->_boss != nullptr) UnregisterTrigger();
        _armed = false;
    }

private:
    bool _armed = false;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
