#pragma once

#include <memory>

#include <nlohmann/json.hpp>

namespace Corvane::Gameplay::Unit::BossSkills {

class BossSkillComponent;

// The minigame and ball skills' rows of the boss skill asset kinds: each makes its component from the
// asset's "Definition" (missing fields keep their defaults; a field of the wrong type throws).
class MinigameSkillAssetKinds {
public:
    static std::unique_ptr<BossSkillComponent> MakeMinionGenius(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeMinionHammerTime(const nlohmann::json& j);
    static std::unique_ptr<BossSkillComponent> MakeSoccerKick(const nlohmann::json& j);
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
