#pragma once

#include "units/core/skills/ISkillClipSource.h"

namespace Corvane::Game {

// Skills' animation clips from the boss's animation bundle, through the asset manager: a bundle that
// cannot be had ends on the asset manager's error path (its retry answers once it loads); a clip the
// bundle lacks ends there too, answered with none, so the skill keeps no events.
class BundleSkillClipSource final : public Gameplay::Unit::Skills::ISkillClipSource {
public:
    void LoadClip(const std::string& bundle, const std::string& assetName,
                  std::function<void(std::shared_ptr<const Platform::AnimationClip>)> onLoaded) override;
};

}  // namespace Corvane::Game
