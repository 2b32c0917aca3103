#pragma once

#include <memory>
#include <string>
#include <vector>

#include "units/core/passives/ActiveSkillTriggerHolder.h"
#include "units/core/passives/AttributeEffectPassiveSkillHolder.h"
#include "units/core/passives/DoTPassiveSkillHolder.h"
#include "units/core/passives/HoTPassiveSkillHolder.h"
#include "units/core/passives/RootPassiveSkillHolder.h"
#include "units/core/passives/SlowPassiveSkillHolder.h"
#include "units/core/passives/StunPassiveSkillHolder.h"
#include "units/core/passives/PassiveSkillTemplatesSO.h"
#include "units/core/passives/PassiveSkillGfxConfig.h"
#include "units/core/passives/EnemiesInAreaPassiveSkillHolder.h"
#include "units/core/passives/IncreaseAttributePassiSkillHolder.h"
#include "units/core/passives/IncreaseEnemyAttributePassiveSkillHolder.h"
#include "units/core/passives/PassiveSkillInstance.h"
#include "units/core/passives/PassiveSkillKind.h"
#include "units/core/passives/RemoveAttributeEffectsPassiSkillHolder.h"
#include "units/core/passives/RestoreHealthPassiveSkillHolder.h"
#include "units/core/passives/SubtractCooldownPassiveSkillHolder.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::Skills {
class IPassiveSkill;
}

namespace Corvane::Gameplay::Unit::Passives {

class AttributeEffectPassiveSkill;

// The numbers of passive skills: which kind a learned record becomes and the values its object works
// with, from the record's parameters, the unit's attributes and the skill's level and rank. Only the
// area kind writes into the record: its radius is left non-negative there.
class PassiveSkillUtil {
public:
    // Fills the templates from the configured asset; false (with the reason) when it cannot be read.
    // The game installs it; without it the templates stay as they are.
    using TemplatesLoader = bool (*)(PassiveSkillTemplatesSO& templates, std::string& error);
    static inline TemplatesLoader LoadTemplates = nullptr;
    // The mode, and the templates read again: a fault is logged and the passives copy default effects.
    static void Setup(bool isMultiplayer);
    static void Release() { S()._gfxConfig.reset(); }
    static bool IsMultiplayer() { return S()._isMultiplayer; }
    // A battle's set-up reads the mode's passive visuals from its configuration bundle, their effect
    // templates from the skills bundle; a fault is logged and the battle's passives play none.
    static constexpr const char* GfxConfigBundle = "multiplayer/scriptableobjects/misc";
    static constexpr const char* GfxConfigName = "PassiveSkillGfxConfig";
    static constexpr const char* GfxTemplateFolder = "bundles/multiplayer/skills";
    static void LoadGfxConfig();
    static const PassiveSkillGfxConfig* GfxConfig() { return S()._gfxConfig.get(); }
    static void SetGfxConfig(std::unique_ptr<PassiveSkillGfxConfig> config) { S()._gfxConfig = std::move(config); }
    // None outside a battle, or for a skill the configuration does not list.
    static const PassiveSkillGfxInfo* GetSkillGfx(int skillId);
    // The first item of that type of the skill's info; an empty visual when there is none.
    static ReparentedGFX GetSkillGfxByType(int skillId, PassiveSkillGfxType type);
    // The template effects the effect-applying kinds copy; until the level sets them, default effects.
    static void SetTemplates(const PassiveSkillTemplatesSO& templates) { _templates = templates; }
    static const PassiveSkillTemplatesSO& Templates() { return _templates; }

    static PassiveSkillKind GetPassiveSkillKind(const PassiveSkillInfo& info);

    // m x Value x max(1, level x MultiplierByRank[rank]) (player-against-player units: m x Value), m
    // the attack-power multiplier when the parameter scales on attack power. A rank outside the
    // record's list counts as no rank multiplier (1).
    static float GetScaledParameterValue(const PassiveSkillParameters& parameter, IEntity& entity, int skillLevel, int rank);

    static IncreaseAttributePassiSkillHolder IncreaseAttributeNumbers(IEntity& entity, const PassiveSkillInstance& instance);
    static RestoreHealthPassiveSkillHolder RestoreHealthNumbers(IEntity& entity, const PassiveSkillInstance& instance);
    static SubtractCooldownPassiveSkillHolder SubtractCooldownNumbers(IEntity& entity, const PassiveSkillInstance& instance);
    static RemoveAttributeEffectsPassiSkillHolder RemoveAttributeEffectsNumbers(IEntity& entity, const PassiveSkillInstance& instance);
    static ActiveSkillTriggerHolder ActiveSkillTriggerNumbers(const PassiveSkillInstance& instance);
    // P0 the attribute and percentage of the damage, P1 the threshold, P2's value the chance (1 when
    // the record has only two parameters).
    static IncreaseEnemyAttributePassiveSkillHolder IncreaseEnemyAttributeNumbers(const PassiveSkillInstance& instance);
    // Copies of the templates with the record's numbers: chance P0 / 100; slow, root and stun last P1;
    // heal and damage over time last P2 and spread the total P1 over their ticks; an attribute effect
    // changes P0's attribute by P0 for P1 seconds, against the other unit unless applied on self.
    static HoTPassiveSkillHolder HoTNumbers(IEntity& entity, const PassiveSkillInstance& instance);
    static DoTPassiveSkillHolder DoTNumbers(IEntity& entity, const PassiveSkillInstance& instance);
    static SlowPassiveSkillHolder SlowNumbers(IEntity& entity, const PassiveSkillInstance& instance);
    static RootPassiveSkillHolder RootNumbers(IEntity& entity, const PassiveSkillInstance& instance);
    static StunPassiveSkillHolder StunNumbers(IEntity& entity, const PassiveSkillInstance& instance);
    static AttributeEffectPassiveSkillHolder AttributeEffectNumbers(IEntity& entity, const PassiveSkillInstance& instance,
                                                                    std::size_t attributeIndex = 0, std::size_t timeIndex = 1);
    // The radius is the record's first value made non-negative, in the record itself too.
    static EnemiesInAreaPassiveSkillHolder EnemiesInAreaNumbers(const PassiveSkillInstance& instance);

    // The passive skill object of a learned record, not yet set up: the kinds made from its numbers
    // alone (raising an attribute, cleansing, restoring health, shortening cooldowns, readying a
    // linked active skill, changing an attribute by the damage of hits, changing the enemies within
    // a radius) and those that apply a copy of a template effect (attribute effect, several attribute
    // effects as one, heal and damage over time, slow, root, stun). None for a constant record, whose
    // numbers the unit adds itself; none, logged as an error naming the skill, for an action that
    // makes no object (decreases, unknown values) and for a unit without the components its kind
    // needs. True with the object in `skill`, false with `skill` emptied.
    static bool GetPassiveSkillFromInfo(IEntity& entity, const PassiveSkillInstance& instance,
                                        std::unique_ptr<Skills::IPassiveSkill>& skill);
    // One per kind, each the object of its kind from the record's numbers; none for a unit without
    // the components the kind needs (the multiple effects group needs the effect component).
    static std::unique_ptr<Skills::IPassiveSkill> CreateIncreaseAttributeSkill(IEntity& entity, const PassiveSkillInstance& instance);
    static std::unique_ptr<Skills::IPassiveSkill> CreateAttributeEffectSkill(IEntity& entity, const PassiveSkillInstance& instance);
    static std::unique_ptr<Skills::IPassiveSkill> CreateRestoreHealthSkill(IEntity& entity, const PassiveSkillInstance& instance);
    static std::unique_ptr<Skills::IPassiveSkill> CreateSubtractCooldown(IEntity& entity, const PassiveSkillInstance& instance);
    static std::unique_ptr<Skills::IPassiveSkill> CreateHotSkill(IEntity& entity, const PassiveSkillInstance& instance);
    static std::unique_ptr<Skills::IPassiveSkill> CreateDotSkill(IEntity& entity, const PassiveSkillInstance& instance);
    static std::unique_ptr<Skills::IPassiveSkill> CreateSlowSkill(IEntity& entity, const PassiveSkillInstance& instance);
    static std::unique_ptr<Skills::IPassiveSkill> CreateRootSkill(IEntity& entity, const PassiveSkillInstance& instance);
    static std::unique_ptr<Skills::IPassiveSkill> CreateStunSkill(IEntity& entity, const PassiveSkillInstance& instance);
    static std::unique_ptr<Skills::IPassiveSkill> CreateActiveSkillTrigger(IEntity& entity, const PassiveSkillInstance& instance);
    static std::unique_ptr<Skills::IPassiveSkill> CreateIncreaseEnemyAttributeSkill(IEntity& entity, const PassiveSkillInstance& instance);
    static std::unique_ptr<Skills::IPassiveSkill> CreateMultipleAttributeEffectsSkill(IEntity& entity, const PassiveSkillInstance& instance);
    static std::unique_ptr<Skills::IPassiveSkill> CreateRemoveAttributeEffectsPassiveSkill(IEntity& entity, const PassiveSkillInstance& instance);
    static std::unique_ptr<Skills::IPassiveSkill> CreateEnemiesInAreaPassiveSkill(IEntity& entity, const PassiveSkillInstance& instance);
    // An attribute effect skill with the numbers given (one child of a multiple effects group).
    static std::unique_ptr<AttributeEffectPassiveSkill> InnerCreateAttributeEffectSkill(IEntity& entity, AttributeEffectPassiveSkillHolder holder);

private:
    static float PercentOf(IEntity& entity, AttributeType type, float percent);
    static float Scaled(IEntity& entity, const PassiveSkillInstance& instance, std::size_t index);
    static std::unique_ptr<Skills::IPassiveSkill> Build(IEntity& entity, const PassiveSkillInstance& instance);
    static inline PassiveSkillTemplatesSO _templates{};
    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::PassiveSkillUtil;
        bool _isMultiplayer = false;
        std::unique_ptr<PassiveSkillGfxConfig> _gfxConfig;
        // The prototypes of the templates' visuals, for as long as this fight shows them.
        std::vector<std::shared_ptr<Platform::SceneTemplate>> _looks;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit::Passives
