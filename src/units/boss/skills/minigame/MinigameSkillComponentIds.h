#pragma once

namespace Corvane::Gameplay::Unit::BossSkills {

// The component-table bases of the minigame and ball skills.
struct MinigameSkillComponentIds {
    static constexpr int MinionGeniusComponent = 1010;
    static constexpr int MinionHammerTimeComponent = 1000;
    static constexpr int SoccerKickComponent = 850;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
