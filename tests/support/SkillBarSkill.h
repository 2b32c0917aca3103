/*
 * A hand-driven skill that serves as both the component and its definition, so a test can put it
 * in any cooldown or cancelation state without a unit or a real cast. The test writes the public
 * fields and the overridden getters report them back. Nothing here moves time on, and the cast
 * methods do nothing, so the state changes only when someone sets it.
 */
#pragma once

#include <cstdint>

#include "units/core/skills/BossSkillCancelationType.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "units/core/skills/IBossSkillDefinition.h"

namespace TestSupport {

// A boss skill with a cooldown and a cancelation type, its own definition.
class SkillBarSkill final : public Corvane::Gameplay::Unit::Skills::IBossSkillComponent, public Corvane::Gameplay::Unit::Skills::IBossSkillDefinition {
public:
    // The id is a member inherited from a base, so it is assigned in the body and not in the
    // initializer list.
    SkillBarSkill(int id, float cooldown, bool basic = false) : cooldown_(cooldown), basic_(basic) { ActiveSkillId = id; }
    // The cooldown still to run, apart from the full length given to the constructor: at 0.5 the
    // skill is unavailable, at 0 or below it is available.
    float Left = 0.0f;
    std::int32_t Cancelation = Corvane::Gameplay::Unit::Skills::BossSkillCancelationType::Anything;

    Corvane::Gameplay::Unit::IEntity* Entity() const override { return nullptr; }
    void SetEntity(Corvane::Gameplay::Unit::IEntity*) override {}
    int UniqueComponentTypeId() const override { return 0; }
    bool Setup() override { return true; }
    void Release() override {}
    bool IsAvailable() override { return Left <= 0.0f; }
    float CurrentCooldown() const override { return Left; }
    void SetCurrentCooldown(float s) override { Left = s; }
    void Cast() override {}
    void CancelCast() override {}
    // Points into this same object, so the definition is valid only while the skill lives.
    Corvane::Gameplay::Unit::Skills::IBossSkillDefinition* GetDefinition() override { return this; }
    Corvane::Gameplay::Unit::Skills::SkillPriority CalculatePriority(Corvane::Gameplay::Unit::Components::BossSkillCasterComponent&) override { return {}; }
    std::int32_t GetCurrentCancelationType() const override { return Cancelation; }
    float GetCooldown() const override { return cooldown_; }
    int GetDefaultPriority() const override { return 0; }
    bool GetIsBasicAttack() const override { return basic_; }
    Corvane::Gameplay::Unit::Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return {}; }

private:
    float cooldown_;
    bool basic_;
};

}  // namespace TestSupport
