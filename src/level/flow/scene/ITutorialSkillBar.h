#pragma once

#include "level/presentation/hud/BossSkillBarWrapper.h"
#include "level/LevelSeams.h"

namespace Corvane::Level {

// The first tutorial's own skill bar, which the tutorials build from the tutorial display's
// templates; the first tutorial's scene sets it up in place of the boss skill bar and releases it
// with the level. Without one installed the tutorial level has no skill bar.
class ITutorialSkillBar {
public:
    virtual ~ITutorialSkillBar() = default;
    virtual void Setup(const Gameplay::UI::Ingame::BossSkillBarWrapper& wrapper) = 0;
    virtual void Release() = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::TutorialSkillBar> Current{};
};

}  // namespace Corvane::Level
