#pragma once

#include <array>

#include "level/presentation/hud/BossSkillInstance.h"
#include "level/presentation/hud/BossSkillItem.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::UI::Ingame {

// A skill of the first tutorial's skill bar, which shows each skill twice: first alone, in a container
// of its own while the tutorial introduces it, then in the full row. UI holds both buttons (0: the
// lone one, 1: the one in the row) and hides the single button of the ordinary bar.
struct InitialTutorialBossSkillInstance : BossSkillInstance {
    static constexpr int SingleButton = 0;
    static constexpr int RowButton = 1;

    std::array<Platform::ObjectRef<BossSkillItem>, 2> UI;
};

}  // namespace Corvane::Gameplay::UI::Ingame
