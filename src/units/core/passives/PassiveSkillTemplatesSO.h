#pragma once

#include <memory>
#include <vector>

#include "platform/assets/SceneTemplate.h"
#include "units/core/effects/AttributeEffect.h"
#include "units/core/effects/DoTEffect.h"
#include "units/core/effects/HoTEffect.h"
#include "units/core/effects/RootEffect.h"
#include "units/core/effects/SlowEffect.h"
#include "units/core/effects/StunEffect.h"

namespace Corvane::Gameplay::Unit::Passives {

// One template effect per kind that passive skills apply. Every passive skill works on a copy, so
// what the template alone sets (tick intervals, visuals, the stun animation) comes from here.
struct PassiveSkillTemplatesSO {
    AttributeEffect Attribute{};
    HoTEffect Hot{};
    DoTEffect Dot{};
    SlowEffect Slow{};
    StunEffect Stun{};
    RootEffect Root{};
    // The scene templates the effects' visuals are prototypes of: the set-up hands them to the running
    // fight, which keeps them alive while its effects show them.
    std::vector<std::shared_ptr<Platform::SceneTemplate>> Looks;
};

}  // namespace Corvane::Gameplay::Unit::Passives
