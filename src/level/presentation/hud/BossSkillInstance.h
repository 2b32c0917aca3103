#pragma once

#include "level/presentation/hud/BossSkillItem.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "units/core/skills/IBossSkillDefinition.h"

namespace Corvane::Gameplay::UI::Ingame {

// One skill of the boss skill bar. The component and definition are the boss's, alive while the
// boss is; the button is a weak handle.
struct BossSkillInstance {
    float MaxCooldown = 0.0f;
    Unit::Skills::IBossSkillDefinition* Definition = nullptr;
    Unit::Skills::IBossSkillComponent* Component = nullptr;
    Platform::ObjectRef<BossSkillItem> UI;
    bool Hidden = false;
    // The button's local height in view; hiding moves it a fixed distance below.
    float ShownY = 0.0f;
};

}  // namespace Corvane::Gameplay::UI::Ingame
