#pragma once

#include "units/boss/skills/BossSkillComponent.h"
#include "units/core/skills/IBossSkillDefinition.h"

namespace TestSupport {

// The settings of a TestBossSkill.
class TestBossSkillDefinition final : public Corvane::Gameplay::Unit::Skills::IBossSkillDefinition {
public:
    Corvane::Gameplay::Unit::BossSkills::BasicBossSkillSettings Settings;

    float GetCooldown() const override { return Settings.Cooldown; }
    int GetDefaultPriority() const override { return Settings.DefaultPriority; }
    bool GetIsBasicAttack() const override { return Settings.IsBasicAttack; }
    Corvane::Gameplay::Unit::Skills::SkillCastPositionChooserType GetPositionChooserType() const override {
        return Settings.PositionChooserType;
    }
};

// A boss skill whose cast a test sees: Cast marks the boss as casting with the configured
// cancelation type and starts the cooldown; Finish ends the cast; CancelCast counts and ends it.
class TestBossSkill final : public Corvane::Gameplay::Unit::BossSkills::BossSkillComponent {
public:
    TestBossSkillDefinition Definition;
    std::int32_t CastCancelationType = Corvane::Gameplay::Unit::Skills::BossSkillCancelationType::Anything;
    // False: the cast ends within Cast (an instant skill).
    bool StaysCasting = true;
    int Casts = 0;
    int Cancels = 0;

    TestBossSkill(int componentId, int activeSkillId, bool basic, int priority, float cooldown);

    Corvane::Gameplay::Unit::BossSkills::BasicBossSkillSettings& Settings() override { return Definition.Settings; }
    const Corvane::Gameplay::Unit::BossSkills::BasicBossSkillSettings& Settings() const override { return Definition.Settings; }
    Corvane::Gameplay::Unit::Skills::IBossSkillDefinition* GetDefinition() override { return &Definition; }

    bool Setup() override { return TakeBoss(); }
    void Release() override { ReleaseCommon(); }
    void Cast() override;
    void CancelCast() override;
    void Finish();
};

}  // namespace TestSupport
