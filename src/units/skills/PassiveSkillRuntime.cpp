/*
 * Turns a catalogue passive skill into the instance type the unit rules use, copying fields into a
 * newly allocated info so that the catalogue entry is only read.
 */
#include "units/skills/PassiveSkillRuntime.h"

#include <memory>

namespace Corvane::Units {

Gameplay::Unit::Passives::PassiveSkillInstance PassiveSkillRuntime::InstanceOf(const PassiveSkillInfo* from, int skillLevel, int skillRank) {
    namespace Passives = Gameplay::Unit::Passives;
    Passives::PassiveSkillInstance instance;
    instance.SkillLevel = skillLevel;
    instance.SkillRank = skillRank;
    // A null entry still gives an instance with its level and rank set.
    if (from == nullptr) return instance;
    auto info = std::make_shared<Passives::PassiveSkillInfo>();
    info->Id = from->Id;
    info->ApplyOnSelf = from->ApplyOnSelf;
    info->Trigger = from->Trigger;
    info->Action = from->Action;
    info->Params.reserve(from->Params.size());
    for (const PassiveSkillParameters& p : from->Params) {
        // The fields are given by position, so this order must follow the target type's;
        // Multiplier is not passed on.
        info->Params.push_back(Passives::PassiveSkillParameters{p.Value, p.ValueAttribute, p.MultiplierByRank, p.ScalingAttribute, p.StringValue});
    }
    instance.SkillInfo = std::move(info);
    return instance;
}

}  // namespace Corvane::Units
