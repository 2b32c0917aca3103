#pragma once

#include "units/core/skills/ISkillCasterComponent.h"

namespace Corvane::Gameplay::Unit::Components {

// The cast events and the casting flag both caster kinds keep; the events are the unit's own, so a
// copy starts with none.
class SkillCasterState : public ISkillCasterComponent {
public:
    bool Casting = false;

    SkillCasterState() = default;
    SkillCasterState(const SkillCasterState&) : ISkillCasterComponent() {}
    SkillCasterState& operator=(const SkillCasterState&) { return *this; }

    CastEvent& OnCastSkill() override { return _onCastSkill; }
    CastEvent& OnCastActiveSkill() override { return _onCastActiveSkill; }
    bool IsCasting() const override { return Casting; }
    void SetIsCasting(bool casting) override { Casting = casting; }

private:
    CastEvent _onCastSkill{1};
    CastEvent _onCastActiveSkill{1};
};

}  // namespace Corvane::Gameplay::Unit::Components
