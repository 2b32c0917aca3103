#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/skills/ISkillDefinition.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"

namespace TestSupport {

// A skill whose numbers a test sets: its definition, availability and the calls it received.
class FakeSkill final : public Corvane::Gameplay::Unit::Skills::IUnitSkillComponent,
                        public Corvane::Gameplay::Unit::Skills::ISkillDefinition {
public:
    explicit FakeSkill(int componentId, bool basic = false, int defaultPriority = 0, float cooldown = 1.0f)
        : Id(componentId), Basic(basic), DefaultPriority(defaultPriority), Cooldown(cooldown) {}

    int Id;
    bool Basic;
    int DefaultPriority;
    float Cooldown;
    bool Available = true;
    bool SetupResult = true;
    bool CanBeCancelled = true;
    float Range = 1.0f;
    float CooldownLeft = -1.0f;
    // Keeps its cooldown where the battle's countdown counts it in place and reports leaving ready to
    // its entity's caster, as a minion skill does (its cooldown then set through SetCurrentCooldown).
    bool KeepsCell = false;
    // Offers its cooldown to a crowd's walk to count in place, as the level's NPC skills do.
    bool Plain = false;
    int Casts = 0;
    // Runs inside each cast, for tests of what a cast may do to the walk that called it.
    std::function<void()> OnCast;
    int Cancels = 0;
    int Setups = 0;
    int Releases = 0;
    Corvane::Gameplay::Unit::IEntity* Owner = nullptr;

    Corvane::Gameplay::Unit::IEntity* Entity() const override { return Owner; }
    void SetEntity(Corvane::Gameplay::Unit::IEntity* e) override { Owner = e; }
    int UniqueComponentTypeId() const override { return Id; }

    bool Setup() override {
        ++Setups;
        return SetupResult;
    }
    void Release() override { ++Releases; }
    bool IsAvailable() override { return Available; }
    float CurrentCooldown() const override { return CooldownLeft; }
    void SetCurrentCooldown(float s) override {
        const bool leavesReady = KeepsCell && std::bit_cast<std::uint32_t>(CooldownLeft) == 0u && std::bit_cast<std::uint32_t>(s) != 0u;
        CooldownLeft = s;
        if (!leavesReady || Owner == nullptr) return;
        using Corvane::Gameplay::Unit::Components::SkillCasterComponent;
        if (auto* caster = Owner->GetEntityComponent<SkillCasterComponent>(Corvane::Gameplay::Unit::EntityComponentIds::SkillCasterComponent)) {
            Corvane::Gameplay::Unit::Skills::SkillUtil::MarkCooling(*caster, *this);
        }
    }
    float* CooldownCell() override { return KeepsCell ? &CooldownLeft : nullptr; }
    float* PlainCooldown() override { return Plain ? &CooldownLeft : nullptr; }
    void Cast() override {
        ++Casts;
        if (OnCast) OnCast();
    }
    void CancelCast() override { ++Cancels; }

    ISkillDefinition* GetDefinition() override { return this; }
    bool GetCanBeCancelled() const override { return CanBeCancelled; }
    Corvane::Gameplay::Unit::Skills::SkillPriority CalculatePriority(Corvane::Gameplay::Unit::Components::SkillCasterComponent& caster) override {
        return Corvane::Gameplay::Unit::Skills::SkillUtil::GetDefaultPriority(caster, *this);
    }
    float EffectiveRange() const override { return Range; }

    float GetCooldown() const override { return Cooldown; }
    int GetDefaultPriority() const override { return DefaultPriority; }
    bool GetIsBasicAttack() const override { return Basic; }
    Corvane::Gameplay::Unit::Skills::SkillCastPositionChooserType GetPositionChooserType() const override {
        return Corvane::Gameplay::Unit::Skills::SkillCastPositionChooserType::AnyPosition;
    }
};

}  // namespace TestSupport
